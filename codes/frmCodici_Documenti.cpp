#include "codes/frmCodici_Documenti.h"
#include "codes/CodeTableTexts.h"
#include "common/CallerTags.h"

TfrmCodici_Documenti* frmCodici_Documenti = nullptr;

namespace {
// Kept for the whole run: a new window searching the same text goes on after its first row.
FindMemory classMemory;
} // namespace

// The rows whose name holds an apostrophe are one blank short for each: the name is taken as
// the row's last 29 characters, so it comes out whole all the same.
TfrmCodici_Documenti::TfrmCodici_Documenti(QWidget* parent)
    : FixedCodeTable({QStringLiteral("frmCodici_Documenti"), QStringLiteral("Tabella Codici per Tipo di documento"),
                      QStringLiteral("Tabella Codici per Tipo di documento"), CodeTableExplanations(), &classMemory,
                      {{CallerTag::ClientiTipoDoc, "txtCodTipoDoc", "txtTipoDoc"}}, 560, 600},
                     QStringLiteral(":/codes/data/documenti.txt"), 5, 29, parent)
{
}

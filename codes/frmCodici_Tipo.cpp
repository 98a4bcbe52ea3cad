#include "codes/frmCodici_Tipo.h"
#include "codes/CodeTableTexts.h"
#include "common/CallerTags.h"

TfrmCodici_Tipo* frmCodici_Tipo = nullptr;

namespace {
// Kept for the whole run: a new window searching the same text goes on after its first row.
FindMemory classMemory;
} // namespace

TfrmCodici_Tipo::TfrmCodici_Tipo(QWidget* parent)
    : FixedCodeTable({QStringLiteral("frmCodici_Tipo"), QStringLiteral("Tabella Codici per Tipo di alloggiato"),
                      QStringLiteral("Tabella Codici per Tipo di alloggiato"), CodeTableExplanations(), &classMemory,
                      {{CallerTag::ClientiTipo, "txtCodTipo", "txtTipo"}}, 560, 480},
                     QStringLiteral(":/codes/data/tipo.txt"), 2, 14, parent)
{
}

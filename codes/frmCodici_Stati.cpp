#include "codes/frmCodici_Stati.h"
#include "codes/CodeTableTexts.h"
#include "common/CallerTags.h"

TfrmCodici_Stati* frmCodici_Stati = nullptr;

namespace {
// Kept for the whole run: a new window searching the same text goes on after its first row.
FindMemory classMemory;
} // namespace

TfrmCodici_Stati::TfrmCodici_Stati(QWidget* parent)
    : FixedCodeTable({QStringLiteral("frmCodici_Stati"), QStringLiteral("Tabella Codici per Stato"),
                      QStringLiteral("Tabella Codici per Stato"), CodeTableExplanations(), &classMemory,
                      {{CallerTag::ClientiStatoNasc, "txtCodStatoNasc", "txtStatoNasc"},
                       {CallerTag::ClientiCittadinanza, "txtCodCittadinanza", "txtCittadinanza"},
                       {CallerTag::ClientiLuogoRil, "txtCodLuogoRil", "txtLuogoRil"}},
                      560, 600},
                     QStringLiteral(":/codes/data/stati.txt"), 9, 40, parent)
{
}

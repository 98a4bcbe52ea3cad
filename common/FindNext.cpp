#include "common/FindNext.h"
#include "common/RecordNavigator.h"
#include "common/ResultList.h"
#include "platform/Text.h"


const QString EmptyListNotice = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

namespace {
inline char16_t foldToLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}
} // namespace

bool ContainsFolded(QStringView text, QStringView folded)
{
    const qsizetype n = folded.size();
    if (n == 0 || n > text.size()) return false;
    const char16_t* t = text.utf16();
    const char16_t* f = folded.utf16();
    const char16_t first = f[0];
    const qsizetype lastStart = text.size() - n;
    for (qsizetype i = 0; i <= lastStart; ++i) {
        if (foldToLower(t[i]) != first) continue;
        qsizetype j = 1;
        while (j < n && foldToLower(t[i + j]) == f[j]) ++j;
        if (j == n) return true;
    }
    return false;
}

void FindNext::run(ResultView* list, const QString& text)
{
    const ListLines& lines = list->lines()->entries();
    const int n = int(lines.size());
    if (n == 0) {
        showMessage(emptyKind, EmptyListNotice);
        return;
    }
    try {
        int start = SelectedRow(list);
        if (start < 0) {
            // This selection stays even when nothing is found.
            SelectRow(list, 0);
            start = 0;
        }
        const QString t = LowerAZ(text);
        const FoldedText sought(t);
        // A new text is looked for from the first line, which is tested first; the same text
        // again continues after the selected line and tests that line last.
        const bool again = t == memory->text;
        const int from = again ? (start + 1) % n : 0;
        const auto found = int(lines.firstHolding(from, sought));
        if (found >= 0) SelectRow(list, found);
        memory->text = t;
    } catch (...) {
        // A failed search leaves the selection and the remembered text as they are.
    }
}

#pragma once
// The find box of a result list: each press of "Trova" moves the selection to the next line
// holding the typed text, with a-z and A-Z alike. The window keeps one FindNext with the
// text searched last.
#include "platform/Messages.h"
#include <QString>
#include <QStringView>

class ResultView;

extern const QString EmptyListNotice;   // "Ricerca non applicabile: la lista non contiene nessuna voce."

// Whether `folded` (already folded with LowerAZ) occurs in `text` with its A-Z folded to a-z;
// an empty text to look for is found nowhere.
bool ContainsFolded(QStringView text, QStringView folded);

// The text searched last. A window keeps its own; a window class that remembers it across its
// windows owns one and hands it to each of them.
struct FindMemory {
    QString text;
};

class FindNext {
public:
    // The box of the empty-list notice: the plain notice, or the information box of the summaries.
    // Without a memory of its class the finder keeps its own.
    explicit FindNext(Messages::Kind emptyListKind = Messages::Kind::Notice, FindMemory* classMemory = nullptr)
        : emptyKind(emptyListKind), memory(classMemory ? classMemory : &own)
    {
    }
    FindNext(const FindNext&) = delete;
    FindNext& operator=(const FindNext&) = delete;

    // Forgets the text searched last, so the next search starts from the first line.
    void forget() { memory->text.clear(); }
    const QString& rememberedText() const { return memory->text; }

    // One press of "Trova" with the find box's text, unchanged (not trimmed).
    void run(ResultView* list, const QString& text);

private:
    Messages::Kind emptyKind;
    FindMemory own;
    FindMemory* memory;
};

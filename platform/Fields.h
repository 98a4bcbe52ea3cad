#pragma once
// Edit-field behaviours, written once and attached per field (QLineEdit or editable QComboBox).
// One behaviour object is installed per field; every call below adds to it. On a key press the
// order is fixed: the key-press hooks (e.g. blanking stale totals), then the Return test, then
// the key filter. Tab is caught before Qt's focus handling, so a filter can discard it.
#include <QString>
#include <QList>
#include <functional>

class QWidget;
class QLabel;
class QLineEdit;
class QRect;

namespace Fields {

enum class KeyFilter {
    None,
    Digits,   // 0-9, Backspace, Delete, Left, Right; every other key discarded (Tab still moves on)
    Amount,   // the same plus ","
};

// Sets the order in which Tab (and Shift+Tab backwards) visits the controls: each after the one
// before it. Hidden and disabled controls are passed over as Qt does.
void setTabOrder(const QList<QWidget*>& order);

// The highlight rectangle shown while the field has the focus (hidden at once).
void setHighlight(QWidget* field, QWidget* highlight);

// Return moves the focus to `next` (and does nothing else).
void setReturnNext(QWidget* field, QWidget* next);
// Return runs an action instead (e.g. the window's main command).
void setReturnAction(QWidget* field, std::function<void()> action);
// Each field of the chain passes Return to the following one; `closed` links the last to the first.
void setReturnChain(const QList<QWidget*>& chain, bool closed);

void setKeyFilter(QWidget* field, KeyFilter filter);

// Runs on every key press in the field, before the Return test and the filter.
void onKeyPress(QWidget* field, std::function<void()> hook);
// Runs on every key release in the field.
void onKeyRelease(QWidget* field, std::function<void()> hook);

// On every key release the text becomes its trimmed text (codes 32 and below) with a-z upper-cased.
void setTrimUpperOnRelease(QWidget* field);
// On every key release the text becomes its trimmed text.
void setTrimOnRelease(QWidget* field);

// Runs when the focus moves to another control of the same window (after the highlight is hidden);
// not when a message box or another window takes the activation.
void onLeave(QWidget* field, std::function<void()> normalise);
// Runs when the field takes the focus (after the highlight is shown).
void onEnter(QWidget* field, std::function<void()> hook);

// Limits typing to `length` characters; text set by code is never cut.
void setTypingLimit(QWidget* field, int length);

// The text of an edit field, a combo box or a label, and its replacement. Every text that code
// writes into a field goes through setText (loads, normalising on leave, picks): the caret goes
// to the start, so a text longer than its field shows its beginning.
QString text(const QWidget* field);
void setText(QWidget* field, const QString& text);
// Puts the caret of an edit field (or an editable combo's edit) at the start of its text.
void showStart(QWidget* field);

// The rectangle, in the edit's coordinates, that an edit draws its text in: inside its frame,
// padding and margins. For an editable combo, ask its line edit.
QRect textArea(const QLineEdit* edit);
// The width of an edit field or editable combo whose text area holds `count` average characters
// of its font.
int widthForCharacters(const QWidget* field, int count);

// Status-line hints: the pointer coming onto `control` writes `hint` into `status`; moving it
// over the background of an area given to clearsHint empties it.
void setHint(QWidget* control, QLabel* status, const QString& hint);
void clearsHint(QWidget* area, QLabel* status);

} // namespace Fields

#include "platform/Fields.h"
#include "platform/Text.h"
#include "platform/OneLineFields.h"

#include <QClipboard>
#include <QComboBox>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

namespace Fields {

namespace {

// An editable combo box is handled as its own line edit; a line edit inside a combo is the combo.
QWidget* owner(QWidget* field)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        if (auto* combo = qobject_cast<QComboBox*>(edit->parentWidget()); combo && combo->lineEdit() == edit)
            return combo;
    return field;
}

QLineEdit* lineEditOf(QWidget* field)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field)) return edit;
    if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->lineEdit();
    return nullptr;
}

bool isReturn(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Tab and Shift+Tab pass every filter: they type nothing and move the focus on, so Tab reaches
// every field of a window.
bool passesFilter(KeyFilter filter, int key)
{
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return true;
    switch (filter) {
    case KeyFilter::None: return true;
    case KeyFilter::Amount:
        if (key == Qt::Key_Comma) return true;
        [[fallthrough]];
    case KeyFilter::Digits:
        return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Backspace || key == Qt::Key_Delete
            || key == Qt::Key_Left || key == Qt::Key_Right;
    }
    return true;
}

enum class ReleaseRule { None, Trim, TrimUpper };

// Everything attached to one field. It filters the field's events (and those of a combo's line
// edit, which Qt may deliver to either), so the order of the work is the same everywhere.
class Behaviour : public QObject {
public:
    explicit Behaviour(QWidget* f) : QObject(f), field(f)
    {
        field->installEventFilter(this);
        watchLineEdit();
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
    }

    QPointer<QWidget> highlight;
    QPointer<QWidget> next;
    std::function<void()> returnAction;
    KeyFilter filter = KeyFilter::None;
    ReleaseRule release = ReleaseRule::None;
    QList<std::function<void()>> keyPressHooks, keyReleaseHooks, leaveHooks, enterHooks;
    int typingLimit = -1;

    void showHighlight(bool shown)
    {
        if (highlight) highlight->setVisible(shown);
    }

    bool hasFocus() const { return field->hasFocus() || (edit && edit->hasFocus()); }

    void watchLineEdit()
    {
        QLineEdit* current = lineEditOf(field);
        if (current == edit) return;
        if (edit) { edit->removeEventFilter(this); disconnect(edit, nullptr, this, nullptr); }
        edit = current;
        if (!edit) return;
        if (edit != field) edit->installEventFilter(this);
        known = edit->text();
        // textEdited comes before textChanged, so `known` still holds the text before a user's edit.
        connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) { limitEdit(text); });
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { known = text; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == field && event->type() == QEvent::ChildAdded) watchLineEdit();
        switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // A key we take or discard must not be turned into a shortcut first.
            auto* key = static_cast<QKeyEvent*>(event);
            if (takesReturn(key->key()) || !passesFilter(filter, key->key())) { event->accept(); return true; }
            return false;
        }
        case QEvent::KeyPress: return keyPress(static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease: keyReleased(); return false;
        case QEvent::FocusIn: focusIn(); return false;
        case QEvent::FocusOut: focusOut(static_cast<QFocusEvent*>(event)->reason()); return false;
        default: return false;
        }
    }

private:
    QPointer<QWidget> field;
    QPointer<QLineEdit> edit;
    QString known;
    bool inside = false;

    // Runs hooks in order; false when one of them destroyed the field (and this object with it).
    bool run(const QList<std::function<void()>>& hooks)
    {
        QPointer<Behaviour> alive(this);
        for (const auto& hook : QList(hooks)) {
            hook();
            if (!alive) return false;
        }
        return true;
    }

    bool takesReturn(int key) const { return isReturn(key) && (next || returnAction); }

    bool keyPress(QKeyEvent* key)
    {
        if (!run(keyPressHooks)) return true;
        if (takesReturn(key->key())) {
            if (next) {
                next->setFocus(Qt::TabFocusReason);
            } else {
                // The action may close the window and with it this field: run a copy.
                const auto action = returnAction;
                action();
            }
            return true;
        }
        if (!passesFilter(filter, key->key())) return true;
        return !withinLimit(key);
    }

    qsizetype allowedLength() const { return std::max<qsizetype>(typingLimit, edit->text().size()); }
    qsizetype keptLength() const { return edit->text().size() - edit->selectedText().size(); }

    // Whether a typed key fits the typing limit; a keyboard paste is cut to what fits here.
    bool withinLimit(QKeyEvent* key)
    {
        if (typingLimit < 0 || !edit || edit->isReadOnly()) return true;
        if (key->matches(QKeySequence::Paste)) {
            const qsizetype room = allowedLength() - keptLength();
            const QString clip = OneLineFields::oneLine(QApplication::clipboard()->text());
            if (room > 0 && !clip.isEmpty()) edit->insert(clip.left(room));
            return false;
        }
        const QString typed = key->text();
        const bool inserts = !typed.isEmpty() && typed.at(0).isPrint()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
        return !inserts || keptLength() + typed.size() <= allowedLength();
    }

    void keyReleased()
    {
        if (release != ReleaseRule::None && edit) {
            const QString old = edit->text();
            QString now = Trim(old);
            if (release == ReleaseRule::TrimUpper) now = UpperAZ(now);
            if (now != old) {
                // The caret and any selection (a combo's inline completion) stay on the same text.
                qsizetype lead = 0;
                while (lead < old.size() && old.at(lead).unicode() <= 32) ++lead;
                const auto moved = [&](qsizetype at) { return int(std::clamp<qsizetype>(at - lead, 0, now.size())); };
                const int caret = moved(edit->cursorPosition());
                const bool selected = edit->hasSelectedText();
                const int start = moved(edit->selectionStart());
                const int end = moved(edit->selectionEnd());
                edit->setText(now);
                if (selected && end > start) {
                    if (caret <= start) edit->setSelection(end, start - end);
                    else edit->setSelection(start, end - start);
                } else {
                    edit->setCursorPosition(caret);
                }
            }
        }
        run(keyReleaseHooks);
    }

    void focusIn()
    {
        showHighlight(true);
        if (inside) return;
        inside = true;
        run(enterHooks);
    }

    void focusOut(Qt::FocusReason reason)
    {
        // A message box, another window or the combo's own list taking the activation is not leaving.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
        if (!inside) return;
        const QWidget* now = QApplication::focusWidget();
        if (now && now->window() != field->window()) return;
        // The combo hands its focus events on to its line edit: only a real departure counts.
        if (hasFocus()) return;
        leave();
    }

    // The focus was given to another control of this window while the window was inactive (a
    // window shown again with the focus set by code): this field left without a FocusOut.
    void focusChanged(const QWidget* now)
    {
        if (!inside || !now || !field || hasFocus()) return;
        if (now->window() != field->window()) return;
        leave();
    }

    void leave()
    {
        inside = false;
        showHighlight(false);
        run(leaveHooks);
    }

    // Any other user edit (the context menu's paste, a drop) is cut back the same way.
    void limitEdit(const QString& text)
    {
        if (typingLimit < 0 || !edit) return;
        const qsizetype allowed = std::max<qsizetype>(typingLimit, known.size());
        const qsizetype excess = text.size() - allowed;
        if (excess <= 0) return;
        const int caret = edit->cursorPosition();
        const qsizetype from = std::max<qsizetype>(0, caret - excess);
        QString cut = text;
        cut.remove(from, caret - from);
        edit->setText(cut);
        edit->setCursorPosition(int(from));
    }
};

// Our helpers carry no meta-object of their own, so they are found by their C++ type.
template <class T>
T* attachedTo(QObject* object)
{
    for (QObject* child : object->children())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

Behaviour* behaviour(QWidget* field)
{
    QWidget* w = owner(field);
    if (auto* existing = attachedTo<Behaviour>(w)) return existing;
    return new Behaviour(w);
}

// Writes a hint into the status text, or clears it, when the pointer comes over a control.
class HintWatcher : public QObject {
public:
    HintWatcher(QWidget* control, QLabel* status, const QString& hint, bool clears)
        : QObject(control), control(control), status(status), hint(hint), clears(clears)
    {
        control->installEventFilter(this);
        // The background clears on the pointer's moves over it.
        if (clears) control->setMouseTracking(true);
    }
    QPointer<QWidget> control;
    QPointer<QLabel> status;
    QString hint;
    bool clears;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!status) return false;
        // A window that opens under a still pointer, or that a closing box uncovers, gets an Enter
        // too: only a move over the background empties the status line.
        if (event->type() == QEvent::Enter && !clears) {
            status->setText(hint);
        } else if (clears && event->type() == QEvent::MouseMove) {
            const auto* move = static_cast<QMouseEvent*>(event);
            if (!control->childAt(move->position().toPoint())) status->clear();
        }
        return false;
    }
};

void watchHint(QWidget* control, QLabel* status, const QString& hint, bool clears)
{
    if (auto* existing = attachedTo<HintWatcher>(control)) {
        existing->status = status;
        existing->hint = hint;
        existing->clears = clears;
        if (clears) control->setMouseTracking(true);
        return;
    }
    new HintWatcher(control, status, hint, clears);
}

} // namespace

void setHighlight(QWidget* field, QWidget* highlight)
{
    Behaviour* b = behaviour(field);
    b->highlight = highlight;
    b->showHighlight(b->hasFocus());
}

void setReturnNext(QWidget* field, QWidget* next)
{
    Behaviour* b = behaviour(field);
    b->next = next;
    b->returnAction = {};
}

void setReturnAction(QWidget* field, std::function<void()> action)
{
    Behaviour* b = behaviour(field);
    b->next = nullptr;
    b->returnAction = std::move(action);
}

void setReturnChain(const QList<QWidget*>& chain, bool closed)
{
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) setReturnNext(chain[i], chain[i + 1]);
    if (closed && chain.size() > 1) setReturnNext(chain.last(), chain.first());
}

void setKeyFilter(QWidget* field, KeyFilter filter) { behaviour(field)->filter = filter; }

void setTabOrder(const QList<QWidget*>& order)
{
    for (qsizetype i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

void onKeyPress(QWidget* field, std::function<void()> hook) { behaviour(field)->keyPressHooks.append(std::move(hook)); }
void onKeyRelease(QWidget* field, std::function<void()> hook) { behaviour(field)->keyReleaseHooks.append(std::move(hook)); }

void setTrimUpperOnRelease(QWidget* field) { behaviour(field)->release = ReleaseRule::TrimUpper; }
void setTrimOnRelease(QWidget* field) { behaviour(field)->release = ReleaseRule::Trim; }

void onLeave(QWidget* field, std::function<void()> normalise) { behaviour(field)->leaveHooks.append(std::move(normalise)); }
void onEnter(QWidget* field, std::function<void()> hook) { behaviour(field)->enterHooks.append(std::move(hook)); }

void setTypingLimit(QWidget* field, int length) { behaviour(field)->typingLimit = length; }

QString text(const QWidget* field)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(field)) return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(field)) return combo->currentText();
    if (auto* label = qobject_cast<const QLabel*>(field)) return label->text();
    return {};
}

void setText(QWidget* field, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(field)) {
        if (combo->isEditable()) combo->setEditText(text);
        else combo->setCurrentText(text);
    } else if (auto* label = qobject_cast<QLabel*>(field)) label->setText(text);
    showStart(field);
}

void showStart(QWidget* field)
{
    // Qt leaves the caret after the last character, so a text longer than its field would
    // show its end.
    if (QLineEdit* edit = lineEditOf(field)) edit->setCursorPosition(0);
}

namespace {

// What QLineEdit draws in a rectangle `rect` of its own: the style's contents, less the text
// margins and the two pixels it keeps on each side.
QRect textAreaWithin(const QLineEdit* edit, const QRect& rect)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = rect;
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly()) option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0);
}

} // namespace

QRect textArea(const QLineEdit* edit)
{
    return textAreaWithin(edit, edit->contentsRect());
}

int widthForCharacters(const QWidget* field, int count)
{
    field->ensurePolished();
    const int wanted = count * field->fontMetrics().averageCharWidth();
    // The frame, padding and margins around the text, measured on a wide rectangle.
    const QRect wide(0, 0, 1000, 40);
    if (auto* edit = qobject_cast<const QLineEdit*>(field)) return wide.width() - textAreaWithin(edit, wide).width() + wanted;
    if (auto* combo = qobject_cast<const QComboBox*>(field)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.rect = wide;
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        const QRect editField = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        int around = wide.width() - editField.width();
        if (const QLineEdit* edit = combo->lineEdit()) around += editField.width() - textAreaWithin(edit, QRect(QPoint(), editField.size())).width();
        return around + wanted;
    }
    return wanted;
}

void setHint(QWidget* control, QLabel* status, const QString& hint) { watchHint(control, status, hint, false); }
void clearsHint(QWidget* area, QLabel* status) { watchHint(area, status, QString(), true); }

} // namespace Fields

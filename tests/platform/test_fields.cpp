// The edit-field behaviours on a small window: highlights, Return, key filters, hooks,
// trimming and upper-casing, leaving, the typing limit and the status hints.
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"
#include "platform/Fields.h"
#include "platform/PictureButton.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QWindow>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Three edits, an editable combo box, a highlight per field and a status text.
struct SmallWindow {
    // The window owns every widget below through the layout, so the plain pointers need no
    // deleting.
    QWidget window;
    QLineEdit* txtNome;
    QLineEdit* txtPrezzo;
    QLineEdit* txtGiorni;
    QComboBox* txtProv;
    QLabel* effNome;
    QLabel* effPrezzo;
    QLabel* effGiorni;
    QLabel* effProv;
    PictureButton* cmdSalva;
    QLabel* panInfo;

    // Each widget gets an object name, so findChild and focusWidget()->objectName() can find it;
    // each field is linked to its own highlight label.
    SmallWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        auto field = [&](QWidget* w, const char* name) {
            w->setObjectName(QLatin1String(name));
            layout->addWidget(w);
        };
        field(txtNome = new QLineEdit, "txtNome");
        field(txtPrezzo = new QLineEdit, "txtPrezzo");
        field(txtGiorni = new QLineEdit, "txtGiorni");
        field(txtProv = new QComboBox, "txtProv");
        txtProv->setEditable(true);
        // The combo box has two entries but no current one, so its text starts empty like the
        // edits.
        txtProv->addItems({QStringLiteral("MI"), QStringLiteral("RM")});
        txtProv->setCurrentIndex(-1);
        field(effNome = new QLabel, "effNome");
        field(effPrezzo = new QLabel, "effPrezzo");
        field(effGiorni = new QLabel, "effGiorni");
        field(effProv = new QLabel, "effProv");
        field(cmdSalva = new PictureButton(QStringLiteral("Salva"), QPixmap()), "cmdSalva");
        // The status text starts as "Pronto", so hint tests can see it change.
        field(panInfo = new QLabel(QStringLiteral("Pronto")), "panInfo");
        Fields::setHighlight(txtNome, effNome);
        Fields::setHighlight(txtPrezzo, effPrezzo);
        Fields::setHighlight(txtGiorni, effGiorni);
        Fields::setHighlight(txtProv, effProv);
        window.show();
        // Focus and highlight tests need the window active; a failure only warns, letting the
        // later checks report what went wrong.
        if (!QTest::qWaitForWindowActive(&window)) qWarning("window not active");
    }

    void focus(QWidget* w)
    {
        // Processing events lets the queued focus handling, highlights and enter/leave hooks run
        // before the caller asserts.
        w->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
};

// Types any text, letters outside ASCII included, as key presses and releases.
void type(QWidget* field, const QString& text)
{
    for (const QChar c : text) {
        // The key code is derived per character: an ASCII letter uses its upper-case code, which
        // equals Qt's letter keys, e.g. 'a' gives Qt::Key_A; a space gives Qt::Key_Space; anything
        // else, such as 'à', is sent as key 0 carrying only its text.
        const int key = c.isLetter() && c.unicode() < 128 ? c.toUpper().unicode() : c.unicode() == ' ' ? int(Qt::Key_Space) : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        // Events are sent directly to the widget, so non-ASCII characters reach the field together
        // with their release.
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
}

} // namespace

class FieldsTest : public QObject {
    Q_OBJECT
    TestEnvironment env;

private slots:
    // Only the focused field's highlight is visible; moving the focus hides the one before.
    void highlightFollowsFocus()
    {
        SmallWindow w;
        w.focus(w.txtPrezzo);
        QVERIFY(w.effPrezzo->isVisible());
        QVERIFY(!w.effNome->isVisible());
        QVERIFY(!w.effProv->isVisible());
        w.focus(w.txtNome);
        QVERIFY(!w.effPrezzo->isVisible());
        QVERIFY(w.effNome->isVisible());
        QVERIFY(!w.effPrezzo->isVisible());
        w.focus(w.txtProv);
        QVERIFY(!w.effNome->isVisible());
        QVERIFY(w.effProv->isVisible());
        // Focus given to the combo's line edit is the combo's focus.
        w.focus(w.txtNome);
        // The line edit inside the editable combo counts as the combo: the combo's highlight
        // shows, not a second one.
        w.focus(w.txtProv->lineEdit());
        QVERIFY(w.effProv->isVisible());
        QVERIFY(!w.effNome->isVisible());
    }

    void highlightHiddenBeforeLeaveHook()
    {
        SmallWindow w;
        // Starting from true means a leave hook that never ran would also fail the check.
        bool shownDuringLeave = true;
        Fields::onLeave(w.txtNome, [&] { shownDuringLeave = w.effNome->isVisible(); });
        w.focus(w.txtNome);
        w.focus(w.txtPrezzo);
        QVERIFY(!shownDuringLeave);
    }

    void returnChain_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::newRow("closed") << true;
        QTest::newRow("open") << false;
    }

    // A closed chain wraps from its last field to its first; an open one keeps the focus on the
    // last field.
    void returnChain()
    {
        QFETCH(bool, closed);
        SmallWindow w;
        Fields::setReturnChain({w.txtNome, w.txtPrezzo, w.txtProv}, closed);
        w.focus(w.txtNome);
        QTest::keyClick(w.txtNome, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.txtPrezzo);
        // Keypad Enter moves along the chain just like Return.
        QTest::keyClick(w.txtPrezzo, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), w.txtProv);
        QTest::keyClick(w.txtProv, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), closed ? static_cast<QWidget*>(w.txtNome) : w.txtProv);
        // Return is taken by the chain: it never reaches the field as text or as returnPressed.
        QCOMPARE(w.txtNome->text(), QString());
    }

    void returnAction()
    {
        SmallWindow w;
        int runs = 0;
        bool pressedSignal = false;
        // returnPressed is watched to prove the action takes Return away from the line edit.
        connect(w.txtNome, &QLineEdit::returnPressed, this, [&] { pressedSignal = true; });
        Fields::setReturnAction(w.txtNome, [&] { ++runs; });
        w.focus(w.txtNome);
        QTest::keyClick(w.txtNome, Qt::Key_Return);
        QCOMPARE(runs, 1);
        QVERIFY(!pressedSignal);
        // Running the action does not move the focus.
        QCOMPARE(QApplication::focusWidget(), w.txtNome);
        // A later chain replaces the action.
        Fields::setReturnNext(w.txtNome, w.txtGiorni);
        QTest::keyClick(w.txtNome, Qt::Key_Return);
        // The action did not run a second time: setReturnNext replaced it.
        QCOMPARE(runs, 1);
        QCOMPARE(QApplication::focusWidget(), w.txtGiorni);
    }

    void keyFilter_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("keyText");
        // Each expected value is the field's text with '|' inserted at the caret, e.g. "127|34"
        // means "12734" with the caret after the 7.
        QTest::addColumn<QString>("expected");   // from "12|34" with the caret at |

        const int amount = int(Fields::KeyFilter::Amount), digits = int(Fields::KeyFilter::Digits);
        // By these rows Amount accepts digits and the comma, discards the full stop, minus,
        // letters, space, Home and End, and lets editing and arrow keys through; Digits accepts
        // only digits; None accepts anything.
        QTest::newRow("amount digit") << amount << int(Qt::Key_7) << "7" << "127|34";
        QTest::newRow("amount zero") << amount << int(Qt::Key_0) << "0" << "120|34";
        QTest::newRow("amount comma") << amount << int(Qt::Key_Comma) << "," << "12,|34";
        QTest::newRow("amount full stop") << amount << int(Qt::Key_Period) << "." << "12|34";
        QTest::newRow("amount minus") << amount << int(Qt::Key_Minus) << "-" << "12|34";
        QTest::newRow("amount letter") << amount << int(Qt::Key_A) << "a" << "12|34";
        QTest::newRow("amount space") << amount << int(Qt::Key_Space) << " " << "12|34";
        QTest::newRow("amount backspace") << amount << int(Qt::Key_Backspace) << "" << "1|34";
        QTest::newRow("amount delete") << amount << int(Qt::Key_Delete) << "" << "12|4";
        QTest::newRow("amount left") << amount << int(Qt::Key_Left) << "" << "1|234";
        QTest::newRow("amount right") << amount << int(Qt::Key_Right) << "" << "123|4";
        QTest::newRow("amount home") << amount << int(Qt::Key_Home) << "" << "12|34";
        QTest::newRow("amount end") << amount << int(Qt::Key_End) << "" << "12|34";
        QTest::newRow("amount tab") << amount << int(Qt::Key_Tab) << "\t" << "12|34";
        QTest::newRow("amount backtab") << amount << int(Qt::Key_Backtab) << "\t" << "12|34";
        QTest::newRow("digits digit") << digits << int(Qt::Key_9) << "9" << "129|34";
        QTest::newRow("digits comma") << digits << int(Qt::Key_Comma) << "," << "12|34";
        QTest::newRow("digits letter") << digits << int(Qt::Key_X) << "x" << "12|34";
        QTest::newRow("digits tab") << digits << int(Qt::Key_Tab) << "\t" << "12|34";
        QTest::newRow("digits backspace") << digits << int(Qt::Key_Backspace) << "" << "1|34";
        QTest::newRow("none letter") << int(Fields::KeyFilter::None) << int(Qt::Key_A) << "a" << "12a|34";
    }

    void keyFilter()
    {
        QFETCH(int, filter);
        QFETCH(int, key);
        QFETCH(QString, keyText);
        QFETCH(QString, expected);
        SmallWindow w;
        // The same check runs on a plain edit and on the editable combo, with the event sent to
        // the combo itself rather than to its line edit.
        for (QWidget* field : {static_cast<QWidget*>(w.txtPrezzo), static_cast<QWidget*>(w.txtProv)}) {
            Fields::setKeyFilter(field, Fields::KeyFilter(filter));
            Fields::setText(field, QStringLiteral("1234"));
            QLineEdit* edit = qobject_cast<QLineEdit*>(field) ? w.txtPrezzo : w.txtProv->lineEdit();
            w.focus(field);
            // The caret is placed between "12" and "34" after the text is set.
            edit->setCursorPosition(2);
            // Shift+Tab arrives as Key_Backtab with Shift held, so it is built that way.
            const Qt::KeyboardModifiers modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
            QKeyEvent press(QEvent::KeyPress, key, modifiers, keyText);
            QKeyEvent release(QEvent::KeyRelease, key, modifiers, keyText);
            QApplication::sendEvent(field, &press);
            QApplication::sendEvent(field, &release);
            QString shown = Fields::text(field);
            // Rebuilds the "12|34" notation from the text and the caret position.
            shown.insert(edit->cursorPosition(), QLatin1Char('|'));
            QCOMPARE(shown, expected);
            // Tab and Shift+Tab move the focus on, typing nothing; every other key leaves it here.
            const bool moves = key == Qt::Key_Tab || key == Qt::Key_Backtab;
            QCOMPARE(field->hasFocus() || edit->hasFocus(), !moves);
        }
    }

    void tabThroughTheWindow()
    {
        // Keys given to the window travel Qt's real path: shortcut override, then the focus widget.
        SmallWindow w;
        int shortcutRuns = 0;
        // A window-wide F5 shortcut shows whether a discarded key still reaches shortcut handling.
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F5), &w.window);
        connect(shortcut, &QShortcut::activated, this, [&] { ++shortcutRuns; });
        Fields::setKeyFilter(w.txtPrezzo, Fields::KeyFilter::Amount);
        Fields::setKeyFilter(w.txtGiorni, Fields::KeyFilter::Digits);
        // Tab leaves a filtered field for the next one, Shift+Tab for the one before.
        w.focus(w.txtPrezzo);
        // Keys are sent to the QWindow, not to a widget, so they pass through shortcut override
        // and focus routing as real keys do.
        QWindow* window = w.window.windowHandle();
        QTest::keyClick(window, Qt::Key_Tab);
        // The tab order follows the order of creation: txtNome, txtPrezzo, txtGiorni.
        QCOMPARE(QApplication::focusWidget(), w.txtGiorni);
        QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.txtPrezzo);
        QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.txtNome);
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.txtPrezzo);
        // Tab and Shift+Tab typed nothing into the filtered field.
        QCOMPARE(w.txtPrezzo->text(), QString());
        // A discarded key is not turned into the window's shortcut either.
        QTest::keyClick(window, Qt::Key_F5);
        QCOMPARE(shortcutRuns, 0);
        // The characters of "1a2.3,-5" are typed one by one: the letter, full stop and minus are
        // discarded, leaving "123,5".
        for (const char c : QByteArray("1a2.3,-5")) QTest::keyClick(window, c);
        QCOMPARE(w.txtPrezzo->text(), QStringLiteral("123,5"));
        // Without a filter the window's shortcut works, as usual.
        w.focus(w.txtNome);
        QTest::keyClick(window, Qt::Key_F5);
        QCOMPARE(shortcutRuns, 1);
    }

    void pasteIsNotAKeyOfTheFilter()
    {
        SmallWindow w;
        Fields::setKeyFilter(w.txtPrezzo, Fields::KeyFilter::Amount);
        QApplication::clipboard()->setText(QStringLiteral("abc"));
        w.focus(w.txtPrezzo);
        QTest::keyClick(w.txtPrezzo, Qt::Key_V, Qt::ControlModifier);
        // Ctrl+V with only letters on the clipboard leaves the Amount field empty.
        QCOMPARE(w.txtPrezzo->text(), QString());
    }

    void keyPressHooksRunFirst_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("keyText");
        QTest::newRow("digit") << int(Qt::Key_5) << "5";
        QTest::newRow("discarded letter") << int(Qt::Key_A) << "a";
        QTest::newRow("tab") << int(Qt::Key_Tab) << "";
        QTest::newRow("arrow") << int(Qt::Key_Left) << "";
        // The rows cover keys the filter accepts, one it discards, focus keys and the Return link.
        QTest::newRow("return") << int(Qt::Key_Return) << "\r";
    }

    void keyPressHooksRunFirst()
    {
        QFETCH(int, key);
        QFETCH(QString, keyText);
        SmallWindow w;
        Fields::setKeyFilter(w.txtPrezzo, Fields::KeyFilter::Amount);
        Fields::setReturnNext(w.txtPrezzo, w.txtGiorni);
        QStringList seen;
        // The hook sees the field before the key did anything: focus still here, text unchanged.
        Fields::onKeyPress(w.txtPrezzo, [&] {
            // The hook records the text and the focused widget's name at the moment it runs.
            seen << QStringLiteral("hook:%1:%2").arg(w.txtPrezzo->text(), QApplication::focusWidget()->objectName());
        });
        // A second hook on the same field runs after the first, in the order they were added.
        Fields::onKeyPress(w.txtPrezzo, [&] { seen << QStringLiteral("second"); });
        w.focus(w.txtPrezzo);
        QTest::keyClick(w.txtPrezzo, Qt::Key(key), Qt::NoModifier);
        Q_UNUSED(keyText);
        // An empty text and the focus still in txtPrezzo show both hooks ran before the filter,
        // the Return link or Tab acted.
        QCOMPARE(seen, QStringList({QStringLiteral("hook::txtPrezzo"), QStringLiteral("second")}));
    }

    void keyReleaseHooks()
    {
        SmallWindow w;
        QStringList seen;
        // The release rule is set before the hook, and the hook sees its result.
        Fields::setTrimUpperOnRelease(w.txtNome);
        Fields::onKeyRelease(w.txtNome, [&] { seen << w.txtNome->text(); });
        w.focus(w.txtNome);
        QTest::keyClicks(w.txtNome, QStringLiteral("ab"));
        // Each hook sees the text as the release rule left it.
        QCOMPARE(seen, QStringList({QStringLiteral("A"), QStringLiteral("AB")}));
    }

    void trimUpperOnRelease_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("province") << "rm" << "RM";
        QTest::newRow("trailing blank") << "abc " << "ABC";
        QTest::newRow("leading blank") << " abc" << "ABC";
        // Only ASCII letters are upper-cased, so "città" becomes "CITTà".
        QTest::newRow("accented keeps case") << "città" << "CITTà";
        // Each release trims: after "a " the blank is removed before "b" is typed, so "a b" ends
        // as "AB".
        QTest::newRow("inner blank lost as typed") << "a b" << "AB";
    }

    void trimUpperOnRelease()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        SmallWindow w;
        for (QWidget* field : {static_cast<QWidget*>(w.txtNome), static_cast<QWidget*>(w.txtProv)}) {
            // Checked on a plain edit and on the editable combo, typed through the helper so that
            // accented letters arrive too.
            Fields::setTrimUpperOnRelease(field);
            w.focus(field);
            type(field, typed);
            QCOMPARE(Fields::text(field), expected);
        }
    }

    void trimOnReleaseKeepsCaseAndCaret()
    {
        SmallWindow w;
        Fields::setTrimOnRelease(w.txtNome);
        w.focus(w.txtNome);
        QTest::keyClicks(w.txtNome, QStringLiteral("mario@Rossi.it "));
        // The trailing blank goes on release, but the case is kept as typed.
        QCOMPARE(w.txtNome->text(), QStringLiteral("mario@Rossi.it"));
        // A blank typed at the start goes, and the caret stays before the text it was before.
        w.txtNome->setCursorPosition(0);
        QTest::keyClick(w.txtNome, Qt::Key_Space);
        QCOMPARE(w.txtNome->text(), QStringLiteral("mario@Rossi.it"));
        QCOMPARE(w.txtNome->cursorPosition(), 0);
        w.txtNome->setCursorPosition(5);
        QTest::keyClick(w.txtNome, Qt::Key_X);
        QCOMPARE(w.txtNome->text(), QStringLiteral("mariox@Rossi.it"));
        // Typing in the middle after a trim keeps the caret right after the new character.
        QCOMPARE(w.txtNome->cursorPosition(), 6);
        // A non-breaking space is not a blank of this program.
        w.txtNome->setText(QStringLiteral("a\u00a0"));
        // Any key release applies the rule, so a plain Right arrow is enough to trigger it.
        QTest::keyClick(w.txtNome, Qt::Key_Right);
        QCOMPARE(w.txtNome->text(), QStringLiteral("a\u00a0"));
    }

    void leaveRunsOnlyWithinTheWindow()
    {
        SmallWindow w;
        int leaves = 0, enters = 0;
        Fields::onLeave(w.txtPrezzo, [&] { ++leaves; });
        Fields::onEnter(w.txtPrezzo, [&] { ++enters; });
        w.focus(w.txtPrezzo);
        // Giving the field the focus runs the enter hook once.
        QCOMPARE(enters, 1);

        // Another window taking the activation is not leaving, nor is coming back an entering.
        QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        // Focus-out events with the active-window or popup reason are not a leave, and the
        // highlight stays.
        QApplication::sendEvent(w.txtPrezzo, &away);
        QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(w.txtPrezzo, &popup);
        QCOMPARE(leaves, 0);
        QVERIFY(w.effPrezzo->isVisible());
        // A real second window takes the activation and then gives it back: no leave, and no
        // second enter.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(leaves, 0);
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QCOMPARE(enters, 1);

        w.focus(w.txtGiorni);
        // A real move to another field in the same window runs the leave hook once and hides the
        // highlight.
        QCOMPARE(leaves, 1);
        QVERIFY(!w.effPrezzo->isVisible());
        QCOMPARE(enters, 1);
    }

    void focusMovedWhileTheWindowWasInactive()
    {
        // Code that moves the focus while another window is active must not leave two highlights.
        SmallWindow w;
        int leaves = 0;
        Fields::onLeave(w.txtPrezzo, [&] { ++leaves; });
        w.focus(w.txtPrezzo);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // The focus is moved by code while the other window is active: no leave hook runs yet.
        w.txtGiorni->setFocus(Qt::OtherFocusReason);
        QCOMPARE(leaves, 0);
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QCOMPARE(QApplication::focusWidget(), w.txtGiorni);
        QVERIFY(w.effGiorni->isVisible());
        QVERIFY(!w.effPrezzo->isVisible());
        // On reactivation the delayed leave runs once, and only the new field's highlight shows.
        QCOMPARE(leaves, 1);
    }

    void comboPopupIsNotLeaving()
    {
        SmallWindow w;
        int leaves = 0;
        Fields::onLeave(w.txtProv, [&] { ++leaves; });
        w.focus(w.txtProv);
        // Opening and closing the drop-down list moves the focus to its popup and back, which must
        // not count as leaving.
        w.txtProv->showPopup();
        QApplication::processEvents();
        w.txtProv->hidePopup();
        QApplication::processEvents();
        QCOMPARE(leaves, 0);
        QVERIFY(w.effProv->isVisible());
        w.focus(w.txtNome);
        // Leaving the combo for a real field does run the hook.
        QCOMPARE(leaves, 1);
    }

    void leaveNormalises()
    {
        SmallWindow w;
        // A leave hook can rewrite the text: an empty day count becomes "0".
        Fields::onLeave(w.txtGiorni, [&] {
            if (w.txtGiorni->text().isEmpty()) w.txtGiorni->setText(QStringLiteral("0"));
        });
        w.focus(w.txtGiorni);
        w.focus(w.txtNome);
        QCOMPARE(w.txtGiorni->text(), QStringLiteral("0"));
    }

    void typingLimitLimitsTypingOnly()
    {
        SmallWindow w;
        for (QWidget* field : {static_cast<QWidget*>(w.txtNome), static_cast<QWidget*>(w.txtProv)}) {
            // The same limit is checked on a plain edit and on the editable combo.
            Fields::setTypingLimit(field, 2);
            w.focus(field);
            QTest::keyClicks(field, QStringLiteral("abc"));
            // With a limit of 2, typing "abc" keeps only "ab".
            QCOMPARE(Fields::text(field), QStringLiteral("ab"));

            // Text set by code is never cut, and typing does not make it longer.
            Fields::setText(field, QStringLiteral("Milano"));
            QCOMPARE(Fields::text(field), QStringLiteral("Milano"));
            QTest::keyClick(field, Qt::Key_End);   // text written by code shows its start
            QTest::keyClick(field, Qt::Key_X);
            QCOMPARE(Fields::text(field), QStringLiteral("Milano"));
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClick(field, Qt::Key_Z);
            // Backspace takes "Milano" to "Milan", still over the limit of 2, so the Z is refused
            // as well.
            QCOMPARE(Fields::text(field), QStringLiteral("Milan"));
            // Replacing a selection within the limit is typing like any other.
            Fields::setText(field, QStringLiteral("ab"));
            QTest::keyClick(field, Qt::Key_End);
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClick(field, Qt::Key_Z);
            QCOMPARE(Fields::text(field), QStringLiteral("az"));
        }
    }

    void typingLimitCutsAPaste()
    {
        SmallWindow w;
        // A limit of 5 with "ab" typed leaves room for 3 characters.
        Fields::setTypingLimit(w.txtNome, 5);
        w.focus(w.txtNome);
        QTest::keyClicks(w.txtNome, QStringLiteral("ab"));
        w.txtNome->setCursorPosition(1);
        QApplication::clipboard()->setText(QStringLiteral("XYZW"));
        QTest::keyClick(w.txtNome, Qt::Key_V, Qt::ControlModifier);
        // Of the pasted "XYZW" only the 3 that fit are inserted at the caret: "aXYZb", with the
        // caret after them at 4.
        QCOMPARE(w.txtNome->text(), QStringLiteral("aXYZb"));
        QCOMPARE(w.txtNome->cursorPosition(), 4);
        QTest::keyClick(w.txtNome, Qt::Key_V, Qt::ControlModifier);
        // The field is now full, so a second paste changes nothing.
        QCOMPARE(w.txtNome->text(), QStringLiteral("aXYZb"));
        // The context menu's paste over a selection counts the room the selection frees.
        QApplication::clipboard()->setText(QStringLiteral("1234567"));
        w.txtNome->setSelection(1, 3);
        w.txtNome->paste();
        // Selecting "XYZ" frees 3 places, so 3 of "1234567" replace it: "a123b", with the caret at
        // 4.
        QCOMPARE(w.txtNome->text(), QStringLiteral("a123b"));
        QCOMPARE(w.txtNome->cursorPosition(), 4);
    }

    void pastedLineBreaksAndTabsBecomeBlanks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        // A CR LF pair becomes one blank, and a lone LF, CR or TAB each become one blank.
        QTest::newRow("CR LF") << "txtNome" << "Rossi\r\nMario" << "aRossi Mariob" << 12;
        QTest::newRow("LF, CR, TAB") << "txtNome" << "1\n2\r3\t4" << "a1 2 3 4b" << 8;
        // Two CR LF pairs become two blanks.
        QTest::newRow("two line ends") << "txtNome" << "x\r\n\r\ny" << "ax  yb" << 5;
        // A limit of 6 with "ab" leaves room for 4: "1\r\n2345" becomes "1 2345", and its first 4
        // characters "1 23" are inserted, with the caret at 5.
        QTest::newRow("limited field") << "txtGiorni" << "1\r\n2345" << "a1 23b" << 5;
        QTest::newRow("editable combo") << "txtProv" << "M\tI" << "aM Ib" << 4;
    }
    void pastedLineBreaksAndTabsBecomeBlanks()
    {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(int, caret);
        SmallWindow w;
        // Only txtGiorni is limited; the other rows paste without a limit.
        Fields::setTypingLimit(w.txtGiorni, 6);
        QWidget* widget = w.window.findChild<QWidget*>(field);
        QLineEdit* edit = qobject_cast<QLineEdit*>(widget);
        // For the combo the typing and pasting go to its line edit.
        if (!edit) edit = w.txtProv->lineEdit();
        w.focus(widget);
        QTest::keyClicks(edit, QStringLiteral("ab"));
        edit->setCursorPosition(1);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->cursorPosition(), caret);
        // The context menu's paste and a drop insert the same way.
        edit->setText(QStringLiteral("ab"));
        edit->setCursorPosition(1);
        // QLineEdit::insert, the path the context menu's paste and a drop take, converts line
        // breaks and tabs the same way.
        edit->insert(pasted);
        QCOMPARE(edit->text(), text);
    }

    void oneBehaviourPerField()
    {
        SmallWindow w;
        Fields::setKeyFilter(w.txtPrezzo, Fields::KeyFilter::Digits);
        Fields::setReturnNext(w.txtPrezzo, w.txtNome);
        Fields::onKeyPress(w.txtProv->lineEdit(), [] {});
        // Hooking the combo's line edit and the combo itself must both end up on the combo.
        Fields::onKeyPress(w.txtProv, [] {});
        // The behaviour is a plain QObject child of the field (of the combo, never of its line edit).
        const auto attached = [](QWidget* field) {
            int n = 0;
            // Counts children whose exact class is QObject, which is how the attached behaviour is
            // recognised.
            for (QObject* child : field->children()) n += child->metaObject() == &QObject::staticMetaObject;
            return n;
        };
        QCOMPARE(attached(w.txtPrezzo), 1);
        QCOMPARE(attached(w.txtProv), 1);
        QCOMPARE(attached(w.txtProv->lineEdit()), 0);
        // Later calls add to the same behaviour: the filter set first still holds after the Return link.
        w.focus(w.txtPrezzo);
        QTest::keyClicks(w.txtPrezzo, QStringLiteral("1,2"));
        // The Digits filter still drops the comma after the Return link was added: "1,2" gives
        // "12".
        QCOMPARE(w.txtPrezzo->text(), QStringLiteral("12"));
        QTest::keyClick(w.txtPrezzo, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.txtNome);
    }

    void hints()
    {
        SmallWindow w;
        // The hint text is shown in panInfo while the pointer is over the command.
        Fields::setHint(w.cmdSalva, w.panInfo, QStringLiteral("Salva o aggiorna la ricevuta corrente."));
        // The window's own background clears panInfo.
        Fields::clearsHint(&w.window, w.panInfo);
        const QString hint = QStringLiteral("Salva o aggiorna la ricevuta corrente.");
        QTest::mouseMove(w.cmdSalva);
        QCOMPARE(w.panInfo->text(), hint);
        // From the command onto a field: the hint stays.
        QTest::mouseMove(w.txtNome);
        QCOMPARE(w.panInfo->text(), hint);
        // Onto the background: cleared, whether the pointer comes from a field or from the command.
        const QPoint background(w.window.width() - 2, w.window.height() - 2);
        // The point must belong to no child, so that the move lands on the window itself.
        QVERIFY(!w.window.childAt(background));
        QTest::mouseMove(&w.window, background);
        QCOMPARE(w.panInfo->text(), QString());
        QTest::mouseMove(w.cmdSalva);
        QCOMPARE(w.panInfo->text(), hint);
        QTest::mouseMove(&w.window, background);
        QCOMPARE(w.panInfo->text(), QString());
    }

    void textOfFieldsAndLabels()
    {
        SmallWindow w;
        Fields::setText(w.txtProv, QStringLiteral("RM"));
        // Fields::setText on the combo sets its current text.
        QCOMPARE(w.txtProv->currentText(), QStringLiteral("RM"));
        QCOMPARE(Fields::text(w.txtProv), QStringLiteral("RM"));
        // Fields::text and Fields::setText work on labels as on edits.
        Fields::setText(w.panInfo, QStringLiteral("x"));
        QCOMPARE(Fields::text(w.panInfo), QStringLiteral("x"));
        Fields::setText(w.txtNome, QStringLiteral("y"));
        QCOMPARE(Fields::text(w.txtNome), QStringLiteral("y"));

        // Text written by code shows its start: the caret is before the first character.
        w.txtNome->setText(QStringLiteral("typed"));
        // Plain QLineEdit::setText leaves the caret at the end, after the 5 characters of "typed".
        QCOMPARE(w.txtNome->cursorPosition(), 5);
        Fields::setText(w.txtNome, QStringLiteral("Pernottamento camera doppia con vista mare"));
        // Fields::setText puts the caret at 0 instead, on the plain edit as on the combo's line
        // edit.
        QCOMPARE(w.txtNome->cursorPosition(), 0);
        Fields::setText(w.txtProv, QStringLiteral("Provincia lunga"));
        QCOMPARE(w.txtProv->lineEdit()->cursorPosition(), 0);
    }
};

QUORVANI_TEST(FieldsTest)
#include "test_fields.moc"

/*
 * Checks the window list from windowClasses against a fixed order of 43 class names, then the
 * windows that createWindows and startUp build from it. The first six entries keep a fixed order
 * and the rest must be sorted by name. Creation must follow the list and fill the globals
 * frmPassword and frmAvvio, and only the password window may show at start. Tests that build
 * windows open a TestEnvironment first, and several read their findings before destroyWindows but
 * assert them after it.
 */
#include "app/WindowList.h"
#include "platform/Text.h"
#include "shell/frmAvvio.h"
#include "shell/frmPassword.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace {
// The order in which the windows are created at start.
const QStringList creationOrder = {
    "TfrmPassword", "TfrmAvvio", "TfrmCambiaPassword", "TfrmGuida", "TfrmInfo", "TfrmSplash",
    "TfrmAllegaCartella", "TfrmAnteprimaRicevuta", "TfrmCarta", "TfrmCartella", "TfrmClienti", "TfrmCodFisc",
    "TfrmCodici_Comuni", "TfrmCodici_Documenti", "TfrmCodici_Stati", "TfrmCodici_Tipo", "TfrmExpClienti",
    "TfrmExpConto", "TfrmExpRicevute", "TfrmExpServizi", "TfrmGiacenza", "TfrmIban", "TfrmLogo",
    "TfrmMenuRicevute", "TfrmNumerazione", "TfrmPartitaIva", "TfrmPDF_Ricevuta", "TfrmRicevute",
    "TfrmRiepAnnuale", "TfrmRiepMensile", "TfrmRiepTrimestrale", "TfrmServizi", "TfrmSospese",
    "TfrmSottoscorta", "TfrmStampaClienti", "TfrmStampaConto", "TfrmStampaRicevuta", "TfrmStampaServizi",
    "TfrmStatistiche", "TfrmTrovaClienti", "TfrmTrovaRicevute", "TfrmTrovaSegnalati", "TfrmTrovaServizi"};

QStringList listedNames()
{
    QStringList names;
    // windowClasses gives each name as Latin-1 bytes; converting them lets the result be compared
    // directly with creationOrder.
    for (const WindowClass& window : windowClasses()) names << QString::fromLatin1(window.name);
    return names;
}
} // namespace

class WindowListTest : public QObject {
    Q_OBJECT
private slots:
    void theShellsSixComeFirst()
    {
        // Only the first six entries are pinned here; the full order is checked by
        // allClassesInTheFixedOrder.
        QCOMPARE(listedNames().mid(0, 6), creationOrder.mid(0, 6));
    }

    // Every one of the 43, none missing, none added, in the fixed order.
    void allClassesInTheFixedOrder()
    {
        // Pinning the size means that removing a class from both the window list and creationOrder
        // together still fails.
        QCOMPARE(creationOrder.size(), 43);
        QCOMPARE(listedNames(), creationOrder);
    }

    void fromRowSevenInOrderOfNameIgnoringCase()
    {
        const QStringList names = listedNames();
        // i starts at 7, so the first pair compared is indexes 6 and 7 (TfrmAllegaCartella
        // onward), and the six shell windows are exempt. The comparison is strict, so two names
        // equal after UpperAZ fail too.
        for (qsizetype i = 7; i < names.size(); ++i)
            QVERIFY2(UpperAZ(names[i - 1]) < UpperAZ(names[i]), qPrintable(names[i - 1] + " / " + names[i]));
    }

    void windowsAreCreatedInListOrder()
    {
        TestEnvironment env;
        const QList<QWidget*> created = createWindows();
        QStringList classes;
        for (QWidget* window : created) classes << QString::fromLatin1(window->metaObject()->className());
        // The order is read while the windows exist and asserted only after destroyWindows, so a
        // wrong order still lets the windows be destroyed.
        const bool sameOrder = classes == listedNames();
        QCOMPARE(created.first(), static_cast<QWidget*>(frmPassword));
        QCOMPARE(created.at(1), static_cast<QWidget*>(frmAvvio));
        destroyWindows();
        QVERIFY(sameOrder);
        // After destroyWindows these globals must be null again.
        QCOMPARE(frmPassword, nullptr);
        QCOMPARE(frmAvvio, nullptr);
    }

    void onlyThePasswordWindowIsShownAtStart()
    {
        TestEnvironment env;
        QWidget* main = startUp();
        QCOMPARE(main, static_cast<QWidget*>(frmPassword));
        QVERIFY(QTest::qWaitForWindowExposed(main));
        // The window is activated by hand before the focus is read; focusInField is true only if
        // activation succeeds and the focus is in txtPassword.
        QApplication::setActiveWindow(main);
        QList<QWidget*> shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) shown << window;
        const bool focusInField = QTest::qWaitForWindowActive(main)
                                  && QApplication::focusWidget() == frmPassword->txtPassword;
        destroyWindows();
        QCOMPARE(shown, QList<QWidget*>{main});
        QVERIFY(focusInField);
        // Starting up must not register any termination with the environment.
        QCOMPARE(env.terminations(), 0);
    }

    // The window buttons each window asks the window manager for: the maximised windows and the
    // three summaries have the system's; every other window, the two password windows included,
    // a title bar without any button, so only its own commands and keys close it.
    void windowButtons()
    {
        TestEnvironment env;
        const QList<QWidget*> created = createWindows();
        const QStringList systemButtons{"TfrmAvvio",   "TfrmMenuRicevute", "TfrmRicevute",    "TfrmClienti",
                                        "TfrmServizi", "TfrmStatistiche",  "TfrmRiepAnnuale", "TfrmRiepMensile",
                                        "TfrmRiepTrimestrale"};
        const Qt::WindowFlags buttons =
            Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
        QStringList fixed, wrong;
        for (QWidget* window : created) {
            const QString name = QString::fromLatin1(window->metaObject()->className());
            const Qt::WindowFlags flags = window->windowFlags();
            // Without the customising hint a window gets the system's buttons.
            const bool hasButtons = !(flags & Qt::CustomizeWindowHint) || (flags & buttons) == buttons;
            const bool titleOnly = (flags & Qt::CustomizeWindowHint) && (flags & Qt::WindowTitleHint)
                                   && !(flags & (buttons | Qt::WindowSystemMenuHint));
            if (!(systemButtons.contains(name) ? hasButtons : titleOnly)) wrong << name;
            if (!systemButtons.contains(name)) fixed << name;
        }
        destroyWindows();
        QCOMPARE(wrong, QStringList());
        QVERIFY(fixed.contains("TfrmPassword") && fixed.contains("TfrmCambiaPassword"));
        // Each created window is counted in exactly one group, so this sum holds only if every
        // name in systemButtons was created; with 43 windows, 34 must be fixed.
        QCOMPARE(fixed.size() + systemButtons.size(), created.size());
    }
};

QUORVANI_TEST(WindowListTest)

#include "test_windows.moc"

#pragma once
// A receipt typed into the editor as a user does, and the print, preview and PDF dialogs opened
// from the editor's commands.
#include "../receipts/EditorFixture.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

inline QString two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

inline void type(EditorFixture& f, const QString& name, const QString& text)
{
    QWidget* field = f.control(name);
    if (auto* box = qobject_cast<QComboBox*>(field)) field = box->lineEdit();
    QVERIFY2(field, qPrintable(name));
    QTest::keyClicks(field, text);
}

// Every field filled: 30 lines "Pernottamento camera doppia, notte n" at 80 + n and 50 cents,
// a tourist tax of 1,50 for 4 days and 100,00 paid in advance: totals 2880,00, 6,00 and 2786,00.
inline void typeFullReceipt(EditorFixture& f)
{
    type(f, "txtDitta", "Albergo Bellavista S.n.c.");
    type(f, "txtViaDitta", "Via del Lago, 12");
    type(f, "txtCapDitta", "38066");
    type(f, "txtCittaDitta", "Riva del Garda");
    type(f, "txtProvDitta", "TN");
    type(f, "txtIvaDitta", "01234567890");
    type(f, "txtCodFiscDitta", "01234567890");
    type(f, "txtLibero01", "Tel. 0464 123456");
    type(f, "txtLibero02", "info@bellavista.example");
    type(f, "txtCliente", "Rossi Mario");
    type(f, "txtViaCliente", "Corso Italia, 45");
    type(f, "txtCapCliente", "20122");
    type(f, "txtCittaCliente", "Milano");
    type(f, "txtProvCliente", "mi");
    type(f, "txtCodFiscCliente", "rssmra70a01f205x");
    type(f, "txtIvaCliente", "09876543210");
    type(f, "txtNote", "sconto <10% & extra <b>&amp;</b>");
    type(f, "txtNumRic", "27/2026");
    type(f, "txtData", "10/12/2026");
    type(f, "txtCamera", "104");
    type(f, "txtArrivo", "06/12/2026");
    type(f, "txtPartenza", "10/12/2026");
    for (int i = 1; i <= 30; ++i) {
        f.control<QLineEdit>("txtDesc" + two(i))->setText(QStringLiteral("Pernottamento camera doppia, notte %1").arg(i));
        f.control<QLineEdit>("txtPrezzo" + two(i))->setText(QStringLiteral("%1,50").arg(80 + i));
    }
    f.control<QLineEdit>("txtTassa")->setText(QStringLiteral("1,50"));
    f.control<QLineEdit>("txtGiorni")->setText(QStringLiteral("4"));
    f.control<QLineEdit>("txtAcconti")->setText(QStringLiteral("100,00"));
    f.control<QPushButton>("cmdCalcola")->click();
}

// Opens a dialog with the editor's command and lets `act` work on it while it is shown.
template <class Dialog>
void openDialog(EditorFixture& f, const char* command, const std::function<void(Dialog*)>& act)
{
    bool opened = false;
    Dialogs::ScopedHandler handler([&](QDialog* dialog) {
        auto* typed = qobject_cast<Dialog*>(dialog);
        QVERIFY(typed);
        QVERIFY(typed->parentWidget() == f.editor.get());
        opened = true;
        act(typed);
    });
    f.control<PictureButton>(command)->click();
    QVERIFY(opened);
}

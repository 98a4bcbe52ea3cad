// The guest registry's four check icons: each opens its check owned by the registry, with the
// field's trimmed text; the fiscal-code icon chooses the VAT-number check for digits only.
#include "GuestFixture.h"
#include "support/TestRegistry.h"
#include "support/WithDialog.h"

#include <QLineEdit>

// Each row sets text in a card field, clicks the matching check command and inspects the dialog
// found by its object name: its class and the text in its input field are compared, then the card
// field must keep its text and no message may be raised.
class RegistryChecksTest : public QObject {
    Q_OBJECT
private slots:
    void opensTheCheck_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<QString>("dialogName");
        QTest::addColumn<QString>("dialogField");
        QTest::addColumn<QString>("handed");

        // The columns are the command, the card field, the text set in it, the dialog's expected
        // class and object name, the dialog's input field and the text that field must receive.
        QTest::newRow("btnCodFisc empty") << "btnCodFisc" << "txtCodFisc" << "" << "TfrmCodFisc" << "frmCodFisc"
                                          << "txtCodFisc" << "";
        QTest::newRow("btnCodFisc code") << "btnCodFisc" << "txtCodFisc" << " RSSMRA80A01H501U " << "TfrmCodFisc"
                                         << "frmCodFisc" << "txtCodFisc" << "RSSMRA80A01H501U";
        // Digits alone after trimming switch the fiscal-code command to the VAT-number check; "123
        // 45" has a blank inside, so it still opens the fiscal-code check, blank kept.
        QTest::newRow("btnCodFisc digits") << "btnCodFisc" << "txtCodFisc" << " 12345678903" << "TfrmPartitaIva"
                                           << "frmPartitaIva" << "txtPartitaIva" << "12345678903";
        QTest::newRow("btnCodFisc digits with a blank") << "btnCodFisc" << "txtCodFisc" << "123 45" << "TfrmCodFisc"
                                                        << "frmCodFisc" << "txtCodFisc" << "123 45";
        QTest::newRow("btnIva") << "btnIva" << "txtIva" << "  IT01234567890 " << "TfrmPartitaIva" << "frmPartitaIva"
                                << "txtPartitaIva" << "IT01234567890";
        // Only the ends are trimmed: the inner blanks of the IBAN and of the card number reach the
        // dialog unchanged.
        QTest::newRow("btnIban") << "btnIban" << "txtIban" << " IT60 X054 2811 1010 0000 0123 456 " << "TfrmIban"
                                 << "frmIban" << "txtIban" << "IT60 X054 2811 1010 0000 0123 456";
        // The card check's input is txtNumero, which differs from the card field's name.
        QTest::newRow("btnCarta") << "btnCarta" << "txtCarta" << "4111 1111 1111 1111  " << "TfrmCarta" << "frmCarta"
                                  << "txtNumero" << "4111 1111 1111 1111";
        QTest::newRow("btnCarta empty") << "btnCarta" << "txtCarta" << "" << "TfrmCarta" << "frmCarta" << "txtNumero"
                                        << "";
    }
    void opensTheCheck()
    {
        QFETCH(QString, command);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, dialogClass);
        QFETCH(QString, dialogName);
        QFETCH(QString, dialogField);
        QFETCH(QString, handed);

        GuestFixture f;
        QVERIFY(f.show());
        auto* edit = f.registry->findChild<QLineEdit*>(field);
        QVERIFY2(edit, qPrintable(field));
        edit->setText(text);
        bool shown = false;
        // The callback runs on the dialog found under dialogName, and shown records that it ran at
        // all.
        withDialog<QDialog>(f.registry.get(), f.registry->findChild<QWidget*>(command), dialogName, [&](QDialog* d) {
            shown = true;
            QCOMPARE(QString::fromLatin1(d->metaObject()->className()), dialogClass);
            auto* input = d->findChild<QLineEdit*>(dialogField);
            QVERIFY2(input, qPrintable(dialogField));
            QCOMPARE(input->text(), handed);
        });
        // A failed QCOMPARE inside the lambda only leaves the lambda, so the failure is caught
        // here before the remaining checks.
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(shown);
        QCOMPARE(edit->text(), text);   // nothing comes back
        // The check must open without raising any message through the environment.
        QVERIFY(f.env.messages().isEmpty());
    }
};
QUORVANI_TEST(RegistryChecksTest)

#include "test_registry_checks.moc"

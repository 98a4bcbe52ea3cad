// The stock adjustment: what "+" and "-" hand it, the computation, Apply into the price list,
// Cancel, the 16-character rule of its fields and the refusal of a stock the card cannot hold.
#include "PriceListFixture.h"
#include "platform/Dialogs.h"
#include "pricelist/frmGiacenza.h"
#include "support/TestRegistry.h"
#include "support/WithDialog.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {
// Compared word for word with the recorded warning, including its "\n\r\n\r" pairs.
const QString TotalTooLong = QStringLiteral(
    "Attenzione: la giacenza calcolata è troppo lunga per essere archiviata.\n\r\n\r"
    "Per aggiornare la giacenza è necessario indicare una quantità minore.");

// Opens the dialog with "+" or "-" and runs `act` on it; the dialog closes what `act` leaves open.
void adjust(PriceListFixture& f, bool add, const std::function<void(TfrmGiacenza*)>& act)
{
    // The button decides the operation: btnAggiungi opens the dialog to add and btnSottrai to
    // subtract, as the labels checked in openedWithTheStock show.
    withDialog<TfrmGiacenza>(f.window.get(), add ? f.window->btnAggiungi : f.window->btnSottrai,
                             QStringLiteral("frmGiacenza"), act);
}
} // namespace

class StockAdjustmentTest : public QObject {
    Q_OBJECT
private slots:
    void openedWithTheStock_data()
    {
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("given");
        // The stock " 10 " reaches the dialog trimmed, as "10".
        QTest::newRow("+") << true << " 10 " << "Quantità da aggiungere:" << "10";
        // A blank stock reaches the dialog as "0".
        QTest::newRow("- on a blank stock") << false << "" << "Quantità da sottrarre:" << "0";
    }
    void openedWithTheStock()
    {
        QFETCH(bool, add);
        QFETCH(QString, stock);
        PriceListFixture f;
        QVERIFY(f.show());
        f.window->txtGiacenza->setText(stock);
        adjust(f, add, [](TfrmGiacenza* d) {
            // The title starts with a space and is compared exactly.
            QCOMPARE(d->windowTitle(), QStringLiteral(" Aggiornamento giacenza"));
            QTEST(d->lblAggiunta->text(), "label");
            QTEST(d->txtGiacenza->text(), "given");
            QCOMPARE(d->txtAggiunta->text(), QStringLiteral("0"));
            // The total starts equal to the stock, because the quantity starts at 0.
            QTEST(d->txtTotale->text(), "given");
            QVERIFY(d->txtTotale->isReadOnly());
            // Focus starts on the dialog's stock field.
            QCOMPARE(QApplication::focusWidget(), d->txtGiacenza);
            d->btnChiudi->click();
        });
    }

    void applied_data()
    {
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("editedStock");   // typed into the dialog's own field; empty: untouched
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("result");
        QTest::newRow("10 + 5") << true << "10" << "" << "5" << "15";
        QTest::newRow("3 - 5") << false << "3" << "" << "5" << "-2";
        QTest::newRow("-2 + 5") << true << "-2" << "" << "5" << "3";
        QTest::newRow("stock edited to 20, + 5") << true << "10" << "20" << "5" << "25";
        // An empty quantity adds nothing: 7 stays 7.
        QTest::newRow("quantity left empty") << true << "7" << "" << "" << "7";
        // Pasting skips the key-by-key filter, and "dieci" counts as no quantity, so 7 stays 7.
        QTest::newRow("pasted quantity") << false << "7" << "" << "dieci" << "7";
        // 9999999999999999 minus 9999999999999998 gives 1, which fits easily in the stored stock.
        QTest::newRow("16 digits minus 16 digits") << false << "999999999999999" << "9999999999999999" << "9999999999999998" << "1";
    }
    void applied()
    {
        QFETCH(bool, add);
        QFETCH(QString, stock);
        QFETCH(QString, editedStock);
        QFETCH(QString, quantity);
        PriceListFixture f;
        f.store({PriceListFixture::card({{"Descrizione", "Sapone"}, {"Giacenza", stock}})});
        const QByteArray before = f.archiveBytes();
        QVERIFY(f.show());
        // showCard(1) loads the stored card, so the window's stock field holds its Giacenza.
        f.window->showCard(1);
        adjust(f, add, [&](TfrmGiacenza* d) {
            if (!editedStock.isEmpty()) PriceListFixture::type(d->txtGiacenza, editedStock);
            d->txtGiacenza->setFocus();
            // Leaving the field runs its exit handling; the comparison below shows the text kept
            // as it was, for example "-2".
            PriceListFixture::leaveTo(d->txtAggiunta);   // a negative stock stays as it is
            QCOMPARE(d->txtGiacenza->text(), editedStock.isEmpty() ? stock : editedStock);
            d->txtAggiunta->clear();
            if (quantity == QLatin1String("dieci")) d->txtAggiunta->setText(quantity);   // pasted
            else QTest::keyClicks(d->txtAggiunta, quantity);
            PriceListFixture::leaveTo(d->txtGiacenza);
            // Apply writes the total into the window's stock field and closes the dialog.
            d->btnAggiorna->click();
            QVERIFY(!d->isVisible());
        });
        QTEST(f.window->txtGiacenza->text(), "result");
        // None of the rows produces a message.
        QVERIFY(f.env.messages().isEmpty());
        // Nothing reaches the archive until Save.
        QCOMPARE(f.archiveBytes(), before);
    }

    void cancelAfterComputing()
    {
        PriceListFixture f;
        QVERIFY(f.show());
        f.window->txtGiacenza->setText(QStringLiteral("10"));
        adjust(f, true, [](TfrmGiacenza* d) {
            PriceListFixture::type(d->txtAggiunta, QStringLiteral("4"));
            // btnTotale only shows the total, 10 + 4 = 14, and writes nothing back.
            d->btnTotale->click();
            QCOMPARE(d->txtTotale->text(), QStringLiteral("14"));
            d->btnChiudi->click();
        });
        // Close discards the computed total, so the window's stock stays "10".
        QCOMPARE(f.window->txtGiacenza->text(), QStringLiteral("10"));
        // No archive file was created at any point.
        QVERIFY(!QFile::exists(f.env.path(QStringLiteral("Magazzino.pro"))));
    }

    // Whole numbers are added exactly, however long.
    void computeExactly_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("total");
        // 9999999999999999 + 9999999999999999 = 19999999999999998, with every digit kept.
        QTest::newRow("16 + 16 digits") << "Quantità da aggiungere:" << "9999999999999999" << "9999999999999999"
                                        << "19999999999999998";
        QTest::newRow("odd 16 digits") << "Quantità da aggiungere:" << "1234567890123457" << "1" << "1234567890123458";
        QTest::newRow("below zero") << "Quantità da sottrarre:" << "3" << "5" << "-2";
        // The decimal comma is kept: 2,5 + 1 gives 3,5.
        QTest::newRow("decimals from the caller") << "Quantità da aggiungere:" << "2,5" << "1" << "3,5";
        // A stock that is not a number leaves a total of 0, not 1, and both entry fields are reset
        // to "0", as checked further down.
        QTest::newRow("not a number") << "Quantità da aggiungere:" << "abc" << "1" << "0";
        // A label that names neither adding nor subtracting leaves the total equal to the stock,
        // 3.
        QTest::newRow("another label") << "Quantità:" << "3" << "5" << "3";
    }
    void computeExactly()
    {
        QFETCH(QString, operation);
        QFETCH(QString, stock);
        QFETCH(QString, quantity);
        TestEnvironment env;
        TfrmGiacenza dialog;
        dialog.lblAggiunta->setText(operation);
        dialog.txtGiacenza->setText(stock);
        dialog.txtAggiunta->setText(quantity);
        dialog.txtTotale->setText(stock);
        // Calls the compute handler directly, with the dialog never shown.
        dialog.btnTotaleClick();
        QTEST(dialog.txtTotale->text(), "total");
        if (stock == QLatin1String("abc")) {
            QCOMPARE(dialog.txtGiacenza->text(), QStringLiteral("0"));
            QCOMPARE(dialog.txtAggiunta->text(), QStringLiteral("0"));
        }
    }

    // A total over 15 characters cannot be stored whole: Apply refuses and stays open.
    void totalTooLongRefused()
    {
        PriceListFixture f;
        QVERIFY(f.show());
        // 999999999999999 has 15 digits; adding 1 gives 1000000000000000, which has 16.
        f.window->txtGiacenza->setText(QStringLiteral("999999999999999"));
        bool stayedOpen = false;
        adjust(f, true, [&](TfrmGiacenza* d) {
            PriceListFixture::type(d->txtAggiunta, QStringLiteral("1"));
            d->btnAggiorna->click();
            // Read inside `act`, because the helper closes whatever `act` leaves open.
            stayedOpen = d->isVisible();
            // The refused total still shows in the total field.
            QCOMPARE(d->txtTotale->text(), QStringLiteral("1000000000000000"));
        });
        QVERIFY(stayedOpen);
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Messages::Kind::Warning);
        QCOMPARE(f.env.messages().last().text, TotalTooLong);
        // The window's stock keeps its old value.
        QCOMPARE(f.window->txtGiacenza->text(), QStringLiteral("999999999999999"));
    }

    // Sixteen digits stay; any further key first empties the field.
    void sixteenCharacters()
    {
        TestEnvironment env;
        TfrmGiacenza dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.txtAggiunta->setFocus();
        dialog.txtAggiunta->clear();
        // Sixteen digits are accepted as typed.
        QTest::keyClicks(dialog.txtAggiunta, QStringLiteral("1234567890123456"));
        QCOMPARE(dialog.txtAggiunta->text(), QStringLiteral("1234567890123456"));
        // Backspace works as usual.
        QTest::keyClick(dialog.txtAggiunta, Qt::Key_Backspace);
        QCOMPARE(dialog.txtAggiunta->text(), QStringLiteral("123456789012345"));
        QTest::keyClicks(dialog.txtAggiunta, QStringLiteral("6"));
        // "6" brings the field back to sixteen digits; "7" would be the seventeenth, so the field
        // is emptied first and then holds only "7".
        QTest::keyClicks(dialog.txtAggiunta, QStringLiteral("7"));
        QCOMPARE(dialog.txtAggiunta->text(), QStringLiteral("7"));
        // A discarded key empties it too.
        dialog.txtGiacenza->setText(QStringLiteral("12345678901234567"));
        dialog.txtGiacenza->setFocus();
        // The field holds 17 characters, set without the keyboard; the letter A is discarded, and
        // the field is still emptied.
        QTest::keyClick(dialog.txtGiacenza, Qt::Key_A);
        QCOMPARE(dialog.txtGiacenza->text(), QString());
        // Return moves on: stock, quantity, the compute command.
        QTest::keyClick(dialog.txtGiacenza, Qt::Key_Return);
        // Return moved focus from the stock to the quantity.
        QCOMPARE(QApplication::focusWidget(), dialog.txtAggiunta);
        QTest::keyClick(dialog.txtAggiunta, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.btnTotale);
        // Closed by hand, since this dialog was shown directly and no helper closes it.
        dialog.close();
    }
};

QUORVANI_TEST(StockAdjustmentTest)
#include "test_giacenza.moc"

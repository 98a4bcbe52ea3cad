// The guest account panel: the total, the stale mark, amounts normalised on leaving, the Return
// chain, clearing, opening and closing.
#include "GuestFixture.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "support/TestRegistry.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using Kind = Messages::Kind;

namespace {
// txtTotale shows this instead of a figure whenever the total is not current.
const QString Stale = QStringLiteral("---");
QString notANumber(int line)
{
    return QStringLiteral("Attenzione: l'importo della riga %1 del conto non è un numero valido.\n\r\n\r"
                          "Per calcolare il totale è necessario correggere l'importo.").arg(line);
}
} // namespace

// Each slot builds its own GuestFixture, so no window, archive or message log carries over from
// one row to the next.
class AccountTest : public QObject {
    Q_OBJECT
private slots:
    void total_data()
    {
        QTest::addColumn<QStringList>("amounts");   // lines 1.. in order
        QTest::addColumn<QString>("deposit");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("failedLine");        // 0: computed
        // 12,50 + 7,50 + 0,25 = 20,25; the blank line adds nothing, and the comma is the decimal
        // separator.
        QTest::newRow("four lines, one blank") << QStringList{"12,50", "", "7,50", "0,25"} << "" << "20,25" << 0;
        QTest::newRow("all blank") << QStringList{} << "" << "0,00" << 0;
        // The deposit of 100,00 is not subtracted, so the total is the 80,00 line alone.
        QTest::newRow("deposit not counted") << QStringList{"80,00"} << "100,00" << "80,00" << 0;
        QTest::newRow("not a number on line 7")
            << QStringList{"1", "1", "1", "1", "1", "1", "abc", "1"} << "" << Stale << 7;
        QTest::newRow("sum overflows") << QStringList{"1e308", "1e308"} << "" << Stale << 2;
    }
    void total()
    {
        QFETCH(QStringList, amounts);
        QFETCH(QString, deposit);
        QFETCH(int, failedLine);
        GuestFixture f;
        QVERIFY(f.show());
        // Only as many amount fields as the row lists are filled; the rest keep their empty text.
        for (int k = 0; k < amounts.size(); ++k) f.registry->txtPrezzo[k]->setText(amounts[k]);
        f.registry->txtAcconto->setText(deposit);
        // btnConto opens the account panel first, and btnCalcola then computes from what is on
        // screen.
        f.registry->btnConto->click();
        f.registry->btnCalcola->click();
        QTEST(f.registry->txtTotale->text(), "total");
        if (failedLine == 0) {
            // A computed total posts no message at all.
            QVERIFY(f.env.messages().isEmpty());
            // Changing the deposit leaves the total as computed.
            f.registry->txtAcconto->setText(QStringLiteral("5,00"));
            QVERIFY(f.registry->txtTotale->text() != Stale);
        } else {
            QCOMPARE(f.env.messages().size(), 1);
            QCOMPARE(f.env.messages().last().kind, Kind::Warning);
            QVERIFY(f.env.messages().last().text.contains(QStringLiteral("riga %1 ").arg(failedLine)));
            // Focus lands on the failing field; txtPrezzo counts from 0 while lines count from 1,
            // hence failedLine - 1.
            QCOMPARE(f.focused(), f.registry->txtPrezzo[failedLine - 1]);
        }
    }

    // "1,2,3" typed and the print asked for without leaving the field: refused, the total stale.
    void printRefusesAWrongAmount_data()
    {
        QTest::addColumn<QString>("command");
        // The column holds the objectName of the PictureButton that findChild looks up below.
        QTest::newRow("print") << "cmdStampaConto";
        QTest::newRow("export") << "cmdExpConto";
    }
    void printRefusesAWrongAmount()
    {
        QFETCH(QString, command);
        GuestFixture f;
        QVERIFY(f.show());
        f.registry->btnConto->click();
        f.registry->txtPrezzo[2]->setFocus();
        // Focus never leaves the field, so the normalisation done on leaving does not run and
        // "1,2,3" reaches the command as typed.
        QTest::keyClicks(f.registry->txtPrezzo[2], "1,2,3");
        int dialogs = 0;
        {
            // The handler counts every dialog opened while it is in scope; it is dropped at the
            // closing brace, before the count is checked.
            Dialogs::ScopedHandler handler([&dialogs](QDialog*) { ++dialogs; });
            f.registry->findChild<PictureButton*>(command)->click();
        }
        QCOMPARE(dialogs, 0);   // neither the print nor the export opens
        QCOMPARE(f.registry->txtTotale->text(), Stale);
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().text, notANumber(3));
        // The refused amount stays exactly as typed, not normalised.
        QCOMPARE(f.registry->txtPrezzo[2]->text(), QStringLiteral("1,2,3"));
    }

    // Any key in an amount, even a discarded one, marks the total stale; the deposit does not.
    void staleMark_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("stale");
        QTest::newRow("digit in line 5") << "txtPrezzo05" << int(Qt::Key_7) << true;
        // The letter is discarded by the amount field, but the key press alone still marks the
        // total stale.
        QTest::newRow("discarded letter") << "txtPrezzo05" << int(Qt::Key_A) << true;
        QTest::newRow("Return") << "txtPrezzo05" << int(Qt::Key_Return) << true;
        QTest::newRow("deposit") << "txtAcconto" << int(Qt::Key_7) << false;
        // Keys in a description, like those in the deposit, leave the total as computed.
        QTest::newRow("a description") << "txtDesc05" << int(Qt::Key_A) << false;
    }
    void staleMark()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        GuestFixture f;
        QVERIFY(f.show());
        f.registry->btnConto->click();
        // Computing first makes the total "0,00", so any "---" afterwards can only come from the
        // key.
        f.registry->btnCalcola->click();
        QCOMPARE(f.registry->txtTotale->text(), QStringLiteral("0,00"));
        auto* edit = f.registry->findChild<QLineEdit*>(field);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key(key));
        QTEST(f.registry->txtTotale->text() == Stale, "stale");
    }

    void leavingAnAmount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Leaving an amount gives it two decimals: "12" shows "12,00", a lone comma "0,00", and
        // "12,5" "12,50". A blank field stays blank rather than becoming "0,00".
        QTest::newRow("12") << "12" << "12,00";
        QTest::newRow("comma alone") << "," << "0,00";
        QTest::newRow("blank") << "" << "";
        QTest::newRow("12,5") << "12,5" << "12,50";
    }
    void leavingAnAmount()
    {
        QFETCH(QString, typed);
        GuestFixture f;
        QVERIFY(f.show());
        f.registry->btnConto->click();
        f.registry->txtPrezzo[0]->setFocus();
        QTest::keyClicks(f.registry->txtPrezzo[0], typed);
        // Return is what leaves the field here; focus moves on to the next line's date,
        // txtData[1].
        QTest::keyClick(f.registry->txtPrezzo[0], Qt::Key_Return);
        QCOMPARE(f.focused(), f.registry->txtData[1]);
        QTEST(f.registry->txtPrezzo[0]->text(), "shown");
    }

    void returnChain_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("date") << "txtData04" << "txtDesc04";
        QTest::newRow("description") << "txtDesc04" << "txtPrezzo04";
        // Return on a line's amount goes to the next line's date.
        QTest::newRow("line 15 to 16") << "txtPrezzo15" << "txtData16";
        QTest::newRow("line 30 to the deposit") << "txtPrezzo30" << "txtAcconto";
        QTest::newRow("deposit to line 1") << "txtAcconto" << "txtData01";
    }
    void returnChain()
    {
        QFETCH(QString, from);
        GuestFixture f;
        QVERIFY(f.show());
        f.registry->btnConto->click();
        auto* edit = f.registry->findChild<QLineEdit*>(from);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QTEST(f.focused()->objectName(), "to");
    }

    // No changes nothing; Yes empties lines and deposit on screen only: loading the card again
    // brings the stored account back.
    void clearing()
    {
        GuestFixture f;
        // One stored card with a single account line and a deposit; showCard(1) loads it as card
        // 1.
        f.store({GuestFixture::card({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Data01", "01/03/2026"},
                                     {"Desc01", "Cena"}, {"Prezzo01", "30,00"}, {"Acconto", "50,00"}})});
        QVERIFY(f.show());
        f.registry->showCard(1);
        f.registry->btnConto->click();
        // The answer is queued for the next confirmation: No leaves the lines on screen untouched.
        f.env.messages().answerConfirm(false);
        f.registry->btnCancellaConto->click();
        QCOMPARE(f.registry->txtDesc[0]->text(), QStringLiteral("Cena"));
        f.env.messages().answerConfirm(true);
        f.registry->btnCancellaConto->click();
        // Three messages are logged in all: one confirmation per click, then the closing
        // information; entries.at(1) is the confirmation that was answered Yes.
        QCOMPARE(f.env.messages().size(), 3);
        QCOMPARE(f.env.messages().entries.at(1).kind, Kind::Confirm);
        QCOMPARE(f.env.messages().entries.at(1).text,
                 QStringLiteral("Attenzione: i dati cancellati non potranno essere recuperati.\r\n\r\n"
                                "Si vuole proprio eliminare tutte le voci del conto?"));
        QCOMPARE(f.env.messages().last().kind, Kind::Information);
        QCOMPARE(f.env.messages().last().text,
                 QStringLiteral("Cancellazione del conto terminata.\n\r\n\rPer rendere effettive le modifiche "
                                "apportate alla scheda, premere il pulsante Salva."));
        // Every one of the TfrmClienti::Lines lines must have its date, description and amount
        // emptied.
        for (int k = 0; k < TfrmClienti::Lines; ++k)
            QVERIFY(f.registry->txtData[k]->text().isEmpty() && f.registry->txtDesc[k]->text().isEmpty()
                    && f.registry->txtPrezzo[k]->text().isEmpty());
        QCOMPARE(f.registry->txtAcconto->text(), QString());
        // After clearing, the total shows stale rather than "0,00".
        QCOMPARE(f.registry->txtTotale->text(), Stale);
        QCOMPARE(f.focused(), f.registry->txtData[0]);
        // Reloading the card brings back the stored line and deposit, proving the clearing wrote
        // nothing to the archive.
        f.registry->showCard(1);
        QCOMPARE(f.registry->txtPrezzo[0]->text(), QStringLiteral("30,00"));
        QCOMPARE(f.registry->txtAcconto->text(), QStringLiteral("50,00"));
    }

    void openingAndClosing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("heading");
        // The name comes first, and both parts are trimmed and joined by one space: " X " and "Y"
        // give "... X Y", while two blanks leave the heading followed by two spaces.
        QTest::newRow("name first") << " X " << "Y" << "Conto del Cliente X Y";
        QTest::newRow("both blank") << "" << "  " << "Conto del Cliente  ";
        // Markup is shown as literal text, so the accessible name below must match it character
        // for character.
        QTest::newRow("markup in the name") << "<b>Anna</b>" << "Rossi" << "Conto del Cliente <b>Anna</b> Rossi";
    }
    void openingAndClosing()
    {
        QFETCH(QString, name);
        QFETCH(QString, surname);
        GuestFixture f;
        QVERIFY(f.show());
        f.registry->txtNome->setText(name);
        f.registry->txtCognome->setText(surname);
        f.registry->btnConto->click();
        QTEST(f.registry->txtCliente->text(), "heading");
        // What the heading shows, read as a screen reader does: the names as typed, markup included.
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(f.registry->txtCliente);
        QVERIFY(shown);
        QTEST(shown->text(QAccessible::Name), "heading");
        // btnConto toggles both panels: the first click opens them with focus on the first date,
        // and the second closes them and returns focus to the surname.
        QVERIFY(f.registry->panConto->isVisible() && f.registry->panCalcola->isVisible());
        QCOMPARE(f.focused(), f.registry->txtData[0]);
        f.registry->btnConto->click();
        QVERIFY(!f.registry->panConto->isVisible() && !f.registry->panCalcola->isVisible());
        QCOMPARE(f.focused(), f.registry->txtCognome);
        f.registry->btnConto->click();
        // With the panel reopened, btnChiudiConto closes it as well.
        f.registry->btnChiudiConto->click();
        QVERIFY(!f.registry->panConto->isVisible());
    }
};

QUORVANI_TEST(AccountTest)

#include "test_account.moc"

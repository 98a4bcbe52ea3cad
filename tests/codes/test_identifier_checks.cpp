// The four identifier checks, driven through their dialogs as the caller opens them: the text
// the caller hands over, what the user types, the message and its box kind, and whether the
// dialog stays open for a correction.
#include "support/Grab.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"
#include "codes/FiscalCode.h"
#include "codes/Iban.h"
#include "codes/frmCarta.h"
#include "codes/frmCodFisc.h"
#include "codes/frmIban.h"
#include "codes/frmPartitaIva.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

using Kind = Messages::Kind;
// Registering Messages::Kind as a metatype lets QTest::addColumn<Kind> and QFETCH store and fetch
// it in data rows. Without it the kind column does not compile.
Q_DECLARE_METATYPE(Messages::Kind)

namespace {

// Each verdict text is compared whole against the recorded message text, so one changed character,
// including the accent or the \r\n pairs, fails every row that expects it.
const QString CodFiscValid = QStringLiteral("Il codice fiscale digitato è VALIDO.");
const QString CodFiscWrong = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");
const QString CodFiscLength = QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString IvaLength = QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
// The two \r\n pairs make the blank line between the verdict and the sentence about the office.
const QString IvaWrong = QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                        "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
const QString IbanValid = QStringLiteral("L'IBAN digitato è VALIDO.");
const QString IbanWrong = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");
const QString IbanLength = QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString CardWrong = QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                                         "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.");
const QString CardEmpty = QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");

// Builds the valid-VAT text from the office name and a closing period. With no office,
// ivaValid("") ends in "Comune di ." and the rows whose number names no known office expect
// exactly that.
QString ivaValid(const QString& office)
{
    return QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                          "E' stato rilasciato dall'Ufficio IVA del Comune di ")
        + office + QLatin1Char('.');
}

// The shown argument is the number as it stands in the field, blanks included. For "4111 1111 1111
// 1111" the message repeats the blanks, not the digits alone.
QString cardValid(const QString& shown, const QString& family)
{
    return QStringLiteral("Il numero di carta di credito ") + shown
        + QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + family + QLatin1Char('.');
}

// A check dialog by its window name, and its edit field.
CheckDialog* makeDialog(const QString& name, QWidget* owner, QLineEdit** field)
{
    // The window name picks the dialog, and *field receives its edit so the caller can fill it
    // before showing. Any name other than the first three builds the card dialog. The dialog is
    // parented to owner.
    if (name == QLatin1String("frmCodFisc")) { auto* d = new TfrmCodFisc(owner); *field = d->txtCodFisc; return d; }
    if (name == QLatin1String("frmPartitaIva")) { auto* d = new TfrmPartitaIva(owner); *field = d->txtPartitaIva; return d; }
    if (name == QLatin1String("frmIban")) { auto* d = new TfrmIban(owner); *field = d->txtIban; return d; }
    auto* d = new TfrmCarta(owner);
    *field = d->txtNumero;
    return d;
}

} // namespace

// env records every message box shown. verdicts clears it after each row, so each row expects
// exactly one message and chiudi can expect none.
class IdentifierChecksTest : public QObject {
    Q_OBJECT
    TestEnvironment env;

private slots:
    // One row per check: the dialog, the caller's text, the keys typed after it, the field text
    // those produce, and the expected box kind, message and whether the dialog stays open.
    void verdicts_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("given");   // what the caller writes into the field
        QTest::addColumn<QString>("typed");   // then typed by the user at the end of it
        QTest::addColumn<QString>("field");   // the field's text when checked
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("staysOpen");

        // The first argument is the row's tag. The dialog name goes into the row as a QString
        // built from Latin-1.
        auto row = [](const char* name, const char* dialog, const QString& given, const QString& typed,
                      const QString& field, Kind kind, const QString& message, bool staysOpen) {
            QTest::newRow(name) << QString::fromLatin1(dialog) << given << typed << field << kind << message << staysOpen;
        };
        const Kind I = Kind::Information, W = Kind::Warning;

        // Fiscal code.
        row("cf valid", "frmCodFisc", "RSSMRA80A01H501U", "", "RSSMRA80A01H501U", I, CodFiscValid, false);
        // The check letter changes with every other character, so a second valid code covers
        // values the first does not reach.
        row("cf valid 2", "frmCodFisc", "MRTMTT25D09F205Z", "", "MRTMTT25D09F205Z", I, CodFiscValid, false);
        // Letters in place of the last digits of the place part are still accepted as valid.
        row("cf omocode", "frmCodFisc", "RSSMRA80A01H50MM", "", "RSSMRA80A01H50MM", I, CodFiscValid, false);
        // Typed small letters land in the field as capitals, so the check sees the upper-case
        // code.
        row("cf typed small", "frmCodFisc", "", "rssmra80a01h501u", "RSSMRA80A01H501U", I, CodFiscValid, false);
        // Text set by the caller stays small in the field. The check accepts it by folding case
        // itself.
        row("cf given small", "frmCodFisc", "rssmra80a01h501u", "", "rssmra80a01h501u", I, CodFiscValid, false);
        row("cf last letter", "frmCodFisc", "RSSMRA80A01H501V", "", "RSSMRA80A01H501V", W, CodFiscWrong, false);
        // With sixteen characters, a blank or any sign from here to the at sign gives the ERRATO
        // verdict, not the length message, and the dialog closes.
        row("cf blank", "frmCodFisc", "RSSMRA80 01H501U", "", "RSSMRA80 01H501U", W, CodFiscWrong, false);
        row("cf hyphen", "frmCodFisc", "RSSMRA80-01H501U", "", "RSSMRA80-01H501U", W, CodFiscWrong, false);
        row("cf accented", "frmCodFisc", QStringLiteral("RSSMRà80A01H501U"), "", QStringLiteral("RSSMRà80A01H501U"), W,
            CodFiscWrong, false);
        row("cf colon", "frmCodFisc", "RSSMRA80A01H501:", "", "RSSMRA80A01H501:", W, CodFiscWrong, false);
        row("cf at sign", "frmCodFisc", "@SSMRA80A01H501U", "", "@SSMRA80A01H501U", W, CodFiscWrong, false);
        // A wrong length gives the length message and keeps the dialog open for a correction.
        // Length is judged before content.
        row("cf empty", "frmCodFisc", "", "", "", W, CodFiscLength, true);
        row("cf 15", "frmCodFisc", "RSSMRA80A01H501", "", "RSSMRA80A01H501", W, CodFiscLength, true);
        row("cf 17 from the caller", "frmCodFisc", "RSSMRA80A01H501UX", "", "RSSMRA80A01H501UX", W, CodFiscLength, true);
        row("cf typing stops at 16", "frmCodFisc", "", "RSSMRA80A01H501UX", "RSSMRA80A01H501U", I, CodFiscValid, false);

        // VAT number.
        row("iva no office", "frmPartitaIva", "12345678903", "", "12345678903", I, ivaValid(""), false);
        // The office comes from digits 8 to 10, here "120". Both 120 and 101 give Bologna 2, while
        // 103 and 000 give no name.
        row("iva 120", "frmPartitaIva", "00000001206", "", "00000001206", I, ivaValid("Bologna 2"), false);
        row("iva 101", "frmPartitaIva", "00000001016", "", "00000001016", I, ivaValid("Bologna 2"), false);
        row("iva 001", "frmPartitaIva", "00000000018", "", "00000000018", I, ivaValid("Torino"), false);
        row("iva 096", "frmPartitaIva", "00000000968", "", "00000000968", I, ivaValid("Monza (Milano 2)"), false);
        row("iva 121", "frmPartitaIva", "00000001214", "", "00000001214", I, ivaValid("Napoli 2"), false);
        row("iva 103", "frmPartitaIva", "00000001032", "", "00000001032", I, ivaValid(""), false);
        row("iva 000", "frmPartitaIva", "00000000000", "", "00000000000", I, ivaValid(""), false);
        // A wrong check digit gives a warning, but the dialog closes rather than waiting for a
        // correction.
        row("iva check digit", "frmPartitaIva", "12345678904", "", "12345678904", W, IvaWrong, false);
        // With eleven characters from the caller, a letter gives the ERRATO verdict, not the
        // length message.
        row("iva letter", "frmPartitaIva", "1234567890A", "", "1234567890A", W, IvaWrong, false);
        // Typed letters are refused by the field: "1234a5678b903" leaves the eleven digits
        // "12345678903".
        row("iva typed letters dropped", "frmPartitaIva", "", "1234a5678b903", "12345678903", I, ivaValid(""), false);
        row("iva empty", "frmPartitaIva", "", "", "", W, IvaLength, true);
        // Twelve digits from the caller reach the check untouched and give the length message.
        row("iva 12 from the caller", "frmPartitaIva", "123456789031", "", "123456789031", W, IvaLength, true);

        // IBAN.
        const QString iban = QStringLiteral("IT60X0542811101000000123456");
        // The same valid IBAN is used both given and typed, so only the way it enters differs
        // between the two rows.
        row("iban valid", "frmIban", iban, "", iban, I, IbanValid, false);
        // Typed small letters become capitals in the field.
        row("iban typed small", "frmIban", "", iban.toLower(), iban, I, IbanValid, false);
        // Blanks are not removed. The grouped form counts 33 characters, so it gets the length
        // message, not a verdict.
        row("iban grouped", "frmIban", "IT60 X054 2811 1010 0000 0123 456", "", "IT60 X054 2811 1010 0000 0123 456", W,
            IbanLength, true);
        // With the right length of 27, a changed digit or any sign gives ERRATO and closes the
        // dialog.
        row("iban last digit", "frmIban", "IT60X0542811101000000123457", "", "IT60X0542811101000000123457", W, IbanWrong,
            false);
        row("iban hyphen", "frmIban", "IT60X0542811101000000-23456", "", "IT60X0542811101000000-23456", W, IbanWrong, false);
        row("iban plus", "frmIban", "IT60X+542811101000000123456", "", "IT60X+542811101000000123456", W, IbanWrong, false);
        row("iban dollar", "frmIban", "$T60X0542811101000000123456", "", "$T60X0542811101000000123456", W, IbanWrong, false);
        // An empty IBAN counts as a wrong length and keeps the dialog open.
        row("iban empty", "frmIban", "", "", "", W, IbanLength, true);

        // Payment card.
        row("visa", "frmCarta", "4111111111111111", "", "4111111111111111", I, cardValid("4111111111111111", "Visa"), false);
        // Each family row uses a number whose first digits pick the family name in the message.
        row("amex", "frmCarta", "378282246310005", "", "378282246310005", I,
            cardValid("378282246310005", "American Express"), false);
        row("diners", "frmCarta", "30569309025904", "", "30569309025904", I,
            cardValid("30569309025904", "Diner's Club / Carte Blanche"), false);
        row("jcb", "frmCarta", "3530111333300000", "", "3530111333300000", I, cardValid("3530111333300000", "JCB"), false);
        row("mastercard", "frmCarta", "5555555555554444", "", "5555555555554444", I,
            cardValid("5555555555554444", "MasterCard"), false);
        row("discover", "frmCarta", "6011111111111117", "", "6011111111111117", I,
            cardValid("6011111111111117", "Discover"), false);
        // These numbers pass the Luhn sum, but their first digits name no family, so they are
        // refused. For 2000000000000006 the leading 2 is doubled to 4, and 4 + 6 = 10.
        row("luhn but 2", "frmCarta", "2000000000000006", "", "2000000000000006", W, CardWrong, false);
        row("luhn but 7", "frmCarta", "7000000000000005", "", "7000000000000005", W, CardWrong, false);
        row("luhn but 32", "frmCarta", "3200000000000002", "", "3200000000000002", W, CardWrong, false);
        row("luhn but 39", "frmCarta", "3900000000000005", "", "3900000000000005", W, CardWrong, false);
        // A valid Visa number with its last digit raised fails the Luhn sum.
        row("luhn fails", "frmCarta", "4111111111111112", "", "4111111111111112", W, CardWrong, false);
        // Two digits are not reported as empty. They fall under the ERRATO verdict, and the dialog
        // closes.
        row("42", "frmCarta", "42", "", "42", W, CardWrong, false);
        // Twenty digits are refused even though they begin like a Visa number.
        row("20 digits", "frmCarta", "41111111111111111115", "", "41111111111111111115", W, CardWrong, false);
        // Twelve digits are enough. For 411111111117 the Luhn sum is 30, so it is accepted as
        // Visa.
        row("12 digits", "frmCarta", "411111111117", "", "411111111117", I, cardValid("411111111117", "Visa"), false);
        // Blanks given by the caller stay in the field and in the message text.
        row("caller's groups", "frmCarta", "4111 1111 1111 1111", "", "4111 1111 1111 1111", I,
            cardValid("4111 1111 1111 1111", "Visa"), false);
        // Only the first 20 characters count: the digits after them are not read.
        row("after the 20th", "frmCarta", "4111 1111 1111 1111 999", "", "4111 1111 1111 1111 999", I,
            cardValid("4111 1111 1111 1111 999", "Visa"), false);
        // When typing, the field keeps only digits. The hyphen, the blanks and the x are dropped,
        // unlike the caller's blanks above.
        row("card typed", "frmCarta", "", "4111-1111 1111x1111", "4111111111111111", I,
            cardValid("4111111111111111", "Visa"), false);
        // An empty field or one of blanks only gets the prompt to enter a number, and the dialog
        // stays open.
        row("card empty", "frmCarta", "", "", "", W, CardEmpty, true);
        row("card blanks", "frmCarta", "   ", "", "   ", W, CardEmpty, true);
    }

    void verdicts()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, given);
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(Kind, kind);
        QFETCH(QString, message);
        QFETCH(bool, staysOpen);

        // The owner is shown so the dialog opens over a visible parent. It outlives the dialog for
        // the whole row.
        QWidget owner;
        owner.setObjectName(QStringLiteral("owner"));
        owner.show();
        QLineEdit* edit = nullptr;
        CheckDialog* d = makeDialog(dialog, &owner, &edit);
        // The text goes in before the dialog is shown, as the caller does it.
        edit->setText(given);
        QPointer<CheckDialog> guard(d);
        // acted proves the handler ran. Without it, a dialog that never showed would pass every
        // check silently.
        bool acted = false;
        {
            // The lambda is handed the dialog that MostraDialogo shows, and it drives that dialog
            // while it is up.
            Dialogs::ScopedHandler handler([&](QDialog* shown) {
                acted = true;
                QCOMPARE(shown, static_cast<QDialog*>(d));
                // QTRY_COMPARE waits for the focus to reach the edit, since it may arrive only
                // after the dialog is shown.
                QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
                QCOMPARE(edit->text(), given);   // whole, whatever its length
                // Keys are added after the caller's text, at the cursor that setText leaves at the
                // end.
                if (!typed.isEmpty()) QTest::keyClicks(edit, typed);
                QCOMPARE(edit->text(), field);
                // Return in the field only moves focus to the Controlla button. It does not run
                // the check.
                QTest::keyClick(edit, Qt::Key_Return);   // to Controlla
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->btnControlla));
                // Return on the button runs the check and shows the message that env records.
                QTest::keyClick(d->btnControlla, Qt::Key_Return);
                QCOMPARE(env.messages().size(), 1);
                QCOMPARE(env.messages().last().kind, kind);
                QCOMPARE(env.messages().last().text, message);
                // A length or empty-field message keeps the dialog open. Every other verdict
                // closes it.
                QCOMPARE(d->isVisible(), staysOpen);
                // When the dialog stays open, focus is back in the field for the correction.
                if (staysOpen) QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
            });
            // MostraDialogo returns once the dialog is closed and gone.
            MostraDialogo(d);
        }
        QVERIFY(acted);
        QVERIFY(guard.isNull());
        // Clearing the messages lets the next row expect exactly one.
        env.messages().clear();
    }

    // Each character at an odd position counts with its own value of the published table: a code
    // that starts with it and the check letter that value gives. Small letters are folded by the
    // check itself, whatever the field does.
    void fiscalCodeOddPositions_data()
    {
        // Each row builds a 16-character code: the tested character, the fixed middle
        // "SSMRA80A01H501", and check[i] as the check letter. For R, index 17 gives U, which
        // matches the valid code RSSMRA80A01H501U.
        QTest::addColumn<QString>("code");
        // A and 0 both map to N in the table, as do B and 1 to M, so letters and digits that share
        // a value give the same check letter.
        const QString first = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
        const QString check = QStringLiteral("NMRTVZBDFHOQEGXPSUYACWILKJNMRTVZBDFH");
        // The tested character itself is the row's tag.
        for (int i = 0; i < first.size(); ++i)
            QTest::addRow("%c", first[i].toLatin1()) << first[i] + QStringLiteral("SSMRA80A01H501") + check[i];
    }
    void fiscalCodeOddPositions()
    {
        QFETCH(QString, code);
        QString otherCheck = code;
        // The check letter is replaced with the next letter, wrapping Z to A, so U becomes V.
        // Every check letter in the table is a capital, so the arithmetic stays in 0 to 25.
        otherCheck[15] = QChar(u'A' + (code[15].unicode() - u'A' + 1) % 26);
        // Both the code and its lower-case form are checked directly, without the field's
        // upper-casing.
        for (const QString& text : {code, code.toLower()}) QCOMPARE(checkFiscalCode(text).outcome, CheckOutcome::Valid);
        // Any other check letter must give the Wrong outcome, in either case.
        for (const QString& text : {otherCheck, otherCheck.toLower()})
            QCOMPARE(checkFiscalCode(text).outcome, CheckOutcome::Wrong);
    }

    // The IBAN check folds small letters itself, whatever the field does.
    void ibanSmallLetters_data()
    {
        QTest::addColumn<QString>("iban");
        QTest::addColumn<bool>("valid");
        // Small and mixed-case forms of the valid IBAN are accepted, and a changed last digit is
        // still caught in small letters.
        QTest::newRow("small") << "it60x0542811101000000123456" << true;
        QTest::newRow("mixed") << "It60X0542811101000000123456" << true;
        QTest::newRow("small, last digit") << "it60x0542811101000000123457" << false;
    }
    void ibanSmallLetters()
    {
        QFETCH(QString, iban);
        QFETCH(bool, valid);
        // Calls checkIban directly, so no dialog or field is involved.
        QCOMPARE(checkIban(iban).outcome, valid ? CheckOutcome::Valid : CheckOutcome::Wrong);
    }

    // "Chiudi" closes without a verdict; Escape does not close.
    void chiudi_data()
    {
        // Each row gives the dialog's window name, its exact caption, the instruction text and the
        // object name of its highlight frame.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QString>("highlight");
        // The captions begin with a blank, and they are compared exactly.
        QTest::newRow("frmCodFisc") << "frmCodFisc" << " Controllo codice fiscale"
                                    << "Immettere il codice fiscale e premere il pulsante di controllo." << "effCodFisc";
        QTest::newRow("frmPartitaIva") << "frmPartitaIva" << " Controllo partita IVA"
                                       << "Immettere il numero di partita IVA e premere il pulsante di controllo."
                                       << "effPartitaIva";
        QTest::newRow("frmIban") << "frmIban" << " Controllo IBAN"
                                 << "Immettere l'IBAN e premere il pulsante di controllo." << "effIban";
        QTest::newRow("frmCarta") << "frmCarta" << " Controllo carta di credito"
                                  << "Immettere il numero di carta di credito e premere il pulsante di controllo."
                                  << "effNumero";
    }
    void chiudi()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, caption);
        QFETCH(QString, instruction);
        QFETCH(QString, highlight);
        QWidget owner;
        owner.show();
        QLineEdit* edit = nullptr;
        CheckDialog* d = makeDialog(dialog, &owner, &edit);
        // A non-empty text shows that Chiudi closes without checking it.
        edit->setText(QStringLiteral("123"));
        bool acted = false;
        {
            Dialogs::ScopedHandler handler([&](QDialog*) {
                acted = true;
                QCOMPARE(d->objectName(), dialog);
                QCOMPARE(d->windowTitle(), caption);
                QCOMPARE(d->lblIstruzioni->text(), instruction);
                QCOMPARE(d->btnControlla->text(), QStringLiteral("Controlla"));
                QCOMPARE(d->btnChiudi->text(), QStringLiteral("Chiudi"));
                // Equal minimum and maximum sizes mean the dialog cannot be resized.
                QCOMPARE(d->minimumSize(), d->maximumSize());
                // The title bar has no close button, so Chiudi is the only way out of the dialog.
                QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
                QCOMPARE(edit->font().family(), QStringLiteral("Courier New"));
                QVERIFY(edit->font().bold());
                QCOMPARE(edit->font().pixelSize(), 20);
                // The highlight frame is found by the name given in the row.
                auto* eff = d->findChild<QFrame*>(highlight);
                QVERIFY(eff);
                // The frame may become visible only after the dialog is shown, so the check waits
                // for it.
                QTRY_VERIFY(eff->isVisible());
                // checkGrab is given the dialog and its window name.
                QVERIFY(checkGrab(d, dialog));
                // Escape must leave the dialog open.
                QTest::keyClick(d, Qt::Key_Escape);
                QVERIFY(d->isVisible());
                QTest::mouseClick(d->btnChiudi, Qt::LeftButton);
                QVERIFY(!d->isVisible());
            });
            MostraDialogo(d);
        }
        QVERIFY(acted);
        // Closing gives no message box.
        QVERIFY(env.messages().isEmpty());
    }
};
QUORVANI_TEST(IdentifierChecksTest)

#include "test_identifier_checks.moc"

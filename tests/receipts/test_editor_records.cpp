// The receipt editor's records: new and its number, save with its checks, navigation, showing
// a chosen receipt, and the issuer block kept in the settings file between showings.
#include "EditorFixture.h"
#include "platform/Fields.h"
#include "platform/PictureButton.h"
#include "shell/frmAvvio.h"
#include "support/TestRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using Kind = Messages::Kind;

namespace {
// Expected text for every archive access failure: Nuovo on an unusable archive or a non-numeric
// start, save, and the four navigation buttons. The "\n\r\n\r" breaks are part of the compared
// text, so the whole string must match exactly.
const QString ArchiveFailure = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
// Expected when the settings file cannot be read on show or written on close; the settingsFailure
// test gets this by putting a folder where the file should be.
const QString SettingsFailure = QStringLiteral(
    "Attenzione: il sistema non permette di accedere al file delle impostazioni Quorvani.ini.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
// Shown after the first save of a receipt, which appends it; Updated follows when the same receipt
// is saved again and overwritten in place.
const QString Inserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString Updated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString Empty = QStringLiteral("L'archivio non contiene nessuna scheda.");
// The four save checks run in this order: guest, number, date present, then date valid. The first
// one that fails is the only warning shown.
const QString NoGuest = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del Cliente.");
const QString NoNumber = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero della ricevuta.");
const QString NoDate = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della ricevuta.");
const QString BadDate = QStringLiteral(
    "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
    "valida nel formato gg/mm/anno.");
// Raised when any amount, advance or day count is not a valid number. The save stops before
// anything is written.
const QString TotalsFailure = QStringLiteral(
    "Attenzione: non è possibile calcolare i totali della ricevuta.\n\r\n\r"
    "Per poter salvare la scheda è necessario correggere gli importi che non sono numeri validi.");
// Builds the warning that names the refused field by its caption. For example, tooLong("Acconti")
// puts Acconti between the quotes.
QString tooLong(const QString& caption)
{
    return QStringLiteral("Attenzione: l'importo del campo \"%1\" è troppo lungo per essere archiviato.\n\r\n\r"
                          "Per poter salvare la scheda è necessario indicare un importo più breve.").arg(caption);
}
// UTF-8 byte order mark written ahead of each settings file the tests create.
const QByteArray Bom = "\xEF\xBB\xBF";

// The start screen that closing the editor shows again.
struct StartScreen {
    // Publishes the owned window through the global frmAvvio so the editor's exit can show it
    // again. The destructor body clears the global before the unique_ptr member destroys the
    // window, so the global never points at a freed window.
    StartScreen() : window(std::make_unique<TfrmAvvio>()) { frmAvvio = window.get(); }
    ~StartScreen() { frmAvvio = nullptr; }
    std::unique_ptr<TfrmAvvio> window;
};

// Fills what a save requires.
void fillRequired(TfrmRicevute* e, const QString& date = QStringLiteral("10/12/2026"))
{
    // Guest, number and date are exactly the three fields the save checks require, so any later
    // refusal comes from the amount checks.
    e->txtCliente->setText(QStringLiteral("Rossi Mario"));
    e->txtNumRic->setText(QStringLiteral("1"));
    e->txtData->setText(date);
}
} // namespace

// Each slot builds its own EditorFixture, with its own folder, archive and message log, so no
// state carries over between tests.
class EditorRecordsTest : public QObject {
    Q_OBJECT
private slots:
    // The rows show the new number is the start value plus the count of stored receipts. For
    // example, Inizio=007 with 2 stored gives 9, and the leading zeros vanish. With no settings
    // file or a blank Inizio the start counts as 1: 3 stored gives 4.
    void numbering_data()
    {
        QTest::addColumn<QByteArray>("settings");   // the numbering section's lines
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("number");
        QTest::newRow("empty archive") << QByteArray("Inizio=1\n") << 0 << "2026.ric" << "1";
        QTest::newRow("five receipts") << QByteArray("Inizio=1\n") << 5 << "2026.ric" << "6";
        // The suffix comes from today's year even though the archive is named for 2025. Only the
        // exact flag value in this row adds it; the lowercase "si" row below gets no suffix.
        QTest::newRow("year suffix from today, not the archive")
            << QByteArray("Inizio=1\nIndicazione Anno Solare=S\xC3\xAC\n") << 5 << "2025.ric" << "6/2026";
        QTest::newRow("start with zeros") << QByteArray("Inizio=007\n") << 2 << "2026.ric" << "9";
        QTest::newRow("no settings file") << QByteArray() << 3 << "2026.ric" << "4";
        QTest::newRow("blank start") << QByteArray("Inizio=\n") << 0 << "2026.ric" << "1";
        QTest::newRow("suffix not exactly S\xC3\xAC")
            << QByteArray("Inizio=10\nIndicazione Anno Solare=si\n") << 1 << "2026.ric" << "11";
    }
    // Fills the screen and moves the focus before Nuovo, so the asserts prove that Nuovo clears
    // every field and moves the focus itself.
    void numbering()
    {
        QFETCH(QByteArray, settings);
        QFETCH(int, stored);
        QFETCH(QString, archive);
        EditorFixture f;
        // Settings are written only for rows that have lines. Each file is the BOM, the section
        // header, the row's lines and a closing blank line.
        if (!settings.isEmpty()) f.env.writeFile("Quorvani.ini", Bom + "[Numerazione Ricevute]\n" + settings + "\n");
        f.store(QList<Record>(stored, EditorFixture::receipt({{"Cliente", "Bianchi"}})), archive);
        // The file label decides which archive Nuovo counts. That is why the 2025.ric row still
        // counts its 5 receipts.
        f.editor->lblFile->setText(f.env.path(archive));
        QVERIFY(f.show());
        f.editor->txtCliente->setText(QStringLiteral("rimasto"));
        f.editor->txtPrezzo[3]->setText(QStringLiteral("5,00"));
        // The focus starts on the notes so that the later check of txtCliente shows Nuovo moved
        // it.
        f.editor->txtNote->setFocus();
        f.editor->cmdNuovo->click();
        QTEST(f.editor->txtNumRic->text(), "number");
        QCOMPARE(f.editor->txtData->text(), QStringLiteral("10/12/2026"));
        QCOMPARE(f.editor->txtCliente->text(), QString());
        QCOMPARE(f.editor->txtPrezzo[3]->text(), QString());
        // An empty position label marks the screen as a receipt that is not yet in the archive.
        QCOMPARE(f.editor->lblPosizione->text(), QString());
        QCOMPARE(f.focused(), f.editor->txtCliente);
        QVERIFY(f.env.messages().isEmpty());
        // Nuovo only counts records and writes none, so the archive stays at stored times the
        // record size.
        QCOMPARE(f.archiveBytes(archive).size(), stored * TSchedaRicevuta::Size);
    }

    // With no archive file, Nuovo creates an empty one (0 bytes) and numbers from 1, which is the
    // start 1 plus 0 stored receipts.
    void nuovoCreatesMissingArchive()
    {
        EditorFixture f;
        QVERIFY(f.show());
        QVERIFY(!QFile::exists(f.env.path("2026.ric")));
        f.editor->cmdNuovo->click();
        QVERIFY(QFile::exists(f.env.path("2026.ric")));
        QCOMPARE(QFile(f.env.path("2026.ric")).size(), 0);
        QCOMPARE(f.editor->txtNumRic->text(), QStringLiteral("1"));
    }

    // A start that is not a whole number (only a hand-edited file has one): the error box, the
    // screen already cleared, number and date empty.
    void nuovoWithBadStart()
    {
        EditorFixture f;
        // "12a" is not a whole number, so computing the next number fails after the screen has
        // already been cleared.
        f.env.writeFile("Quorvani.ini", Bom + "[Numerazione Ricevute]\nInizio=12a\n\n");
        QVERIFY(f.show());
        f.editor->txtCliente->setText(QStringLiteral("Rossi"));
        f.editor->cmdNuovo->click();
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Kind::Error);
        QCOMPARE(f.env.messages().last().text, ArchiveFailure);
        QCOMPARE(f.editor->txtCliente->text(), QString());
        QCOMPARE(f.editor->txtNumRic->text(), QString());
        QCOMPARE(f.editor->txtData->text(), QString());
    }

    void nuovoArchiveFailure()
    {
        EditorFixture f;
        // A folder named like the archive makes opening it fail. Unlike the bad-start case, the
        // screen is left as it was, so "Rossi" survives.
        QVERIFY(QDir(f.env.folder()).mkdir("2026.ric"));
        QVERIFY(f.show());
        f.editor->txtCliente->setText(QStringLiteral("Rossi"));
        f.editor->cmdNuovo->click();
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Kind::Error);
        QCOMPARE(f.env.messages().last().text, ArchiveFailure);
        QCOMPARE(f.editor->txtCliente->text(), QStringLiteral("Rossi"));
    }

    // The four checks in order; a refused save leaves the archive untouched, even uncreated.
    void saveChecks_data()
    {
        QTest::addColumn<QString>("guest");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("focus");
        // With every field empty only the guest warning appears, which shows the guest is checked
        // first.
        QTest::newRow("nothing") << "" << "" << "" << NoGuest << "txtCliente";
        // A guest of spaces only counts as missing, so the content is trimmed before the check.
        QTest::newRow("blank guest") << "   " << "1" << "1/2/2026" << NoGuest << "txtCliente";
        // The date is empty here too, yet the number warning wins, which fixes number before date.
        QTest::newRow("no number") << "Rossi" << "" << "" << NoNumber << "txtNumRic";
        // A single space counts as no date.
        QTest::newRow("no date") << "Rossi" << "1" << " " << NoDate << "txtData";
        QTest::newRow("31 February") << "Rossi" << "1" << "31/02/2026" << BadDate << "txtData";
        // Dashes instead of slashes give the invalid-date warning, not the missing one.
        QTest::newRow("other separator") << "Rossi" << "1" << "01-02-2026" << BadDate << "txtData";
    }
    void saveChecks()
    {
        QFETCH(QString, guest);
        QFETCH(QString, number);
        QFETCH(QString, date);
        EditorFixture f;
        QVERIFY(f.show());
        f.editor->txtCliente->setText(guest);
        f.editor->txtNumRic->setText(number);
        f.editor->txtData->setText(date);
        // The focus is moved away first so the asserts can see the save put it on the failing
        // field.
        f.editor->txtNote->setFocus();
        f.editor->cmdSalva->click();
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Kind::Warning);
        QTEST(f.env.messages().last().text, "warning");
        QTEST(f.focused()->objectName(), "focus");
        // A refused save does not even create the archive file.
        QVERIFY(!QFile::exists(f.env.path("2026.ric")));
        QCOMPARE(f.editor->lblPosizione->text(), QString());
    }

    // A new receipt is appended at position 5 of 4, then overwritten in place.
    void insertThenOverwrite()
    {
        EditorFixture f;
        // Four stored receipts and no settings file give the next number 5, which is 1 plus 4.
        f.store(QList<Record>(4, EditorFixture::receipt({{"Cliente", "Bianchi"}})));
        QVERIFY(f.show());
        f.editor->cmdNuovo->click();
        QCOMPARE(f.editor->txtNumRic->text(), QStringLiteral("5"));
        f.editor->txtCliente->setText(QStringLiteral("Rossi Mario"));
        // A single line of 100,00 makes the saved total 100,00, so the save computes the totals
        // before it writes.
        f.editor->txtPrezzo[0]->setText(QStringLiteral("100,00"));
        f.editor->txtNote->setFocus();
        f.editor->cmdSalva->click();
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Kind::Information);
        QCOMPARE(f.env.messages().last().text, Inserted);
        QCOMPARE(f.editor->lblPosizione->text(), QStringLiteral("5"));
        QCOMPARE(f.editor->txtTotCorrispettivi->text(), QStringLiteral("100,00"));
        // After a successful save the focus stays where it was.
        QCOMPARE(f.focused(), f.editor->txtNote);
        QCOMPARE(f.archiveBytes().size(), 5 * TSchedaRicevuta::Size);

        // The position label now reads 5, so this save overwrites record 5 rather than appending a
        // sixth: the size stays five records and record 4 is untouched.
        f.editor->txtCliente->setText(QStringLiteral("Rossi Maria"));
        f.editor->cmdSalva->click();
        QCOMPARE(f.env.messages().size(), 2);
        QCOMPARE(f.env.messages().last().kind, Kind::Information);
        QCOMPARE(f.env.messages().last().text, Updated);
        QCOMPARE(f.editor->lblPosizione->text(), QStringLiteral("5"));
        const QByteArray bytes = f.archiveBytes();
        QCOMPARE(bytes.size(), 5 * TSchedaRicevuta::Size);
        QCOMPARE(EditorFixture::field(bytes, 5, "Cliente"), QStringLiteral("Rossi Maria"));
        QCOMPARE(EditorFixture::field(bytes, 4, "Cliente"), QStringLiteral("Bianchi"));
        QCOMPARE(EditorFixture::field(bytes, 5, "NumRic"), QStringLiteral("5"));
    }

    // Every control of the screen goes into its field, trimmed; the flag as "Sì" or "No".
    void savedBytes()
    {
        EditorFixture f;
        QVERIFY(f.show());
        fillRequired(f.editor.get(), QStringLiteral("1/2/2026"));
        f.editor->txtCliente->setText(QStringLiteral("  Rossi Mario  "));
        Fields::setText(f.editor->txtProvCliente, QStringLiteral("RM"));
        f.editor->txtDesc[29]->setText(QStringLiteral("Caffè"));
        f.editor->txtPrezzo[29]->setText(QStringLiteral("1,50"));
        f.editor->chkSaldata->setChecked(true);
        f.editor->cmdSalva->click();
        const QByteArray bytes = f.archiveBytes();
        QCOMPARE(bytes.size(), TSchedaRicevuta::Size);
        // Each compared slice is a count byte followed by that many characters, for example 8 and
        // then the eight characters of 1/2/2026.
        QCOMPARE(bytes.mid(31, 9), QByteArray("\x08" "1/2/2026"));
        // The two spaces on each side are trimmed, leaving 11 characters.
        QCOMPARE(bytes.mid(385, 12), QByteArray("\x0B" "Rossi Mario"));
        // The province comes from a combo box, set through Fields::setText.
        QCOMPARE(bytes.mid(551, 3), QByteArray("\x02" "RM"));
        // The five-character description takes five bytes, one byte per character.
        QCOMPARE(bytes.mid(2534, 6), QByteArray("\x05" "Caff\xE8"));
        // Besides the line's own 1,50, two later slices hold 1,50 and 0,00 and one holds 0. The
        // save writes these values into fields the test never typed.
        QCOMPARE(bytes.mid(2909, 5), QByteArray("\x04" "1,50"));
        QCOMPARE(bytes.mid(2920, 5), QByteArray("\x04" "1,50"));
        QCOMPARE(bytes.mid(2931, 5), QByteArray("\x04" "0,00"));
        QCOMPARE(bytes.mid(2953, 2), QByteArray("\x01" "0"));
        QCOMPARE(bytes.mid(2979, 3), QByteArray("\x02\x53\xEC"));
        // Unchecking the box and saving again rewrites the same record, so only the flag slice
        // changes.
        f.editor->chkSaldata->setChecked(false);
        f.editor->cmdSalva->click();
        QCOMPARE(f.archiveBytes().mid(2979, 3), QByteArray("\x02\x4E\x6F"));
    }

    // A date of issue is stored with the four-digit year it was read as.
    void issueDateStored_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // Day and month alone get the year 2026.
        QTest::newRow("day and month only") << "1/2" << "1/2/2026";
        // The two rows together show that the century chosen for a two-digit year depends on its
        // value: 24 becomes 2024 and 80 becomes 1980.
        QTest::newRow("two-digit year") << "01/02/24" << "01/02/2024";
        QTest::newRow("two-digit year, last century") << "5/3/80" << "5/3/1980";
        QTest::newRow("one-digit year") << "5/3/7" << "5/3/2007";
        // Spaces and the trailing slash are dropped when the year gets expanded.
        QTest::newRow("spaces and trailing slash") << " 5/ 3/ 24/ " << "5/3/2024";
        QTest::newRow("four-digit year as typed") << "1/2/2024" << "1/2/2024";
        // A four- or three-digit year is stored exactly as typed, trailing slash included.
        QTest::newRow("four digits with a slash") << "01/02/2024/" << "01/02/2024/";
        QTest::newRow("three digits as typed") << "01/02/024" << "01/02/024";
    }
    void issueDateStored()
    {
        QFETCH(QString, typed);
        EditorFixture f;
        QVERIFY(f.show());
        fillRequired(f.editor.get(), typed);
        f.editor->cmdSalva->click();
        QCOMPARE(f.env.messages().last().text, Inserted);
        QTEST(EditorFixture::field(f.archiveBytes(), 1, "Data"), "stored");
        // The screen's date field is rewritten with the same expanded form that went into the
        // archive.
        QTEST(Fields::text(f.editor->txtData).trimmed(), "stored");
    }

    // A save whose totals cannot be computed is refused, nothing is written, the field has the focus.
    void refusedWhenTotalsFail_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // Rows name the control by its object name, with a two-digit line number.
        QTest::newRow("line with two commas") << "txtPrezzo03" << "1,2,3";
        // The text is set by code on a line of page 3, and the check still catches it at save.
        QTest::newRow("line on page 3 written by code") << "txtPrezzo27" << "dieci";
        QTest::newRow("advances") << "txtAcconti" << "1,,";
        QTest::newRow("days") << "txtGiorni" << "x";
    }
    void refusedWhenTotalsFail()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        EditorFixture f;
        QVERIFY(f.show());
        fillRequired(f.editor.get());
        f.editor->txtPrezzo[0]->setText(QStringLiteral("50,00"));
        // Fetches the control by the object name given in the row.
        auto* edit = f.control<QLineEdit>(field);
        edit->setText(text);
        f.editor->cmdSalva->click();
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Kind::Warning);
        QCOMPARE(f.env.messages().last().text, TotalsFailure);
        QCOMPARE(f.focused(), edit);
        // The bad text is left as typed, not reformatted.
        QCOMPARE(edit->text(), text);
        QVERIFY(!QFile::exists(f.env.path("2026.ric")));
        QCOMPARE(f.editor->txtTotCorrispettivi->text(), QStringLiteral("0,00"));
    }

    // Amounts the archive would cut to another value refuse the save, naming the field.
    void amountsThatDoNotFit_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("warning");       // empty: saved
        QTest::addColumn<QString>("storedTotal");
        QTest::addColumn<bool>("focused");          // the field takes the focus
        // The stored width is 10 characters, as amount.left(10) shows. "123456789,00" is cut to
        // "123456789,", which keeps its value, so the save goes through. The total 123456789 + 1
        // is cut the same way to "123456790,".
        QTest::newRow("trailing ,00 lost") << "txtPrezzo02" << "123456789,00" << "" << "123456790," << false;
        // Exactly ten digits fit, and the total 1234567891 also fits in ten.
        QTest::newRow("ten digits") << "txtPrezzo02" << "1234567890" << "" << "1234567891" << false;
        // Cutting "1234567,125" to ten characters drops the last 5, which changes the value, so
        // the save is refused.
        QTest::newRow("decimals lost") << "txtPrezzo02" << "1234567,125" << tooLong("Importo riga 2") << "" << true;
        // "12345678,55" would lose its final 5. The field is on page 2, and the refusal brings it
        // into view.
        QTest::newRow("line of page 2") << "txtPrezzo15" << "12345678,55" << tooLong("Importo riga 15") << "" << true;
        QTest::newRow("advances") << "txtAcconti" << "123456,78901" << tooLong("Acconti") << "" << true;
        // The line itself fits, but 9999999999 + 1 needs 11 digits. The warning names the total,
        // and the focus stays on the notes.
        QTest::newRow("goods total") << "txtPrezzo02" << "9999999999" << tooLong("Tot. corrispettivi") << "" << false;
    }
    void amountsThatDoNotFit()
    {
        QFETCH(QString, field);
        QFETCH(QString, amount);
        QFETCH(QString, warning);
        QFETCH(bool, focused);
        EditorFixture f;
        QVERIFY(f.show());
        fillRequired(f.editor.get());
        f.editor->txtPrezzo[0]->setText(QStringLiteral("1"));
        f.editor->txtNote->setFocus();
        f.control<QLineEdit>(field)->setText(amount);
        f.editor->cmdSalva->click();
        QCOMPARE(f.env.messages().size(), 1);
        if (warning.isEmpty()) {
            QCOMPARE(f.env.messages().last().text, Inserted);
            QCOMPARE(EditorFixture::field(f.archiveBytes(), 1, "Prezzo02"), amount.left(10));
            QTEST(EditorFixture::field(f.archiveBytes(), 1, "TotCorrispettivi"), "storedTotal");
        } else {
            QCOMPARE(f.env.messages().last().kind, Kind::Warning);
            QCOMPARE(f.env.messages().last().text, warning);
            QVERIFY(!QFile::exists(f.env.path("2026.ric")));
            // A refused line field takes the focus and becomes visible, even when it sits on
            // another page.
            QCOMPARE(f.focused(), focused ? f.control(field) : static_cast<QWidget*>(f.editor->txtNote));
            if (focused) QVERIFY(f.control(field)->isVisible());
        }
    }

    void saveArchiveFailure()
    {
        EditorFixture f;
        // Here the same folder trick gives a Warning, not the Error that Nuovo gives. The screen
        // is kept, and the position stays empty because nothing was saved.
        QVERIFY(QDir(f.env.folder()).mkdir("2026.ric"));
        QVERIFY(f.show());
        fillRequired(f.editor.get());
        f.editor->cmdSalva->click();
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Kind::Warning);
        QCOMPARE(f.env.messages().last().text, ArchiveFailure);
        QCOMPARE(f.editor->txtCliente->text(), QStringLiteral("Rossi Mario"));
        QCOMPARE(f.editor->lblPosizione->text(), QString());
    }

    // From a new receipt: previous and next show receipt 1; last the last; the edges do nothing.
    void navigation_data()
    {
        QTest::addColumn<QString>("start");     // position label before
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("position");  // after
        // From a new receipt, with an empty label, both previous and next land on receipt 1.
        QTest::newRow("previous from new") << "" << "cmdIndietro" << "1";
        QTest::newRow("next from new") << "" << "cmdAvanti" << "1";
        QTest::newRow("first") << "3" << "cmdPrimo" << "1";
        QTest::newRow("last") << "" << "cmdUltimo" << "3";
        QTest::newRow("previous") << "3" << "cmdIndietro" << "2";
        QTest::newRow("next") << "1" << "cmdAvanti" << "2";
        // At either edge the position stays where it was.
        QTest::newRow("previous of 1") << "1" << "cmdIndietro" << "1";
        QTest::newRow("next of last") << "3" << "cmdAvanti" << "3";
    }
    void navigation()
    {
        QFETCH(QString, start);
        QFETCH(QString, command);
        QFETCH(QString, position);
        EditorFixture f;
        f.store({EditorFixture::receipt({{"Cliente", "Uno"}, {"NumRic", "1"}}),
                 EditorFixture::receipt({{"Cliente", "Due"}, {"NumRic", "2"}}),
                 EditorFixture::receipt({{"Cliente", "Tre"}, {"NumRic", "3"}})});
        QVERIFY(f.show());
        // Setting the label directly puts the screen at that position without loading the record.
        f.editor->lblPosizione->setText(start);
        f.editor->txtCliente->setText(QStringLiteral("non salvato"));
        f.control<PictureButton>(command)->click();
        QTEST(f.editor->lblPosizione->text(), "position");
        // Moving replaces the screen without a question and saves nothing; staying keeps it.
        const bool moved = position != start;
        const QStringList guests = {"Uno", "Due", "Tre"};
        // When nothing moved, the number field stays as the fixture left it, which is empty.
        QCOMPARE(f.editor->txtNumRic->text(), moved ? position : QString());
        // Positions are 1-based, so receipt p has the guest at index p - 1.
        QCOMPARE(f.editor->txtCliente->text(), moved ? guests[position.toInt() - 1] : QStringLiteral("non salvato"));
        QVERIFY(f.env.messages().isEmpty());
        const QByteArray bytes = f.archiveBytes();
        QCOMPARE(bytes.size(), 3 * TSchedaRicevuta::Size);
        // Navigation never writes: all three records keep their guests.
        for (int p = 1; p <= 3; ++p) QCOMPARE(EditorFixture::field(bytes, p, "Cliente"), guests[p - 1]);
    }

    void emptyArchive_data()
    {
        QTest::addColumn<QString>("command");
        // One row for each navigation button, named after the button.
        for (const char* c : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) QTest::newRow(c) << c;
    }
    void emptyArchive()
    {
        QFETCH(QString, command);
        EditorFixture f;
        QVERIFY(f.show());
        f.control<PictureButton>(command)->click();
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Kind::Information);
        QCOMPARE(f.env.messages().last().text, Empty);
        QCOMPARE(f.editor->lblPosizione->text(), QString());
        // The click creates the missing archive before reporting it empty. Showing the editor
        // alone does not create it, as saveChecks shows.
        QVERIFY(QFile::exists(f.env.path("2026.ric")));
    }

    void navigationFailure_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("kind");
        // The first-record button reports the failure as a Warning; the other three report it as
        // an Error.
        QTest::newRow("first") << "cmdPrimo" << int(Kind::Warning);
        QTest::newRow("previous") << "cmdIndietro" << int(Kind::Error);
        QTest::newRow("next") << "cmdAvanti" << int(Kind::Error);
        QTest::newRow("last") << "cmdUltimo" << int(Kind::Error);
    }
    void navigationFailure()
    {
        QFETCH(QString, command);
        QFETCH(int, kind);
        EditorFixture f;
        QVERIFY(QDir(f.env.folder()).mkdir("2026.ric"));
        QVERIFY(f.show());
        f.control<PictureButton>(command)->click();
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(int(f.env.messages().last().kind), kind);
        QCOMPARE(f.env.messages().last().text, ArchiveFailure);
    }

    // Loading replaces every field, issuer block included, and keeps the page, focus and status.
    void loadingAReceipt()
    {
        EditorFixture f;
        f.store({EditorFixture::receipt({{"NumRic", "7/2026"}, {"Data", "1/2/2026"}, {"Ditta", "Hotel Lago"},
                                         {"ProvDitta", "CO"}, {"Cliente", "Verdi"}, {"ProvCliente", "MI"},
                                         {"Desc12", "Cena"}, {"Prezzo12", "30,00"}, {"TotCorrispettivi", "30,00"},
                                         {"Acconti", "0,00"}, {"Tassa", "2,00"}, {"Giorni", "1"},
                                         {"TotTassa", "2,00"}, {"Totale", "32,00"}, {"Saldata", "S\u00ec"}})});
        QVERIFY(f.show());
        // A different issuer on screen proves loading overwrites the issuer block as well.
        f.editor->txtDitta->setText(QStringLiteral("Hotel Aurora"));
        // Page, focus and status text are set beforehand so the asserts can show that loading
        // leaves them alone.
        f.editor->showPage(3);
        f.editor->txtNote->setFocus();
        f.editor->panInfo->setText(QStringLiteral("Visualizza l'ultima ricevuta in archivio."));
        // With a single record, the last receipt is at position 1.
        f.editor->cmdUltimo->click();
        QCOMPARE(f.editor->txtNumRic->text(), QStringLiteral("7/2026"));
        QCOMPARE(f.editor->txtData->text(), QStringLiteral("1/2/2026"));
        QCOMPARE(f.editor->txtDitta->text(), QStringLiteral("Hotel Lago"));
        QCOMPARE(f.editor->txtProvDitta->currentText(), QStringLiteral("CO"));
        QCOMPARE(f.editor->txtProvCliente->currentText(), QStringLiteral("MI"));
        QCOMPARE(f.editor->txtDesc[11]->text(), QStringLiteral("Cena"));
        QCOMPARE(f.editor->txtPrezzo[11]->text(), QStringLiteral("30,00"));
        QCOMPARE(f.editor->txtTotale->text(), QStringLiteral("32,00"));
        QCOMPARE(f.editor->txtTassa->text(), QStringLiteral("2,00"));
        QVERIFY(f.editor->chkSaldata->isChecked());
        QCOMPARE(f.editor->lblPosizione->text(), QStringLiteral("1"));
        QCOMPARE(f.editor->visiblePage(), 3);
        QCOMPARE(f.focused(), f.editor->txtNote);
        QCOMPARE(f.editor->panInfo->text(), QStringLiteral("Visualizza l'ultima ricevuta in archivio."));
    }

    // A flag that is neither "Sì" nor "No" leaves the box as the previous receipt left it.
    void unknownFlag()
    {
        EditorFixture f;
        f.store({EditorFixture::receipt({{"Cliente", "Uno"}, {"Saldata", "S\u00ec"}}),
                 EditorFixture::receipt({{"Cliente", "Due"}, {"Saldata", "Si"}}),
                 EditorFixture::receipt({{"Cliente", "Tre"}, {"Saldata", "No"}}),
                 EditorFixture::receipt({{"Cliente", "Quattro"}})});
        QVERIFY(f.show());
        // The first next from a new receipt goes to receipt 1, whose flag value checks the box.
        f.editor->cmdAvanti->click();
        QVERIFY(f.editor->chkSaldata->isChecked());
        // Receipt 2's "Si" is not a recognised value, so the box stays checked from receipt 1.
        f.editor->cmdAvanti->click();
        QCOMPARE(f.editor->txtCliente->text(), QStringLiteral("Due"));
        QVERIFY(f.editor->chkSaldata->isChecked());
        f.editor->cmdAvanti->click();
        QVERIFY(!f.editor->chkSaldata->isChecked());
        // Receipt 4 has no flag value at all, so the box stays unchecked from receipt 3.
        f.editor->cmdAvanti->click();
        QCOMPARE(f.editor->txtCliente->text(), QStringLiteral("Quattro"));
        QVERIFY(!f.editor->chkSaldata->isChecked());
    }

    // The search and the unpaid list load a chosen receipt in one step, or nothing at all.
    void showReceipt()
    {
        EditorFixture f;
        f.store({EditorFixture::receipt({{"Cliente", "Uno"}}), EditorFixture::receipt({{"Cliente", "Due"}})});
        QVERIFY(f.show());
        // Loads position 2 directly, with the same result as navigating there.
        f.editor->showReceipt(2);
        QCOMPARE(f.editor->txtCliente->text(), QStringLiteral("Due"));
        QCOMPARE(f.editor->lblPosizione->text(), QStringLiteral("2"));
        f.editor->txtCliente->setText(QStringLiteral("sullo schermo"));
        // Position 3 is past the two stored receipts, so the call throws ArchiveError. The screen
        // and the position label keep what they had.
        QVERIFY_THROWS_EXCEPTION(ArchiveError, f.editor->showReceipt(3));
        QCOMPARE(f.editor->txtCliente->text(), QStringLiteral("sullo schermo"));
        QCOMPARE(f.editor->lblPosizione->text(), QStringLiteral("2"));
    }

    // The issuer of a receipt shown last is stored at close and used at the next showing.
    void issuerKeptBetweenShowings()
    {
        EditorFixture f;
        // The settings file holds the issuer Hotel Aurora and tax 1,00, and the first showing
        // fills the issuer fields from it.
        f.env.writeFile("Quorvani.ini", Bom + "[Ditta Emittente]\nNome=Hotel Aurora\nTassa=1,00\n\n");
        f.store({EditorFixture::receipt({{"Ditta", "Hotel Lago"}, {"Tassa", "2,50"}, {"Cliente", "Verdi"}})});
        // The start screen must exist before exit, since exit shows it through the global
        // frmAvvio.
        StartScreen start;
        QVERIFY(f.show());
        QCOMPARE(f.editor->txtDitta->text(), QStringLiteral("Hotel Aurora"));
        f.editor->cmdPrimo->click();
        // Exit hides the editor, shows the start screen again and writes the issuer of the receipt
        // on screen into the settings file.
        f.editor->cmdEsci->click();
        QVERIFY(!f.editor->isVisible());
        QVERIFY(start.window->isVisible());
        QVERIFY(f.env.readFile("Quorvani.ini").contains("Nome=Hotel Lago\n"));
        QVERIFY(f.env.readFile("Quorvani.ini").contains("Tassa=2,50\n"));
        // The second showing takes Hotel Lago and 2,50 from the settings file but clears the
        // receipt's own fields, such as the guest.
        QVERIFY(f.show());
        QCOMPARE(f.editor->txtDitta->text(), QStringLiteral("Hotel Lago"));
        QCOMPARE(f.editor->txtTassa->text(), QStringLiteral("2,50"));
        QCOMPARE(f.editor->txtCliente->text(), QString());
    }

    // A settings file that cannot be read or written: a warning, and the editor still clears
    // itself on show and still returns to the start screen, by its exit picture or window button.
    void settingsFailure_data()
    {
        QTest::addColumn<bool>("byExitPicture");
        QTest::newRow("exit picture") << true;
        QTest::newRow("window button") << false;
    }
    void settingsFailure()
    {
        QFETCH(bool, byExitPicture);
        EditorFixture f;
        StartScreen start;
        // A folder in place of the settings file makes both the read at show and the write at
        // close fail.
        QVERIFY(QDir(f.env.folder()).mkdir("Quorvani.ini"));
        // The screen is dirtied before showing to prove that showing still clears it when the
        // settings cannot be read.
        f.editor->lblPosizione->setText(QStringLiteral("4"));
        f.editor->txtCliente->setText(QStringLiteral("Verdi"));
        QVERIFY(f.show());
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Kind::Warning);
        QCOMPARE(f.env.messages().last().text, SettingsFailure);
        QCOMPARE(f.editor->lblPosizione->text(), QString());
        QCOMPARE(f.editor->txtCliente->text(), QString());
        if (byExitPicture) QTest::mouseClick(f.editor->cmdEsci, Qt::LeftButton);
        else f.editor->close();
        // The close adds a second SettingsFailure warning, from the failed write, yet the editor
        // still hides and the start screen returns.
        QCOMPARE(f.env.messages().size(), 2);
        QCOMPARE(f.env.messages().last().kind, Kind::Warning);
        QCOMPARE(f.env.messages().last().text, SettingsFailure);
        QVERIFY(!f.editor->isVisible());
        QVERIFY(start.window->isVisible());
    }
};

QUORVANI_TEST(EditorRecordsTest)
#include "test_editor_records.moc"

// The guest registry's records: new, save with its two warnings, navigation, loading a card,
// failures of the archive, and leaving the window.
#include "GuestFixture.h"
#include "common/FieldCoding.h"
#include "common/ScreenMapping.h"
#include "platform/Fields.h"
#include "platform/PictureButton.h"
#include "shell/frmAvvio.h"
#include "support/TestRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using Kind = Messages::Kind;

namespace {
// The error text expected from every command that cannot open the archive; it is compared whole,
// so its embedded line breaks must match exactly.
const QString ArchiveFailure = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
// Expected after saving a card that had no position yet, so the save appended it to the archive.
const QString Inserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
// Expected after saving while a position is shown, so the save rewrote that card in place.
const QString Updated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Expected when a navigation command finds no card to show.
const QString Empty = QStringLiteral("L'archivio non contiene nessuna scheda.");
// The surname is checked before the name, so this warning wins when both are blank.
const QString NoSurname = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del Cliente.");
const QString NoName = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.");

// The start screen that closing the registry shows again.
struct StartScreen {
    // Publishes the owned window through the global frmAvvio so that leaving the registry has a
    // start screen to show again.
    StartScreen() : window(std::make_unique<TfrmAvvio>()) { frmAvvio = window.get(); }
    // The destructor body runs before the unique_ptr member is destroyed, so frmAvvio is cleared
    // before the window it points at is deleted.
    ~StartScreen() { frmAvvio = nullptr; }
    std::unique_ptr<TfrmAvvio> window;
};

// Builds count cards whose surname and name carry their position, e.g. card 4 is Cognome4 / N4,
// which lets navigation checks tell cards apart; a count of 0 gives an empty list.
QList<Record> numberedCards(int count)
{
    QList<Record> cards;
    for (int n = 1; n <= count; ++n)
        cards << GuestFixture::card({{"Cognome", QStringLiteral("Cognome%1").arg(n)}, {"Nome", QStringLiteral("N%1").arg(n)}});
    return cards;
}
} // namespace

class RegistryRecordsTest : public QObject {
    Q_OBJECT
private slots:
    // A surname or name made only of blanks or tabs counts as missing; with both missing only the
    // surname warning appears, and the focus goes to the surname.
    void requiredNames_data()
    {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("focus");
        QTest::newRow("blank surname") << "   " << "Mario" << NoSurname << "txtCognome";
        QTest::newRow("empty surname, empty name") << "" << "" << NoSurname << "txtCognome";
        QTest::newRow("blank name") << "Rossi" << " \t" << NoName << "txtNome";
    }
    // A refused save touches no file: the archive is not even created.
    void requiredNames()
    {
        QFETCH(QString, surname);
        QFETCH(QString, name);
        GuestFixture f;
        QVERIFY(f.show());
        f.registry->txtCognome->setText(surname);
        f.registry->txtNome->setText(name);
        // The focus is parked in the notes first, so the later check proves that the refused save
        // moved it to the offending field.
        f.registry->txtNote->setFocus();
        f.registry->cmdSalva->click();
        // Exactly one message: a refused save is a single warning, with no information box after
        // it.
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Kind::Warning);
        QTEST(f.env.messages().last().text, "warning");
        QTEST(f.focused()->objectName(), "focus");
        QVERIFY(!QFile::exists(f.env.path("Clienti.pro")));
        // No position is given to a card that was not stored.
        QCOMPARE(f.registry->lblPosizione->text(), QString());
    }

    // A new card in a missing archive becomes card 1; what is stored is trimmed, the flag is never
    // empty and the sex code is always empty.
    void firstSaveCreatesTheArchive()
    {
        GuestFixture f;
        QVERIFY(f.show());
        f.registry->txtCognome->setText(QStringLiteral("  Rossi  "));
        f.registry->txtNome->setText(QStringLiteral("Mario"));
        // The first sex entry is chosen so that a known value is stored.
        f.registry->txtSesso->setCurrentIndex(0);
        f.registry->cmdSalva->click();
        // The sex is stored as chosen; its code is filled by nothing and stays empty.
        QCOMPARE(f.archiveBytes().mid(82, 5), QByteArray("\x04" "1) M"));
        // The byte after the stored sex text is checked separately.
        QCOMPARE(f.archiveBytes().at(87), '\0');
        QCOMPARE(f.env.messages().last().kind, Kind::Information);
        QCOMPARE(f.env.messages().last().text, Inserted);
        QCOMPARE(f.registry->lblPosizione->text(), QStringLiteral("1"));
        const QByteArray bytes = f.archiveBytes();
        // A single stored card makes the file exactly one card long.
        QCOMPARE(bytes.size(), TSchedaCliente::Size);
        // The surname is stored as a length byte followed by its characters, here 5 and "Rossi":
        // the two blanks on each side were trimmed away before storing.
        QCOMPARE(bytes.mid(0, 6), QByteArray("\x05Rossi"));
        // An unchecked flag is still written, as a two-character length-prefixed string.
        QCOMPARE(bytes.mid(1995, 3), QByteArray("\x02No"));
        QCOMPARE(f.registry->txtCognome->text(), QStringLiteral("  Rossi  "));   // the screen keeps what was typed
        // The second save happens while position 1 is shown, so it is an update of the same card
        // rather than a second insert.
        f.registry->chkSegnala->setChecked(true);
        f.registry->cmdSalva->click();
        QCOMPARE(f.env.messages().last().text, Updated);
        // Checking the box changes the stored flag to a different two-byte string.
        QCOMPARE(f.archiveBytes().mid(1995, 3), QByteArray("\x02S\xEC"));
    }

    // A trailing fragment is not a card: the next card is written over it.
    void appendOverATrailingFragment()
    {
        GuestFixture f;
        // Two whole cards, then 100 stray bytes, which are fewer than one card.
        f.store(numberedCards(2));
        QFile file(f.env.path("Clienti.pro"));
        QVERIFY(file.open(QIODevice::Append));
        file.write(QByteArray(100, 'x'));
        file.close();
        QVERIFY(f.show());
        f.registry->txtCognome->setText(QStringLiteral("Terzo"));
        f.registry->txtNome->setText(QStringLiteral("Ospite"));
        f.registry->cmdSalva->click();
        // The fragment is not counted as a card, so two whole cards make the new one number 3.
        QCOMPARE(f.registry->lblPosizione->text(), QStringLiteral("3"));
        const QByteArray bytes = f.archiveBytes();
        // The file is exactly three cards long, so the new card replaced the 100 stray bytes
        // instead of following them.
        QCOMPARE(bytes.size(), 3 * TSchedaCliente::Size);
        // The new card's length-prefixed surname sits at the start of the third card.
        QCOMPARE(bytes.mid(11688, 6), QByteArray("\x05Terzo"));
    }

    // Saving while stored card 7 is shown rewrites only that card: the archive keeps nine cards,
    // the surname loaded from card 7 is kept, and card 6 is untouched.
    void saveOverStoredCardSeven()
    {
        GuestFixture f;
        f.store(numberedCards(9));
        QVERIFY(f.show());
        f.registry->showCard(7);
        f.registry->txtNote->setText(QStringLiteral("cambiata"));
        f.registry->cmdSalva->click();
        QCOMPARE(f.env.messages().last().text, Updated);
        QCOMPARE(f.registry->lblPosizione->text(), QStringLiteral("7"));
        const QByteArray bytes = f.archiveBytes();
        QCOMPARE(bytes.size(), 9 * TSchedaCliente::Size);
        QCOMPARE(GuestFixture::field(bytes, 7, "Note"), QStringLiteral("cambiata"));
        QCOMPARE(GuestFixture::field(bytes, 7, "Cognome"), QStringLiteral("Cognome7"));
        QCOMPARE(GuestFixture::field(bytes, 6, "Note"), QString());
    }

    // An empty "shown" means no card was loaded, the state of a new card; "notice" says whether
    // the Empty information is expected.
    void navigation_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");      // lblPosizione before the command
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("expected");   // lblPosizione after it
        QTest::addColumn<bool>("notice");
        // The rows show that next and previous both go to card 1 from a new card, and that they
        // stop at the ends instead of wrapping: previous on card 1 stays on 1, next on card 5
        // stays on 5.
        QTest::newRow("first") << 5 << "3" << "cmdPrimo" << "1" << false;
        QTest::newRow("last") << 5 << "" << "cmdUltimo" << "5" << false;
        QTest::newRow("next") << 5 << "3" << "cmdAvanti" << "4" << false;
        QTest::newRow("next on the last card") << 5 << "5" << "cmdAvanti" << "5" << false;
        QTest::newRow("next on a new card") << 5 << "" << "cmdAvanti" << "1" << false;
        QTest::newRow("previous") << 5 << "3" << "cmdIndietro" << "2" << false;
        QTest::newRow("previous on card 1") << 5 << "1" << "cmdIndietro" << "1" << false;
        QTest::newRow("previous on a new card") << 5 << "" << "cmdIndietro" << "1" << false;
        // With no stored card every command leaves the label empty and reports Empty once.
        QTest::newRow("first, empty archive") << 0 << "" << "cmdPrimo" << "" << true;
        QTest::newRow("last, empty archive") << 0 << "" << "cmdUltimo" << "" << true;
        QTest::newRow("next, empty archive") << 0 << "" << "cmdAvanti" << "" << true;
        QTest::newRow("previous, empty archive") << 0 << "" << "cmdIndietro" << "" << true;
    }
    void navigation()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(QString, command);
        QFETCH(QString, expected);
        QFETCH(bool, notice);
        GuestFixture f;
        f.store(numberedCards(stored));
        QVERIFY(f.show());
        // Without a shown position the registry stays on the new card it opened with.
        if (!shown.isEmpty()) f.registry->showCard(shown.toInt());
        // An unsaved edit, so that moving to another card can be seen to discard it.
        f.registry->txtNote->setText(QStringLiteral("non salvata"));
        // Commands are found by object name, so one test body covers all four buttons.
        f.registry->findChild<PictureButton*>(command)->click();
        QCOMPARE(f.registry->lblPosizione->text(), expected);
        if (notice) {
            QCOMPARE(f.env.messages().size(), 1);
            QCOMPARE(f.env.messages().last().kind, Kind::Information);
            QCOMPARE(f.env.messages().last().text, Empty);
        } else {
            QVERIFY(f.env.messages().isEmpty());
        }
        // The loaded contents are checked only when the position changed; because of
        // numberedCards, moving to card 4 must show Cognome4.
        if (expected != shown) {
            QCOMPARE(f.registry->txtCognome->text(), QStringLiteral("Cognome") + expected);
            QCOMPARE(f.registry->txtNote->text(), QString());   // the unsaved change is gone
        }
        // Navigation never writes: the file keeps the size of the cards stored, which is zero for
        // an empty archive.
        QCOMPARE(f.archiveBytes().size(), stored * TSchedaCliente::Size);
    }

    // Loading: the stale total, the flag as stored, the account title with the name first.
    void loadingCards()
    {
        GuestFixture f;
        f.store({GuestFixture::card({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Segnala", FlagOn}}),
                 GuestFixture::card({{"Cognome", "Bianchi"}, {"Nome", "Anna"}, {"Segnala", FlagOff}}),
                 GuestFixture::card({{"Cognome", "Verdi"}, {"Nome", "Luca"}, {"Segnala", "X"}})});
        QVERIFY(f.show());
        // A stale total is typed in before loading, to see that loading a card resets it.
        f.registry->txtTotale->setText(QStringLiteral("12,00"));
        f.registry->cmdPrimo->click();
        QVERIFY(f.registry->chkSegnala->isChecked());
        // Loading replaces any total with "---".
        QCOMPARE(f.registry->txtTotale->text(), QStringLiteral("---"));
        // The account title puts the name before the surname.
        QCOMPARE(f.registry->txtCliente->text(), QStringLiteral("Conto del Cliente Mario Rossi"));
        f.registry->cmdAvanti->click();
        QVERIFY(!f.registry->chkSegnala->isChecked());
        QCOMPARE(f.registry->txtCliente->text(), QStringLiteral("Conto del Cliente Anna Bianchi"));
        // Neither "Sì" nor "No": the box stays as it was.
        f.registry->chkSegnala->setChecked(true);
        f.registry->cmdAvanti->click();
        // The third card's stored flag is "X", so the box keeps the checked state set by hand just
        // before.
        QVERIFY(f.registry->chkSegnala->isChecked());
        QCOMPARE(f.registry->lblPosizione->text(), QStringLiteral("3"));
    }

    // New: every card control empty, the flag cleared, the panel hidden, the focus in the surname;
    // the account title and the status text stay.
    void nuovoClearsEverything()
    {
        GuestFixture f;
        Record full(TSchedaCliente::layout());
        // Every field gets "1", so any control the New command fails to clear would still show
        // text.
        for (int i = 0; i < full.layout().fieldCount(); ++i) full.set(i, QStringLiteral("1"));
        // The flag gets the stored "on" value instead of "1", so the check box is really checked
        // before New.
        full.set("Segnala", FlagOn);
        f.store({full});
        QVERIFY(f.show());
        f.registry->showCard(1);
        // Index 2 is picked by hand, so the -1 checked later proves the type combo was reset to no
        // choice.
        f.registry->txtTipologia->setCurrentIndex(2);
        f.registry->setAccountShown(true);
        const QString title = f.registry->txtCliente->text();
        f.registry->panInfo->setText(QStringLiteral("suggerimento"));
        f.registry->cmdNuovo->click();
        // The loop covers every mapped screen field: check boxes must be unchecked, every other
        // control must have empty Fields::text, and labels must have empty label text too; a
        // failure names the field.
        for (const ScreenField& sf : f.registry->mapping().fields()) {
            if (auto* check = qobject_cast<QCheckBox*>(sf.control)) QVERIFY(!check->isChecked());
            else QVERIFY2(Fields::text(sf.control).isEmpty() && (!qobject_cast<QLabel*>(sf.control)
                                                                  || static_cast<QLabel*>(sf.control)->text().isEmpty()),
                          qPrintable(sf.field));
        }
        QCOMPARE(f.registry->txtTipologia->currentIndex(), -1);
        QCOMPARE(f.registry->lblPosizione->text(), QString());
        QCOMPARE(f.registry->txtTotale->text(), QStringLiteral("---"));
        QVERIFY(!f.registry->panConto->isVisible());
        QVERIFY(!f.registry->panCalcola->isVisible());
        QCOMPARE(f.focused(), f.registry->txtCognome);
        // The title captured before New must survive it.
        QCOMPARE(f.registry->txtCliente->text(), title);
        QCOMPARE(f.registry->panInfo->text(), QStringLiteral("suggerimento"));
    }

    // An archive that cannot be opened: the error box, the position label as it was.
    void archiveFailure_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("save") << "cmdSalva";
        QTest::newRow("first") << "cmdPrimo";
        QTest::newRow("previous") << "cmdIndietro";
        QTest::newRow("next") << "cmdAvanti";
        QTest::newRow("last") << "cmdUltimo";
    }
    void archiveFailure()
    {
        QFETCH(QString, command);
        GuestFixture f;
        // A folder with the archive's file name makes every open fail, for the save as for each
        // navigation command.
        QVERIFY(QDir(f.env.folder()).mkdir("Clienti.pro"));
        QVERIFY(f.show());
        f.registry->txtCognome->setText(QStringLiteral("Rossi"));
        f.registry->txtNome->setText(QStringLiteral("Mario"));
        // A position is set by hand, to prove the failed command leaves it alone.
        f.registry->lblPosizione->setText(QStringLiteral("2"));
        f.registry->findChild<PictureButton*>(command)->click();
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Kind::Error);
        QCOMPARE(f.env.messages().last().text, ArchiveFailure);
        QCOMPARE(f.registry->lblPosizione->text(), QStringLiteral("2"));
        // The typed surname is not cleared by the failure.
        QCOMPARE(f.registry->txtCognome->text(), QStringLiteral("Rossi"));
    }

    // showCard of a card that is not there loads nothing and says so to its caller.
    void showCardBeyondTheEnd()
    {
        GuestFixture f;
        f.store(numberedCards(2));
        QVERIFY(f.show());
        f.registry->txtCognome->setText(QStringLiteral("digitato"));
        // Card 3 of a two-card archive throws ArchiveError instead of loading.
        QVERIFY_THROWS_EXCEPTION(ArchiveError, f.registry->showCard(3));
        QCOMPARE(f.registry->txtCognome->text(), QStringLiteral("digitato"));
        // The position label stays empty, as on the new card it started with.
        QCOMPARE(f.registry->lblPosizione->text(), QString());
    }

    // Both ways of leaving must behave alike.
    void exitShowsTheStartScreen_data()
    {
        QTest::addColumn<bool>("byCommand");
        QTest::newRow("Esci") << true;
        QTest::newRow("the window's close button") << false;
    }
    void exitShowsTheStartScreen()
    {
        QFETCH(bool, byCommand);
        // Locals are destroyed in reverse order, so the fixture goes before the start screen and
        // frmAvvio stays set throughout its teardown.
        StartScreen start;
        GuestFixture f;
        QVERIFY(f.show());
        if (byCommand) f.registry->cmdEsci->click();
        else f.registry->close();
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!f.registry->isVisible());
        QVERIFY(f.env.messages().isEmpty());
        // Leaving the registry shows the start screen again without ending the program and without
        // any message.
        QCOMPARE(f.env.terminations(), 0);
    }
};

QUORVANI_TEST(RegistryRecordsTest)

#include "test_registry_records.moc"

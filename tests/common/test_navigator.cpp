// Navigation and save shared by the archive windows, driven on a small window made here.
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"
#include "common/FieldCoding.h"
#include "common/RecordNavigator.h"
#include "common/ScreenMapping.h"
#include "FileSizeLimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <fcntl.h>
#include <unistd.h>

namespace {
// One shared layout of four fields. Each field takes capacity + 1 bytes, so a card is 11 + 3 + 7 +
// 3 = 24 bytes, the size the save tests count in.
const RecordLayout& cardLayout()
{
    static const RecordLayout layout({{"Nome", 10}, {"Prov", 2}, {"Totale", 6}, {"Seguire", 2}});
    return layout;
}

// A card window as the archive windows build theirs: controls, a mapping table and a navigator.
struct CardWindow : QWidget {
    QLineEdit* txtNome = new QLineEdit(this);
    QComboBox* txtProv = new QComboBox(this);
    QLabel* txtTotale = new QLabel(this);
    QCheckBox* chkSeguire = new QCheckBox(QStringLiteral("Seguire"), this);
    QLabel* lblPosizione = new QLabel(this);
    // Binds each layout field by name to a control: a line edit, an editable combo box, a label
    // and a check box. Declared after the controls, so the pointers it receives are already set.
    ScreenMapping mapping{cardLayout(), {{"Nome", txtNome}, {"Prov", txtProv}, {"Totale", txtTotale}, {"Seguire", chkSeguire}}};
    // The navigator reads and writes the position label and calls back into mapping to show a
    // Record or build one from the screen.
    RecordNavigator navigator;

    // The navigator gets the archive path as a callback, the layout, the position label, load and
    // build callbacks over mapping, and the message kind to use for each command.
    CardWindow(const QString& path, RecordNavigator::BoxKinds kinds)
        : navigator({[path] { return path; }, &cardLayout(), lblPosizione,
                     [this](const Record& r) { mapping.load(r); }, [this] { return mapping.build(); }, kinds})
    {
        // Editable, so a value not in the list, such as BG, can be typed and saved.
        txtProv->setEditable(true);
        txtProv->addItems({"MI", "RM", "TO"});
        auto* box = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{txtNome, txtProv, txtTotale, chkSeguire, lblPosizione}) box->addWidget(w);
    }
};

// Builds one 24-byte card through Record, so every value is trimmed and cut like any stored field.
QByteArray card(const QString& nome, const QString& prov, const QString& totale, const QString& flag)
{
    Record r(cardLayout());
    r.set("Nome", nome);
    r.set("Prov", prov);
    r.set("Totale", totale);
    r.set("Seguire", flag);
    return r.bytes();
}

// 72 bytes: positions 1 to 3 hold Uno, Due and Tre, with flags Sì, No and Sì.
QByteArray threeCards()
{
    return card("Uno", "MI", "1,00", QStringLiteral("Sì")) + card("Due", "RM", "2,00", "No")
        + card("Tre", "TO", "3,00", QStringLiteral("Sì"));
}
} // namespace

class RecordNavigatorTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    // A fresh environment for every row, so the archive and messages of one row never reach the
    // next.
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    // An expected name of "screen" means no record was loaded and the typed text stayed. An empty
    // label means a new, unsaved card is on screen.
    void navigation_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("before");      // position label before
        QTest::addColumn<bool>("filled");         // three cards, or an empty archive
        QTest::addColumn<QString>("after");       // position label after
        QTest::addColumn<QString>("nome");        // the name on screen after
        QTest::addColumn<bool>("notice");
        // On an empty archive, each command started from a new card shows one information notice
        // and leaves label and screen as they were.
        QTest::newRow("first, empty") << "first" << "" << false << "" << "screen" << true;
        QTest::newRow("first") << "first" << "3" << true << "1" << "Uno" << false;
        QTest::newRow("previous on new, empty") << "previous" << "" << false << "" << "screen" << true;
        // From a new card, previous and next both go to the first record.
        QTest::newRow("previous on new") << "previous" << "" << true << "1" << "Uno" << false;
        // At position 1 previous has nothing before it and stays put without a notice.
        QTest::newRow("previous on 1") << "previous" << "1" << true << "1" << "screen" << false;
        // Label 1 on an empty archive: previous has nothing to read, so no notice, unlike the rows
        // starting from a new card.
        QTest::newRow("previous on 1, empty") << "previous" << "1" << false << "1" << "screen" << false;
        QTest::newRow("previous on 3") << "previous" << "3" << true << "2" << "Due" << false;
        QTest::newRow("next on new, empty") << "next" << "" << false << "" << "screen" << true;
        QTest::newRow("next on new") << "next" << "" << true << "1" << "Uno" << false;
        // next at the last position stays put without a notice.
        QTest::newRow("next on last") << "next" << "3" << true << "3" << "screen" << false;
        QTest::newRow("next on 2") << "next" << "2" << true << "3" << "Tre" << false;
        QTest::newRow("last, empty") << "last" << "" << false << "" << "screen" << true;
        // last goes to the card count whatever the label said.
        QTest::newRow("last") << "last" << "1" << true << "3" << "Tre" << false;
    }
    void navigation()
    {
        QFETCH(QString, command);
        QFETCH(QString, before);
        QFETCH(bool, filled);
        QFETCH(QString, after);
        QFETCH(QString, nome);
        QFETCH(bool, notice);
        if (filled) env->writeFile("Carte.pro", threeCards());
        CardWindow w(env->path("Carte.pro"), {});
        w.txtNome->setText("screen");
        w.lblPosizione->setText(before);

        if (command == "first") w.navigator.first();
        else if (command == "previous") w.navigator.previous();
        else if (command == "next") w.navigator.next();
        else w.navigator.last();

        QCOMPARE(w.lblPosizione->text(), after);
        QCOMPARE(w.txtNome->text(), nome);
        // Only the empty-archive rows show a message.
        QCOMPARE(env->messages().size(), notice ? 1 : 0);
        if (notice) {
            QCOMPARE(env->messages().last().kind, Messages::Kind::Information);
            QCOMPARE(env->messages().last().text, QString("L'archivio non contiene nessuna scheda."));
        }
        // Every command opened the archive, so an empty one now exists; none wrote to it.
        QCOMPARE(env->readFile("Carte.pro"), filled ? threeCards() : QByteArray());
    }

    // load fills every kind of control: text of the line edit and label, the combo box's current
    // text, and the check box from the flag.
    void recordFillsEveryControl()
    {
        env->writeFile("Carte.pro", threeCards());
        CardWindow w(env->path("Carte.pro"), {});
        w.navigator.last();
        QCOMPARE(w.txtNome->text(), QString("Tre"));
        QCOMPARE(w.txtProv->currentText(), QString("TO"));
        QCOMPARE(w.txtTotale->text(), QString("3,00"));
        QVERIFY(w.chkSeguire->isChecked());
        w.navigator.previous();
        QCOMPARE(w.txtProv->currentText(), QString("RM"));
        QVERIFY(!w.chkSeguire->isChecked());
    }

    // A flag that is neither "Sì" nor "No" decodes to no value, so the check box keeps the state
    // it had before.
    void flagThatIsNeitherLeavesTheCheckBox_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("checkedBefore");
        QTest::addColumn<bool>("checkedAfter");
        QTest::newRow("Si sets") << QStringLiteral("Sì") << false << true;
        QTest::newRow("No clears") << "No" << true << false;
        QTest::newRow("other keeps on") << "X" << true << true;
        QTest::newRow("other keeps off") << "si" << false << false;
        QTest::newRow("empty keeps on") << "" << true << true;
    }
    void flagThatIsNeitherLeavesTheCheckBox()
    {
        QFETCH(QString, flag);
        QFETCH(bool, checkedBefore);
        QFETCH(bool, checkedAfter);
        env->writeFile("Carte.pro", card("Uno", "MI", "1,00", flag));
        CardWindow w(env->path("Carte.pro"), {});
        w.chkSeguire->setChecked(checkedBefore);
        w.navigator.first();
        QCOMPARE(w.lblPosizione->text(), QString("1"));
        QCOMPARE(w.chkSeguire->isChecked(), checkedAfter);
    }

    // With an empty label, save appends a new card and shows its position. With a position shown,
    // save writes over that card.
    void saveInsertsThenOverwrites()
    {
        CardWindow w(env->path("Carte.pro"), {});
        w.show();
        // Nome keeps 10 characters of the trimmed text, so its length byte is 10.
        QTest::keyClicks(w.txtNome, "  Rossi Mario Antonio ");
        w.txtProv->clearEditText();
        QTest::keyClicks(w.txtProv->lineEdit(), "BG");
        w.txtTotale->setText("12,50");
        w.chkSeguire->setChecked(true);

        QVERIFY(w.navigator.save());
        QCOMPARE(w.lblPosizione->text(), QString("1"));
        QCOMPARE(env->messages().size(), 1);
        QCOMPARE(env->messages().last().kind, Messages::Kind::Information);
        QCOMPARE(env->messages().last().text, QStringLiteral("La scheda corrente è stata inserita in archivio."));
        // 24 bytes: Nome at length 10, Prov "BG", Totale 5 characters plus one zero, and the flag
        // ending in 0xEC.
        QCOMPARE(env->readFile("Carte.pro"),
                 QByteArray("\x0A" "Rossi Mari" "\x02" "BG" "\x05" "12,50\0" "\x02" "S\xEC", 24));

        w.txtNome->setText("Bianchi");
        w.chkSeguire->setChecked(false);
        // The label now says 1, so this save writes over card 1 instead of adding another.
        QVERIFY(w.navigator.save());
        QCOMPARE(w.lblPosizione->text(), QString("1"));
        QCOMPARE(env->messages().size(), 2);
        QCOMPARE(env->messages().last().kind, Messages::Kind::Information);
        QCOMPARE(env->messages().last().text,
                 QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
        // The shorter name leaves zeros after it, and the cleared check box stores "No".
        QCOMPARE(env->readFile("Carte.pro"),
                 QByteArray("\x07" "Bianchi\0\0\0" "\x02" "BG" "\x05" "12,50\0" "\x02" "No", 24));

        // A new record on screen goes to the end, over a trailing fragment.
        env->writeFile("Carte.pro", env->readFile("Carte.pro") + "frag");
        // With the label cleared the screen counts as new. The 28-byte file holds one whole card,
        // so Verdi goes at offset 24 as card 2, over the four fragment bytes.
        w.lblPosizione->clear();
        w.txtNome->setText("Verdi");
        QVERIFY(w.navigator.save());
        QCOMPARE(w.lblPosizione->text(), QString("2"));
        const QByteArray file = env->readFile("Carte.pro");
        // Exactly two cards: nothing of the fragment remains after the new card.
        QCOMPARE(file.size(), 2 * 24);
        QCOMPARE(file.mid(24, 6), QByteArray("\x05" "Verdi"));
    }

    // Each command takes its own kind from BoxKinds, and the kinds differ so most rows can tell
    // them apart.
    void failureShowsTheMessageInTheKindOfEachCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("kind");
        QTest::newRow("first") << "first" << int(Messages::Kind::Warning);
        QTest::newRow("previous") << "previous" << int(Messages::Kind::Error);
        QTest::newRow("next") << "next" << int(Messages::Kind::Notice);
        QTest::newRow("last") << "last" << int(Messages::Kind::Information);
        QTest::newRow("save") << "save" << int(Messages::Kind::Error);
    }
    void failureShowsTheMessageInTheKindOfEachCommand()
    {
        QFETCH(QString, command);
        QFETCH(int, kind);
        QVERIFY(QDir(env->folder()).mkdir("Carte.pro"));   // an archive that cannot be opened
        RecordNavigator::BoxKinds kinds;
        kinds.first = Messages::Kind::Warning;
        kinds.previous = Messages::Kind::Error;
        kinds.next = Messages::Kind::Notice;
        kinds.last = Messages::Kind::Information;
        kinds.save = Messages::Kind::Error;
        CardWindow w(env->path("Carte.pro"), kinds);
        w.txtNome->setText("screen");
        w.lblPosizione->setText("2");

        if (command == "save") QVERIFY(!w.navigator.save());
        else if (command == "first") w.navigator.first();
        else if (command == "previous") w.navigator.previous();
        else if (command == "next") w.navigator.next();
        else w.navigator.last();

        // A failure shows exactly one message and changes neither the label nor the screen.
        QCOMPARE(env->messages().size(), 1);
        QCOMPARE(int(env->messages().last().kind), kind);
        QCOMPARE(env->messages().last().text,
                 QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."));
        QCOMPARE(w.lblPosizione->text(), QString("2"));
        QCOMPARE(w.txtNome->text(), QString("screen"));
    }

    // The archive was cut outside the program while a record beyond its new end was shown:
    // previous reads the record before the shown one, that read fails, and nothing moves.
    void positionThatIsNotInTheArchiveFails_data()
    {
        // Labels such as "x" or "0" are not positions and are not taken as a new card, so the
        // command fails as for a missing record.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("filled");
        // Label 5 with three cards: previous reads card 4, past the count, and the read fails.
        QTest::newRow("previous beyond the count") << "previous" << "5" << true;
        QTest::newRow("previous on 2, archive emptied") << "previous" << "2" << false;
        QTest::newRow("previous on a label that is no position") << "previous" << "x" << true;
        QTest::newRow("next on a label that is no position") << "next" << "0" << true;
    }
    void positionThatIsNotInTheArchiveFails()
    {
        QFETCH(QString, command);
        QFETCH(QString, before);
        QFETCH(bool, filled);
        env->writeFile("Carte.pro", filled ? threeCards() : QByteArray());
        CardWindow w(env->path("Carte.pro"), {});
        w.txtNome->setText("screen");
        w.lblPosizione->setText(before);

        if (command == "previous") w.navigator.previous();
        else w.navigator.next();

        QCOMPARE(env->messages().size(), 1);
        QCOMPARE(env->messages().last().kind, Messages::Kind::Error);
        QVERIFY(env->messages().last().text.startsWith("Attenzione: il sistema non permette di accedere all'archivio."));
        QCOMPARE(w.lblPosizione->text(), before);
        QCOMPARE(w.txtNome->text(), QString("screen"));
    }

    // Beyond the count, next has nothing after the shown record: nothing happens.
    void nextBeyondTheCountDoesNothing()
    {
        env->writeFile("Carte.pro", threeCards());
        CardWindow w(env->path("Carte.pro"), {});
        w.txtNome->setText("screen");
        // next from 5 with a count of 3 finds nothing after it and returns quietly, unlike
        // previous from 5.
        w.lblPosizione->setText("5");
        w.navigator.next();
        QVERIFY(env->messages().isEmpty());
        QCOMPARE(w.lblPosizione->text(), QString("5"));
        QCOMPARE(w.txtNome->text(), QString("screen"));
    }

    // A save over position 5 when only three cards exist is refused with the default save kind,
    // Warning, and the file is untouched.
    void saveOverAPositionBeyondTheArchiveFails()
    {
        env->writeFile("Carte.pro", threeCards());
        CardWindow w(env->path("Carte.pro"), {});
        w.lblPosizione->setText("5");
        QVERIFY(!w.navigator.save());
        QCOMPARE(env->messages().last().kind, Messages::Kind::Warning);
        QCOMPARE(env->readFile("Carte.pro"), threeCards());
    }

    void saveThatCannotBeWrittenIsReportedAsAFailure()
    {
        // The disk fills part-way through the new card: no success, no position, whole cards only.
        env->writeFile("Carte.pro", threeCards() + "fr");
        CardWindow w(env->path("Carte.pro"), {});
        w.txtNome->setText("Verdi");
        bool saved = true;
        {
            // The cap allows 82 bytes. The file holds 74 with the "fr" fragment, and a new card at
            // offset 72 would end at 96, so it cannot be fully written.
            const FileSizeLimit limit(3 * 24 + 10);
            saved = w.navigator.save();
        }
        QVERIFY(!saved);
        // The label stays empty, so the screen still counts as a new card.
        QCOMPARE(w.lblPosizione->text(), QString());
        QCOMPARE(env->messages().size(), 1);
        QCOMPARE(env->messages().last().kind, Messages::Kind::Warning);
        QVERIFY(env->messages().last().text.startsWith("Attenzione: il sistema non permette di accedere all'archivio."));
        // The file ends up exactly the three cards: both the partial card and the fragment are
        // gone.
        QCOMPARE(env->readFile("Carte.pro"), threeCards());
    }

    // Another running copy of the program is writing the archive and does not let go: the save,
    // a correction or a new card, waits for it and is then refused with words that name that
    // cause, not the archive's access rights.
    void saveWhileAnotherCopyWritesNamesThatCopy_data()
    {
        QTest::addColumn<QString>("position");
        QTest::newRow("correction") << "2";
        QTest::newRow("new card") << "";
    }
    void saveWhileAnotherCopyWritesNamesThatCopy()
    {
        QFETCH(QString, position);
        env->writeFile("Carte.pro", threeCards());
        const QString path = env->path("Carte.pro");
        // A second, independent open of the same file stands for the other copy of the program.
        const int other = ::open(QFile::encodeName(path).constData(), O_RDWR);
        QVERIFY(other >= 0);
        // l_start and l_len stay zero, so the lock covers the whole file. An open-file-description
        // lock conflicts with locks taken through other opens even inside this process.
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        QVERIFY(::fcntl(other, F_OFD_SETLK, &lock) == 0);
        CardWindow w(path, {});
        w.lblPosizione->setText(position);
        w.txtNome->setText("Verdi");
        // The lock is still held when save runs and is dropped only after.
        QVERIFY(!w.navigator.save());
        ::close(other);
        QCOMPARE(env->messages().size(), 1);
        QCOMPARE(env->messages().last().kind, Messages::Kind::Warning);
        QCOMPARE(env->messages().last().text,
                 QStringLiteral("Attenzione: il salvataggio non è stato eseguito perché un'altra copia del programma, in "
                                "esecuzione, sta scrivendo lo stesso file:\n\r\n\r%1\n\r\n\rRiprovare tra qualche istante.")
                     .arg(QDir::toNativeSeparators(path)));
        QCOMPARE(env->readFile("Carte.pro"), threeCards());
    }

    // show(n) loads card n and sets the label. A position past the count throws ArchiveError to
    // the caller without any message and leaves screen and label unchanged.
    void showLoadsOneRecordWithItsPosition()
    {
        env->writeFile("Carte.pro", threeCards());
        CardWindow w(env->path("Carte.pro"), {});
        w.navigator.show(2);
        QCOMPARE(w.txtNome->text(), QString("Due"));
        QCOMPARE(w.lblPosizione->text(), QString("2"));

        w.txtNome->setText("screen");
        QVERIFY_THROWS_EXCEPTION(ArchiveError, w.navigator.show(4));
        QCOMPARE(w.txtNome->text(), QString("screen"));
        QCOMPARE(w.lblPosizione->text(), QString("2"));
        QVERIFY(env->messages().isEmpty());
    }

    // A mapping with no controls builds a Record of all zeros, with every field stored at length
    // 0.
    void unmappedFieldsAreStoredEmpty()
    {
        const ScreenMapping partial(cardLayout(), {});
        QCOMPARE(partial.build().bytes(), QByteArray(cardLayout().size(), '\0'));
    }
};

QUORVANI_TEST(RecordNavigatorTest)
#include "test_navigator.moc"

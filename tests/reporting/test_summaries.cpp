// The monthly, quarterly and yearly summaries, opened from the receipt editor as a user does, on
// a small hand-made 2024 archive.
#include "receipts/EditorFixture.h"
#include "support/DropDownChecks.h"
#include "support/ListChecks.h"
#include "support/ReportCapture.h"
#include "common/FieldCoding.h"
#include "common/ResultList.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "reporting/SummaryScan.h"
#include "reporting/frmRiepAnnuale.h"
#include "reporting/frmRiepMensile.h"
#include "reporting/frmRiepTrimestrale.h"
#include "common/frmGuida.h"
#include "support/TestRegistry.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

// A receipt with its number, date, guest and the four amounts the summaries add up.
Record receipt(const QString& number, const QString& date, const QString& corr, const QString& acconti = "0,00",
               const QString& tassa = "0,00", const QString& totale = "0,00", const QString& guest = "Rossi Mario",
               bool paid = true)
{
    // Every test receipt shares the same fiscal code and stay dates. Only the number, date, guest,
    // the four amounts and the paid flag vary, and the flag is stored as one of two words.
    return EditorFixture::receipt({{"NumRic", number}, {"Data", date}, {"Cliente", guest},
                                   {"CodFiscCliente", "RSSMRA80A01H501U"}, {"Arrivo", "10/03/2024"},
                                   {"Partenza", "15/03/2024"}, {"TotCorrispettivi", corr}, {"Acconti", acconti},
                                   {"TotTassa", tassa}, {"Totale", totale}, {"Saldata", paid ? "Sì" : "No"}});
}

// This guest name is longer than the 32 characters a summary line keeps, so the line test can
// check the cut.
const QString LongName = QStringLiteral("Bartolomeo Cristoforo Montefeltro della Rovere");

// The hand-made 2024 archive; each receipt's number says where it should be listed.
QList<Record> archive2024()
{
    // Receipts whose number ends in "nessuno" must appear in no 2024 summary: 2 has a one-digit
    // month, 3 is dated 2023, 4 has no date and 8 is dated 2025. Receipt 5 is unpaid yet still
    // listed in January, which shows that the summaries ignore the paid flag.
    return {
        receipt("1-marzo", "15/03/2024", "100,00", "10,00", "4,00", "94,00"),
        receipt("2-nessuno", "15/3/2024", "1000,00", "1,00", "1,00", "1000,00"),
        receipt("3-nessuno", "15/03/2023", "1000,00", "1,00", "1,00", "1000,00"),
        receipt("4-nessuno", "", "1000,00", "1,00", "1,00", "1000,00"),
        receipt("5-gennaio-numero-lungo", "10/01/2024", "0,10", "0,00", "0,00", "0,10", LongName, false),
        receipt("6-gennaio", "20/01/2024", "0,20", "0,05", "1,50", "1,65"),
        receipt("7-dicembre", "31/12/2024", "150,00", "0,00", "0,00", "150,00"),
        receipt("8-nessuno", "01/01/2025", "1000,00", "1,00", "1,00", "1000,00"),
    };
}

// Sets the editor's file label to the 2024 archive in the test folder and sets its year label. The
// summaries take both the archive path and the year from these labels, as yearOfTheArchive shows
// by changing them.
struct SummaryFixture : EditorFixture {
    SummaryFixture()
    {
        editor->lblFile->setText(env.path("2024.ric"));
        editor->lblAnno->setText("2024");
    }
};

// The receipt numbers of the list's lines, in list order.
QStringList numbers(ResultView* list)
{
    QStringList out;
    // Each line starts with the 8-character "Ric. n. " prefix, followed by a 16-character number
    // field, so characters 8 to 23 hold the number. A longer number such as
    // "5-gennaio-numero-lungo" comes back cut to "5-gennaio-numero".
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text().mid(8, 16).trimmed();
    return out;
}

// The control that Tab leads to from `w`.
QWidget* nextTab(QWidget* w)
{
    // Walks the focus chain past controls that take no Tab focus, are hidden or are disabled. If
    // no control qualifies, the walk comes back to `w` itself instead of looping forever.
    QWidget* next = w->nextInFocusChain();
    while (next != w && (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() || !next->isEnabled()))
        next = next->nextInFocusChain();
    return next;
}

// The four total labels, in the order the data tables give their expected sums.
QStringList totals(const SummaryDialog* d)
{
    return {d->lblTotImponibile->text(), d->lblTotImposta->text(), d->lblTotEsente->text(), d->lblTotale->text()};
}

// Opens a summary with its editor command; `act` runs while it is shown.
template <class Dialog>
void open(TfrmRicevute* editor, PictureButton* command, const std::function<void(Dialog*)>& act)
{
    // The handler gets each dialog the program opens while it is in scope, so `act` runs with the
    // summary on screen. A failing QCOMPARE or QVERIFY inside the lambda only returns from it.
    // That is why `acted` is set last and checked after the click: a failed check leaves it false
    // and fails the test here. `seen` turns null once the closed dialog is deleted.
    QPointer<Dialog> seen;
    bool acted = false;
    Dialogs::ScopedHandler handler([&](QDialog* dialog) {
        auto* d = qobject_cast<Dialog*>(dialog);
        if (!d) return;   // a dialog the summary opens itself
        seen = d;
        // The summary must be parented to the editor that opened it.
        QCOMPARE(d->parent(), editor);
        act(d);
        acted = true;
    });
    // The click runs the whole showing, the handler included, before it returns.
    command->click();
    QVERIFY(acted);
    QVERIFY(seen.isNull());   // destroyed once closed
}

} // namespace

class SummaryScanTest : public QObject {
    Q_OBJECT
private slots:
    // The expected values show that the date is split by fixed places in the ten-character stored
    // field, not by its slashes. In "15/3/2024" the month place holds "3/", which gives month 0,
    // and the year place gives "024". A month outside 1 to 12 also gives 0.
    void dateParts_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("year");
        QTest::newRow("dd/mm/yyyy") << "15/03/2024" << 3 << "2024";
        QTest::newRow("blanks around") << "  15/03/2024 " << 3 << "2024";
        QTest::newRow("one-digit month") << "15/3/2024" << 0 << "024";
        QTest::newRow("two-digit year") << "01/02/24" << 2 << "24";
        QTest::newRow("month 13") << "01/13/2024" << 0 << "2024";
        QTest::newRow("month 00") << "01/00/2024" << 0 << "2024";
        QTest::newRow("empty") << "" << 0 << "";
        QTest::newRow("blanks only") << "   " << 0 << "";
        QTest::newRow("blank inside the month") << "15/ 3/2024" << 0 << "2024";
        QTest::newRow("blank inside the year") << "15/03/ 024" << 3 << "024";
    }
    void dateParts()
    {
        QFETCH(QString, date);
        // The date is coded as a 10-byte field, as in a stored receipt, so the split sees what an
        // archive holds.
        const QByteArray stored = encodeField(date, 10);
        const DateParts parts = SplitReceiptDate(stored.constData(), 10);
        QTEST(MonthOfPart(parts.month), "month");
        QTEST(QString::fromLatin1(parts.year), "year");
        // `empty` must be set exactly when the date holds nothing but blanks.
        QCOMPARE(parts.empty, date.trimmed().isEmpty());
    }

    void line()
    {
        // The long receipt number and the long guest name test the cut of both fields in one line.
        const Record r = receipt("5-gennaio-numero-lungo", "10/01/2024", "0,10", "0,00", "0,00", "0,10", LongName);
        // The number is cut to 16 characters and the guest name to 32. Fields are separated by two
        // blanks, and the amount carries a euro sign and a decimal comma.
        const QString expected = QStringLiteral("Ric. n. 5-gennaio-numero  Data: 10/01/2024  Bartolomeo Cristoforo "
                                                "Montefeltr  C.F. RSSMRA80A01H501U  Da: 10/03/2024  A: 15/03/2024  "
                                                "Tot. corr. € 0,10");
        QCOMPARE(SummaryLine(r.bytes().constData()), expected);
    }
};
QUORVANI_TEST(SummaryScanTest)

class SummaryWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Which receipts each summary lists, with its heading, totals and count.
    void summaries_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("sums");
        // `item` is the index chosen in the period box: months count from 0 for January, quarters
        // from 0 for the first. The yearly summary has no box, hence -1. January adds 0,10 + 0,20
        // = 0,30, deposits 0,00 + 0,05 = 0,05, tax 0,00 + 1,50 = 1,50 and totals 0,10 + 1,65 =
        // 1,75.
        QTest::newRow("march") << "M" << 2 << QStringList{"1-marzo"} << "Ricevute emesse nel mese di marzo 2024"
                               << QStringList{"€ 100,00", "€ 10,00", "€ 4,00", "€ 94,00"};
        // February has no receipt, so the heading still names the month while every total stays
        // zero.
        QTest::newRow("empty february") << "M" << 1 << QStringList{} << "Ricevute emesse nel mese di febbraio 2024"
                                        << QStringList{"€ 0,00", "€ 0,00", "€ 0,00", "€ 0,00"};
        QTest::newRow("january: 0,10 + 0,20, paid or not") << "M" << 0 << QStringList{"5-gennaio-numero", "6-gennaio"}
                                                           << "Ricevute emesse nel mese di gennaio 2024"
                                                           << QStringList{"€ 0,30", "€ 0,05", "€ 1,50", "€ 1,75"};
        // The first quarter lists March's receipt and the two January ones in archive order, not
        // date order. Its sums are 100,00 + 0,30 = 100,30, 10,00 + 0,05 = 10,05, 4,00 + 1,50 =
        // 5,50 and 94,00 + 1,75 = 95,75.
        QTest::newRow("first quarter") << "T" << 0 << QStringList{"1-marzo", "5-gennaio-numero", "6-gennaio"}
                                       << "Ricevute emesse nel trimestre di gennaio, febbraio, marzo 2024"
                                       << QStringList{"€ 100,30", "€ 10,05", "€ 5,50", "€ 95,75"};
        QTest::newRow("fourth quarter, a whole sum") << "T" << 3 << QStringList{"7-dicembre"}
                                                     << "Ricevute emesse nel trimestre di ottobre, novembre, dicembre 2024"
                                                     << QStringList{"€ 150,00", "€ 0,00", "€ 0,00", "€ 150,00"};
        // The year adds December's 150,00 to the first quarter, giving 250,30 and 95,75 + 150,00 =
        // 245,75. Receipt 2 stays out, because its year place reads "024".
        QTest::newRow("year: 31/12/2024, not 01/01/2025")
            << "A" << -1 << QStringList{"1-marzo", "5-gennaio-numero", "6-gennaio", "7-dicembre"}
            << "Ricevute emesse nell'anno 2024" << QStringList{"€ 250,30", "€ 10,05", "€ 5,50", "€ 245,75"};
    }
    void summaries()
    {
        QFETCH(QString, kind);
        QFETCH(int, item);
        QFETCH(QStringList, listed);
        QFETCH(QString, heading);
        QFETCH(QStringList, sums);
        SummaryFixture f;
        // Writes the archive under the name the fixture's file label points to.
        f.store(archive2024(), "2024.ric");
        // Checks the result panel shared by the three summaries. The count sentence must match the
        // listed receipts, and the find box must hold the focus once results appear.
        auto check = [&](SummaryDialog* d) {
            QCOMPARE(numbers(d->lstRecords), listed);
            QCOMPARE(d->titTipologia->text(), heading);
            QCOMPARE(totals(d), sums);
            QCOMPARE(d->panInfo->text(), QStringLiteral("Il presente riepilogo contiene %1 ricevute.").arg(listed.size()));
            QVERIFY(d->panContainer->isVisible());
            QCOMPARE(d->focusWidget(), d->txtTrova);
        };
        // Monthly and quarterly windows open on the selection panel with the result panel hidden,
        // and show results only after a choice and a press of Visualizza.
        auto period = [&](PeriodSummaryDialog* d) {
            QCOMPARE(d->lblAnno->text(), QStringLiteral("2024"));
            QVERIFY(d->panSelezione->isVisible());
            QVERIFY(!d->panContainer->isVisible());
            d->cboSelezione->setCurrentIndex(item);
            d->btnVisualizza->click();
            check(d);
        };
        // Each kind opens through its own editor command; the yearly one goes straight to its
        // results.
        if (kind == "M") open<TfrmRiepMensile>(f.editor.get(), f.editor->cmdRiepMensile, period);
        else if (kind == "T") open<TfrmRiepTrimestrale>(f.editor.get(), f.editor->cmdRiepTrimestrale, period);
        else open<TfrmRiepAnnuale>(f.editor.get(), f.editor->cmdRiepAnnuale, check);
        // A valid archive must raise no message box in any summary.
        QVERIFY(f.env.messages().isEmpty());
    }

    // On an empty or missing archive the heading stays as it was, with nothing listed.
    void emptyArchive_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("heading");
        QTest::newRow("monthly, missing") << "M" << true << "Ricevute emesse nel mese.";
        QTest::newRow("quarterly, empty") << "T" << false << "Ricevute emesse nel trimestre.";
        QTest::newRow("yearly, missing") << "A" << true << "Ricevute emesse nell'anno solare.";
        QTest::newRow("yearly, only undated receipts") << "A" << false << "Ricevute emesse nell'anno solare.";
    }
    void emptyArchive()
    {
        QFETCH(QString, kind);
        QFETCH(bool, missing);
        SummaryFixture f;
        // The yearly case stores one receipt with no date, so the archive is not empty yet nothing
        // qualifies. The quarterly case writes an archive with no receipts.
        if (!missing) f.store(kind == "A" ? QList<Record>{receipt("1", "", "5,00")} : QList<Record>{}, "2024.ric");
        auto check = [&](SummaryDialog* d) {
            QCOMPARE(d->lstRecords->count(), 0);
            QTEST(d->titTipologia->text(), "heading");
            // Builds four copies of the zero amount, one for each total.
            QCOMPARE(totals(d), QStringList(4, "€ 0,00"));
            QCOMPARE(d->panInfo->text(), QStringLiteral("Il presente riepilogo contiene 0 ricevute."));
            // Trova on the empty list: the information box, nothing selected.
            d->btnTrova->click();
            // Exactly one message: the empty-list notice, with no search made.
            QCOMPARE(f.env.messages().size(), 1);
            QCOMPARE(f.env.messages().last().kind, Messages::Kind::Information);
            QCOMPARE(f.env.messages().last().text,
                     QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        };
        auto period = [&](PeriodSummaryDialog* d) {
            d->btnVisualizza->click();
            check(d);
        };
        if (kind == "M") open<TfrmRiepMensile>(f.editor.get(), f.editor->cmdRiepMensile, period);
        else if (kind == "T") open<TfrmRiepTrimestrale>(f.editor.get(), f.editor->cmdRiepTrimestrale, period);
        else open<TfrmRiepAnnuale>(f.editor.get(), f.editor->cmdRiepAnnuale, check);
        // A missing archive is created empty, as every reader does.
        QVERIFY(QFile::exists(f.env.path("2024.ric")));
    }

    // The year is the open archive's, whatever receipt the editor shows.
    void yearOfTheArchive()
    {
        SummaryFixture f;
        // The labels name 2023, while the archive holds a 2024 receipt too. The blanks around the
        // year check that it is trimmed before use.
        f.editor->lblFile->setText(f.env.path("2023.ric"));
        f.editor->lblAnno->setText(" 2023 ");
        f.store({receipt("a-2023", "05/03/2023", "10,00"), receipt("b-2024", "06/03/2024", "20,00")}, "2023.ric");
        QVERIFY(f.show());
        // Moving the editor to the last receipt, dated 2024, shows that the summaries follow the
        // labels and not the receipt on screen.
        f.editor->cmdUltimo->click();
        QCOMPARE(f.editor->txtData->text(), QStringLiteral("06/03/2024"));
        open<TfrmRiepAnnuale>(f.editor.get(), f.editor->cmdRiepAnnuale, [](TfrmRiepAnnuale* d) {
            QCOMPARE(numbers(d->lstRecords), QStringList{"a-2023"});
            QCOMPARE(d->titTipologia->text(), QStringLiteral("Ricevute emesse nell'anno 2023"));
        });
        open<TfrmRiepMensile>(f.editor.get(), f.editor->cmdRiepMensile, [](TfrmRiepMensile* d) {
            QCOMPARE(d->lblAnno->text(), QStringLiteral("2023"));
            // Index 2 is March, whose 2023 receipt is the only one listed.
            d->cboSelezione->setCurrentIndex(2);
            d->btnVisualizza->click();
            QCOMPARE(numbers(d->lstRecords), QStringList{"a-2023"});
        });
        open<TfrmRiepTrimestrale>(f.editor.get(), f.editor->cmdRiepTrimestrale, [](TfrmRiepTrimestrale* d) {
            QCOMPARE(d->lblAnno->text(), QStringLiteral("2023"));
        });
    }

    // An amount that is not a number in receipt 2: the monthly summary shows nothing new, the
    // yearly one shows what it read, with matching totals and count, and says it is incomplete.
    void amountNotANumber()
    {
        SummaryFixture f;
        // Receipt 3 is valid but comes after the bad one, so the yearly list and totals keep only
        // receipt 1. Reading stops at the first invalid amount.
        f.store({receipt("1", "15/03/2024", "10,00", "1,00", "2,00", "11,00"), receipt("2", "16/03/2024", "abc"),
                 receipt("3", "17/03/2024", "30,00")},
                "2024.ric");
        // The monthly summary shows neither results nor a message; its selection panel stays up.
        open<TfrmRiepMensile>(f.editor.get(), f.editor->cmdRiepMensile, [&](TfrmRiepMensile* d) {
            d->cboSelezione->setCurrentIndex(2);
            d->btnVisualizza->click();
            QVERIFY(d->panSelezione->isVisible());
            QVERIFY(!d->panContainer->isVisible());
            QVERIFY(f.env.messages().isEmpty());
        });
        open<TfrmRiepAnnuale>(f.editor.get(), f.editor->cmdRiepAnnuale, [&](TfrmRiepAnnuale* d) {
            QCOMPARE(numbers(d->lstRecords), QStringList{"1"});
            QCOMPARE(totals(d), (QStringList{"€ 10,00", "€ 1,00", "€ 2,00", "€ 11,00"}));
            QCOMPARE(d->panInfo->text(), QStringLiteral("Il presente riepilogo contiene 1 ricevute."));
            QCOMPARE(f.env.messages().size(), 1);
            QCOMPARE(f.env.messages().last().kind, Messages::Kind::Warning);
            QCOMPARE(f.env.messages().last().text,
                     QStringLiteral("Attenzione: il riepilogo è incompleto.\n\r\n\rLa ricevuta in posizione 2 "
                                    "dell'archivio contiene un importo non valido: l'elenco e i totali comprendono "
                                    "solo le ricevute che la precedono."));
        });
    }

    // The archive cannot be read (a folder stands where it should be): the yearly summary warns.
    void unreadableArchive()
    {
        SummaryFixture f;
        // A folder under the archive's name makes reading it as a file fail, while the path still
        // exists.
        QVERIFY(QDir(f.env.folder()).mkdir("2024.ric"));
        // The monthly summary stays on its selection panel in silence. The message count before
        // and after shows that only the yearly summary reports the failure.
        open<TfrmRiepMensile>(f.editor.get(), f.editor->cmdRiepMensile, [&](TfrmRiepMensile* d) {
            d->btnVisualizza->click();
            QVERIFY(d->panSelezione->isVisible());
        });
        QVERIFY(f.env.messages().isEmpty());
        open<TfrmRiepAnnuale>(f.editor.get(), f.editor->cmdRiepAnnuale, [&](TfrmRiepAnnuale* d) {
            QCOMPARE(d->lstRecords->count(), 0);
            QCOMPARE(f.env.messages().size(), 1);
            QCOMPARE(f.env.messages().last().text,
                     QStringLiteral("Attenzione: il riepilogo è incompleto.\n\r\n\rNon è stato possibile leggere "
                                    "tutto l'archivio: l'elenco e i totali comprendono solo le ricevute lette."));
        });
    }

    // The print: the title, the N lines, 26 hyphens, the four totals, and the heights that fit them.
    void print_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("listed");
        // Index 1 is the second quarter, which has no receipts, so its print holds only the
        // separator and the four zero totals.
        QTest::newRow("first quarter") << 0 << 3;
        QTest::newRow("empty summary") << 1 << 0;
    }
    void print()
    {
        QFETCH(int, item);
        QFETCH(int, listed);
        SummaryFixture f;
        f.store(archive2024(), "2024.ric");
        ReportCapture capture;
        QStringList shown;
        open<TfrmRiepTrimestrale>(f.editor.get(), f.editor->cmdRiepTrimestrale, [&](TfrmRiepTrimestrale* d) {
            d->cboSelezione->setCurrentIndex(item);
            d->btnVisualizza->click();
            // The shown lines are kept because the print must repeat them unchanged at its head.
            for (int i = 0; i < d->lstRecords->count(); ++i) shown << d->lstRecords->item(i)->text();
            d->btnStampa->click();
            // Printing must leave the summary open.
            QVERIFY(d->isVisible());
        });
        QCOMPARE(shown.size(), listed);
        // One print job, named as below, landscape, on a single page.
        QCOMPARE(capture.outputs.size(), 1);
        const CapturedOutput& out = capture.outputs.first();
        QCOMPARE(out.name, QStringLiteral("Riepilogo dati"));
        const CapturedPage& page = out.pages.first();
        QCOMPARE(page.orientation, QPageLayout::Landscape);
        const QString quarter = item == 0 ? "gennaio, febbraio, marzo" : "aprile, maggio, giugno";
        QCOMPARE(page.find("txtTitolo")->text, "Tipologia riepilogo: Ricevute emesse nel trimestre di " + quarter + " 2024");
        // Each total's label is padded to 24 characters before its amount, so the amounts line up
        // under one another.
        const QStringList expected = shown + QStringList{
            "--------------------------",
            "TOT. CORRISPETTIVI:     " + QString(item == 0 ? "€ 100,30" : "€ 0,00"),
            "Acconti:                " + QString(item == 0 ? "€ 10,05" : "€ 0,00"),
            "Tot. tassa soggiorno:   " + QString(item == 0 ? "€ 5,50" : "€ 0,00"),
            "Totale saldato:         " + QString(item == 0 ? "€ 95,75" : "€ 0,00"),
        };
        const CapturedObject* memo = page.find("txtRiepilogo");
        QCOMPARE(memo->lines, expected);
        // The memo has one line for each listed receipt, plus the separator and four totals, each
        // 12.822 report units high. For the first quarter that is (3 + 5) * 12.822, scaled by
        // kMmPerUnit. The 0.01 allows for rounding.
        const double memoHeight = (listed + 5) * 12.822 * kMmPerUnit;
        QVERIFY(qAbs(memo->rect.height() - memoHeight) < 0.01);
        QCOMPARE(out.pages.size(), 1);
    }

    // The two twins: their texts, items, first item on showing, and the result panel's keys.
    void periodWindows_data()
    {
        QTest::addColumn<bool>("monthly");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QString>("last");
        QTest::newRow("monthly") << true << " Quorvani - Riepilogo mensile ricevute emesse"
                                 << "Selezionare un mese dell'anno e premere Visualizza." << "DICEMBRE";
        QTest::newRow("quarterly") << false << " Quorvani - Riepilogo trimestrale ricevute emesse"
                                   << "Selezionare un trimestre dell'anno e premere Visualizza."
                                   << "OTTOBRE, NOVEMBRE, DICEMBRE";
    }
    void periodWindows()
    {
        QFETCH(bool, monthly);
        SummaryFixture f;
        f.store(archive2024(), "2024.ric");
        auto act = [&](PeriodSummaryDialog* d) {
            QTEST(d->windowTitle(), "caption");
            // Both windows open maximised.
            QVERIFY(d->windowState() & Qt::WindowMaximized);
            QTEST(d->lblApri->text(), "instruction");
            // There are twelve months or four quarters, and the last item's text is in capitals.
            QCOMPARE(d->cboSelezione->count(), monthly ? 12 : 4);
            QTEST(d->cboSelezione->itemText(d->cboSelezione->count() - 1), "last");
            QVERIFY(!d->cboSelezione->isEditable());
            // Each showing selects the first item.
            d->cboSelezione->setCurrentIndex(3);
            // Hiding and showing again must reset the choice to the first item, even after another
            // one was picked.
            d->hide();
            d->show();
            QCOMPARE(d->cboSelezione->currentIndex(), 0);
            d->cboSelezione->setCurrentIndex(monthly ? 2 : 0);
            d->btnVisualizza->click();
            // Return in the find box does nothing special; Tab leads to the list and the two commands.
            QTest::keyClicks(d->txtTrova, "rossi");
            QTest::keyClick(d->txtTrova, Qt::Key_Return);
            QCOMPARE(d->focusWidget(), d->txtTrova);
            // -1 means that Return selected no line.
            QCOMPARE(SelectedRow(d->lstRecords), -1);
            QCOMPARE(nextTab(d->txtTrova), d->lstRecords);
            QCOMPARE(nextTab(d->lstRecords), d->btnStampa);
            QCOMPARE(nextTab(d->btnStampa), d->btnEsci);
            // Trova searches for the typed text and selects the first line, whose guest matches
            // it.
            d->btnTrova->click();
            QCOMPARE(SelectedRow(d->lstRecords), 0);
            // Closing empties the list.
            d->close();
            QCOMPARE(d->lstRecords->count(), 0);
        };
        if (monthly) open<TfrmRiepMensile>(f.editor.get(), f.editor->cmdRiepMensile, act);
        else open<TfrmRiepTrimestrale>(f.editor.get(), f.editor->cmdRiepTrimestrale, act);
    }

    // The period box shows that it is a list, and the mark while it has the focus.
    void periodBoxLooksLikeAList_data()
    {
        QTest::addColumn<bool>("monthly");
        QTest::newRow("monthly") << true;
        QTest::newRow("quarterly") << false;
    }
    void periodBoxLooksLikeAList()
    {
        QFETCH(bool, monthly);
        SummaryFixture f;
        f.store(archive2024(), "2024.ric");
        auto act = [&](PeriodSummaryDialog* d) {
            // The window must be active for the focus mark to be drawn, and verifyDropDown checks
            // that mark.
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            // Each showing starts on the first item, January or the first quarter.
            QCOMPARE(d->cboSelezione->currentText(), monthly ? QStringLiteral("GENNAIO")
                                                             : QStringLiteral("GENNAIO, FEBBRAIO, MARZO"));
            verifyDropDown(d->cboSelezione);
            d->close();
        };
        if (monthly) open<TfrmRiepMensile>(f.editor.get(), f.editor->cmdRiepMensile, act);
        else open<TfrmRiepTrimestrale>(f.editor.get(), f.editor->cmdRiepTrimestrale, act);
    }

    // Maximised on the screens users have, the lines show whole, without sideways scrolling.
    void linesShowWhole_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void linesShowWhole()
    {
        QFETCH(QSize, screen);
        SummaryFixture f;
        f.store(archive2024(), "2024.ric");
        open<TfrmRiepAnnuale>(f.editor.get(), f.editor->cmdRiepAnnuale, [&](SummaryDialog* d) {
            // As the window manager maximises it there (the offscreen screen has another size).
            d->setWindowState(Qt::WindowNoState);
            d->setGeometry(QRect(QPoint(0, 0), screen));
            QVERIFY(QTest::qWaitForWindowExposed(d));
            // Lets pending layout work finish, so the list has its final width before the checks.
            QCoreApplication::processEvents();
            QCOMPARE(d->lstRecords->count(), 4);
            QVERIFY(!d->lstRecords->horizontalScrollBar()->isVisible());
            // The viewport must be at least as wide as the widest line that widestLineText
            // measures.
            QVERIFY(d->lstRecords->viewport()->width() >= widestLineText(d->lstRecords));
        });
    }

    // The yearly summary's texts (wide totals here) widen its minimum; it is final when the window
    // appears: a minimum that grew once the window manager had it maximised asks for a new size
    // whenever the manager has just reported a smaller one, and the window is then un-maximised.
    void yearlyMinimumFinalAsItAppears()
    {
        SummaryFixture f;
        // Totals this large widen the total labels and so raise the window's minimum. Two receipts
        // double them, for example 9999999,99 * 2 = 19999999,98.
        f.store({receipt("1", "15/03/2024", "9876543,21", "1234567,89", "7654321,09", "9999999,99"),
                 receipt("2", "16/03/2024", "9876543,21", "1234567,89", "7654321,09", "9999999,99")},
                "2024.ric");
        open<TfrmRiepAnnuale>(f.editor.get(), f.editor->cmdRiepAnnuale, [&](SummaryDialog* d) {
            // Here the showing has just ended: the window is on its way to the screen.
            const QSize appearing = d->minimumSize();
            QVERIFY(d->width() >= appearing.width() && d->height() >= appearing.height());
            QCOMPARE(d->lblTotale->text(), QStringLiteral("€ 19999999,98"));
            // Ten rounds of layout requests and events give any late growth of the minimum room to
            // show. The minimum must stay as it was when the window appeared, and the window must
            // stay maximised.
            for (int turn = 0; turn < 10; ++turn) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QCoreApplication::processEvents();
            }
            QCOMPARE(d->minimumSize(), appearing);
            QVERIFY(d->windowState() & Qt::WindowMaximized);
        });
    }

    // One topic for the three windows, from every help picture.
    void helpTopic_data()
    {
        QTest::addColumn<QString>("picture");
        // The selection panel's picture and the result panel's picture of a period window, and the
        // yearly window's picture, must all open the same topic.
        QTest::newRow("selection panel") << "icoGuida";
        QTest::newRow("result panel") << "imgGuida";
        QTest::newRow("yearly") << "A";
    }
    void helpTopic()
    {
        QFETCH(QString, picture);
        SummaryFixture f;
        QString title, text;
        // This handler gets both the summary window and the help window it opens, and tells them
        // apart by class.
        Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            if (auto* help = qobject_cast<TfrmGuida*>(dialog)) {
                title = help->lblTitolo->text();
                text = help->txtGuida->toPlainText();
                return;
            }
            auto* d = qobject_cast<SummaryDialog*>(dialog);
            QVERIFY(d);
            // The result panel's picture can be reached only after Visualizza has switched panels.
            if (picture == "imgGuida") qobject_cast<PeriodSummaryDialog*>(d)->btnVisualizza->click();
            // Clicking the picture opens the help window, which reaches this same handler and is
            // recorded by the branch above.
            d->findChild<PictureButton*>(picture == "A" ? "imgGuida" : picture)->click();
        });
        (picture == "A" ? f.editor->cmdRiepAnnuale : f.editor->cmdRiepMensile)->click();
        QCOMPARE(title, QStringLiteral("Riepiloghi ricevute emesse."));
        const QStringList paragraphs = text.split("\n\n");   // the window shows each line break once
        // The topic has four paragraphs; the first is checked by its start and the last in full.
        QCOMPARE(paragraphs.size(), 4);
        QVERIFY(paragraphs[0].startsWith("Quorvani consente di ottenere i riepiloghi mensili, trimestrali e annuali"));
        QCOMPARE(paragraphs[3], QStringLiteral("Il pulsante Stampa riepilogo permette di ottenere su carta il "
                                               "riepilogo visualizzato in quel momento."));
    }
};
QUORVANI_TEST(SummaryWindowsTest)

#include "test_summaries.moc"

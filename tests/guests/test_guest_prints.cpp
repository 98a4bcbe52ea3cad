// The guest card and account prints, opened from the registry as a user does and captured page
// by page: values as on screen, the rows of the sheet, the footer from the clock.
#include "GuestFixture.h"
#include "guests/frmStampaClienti.h"
#include "guests/frmStampaConto.h"
#include "platform/PictureButton.h"
#include "support/ReportCapture.h"
#include "support/Grab.h"
#include "support/TestRegistry.h"
#include "support/WithDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The fixed clock that cardAsTyped and accountLines give their fixture. Footer is this moment
// written as day/month/year and hours:minutes:seconds, so 5 March 2025 at 9:07:03 reads 05/03/2025
// and 09:07:03.
const QDateTime PrintedAt(QDate(2025, 3, 5), QTime(9, 7, 3));
// Compared whole against each sheet's txtCalce object, so it matches only while the fixture clock
// is PrintedAt. A change to either one needs the same change in the other.
const QString Footer = QStringLiteral("Stampa eseguita in data 05/03/2025 alle ore 09:07:03");

// What a value object prints over every sheet, its lines joined by blanks.
QString printed(const CapturedOutput& output, const QString& object)
{
    // Walks the pages in order, then each page's objects in order. A memo adds each of its wrapped
    // lines and any other kind adds its one text, so a memo wrapped as "valore" and "Note" comes
    // back as "valore Note". An object that was never printed gives the empty string, the same as
    // one printed blank.
    QStringList lines;
    for (const CapturedPage& page : output.pages)
        for (const CapturedObject& o : page.objects)
            if (o.name == object) lines << (o.kind == ReportObject::Kind::Memo ? o.lines : QStringList{o.text});
    // Wrapped lines are joined with a blank. The tests that compare long values therefore strip
    // every blank first, because a wrap point need not fall on a typed blank.
    return lines.join(QLatin1Char(' '));
}

// Opens a print from the registry's command and presses the dialog's Stampa.
template <class Dialog>
void print(GuestFixture& f, PictureButton* command, const QString& name)
{
    // The lambda runs while the dialog with this object name is open. Pressing Stampa must leave
    // the dialog hidden whether the print went ahead or was cancelled, so every caller carries on
    // with the dialog closed.
    withDialog<Dialog>(f.registry.get(), command, name, [](Dialog* d) {
        QTest::mouseClick(d->btnStampa, Qt::LeftButton);
        QVERIFY(!d->isVisible());   // closed after printing, or after a cancelled print dialog
    });
}

// Looks the control up by object name anywhere under the registry. When the name is missing,
// QVERIFY2 records the failure with the name as its message and returns from this helper only. A
// line edit takes the text as it is. A combo box takes it as edit text, so the value need not be
// one of its items. Any other widget kind is left unchanged and raises no failure.
void setControl(TfrmClienti& registry, const QString& name, const QString& text)
{
    QWidget* control = registry.findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control)) combo->setEditText(text);
}

} // namespace

// Drives the card print (TfrmStampaClienti) and the account print (TfrmStampaConto) from the
// registry's buttons. Each test makes its own GuestFixture and, where it looks at output, its own
// capture, so no test depends on what another left behind.
class GuestPrintTest : public QObject {
    Q_OBJECT

private slots:
    // Each caption begins with a blank. The dialog's title label is expected to show the same
    // caption without that first character (caption.mid(1)).
    void dialogsAsDesigned_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("card") << "cmdStampa" << "frmStampaClienti" << " Stampa scheda corrente";
        QTest::newRow("account") << "cmdStampaConto" << "frmStampaConto" << " Stampa conto Cliente";
    }
    void dialogsAsDesigned()
    {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        GuestFixture f;
        QVERIFY(f.show());
        ReportCapture capture;
        // Both rows are checked through PrintDialogFrame. The same label and button names are
        // therefore expected on both dialogs, including the same explanatory text about printing
        // the current card, even for the account.
        withDialog<PrintDialogFrame>(f.registry.get(), f.registry->findChild<PictureButton*>(command), name,
                                     [&](PrintDialogFrame* d) {
            QCOMPARE(d->windowTitle(), caption);
            QCOMPARE(d->lblTitolo->text(), caption.mid(1));
            QCOMPARE(d->lblSpiegazione1->text(), QStringLiteral("Questa operazione provvederà a\nstampare la scheda "
                                                                "corrente su carta\ncon i dati immessi dall'utente."));
            QCOMPARE(d->lblSpiegazione2->text(), QStringLiteral("Premere il pulsante Stampa per\ndare avvio alla "
                                                                "stampa oppure\npremere Annulla per annullare\nl'operazione."));
            QCOMPARE(d->btnAnnulla->text(), QStringLiteral("Annulla"));
            QCOMPARE(d->btnStampa->text(), QStringLiteral("Stampa"));
            // A fixed 364 x 287 size with the minimum equal to the maximum means the dialog cannot
            // be resized.
            QCOMPARE(d->size(), QSize(364, 287));
            QCOMPARE(d->minimumSize(), d->maximumSize());
            QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
            // The dialog must be centred over the registry. The distance between the two frame
            // centres is measured as a Manhattan length and may be up to 2 pixels, which leaves
            // room for rounding when the sizes differ by an odd count.
            QVERIFY((d->frameGeometry().center() - f.registry->frameGeometry().center()).manhattanLength() <= 2);
            QVERIFY(checkGrab(d, name));
            QTest::mouseClick(d->btnAnnulla, Qt::LeftButton);
            QVERIFY(!d->isVisible());
        });
        QVERIFY(capture.outputs.isEmpty());   // Annulla prints nothing
    }

    // An unsaved card prints as typed, trimmed: the 30 rows in order, blanks empty, markup as
    // typed; what the sheet leaves out is nowhere on it.
    void cardAsTyped()
    {
        // Built with PrintedAt so that the footer printed at the end equals Footer.
        GuestFixture f(PrintedAt);
        QVERIFY(f.show());
        // Starts a new, unsaved card, so what prints comes from the controls and not from the
        // archive.
        f.registry->cmdNuovo->click();
        // GuestCardRows names the sheet's rows in printed order. The size check catches a changed
        // list before the per-row checks below run.
        QStringList rows = GuestCardRows;
        QCOMPARE(rows.size(), 30);
        // Every value gets two blanks before it and one after. The expected "valore Row" then
        // proves that the sheet trims both ends.
        for (const QString& row : rows) setControl(*f.registry, "txt" + row, "  valore " + row + " ");
        // Markup and an ampersand are expected back verbatim, with the object's tags flag off, so
        // the note is not read as rich text.
        setControl(*f.registry, "txtNote", "<b>x</b> & y");
        // A value of blanks must print empty after trimming, and an empty value must print empty
        // too.
        setControl(*f.registry, "txtFax", "   ");
        setControl(*f.registry, "txtIva", "");
        // Left out of the sheet.
        f.registry->txtSesso->setCurrentIndex(1);
        f.registry->txtProvNasc->setText("PROVNASCITA");
        f.registry->txtCarta->setText("4111111111111111");
        f.registry->txtScadeCarta->setText("SCADENZACARTA");
        f.registry->txtIban->setText("IT60X0542811101000000123456");
        f.registry->txtIntestatario->setText("INTESTATARIOCONTO");
        f.registry->txtData[0]->setText("01/03/2025");
        f.registry->txtDesc[0]->setText("CONSUMAZIONEDELCONTO");
        f.registry->lblFile[0]->setText("/allegati/DOCUMENTOALLEGATO.pdf");
        f.registry->txtCodTipo->setText("CODICENASCOSTO");

        ReportCapture capture(150);
        print<TfrmStampaClienti>(f, f.registry->cmdStampa, QStringLiteral("frmStampaClienti"));
        QCOMPARE(capture.outputs.size(), 1);
        const CapturedOutput& out = capture.outputs.first();
        QCOMPARE(out.kind, Report::Output::Print);
        QCOMPARE(out.name, QStringLiteral("Scheda Cliente"));
        // One A4 sheet, 210 x 297 millimetres, in portrait.
        QCOMPARE(out.pages.size(), 1);
        QCOMPARE(out.pages[0].size, QSizeF(210, 297));
        QCOMPARE(out.pages[0].orientation, QPageLayout::Portrait);
        QVERIFY(checkGrab(out.pages[0].image, "scheda_cliente"));
        for (const QString& row : rows) {
            // Note prints verbatim, and Fax and Iva print empty. Every other row prints "valore "
            // plus its row name, with the outer blanks gone.
            const QString expected = row == "Note" ? "<b>x</b> & y" : (row == "Fax" || row == "Iva") ? "" : "valore " + row;
            QCOMPARE(printed(out, "txt" + row), expected);
            // find() is dereferenced without a check, so a row with no object on the sheet stops
            // the test here.
            QVERIFY(!out.pages[0].find("txt" + row)->tags);
        }
        // Top to bottom in the order of the rows.
        for (int i = 1; i < rows.size(); ++i)
            QVERIFY(out.pages[0].find("txt" + rows[i])->rect.top() > out.pages[0].find("txt" + rows[i - 1])->rect.top());
        // Every text on the page is joined into one string, and each left-out value must appear
        // nowhere in it.
        const QString all = out.pages[0].texts().join('\n');
        for (const char* absent : {"PROVNASCITA", "4111111111111111", "SCADENZACARTA", "IT60X0542811101000000123456",
                                   "INTESTATARIOCONTO", "CONSUMAZIONEDELCONTO", "DOCUMENTOALLEGATO", "CODICENASCOSTO",
                                   "2) F"})
            QVERIFY2(!all.contains(QLatin1String(absent)), absent);
        // QStringList::contains matches whole elements, so each fixed heading must be one complete
        // text on the page.
        QVERIFY(out.pages[0].texts().contains("SCHEDA ANAGRAFICA DEL CLIENTE"));
        QVERIFY(out.pages[0].texts().contains("Questioni in sospeso:"));
        // The footer comes from the fixture clock, not from the real time.
        QCOMPARE(out.pages[0].find("txtCalce")->text, Footer);
        // The registry is left as it was.
        QCOMPARE(f.registry->txtNote->text(), QStringLiteral("<b>x</b> & y"));
    }

    // Values as long as a card holds print whole, each row growing to hold its lines.
    void longCardValuesPrintWhole()
    {
        GuestFixture f;
        QVERIFY(f.show());
        QStringList typed;
        for (const QString& row : GuestCardRows) {
            // The capacity comes from the card's record layout, so each row is filled exactly as
            // full as the card can store.
            const int capacity = TSchedaCliente::layout().capacity(row);
            // "Parola" plus the row name plus a blank is repeated, cut to the capacity and
            // trimmed. For Cap (capacity 5) this gives "Parol"; for Sesso (capacity 4) it gives
            // "Paro".
            const QString value = QStringLiteral("Parola%1 ").arg(row).repeated(60).left(capacity).trimmed();
            setControl(*f.registry, "txt" + row, value);
            typed << value;
        }
        ReportCapture capture;
        print<TfrmStampaClienti>(f, f.registry->cmdStampa, QStringLiteral("frmStampaClienti"));
        QCOMPARE(capture.outputs.size(), 1);
        const CapturedOutput& out = capture.outputs.first();
        for (int i = 0; i < GuestCardRows.size(); ++i) {
            QString shown = printed(out, "txt" + GuestCardRows[i]);
            // Blanks are removed on both sides, because wrapping may drop a blank at a break or
            // split inside a word.
            QCOMPARE(shown.remove(' '), QString(typed[i]).remove(' '));
        }
        // No row runs into the next.
        const CapturedPage& first = out.pages.first();
        for (int i = 1; i < GuestCardRows.size(); ++i) {
            // Each row's label must start no higher than the bottom of the previous row's value,
            // so a row that grows pushes the rows after it down. A pair is skipped when either of
            // its objects is not on the first page.
            const CapturedObject* previous = first.find("txt" + GuestCardRows[i - 1]);
            const CapturedObject* label = first.find("lbl" + GuestCardRows[i]);
            if (previous && label) QVERIFY(label->rect.top() >= previous->rect.bottom());
        }
    }

    // Lines 1 and 3 with line 2 left empty between them; the heading and the total as on screen.
    void accountLines_data()
    {
        // The heading is "Conto del Cliente" followed by name and surname. With an empty name and
        // a surname of blanks, nothing follows the fixed words.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("heading");
        QTest::newRow("named") << "Anna" << "Verdi" << "Conto del Cliente Anna Verdi";
        QTest::newRow("blank names") << "" << "  " << "Conto del Cliente";
    }
    void accountLines()
    {
        QFETCH(QString, name);
        QFETCH(QString, surname);
        GuestFixture f(PrintedAt);
        QVERIFY(f.show());
        f.registry->txtNome->setText(name);
        f.registry->txtCognome->setText(surname);
        f.registry->btnConto->click();
        // The date is typed with blanks around it and expected back trimmed as "01/03/2025".
        f.registry->txtData[0]->setText(" 01/03/2025 ");
        f.registry->txtDesc[0]->setText("Cena <b>x</b> & y");
        f.registry->txtPrezzo[0]->setText("35,50");
        f.registry->txtData[2]->setText("02/03/2025");
        f.registry->txtDesc[2]->setText("Lavanderia");
        f.registry->txtPrezzo[2]->setText("12,00");
        // The deposit is typed but must not appear on the page and is not taken off the total:
        // 35,50 + 12,00 = 47,50.
        f.registry->txtAcconto->setText("99,00");
        ReportCapture capture(150);
        print<TfrmStampaConto>(f, f.registry->cmdStampaConto, QStringLiteral("frmStampaConto"));
        QCOMPARE(capture.outputs.size(), 1);
        const CapturedOutput& out = capture.outputs.first();
        QCOMPARE(out.name, QStringLiteral("Conto Cliente"));
        QCOMPARE(out.pages.size(), 1);
        QCOMPARE(out.pages[0].orientation, QPageLayout::Portrait);
        QVERIFY(checkGrab(out.pages[0].image, "conto_cliente"));
        // QTEST compares against the "heading" column of the current data row.
        QTEST(printed(out, "txtCliente"), "heading");
        // Printed object names count from 01 while the arrays count from 0. So txtData[0] prints
        // as txtData01 and txtData[2] as txtData03.
        const QStringList line1 = {printed(out, "txtData01"), printed(out, "txtDesc01"), printed(out, "txtPrezzo01")};
        const QStringList line2 = {printed(out, "txtData02"), printed(out, "txtDesc02"), printed(out, "txtPrezzo02")};
        const QStringList line3 = {printed(out, "txtData03"), printed(out, "txtDesc03"), printed(out, "txtPrezzo03")};
        QCOMPARE(line1, (QStringList{"01/03/2025", "Cena <b>x</b> & y", "35,50"}));
        QCOMPARE(line2, (QStringList{"", "", ""}));
        QCOMPARE(line3, (QStringList{"02/03/2025", "Lavanderia", "12,00"}));
        QVERIFY(!out.pages[0].find("txtDesc01")->tags);
        // Row 2 holds its place between rows 1 and 3.
        const double top1 = out.pages[0].find("txtData01")->rect.top();
        const double top2 = out.pages[0].find("txtData02")->rect.top();
        const double top3 = out.pages[0].find("txtData03")->rect.top();
        QVERIFY(top1 < top2 && top2 < top3);
        QVERIFY(qAbs((top2 - top1) - (top3 - top2)) < 0.01);
        QCOMPARE(printed(out, "txtTotale"), QStringLiteral("47,50"));
        QVERIFY(!out.pages[0].texts().join('\n').contains("99,00"));   // the deposit is not printed
        QCOMPARE(out.pages[0].find("txtCalce")->text, Footer);
        // "TOTALE: " includes its trailing blank, because contains() matches whole texts.
        for (const char* fixed : {"DATA", "DESCRIZIONE SERVIZIO O CONSUMAZIONE", "IMPORTO", "TOTALE: "})
            QVERIFY2(out.pages[0].texts().contains(QLatin1String(fixed)), fixed);
    }

    // The heading with the longest names wraps inside its bar, within the page, every letter kept.
    void accountHeadingStaysInItsBar_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<int>("lines");
        QTest::newRow("short names, one line") << "Anna" << "Verdi" << 1;
        // The names have 30 and 50 letters, the capacities of Nome and Cognome in the card layout,
        // so this is the longest heading a card can hold. The rows differ only in the letter used.
        QTest::newRow("widest names") << QString(30, 'M') << QString(50, 'M') << 2;
        QTest::newRow("W names") << QString(30, 'W') << QString(50, 'W') << 2;
    }
    void accountHeadingStaysInItsBar()
    {
        QFETCH(QString, name);
        QFETCH(QString, surname);
        QFETCH(int, lines);
        GuestFixture f;
        QVERIFY(f.show());
        f.registry->txtNome->setText(name);
        f.registry->txtCognome->setText(surname);
        f.registry->btnConto->click();
        QList<PdfWord> words;
        QRectF bar;
        // This handler takes the place of a capture. It reads the words of page 0 from a PDF at
        // conto.pdf in the test folder, together with the rectangle of the txtCliente bar, and
        // both are checked after the dialog closes.
        Report::ScopedOutputHandler handler([&](Report::Output, const Report& report) {
            words = pdfWords(report, 0, f.env.path(QStringLiteral("conto.pdf")));
            bar = report.page(0).find(QStringLiteral("txtCliente"))->rect;
            return true;
        });
        print<TfrmStampaConto>(f, f.registry->cmdStampaConto, QStringLiteral("frmStampaConto"));
        // A non-empty bar shows that the handler ran.
        QVERIFY(!bar.isEmpty());
        // The bar must lie within the 210 millimetre width of the page.
        QVERIFY(bar.left() >= 0 && bar.right() <= 210);
        QString heading;
        QList<double> baselines;
        for (const PdfWord& word : words) {
            if (word.box.center().y() > bar.bottom() + 2) continue;   // the column headings and the rows
            // Every word above the cut-off must fit inside the bar, with 0.05 of slack on each
            // side.
            QVERIFY2(bar.adjusted(-0.05, -0.05, 0.05, 0.05).contains(word.box), qPrintable(word.text));
            // Words are joined without blanks, so the expected heading is "ContodelCliente"
            // followed by the name and then the surname.
            heading += word.text;
            // Word bottoms are rounded to whole units and the distinct values are counted as
            // lines. Short names give 1 line and the longest give 2.
            if (!baselines.contains(std::round(word.box.bottom()))) baselines << std::round(word.box.bottom());
        }
        QCOMPARE(heading, QStringLiteral("ContodelCliente") + name + surname);
        QCOMPARE(baselines.size(), lines);
    }

    // A description as long as a line holds prints whole: its row grows, the next one follows it.
    void longAccountLinePrintsWhole()
    {
        GuestFixture f;
        QVERIFY(f.show());
        // The phrase is 34 characters and repeated 8 times, giving 272. Cut to 250, it ends in
        // "Servizio di " from 238 to 249, and trimming its final blank leaves 249 characters.
        const QString description = QStringLiteral("Servizio di lavanderia e stireria ").repeated(8).left(250).trimmed();
        // txtDesc[1] prints as txtDesc02 and txtDesc[2] as txtDesc03, the row that must follow the
        // long one.
        f.registry->txtDesc[1]->setText(description);
        f.registry->txtDesc[2]->setText("Dopo");
        ReportCapture capture;
        print<TfrmStampaConto>(f, f.registry->cmdStampaConto, QStringLiteral("frmStampaConto"));
        QCOMPARE(capture.outputs.size(), 1);
        const CapturedPage& page = capture.outputs[0].pages[0];
        const CapturedObject* long2 = page.find("txtDesc02");
        QVERIFY(long2->lines.size() > 1);
        // Blanks are removed on both sides because wrapped lines are joined with blanks.
        QCOMPARE(long2->lines.join(' ').remove(' '), QString(description).remove(' '));
        QVERIFY(page.find("txtDesc03")->rect.top() >= long2->rect.bottom());
        // The price ruler grows with its row's box, and the box must still enclose the wrapped
        // description.
        QCOMPARE(page.find("rulPrezzo02")->rect.height(), page.find("boxRiga02")->rect.height());
        QVERIFY(page.find("boxRiga02")->rect.bottom() >= long2->rect.bottom());
    }

    // The total printed is the one computed when the print is asked for, with the amount just
    // typed; a total that cannot be computed opens no print at all.
    void accountTotalIsFresh()
    {
        GuestFixture f;
        QVERIFY(f.show());
        f.registry->btnConto->click();
        f.registry->txtPrezzo[0]->setText("10,00");
        f.registry->btnCalcola->click();
        QCOMPARE(f.registry->txtTotale->text(), QStringLiteral("10,00"));
        // Focus and key clicks type as a user does, and no new computation follows.
        f.registry->txtPrezzo[29]->setFocus();
        QTest::keyClicks(f.registry->txtPrezzo[29], "2,5");
        ReportCapture capture;
        print<TfrmStampaConto>(f, f.registry->cmdStampaConto, QStringLiteral("frmStampaConto"));
        QCOMPARE(capture.outputs.size(), 1);
        // The printed total is 10,00 + 2,5 = 12,50. The print therefore computes the total again
        // when it is asked for, rather than printing the stale 10,00 on screen.
        QCOMPARE(printed(capture.outputs[0], "txtTotale"), QStringLiteral("12,50"));
        // The amount itself prints as typed, "2,5", not reformatted.
        QCOMPARE(printed(capture.outputs[0], "txtPrezzo30"), QStringLiteral("2,5"));
    }

    // Cancelling the print dialog prints nothing and still closes the window.
    void cancelledPrintCloses_data()
    {
        QTest::addColumn<bool>("account");
        QTest::newRow("card") << false;
        QTest::newRow("account") << true;
    }
    void cancelledPrintCloses()
    {
        QFETCH(bool, account);
        GuestFixture f;
        QVERIFY(f.show());
        // Configured this way, the capture still records exactly one output.
        ReportCapture capture(96, false);
        if (account) print<TfrmStampaConto>(f, f.registry->cmdStampaConto, QStringLiteral("frmStampaConto"));
        else print<TfrmStampaClienti>(f, f.registry->cmdStampa, QStringLiteral("frmStampaClienti"));
        // print() has already checked that the dialog closed, so these checks add only the single
        // recorded output and the absence of any message.
        QCOMPARE(capture.outputs.size(), 1);
        QVERIFY(f.env.messages().isEmpty());
    }
};

QUORVANI_TEST(GuestPrintTest)

#include "test_guest_prints.moc"

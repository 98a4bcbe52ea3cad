// The code tables of guest types, identity documents and countries, driven as a user would.
#include "CodesFixture.h"
#include "codes/CodeTable.h"
#include "codes/CodeTableTexts.h"
#include "codes/frmCodici_Documenti.h"
#include "codes/frmCodici_Stati.h"
#include "codes/frmCodici_Tipo.h"
#include "common/ResultList.h"
#include "platform/report/Report.h"
#include "support/TestRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Any name other than "tipo" or "documenti" opens the country table, so a misspelt table in the
// data still yields a dialog.
std::unique_ptr<CodeTableDialog> openTable(const QString& table)
{
    std::unique_ptr<CodeTableDialog> dialog;
    if (table == "tipo") dialog = std::make_unique<TfrmCodici_Tipo>();
    else if (table == "documenti") dialog = std::make_unique<TfrmCodici_Documenti>();
    else dialog = std::make_unique<TfrmCodici_Stati>();
    return dialog;
}

// Returns the first row whose text begins with start, or -1. Codes lead each row, so a code or a
// code prefix finds its row.
int rowStarting(const ResultView* list, const QString& start)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().startsWith(start)) return i;
    return -1;
}

// Sets the text directly and clicks btnTrova, so no key handling of txtTrova takes part; each call
// is one press of Trova.
void search(CodeTableDialog& table, const QString& text)
{
    table.txtTrova->setText(text);
    table.btnTrova->click();
}

} // namespace

class CodeTableTest : public QObject {
    Q_OBJECT
private slots:
    void rows_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<int>("count");
        // length is the full row width: in tipo, "16  -  OSPITE SINGOLO" is 2 + 5 + 14 = 21, and
        // "MEMBRO GRUPPO" (13 characters) gets one trailing blank to reach 21.
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("tipo") << ":/codes/data/tipo.txt" << 5 << 21 << "16  -  OSPITE SINGOLO"
                              << "20  -  MEMBRO GRUPPO ";
        QTest::newRow("documenti") << ":/codes/data/documenti.txt" << 95 << 39
                                   << "ACMIL  -  TESS. APP.TO AG.CUSTODIA     "
                                   << "VVUFF  -  TESS. UFFICIALI VV.FF.       ";
        QTest::newRow("stati") << ":/codes/data/stati.txt" << 287 << 54
                               << "100000100  -  ITALIA                                  "
                               << "110000011  -  NAZ. BRITANNICO(OLTREMARE)-HONG KONG    ";
    }

    // Every row is its code, "  -  " and its name padded to the table's width; in the document
    // table a row is one blank shorter for each apostrophe of its name.
    void rows()
    {
        QFETCH(QString, resource);
        QFETCH(int, count);
        QFETCH(int, length);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const QStringList rows = CodeTableRows(resource);
        QCOMPARE(rows.size(), count);
        QCOMPARE(rows.first(), first);
        QCOMPARE(rows.last(), last);
        QStringList shortRows;
        for (const QString& row : rows) {
            // The first blank ends the code, since no code holds one; the five characters from
            // there must be the separator.
            QCOMPARE(row.mid(row.indexOf(u' '), 5), QStringLiteral("  -  "));
            if (row.size() != length) {
                // Worked case: CERID's name CERTIFICATO D'IDENTITA' has two apostrophes, so its
                // row is 39 - 2 = 37 long, recorded below as "CERID37".
                QCOMPARE(row.size(), length - int(row.count(u'\'')));
                shortRows << row.left(5) + QString::number(row.size());
            }
        }
        // Only the document table has short rows; in the other two tables every row has the full
        // width.
        if (resource.contains("documenti"))
            QCOMPARE(shortRows, (QStringList{"CERID37", "IDELE38", "IDENT38", "PORM338", "PORM538", "TESCA38",
                                             "TESMS38", "TESNO38"}));
        else
            QVERIFY(shortRows.isEmpty());
    }

    void look()
    {
        TestEnvironment env;
        TfrmCodici_Stati table;
        QCOMPARE(table.windowTitle(), QStringLiteral("Tabella Codici per Stato"));
        QCOMPARE(table.lstRecords->count(), 287);
        // isHidden, not isVisible: the window is not shown yet, so every child reads as not
        // visible, and only isHidden shows that the label itself was hidden.
        QVERIFY(table.lblMemory->isHidden());
        QVERIFY(!table.findChild<QLabel*>("lblTrovate"));
        QStringList texts;
        for (QLabel* label : table.findChildren<QLabel*>()) texts << label->text();
        for (const QString& text : CodeTableExplanations()) QVERIFY2(texts.contains(text), qPrintable(text));
        QCOMPARE(table.btnStampa->text(), QStringLiteral("Stampa"));
        QCOMPARE(table.btnChiudi->text(), QStringLiteral("Chiudi"));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QTest::keyClicks(table.txtTrova, "x");
        // No row was selected before, and only a search would select one, so the -1 below proves
        // that Return did not run the search.
        QTest::keyClick(table.txtTrova, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), table.btnTrova);
        QCOMPARE(SelectedRow(table.lstRecords), -1);   // moved to Trova, not pressed
    }

    void pick_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("row");
        QTest::addColumn<Writes>("written");
        QTest::newRow("guest type") << "tipo" << "clienti_tipo" << "17"
                                    << Writes{{"txtCodTipo", "17"}, {"txtTipo", "CAPOFAMIGLIA"}};
        QTest::newRow("tag with blanks") << "tipo" << "  clienti_tipo \t" << "20"
                                         << Writes{{"txtCodTipo", "20"}, {"txtTipo", "MEMBRO GRUPPO"}};
        QTest::newRow("document with two apostrophes")
            << "documenti" << "clienti_tipodoc" << "CERID"
            << Writes{{"txtCodTipoDoc", "CERID"}, {"txtTipoDoc", "CERTIFICATO D'IDENTITA'"}};
        QTest::newRow("document filling its row")
            << "documenti" << "clienti_tipodoc" << "PORM5"
            << Writes{{"txtCodTipoDoc", "PORM5"}, {"txtTipoDoc", "PORTO D'ARMI GUARDIE GIURATE"}};
        QTest::newRow("country of birth")
            << "stati" << "clienti_statonasc" << "100000246"
            << Writes{{"txtCodStatoNasc", "100000246"}, {"txtStatoNasc", "CITTA' DEL VATICANO"}};
        QTest::newRow("citizenship only")
            << "stati" << "clienti_cittadinanza" << "100000215"
            << Writes{{"txtCodCittadinanza", "100000215"}, {"txtCittadinanza", "FRANCIA"}};
        QTest::newRow("place of issue")
            << "stati" << "clienti_luogoril" << "110000011"
            << Writes{{"txtCodLuogoRil", "110000011"},
                                      {"txtLuogoRil", "NAZ. BRITANNICO(OLTREMARE)-HONG KONG"}};
        QTest::newRow("tag of another table") << "stati" << "clienti_tipo" << "100000100" << Writes{};
        QTest::newRow("unknown tag") << "documenti" << "clienti_tipodocx" << "IDENT" << Writes{};
        QTest::newRow("no tag") << "tipo" << "" << "16" << Writes{};
    }

    // A double click writes the row's parts into the controls of the tag only, then closes; with
    // any other tag it closes without writing.
    void pick()
    {
        QFETCH(QString, table);
        QFETCH(QString, tag);
        QFETCH(QString, row);
        QFETCH(Writes, written);
        TestEnvironment env;
        RegistryControls registry;
        auto dialog = openTable(table);
        // lblMemory carries the tag that names the registry controls a pick writes. The data rows
        // show that blanks and a tab around it are ignored, and that an unknown or empty tag
        // writes nothing.
        dialog->lblMemory->setText(tag);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const int index = rowStarting(dialog->lstRecords, row);
        QVERIFY(index >= 0);
        // doubleClickRow processes pending events, so the pick has run and the dialog has closed
        // by the time the checks below read them.
        doubleClickRow(dialog->lstRecords, index);
        QVERIFY(!dialog->isVisible());
        // changed lists only the registry controls no longer holding "prima", so an empty Writes
        // means none of them was written.
        QCOMPARE(registry.changed(), written);
        QCOMPARE(dialog->lstRecords->count(), 0);   // closing empties the list
        QVERIFY(env.messages().isEmpty());
    }

    // A double click where no row is selected closes without writing anything.
    void pickWithoutSelection()
    {
        TestEnvironment env;
        RegistryControls registry;
        TfrmCodici_Tipo dialog;
        dialog.lblMemory->setText("clienti_tipo");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // -1 clicks near the bottom of the viewport, below the five rows of the type table, where
        // no row is hit.
        doubleClickRow(dialog.lstRecords, -1);
        QVERIFY(!dialog.isVisible());
        QVERIFY(registry.changed().isEmpty());
        QVERIFY(env.messages().isEmpty());
    }

    // Without the registry's controls nothing is written, and the window closes all the same.
    void pickWithoutRegistry()
    {
        // No RegistryControls is built, so there is no registry window to write into; the pick
        // must still close the dialog and show no message.
        TestEnvironment env;
        TfrmCodici_Tipo dialog;
        dialog.lblMemory->setText("clienti_tipo");
        dialog.show();
        doubleClickRow(dialog.lstRecords, 1);
        QVERIFY(!dialog.isVisible());
        QVERIFY(env.messages().isEmpty());
    }

    // A table keeps the text searched last for the whole run: in a new window the same text is
    // looked for after the first row, which is tested last.
    void findNextRemembersAcrossWindows()
    {
        // The searched text stays with the table's class, not its window. Searching a different
        // text first makes "italia" a new text, whatever the run searched before.
        TestEnvironment env;
        {
            TfrmCodici_Stati first;
            search(first, "no such country");   // whatever an earlier window searched
            search(first, "italia");
            QCOMPARE(SelectedRow(first.lstRecords), 0);
            QCOMPARE(first.lstRecords->item(0)->text().left(16), QStringLiteral("100000100  -  IT"));
            search(first, "ia");
            QCOMPARE(SelectedRow(first.lstRecords), 0);   // a new text: ITALIA itself
            search(first, "ia");
            QCOMPARE(SelectedRow(first.lstRecords), 1);   // ALBANIA
        }
        TfrmCodici_Stati second;
        search(second, "ia");
        QCOMPARE(SelectedRow(second.lstRecords), 1);      // after ITALIA, not ITALIA again
        // A text other than the remembered "ia" starts again from the top, giving ITALIA at row 0.
        search(second, "italia");
        QCOMPARE(SelectedRow(second.lstRecords), 0);

        // Each table has its own memory.
        TfrmCodici_Documenti documents;
        search(documents, "no such document");
        search(documents, "tess");
        // Row 0, "ACMIL  -  TESS. APP.TO AG.CUSTODIA", holds TESS, so "tess" matches it regardless
        // of case. A fresh search starts at the top because the country table's memory does not
        // carry over.
        QCOMPARE(SelectedRow(documents.lstRecords), 0);
    }

    void print()
    {
        TestEnvironment env;
        TfrmCodici_Documenti table;
        // printList takes btnStampa and returns the printed title and lines.
        const PrintedList printed = printList(table.btnStampa);
        QCOMPARE(printed.title, QStringLiteral("Tabella Codici per Tipo di documento"));
        QCOMPARE(printed.lines, CodeTableRows(":/codes/data/documenti.txt"));
        // Rows print as the data holds them: CERID keeps its 37-character row and is not padded to
        // 39.
        QCOMPARE(printed.lines.at(9), QStringLiteral("CERID  -  CERTIFICATO D'IDENTITA'    "));
    }
};
QUORVANI_TEST(CodeTableTest)

#include "test_code_tables.moc"

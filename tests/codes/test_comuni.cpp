// The municipality table: the province panel, Cerca, the lists and the picks; and its data.
#include "CodesFixture.h"
#include "codes/Comuni.h"
#include "codes/frmCodici_Comuni.h"
#include "common/ResultList.h"
#include "common/ResultsPanel.h"
#include "platform/report/Report.h"
#include "support/TabWalk.h"
#include "support/TestRegistry.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

namespace {

void choose(TfrmCodici_Comuni& table, const QString& code)
{
    // findText returns -1 for a code not in the box, and setCurrentIndex(-1) then clears the
    // choice, so an unknown code leaves no province chosen.
    table.txtProv->setCurrentIndex(table.txtProv->findText(code));
}

// Opens the table as the registry does, chooses the province and presses Cerca.
std::unique_ptr<TfrmCodici_Comuni> listOf(const QString& code, const QString& tag = "clienti_comunenasc")
{
    auto table = std::make_unique<TfrmCodici_Comuni>();
    table->lblMemory->setText(tag);
    table->show();
    // A table that fails to become active only produces a warning here; the calling test goes on,
    // and its own focus checks then fail.
    if (!QTest::qWaitForWindowActive(table.get())) qWarning("the table did not become active");
    choose(*table, code);
    // This is a real press and release, because the table also reacts to the press alone:
    // lblAttendere appears as the button goes down.
    QTest::mouseClick(table->btnCerca, Qt::LeftButton);
    return table;
}

// This is the same lookup as in the code-table tests: the first row starting with start, or -1.
int rowStarting(const ResultView* list, const QString& start)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().startsWith(start)) return i;
    return -1;
}

} // namespace

class ComuniWindowTest : public QObject {
    Q_OBJECT
private slots:
    void provincePanel()
    {
        TestEnvironment env;
        TfrmCodici_Comuni table;
        QCOMPARE(table.windowTitle(), QStringLiteral(" Tabella Codici per Comuni d'Italia"));
        // There are 115 province codes from AG to ZA, one more than the municipality lists,
        // because PU shares PS's list.
        QCOMPARE(table.txtProv->count(), 115);
        QCOMPARE(table.txtProv->itemText(0), QStringLiteral("AG"));
        QCOMPARE(table.txtProv->itemText(114), QStringLiteral("ZA"));
        QCOMPARE(table.txtProv->currentIndex(), -1);
        QCOMPARE(table.lstRecords->count(), 0);   // created, it fills nothing
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // Before Cerca only panAvvio shows; panContainer, which holds the list, appears once a
        // search runs.
        QVERIFY(table.panAvvio->isVisible());
        QVERIFY(!table.panContainer->isVisible());
        QCOMPARE(QApplication::focusWidget(), table.txtProv);
        QCOMPARE(table.Risultato->text(), QStringLiteral("Nessuna provincia selezionata."));
        QVERIFY(table.imgGuida01->isVisible());
        QVERIFY(!table.imgGuida02->isVisible());
        QVERIFY(table.lblAttendere->isHidden());
        QCOMPARE(table.btnAnnulla->text(), QStringLiteral("Chiudi"));

        // Choosing a code fills Risultato with the province and its region and swaps imgGuida01
        // for imgGuida02; choosing another code replaces the text.
        choose(table, "FO");
        QCOMPARE(table.Risultato->text(), QStringLiteral("Provincia selezionata:  Forlì (Emilia-Romagna)."));
        QVERIFY(!table.imgGuida01->isVisible());
        QVERIFY(table.imgGuida02->isVisible());
        choose(table, "PU");
        QCOMPARE(table.Risultato->text(), QStringLiteral("Provincia selezionata:  Pesaro-Urbino (Marche)."));
    }

    // Typing in the province box changes nothing: a code is chosen from its list only.
    void keysInProvinceBoxDiscarded_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("nothing chosen") << "";
        QTest::newRow("MI chosen") << "MI";
    }
    void keysInProvinceBoxDiscarded()
    {
        QFETCH(QString, before);
        TestEnvironment env;
        TfrmCodici_Comuni table;
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        if (!before.isEmpty()) choose(table, before);
        const int index = table.txtProv->currentIndex();
        const QString result = table.Risultato->text();
        // Letters, arrows, End, Home, Backspace and Return all go to the box. None may change the
        // choice or Risultato, or run Cerca, which would hide panAvvio.
        QTest::keyClicks(table.txtProv, "TO");
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home, Qt::Key_Backspace, Qt::Key_Return})
            QTest::keyClick(table.txtProv, key);
        QCOMPARE(table.txtProv->currentIndex(), index);
        QCOMPARE(table.Risultato->text(), result);
        QVERIFY(table.panAvvio->isVisible());
        QCOMPARE(QApplication::focusWidget(), table.txtProv);
    }

    // Tab leads from the province box to "Cerca" and "Chiudi" and back, choosing nothing.
    void tabFromTheProvinceBox()
    {
        TestEnvironment env;
        TfrmCodici_Comuni table;
        table.show();
        QVERIFY(QTest::qWaitForWindowActive(&table));
        // tabWalk returns the names of the controls that focus visits. The walk ends back on
        // txtProv, so the cycle has three stops.
        QCOMPARE(tabWalk(table.txtProv), QStringList({"txtProv", "btnCerca", "btnAnnulla"}));
        QCOMPARE(focusedControl(), table.txtProv);
        QCOMPARE(table.txtProv->currentIndex(), -1);
        QCOMPARE(table.Risultato->text(), QStringLiteral("Nessuna provincia selezionata."));
    }

    // Without a province: the warning, and the province panel stays as it was; the waiting
    // text is gone while the warning is shown.
    void cercaWithoutProvince()
    {
        TestEnvironment env;
        TfrmCodici_Comuni table;
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // Press and release are sent separately so the state between them can be read;
        // lblAttendere already shows while the button is down.
        QTest::mousePress(table.btnCerca, Qt::LeftButton);
        QVERIFY(table.lblAttendere->isVisible());   // shown as the button goes down
        // whileShown runs while the warning is displayed. The flag starts true, so a warning that
        // never appears fails the check just as one shown with the waiting text still up does.
        bool waitingBehindTheWarning = true;
        env.messages().whileShown = [&](const MessageRecorder::Entry&) {
            waitingBehindTheWarning = table.lblAttendere->isVisible();
        };
        QTest::mouseRelease(table.btnCerca, Qt::LeftButton);
        QVERIFY(!waitingBehindTheWarning);
        QCOMPARE(env.messages().size(), 1);
        QCOMPARE(env.messages().last().kind, Messages::Kind::Warning);
        QCOMPARE(env.messages().last().text,
                 QStringLiteral("Ricerca non applicabile: non è stata selezionata nessuna provincia."));
        QVERIFY(!table.lblAttendere->isVisible());
        QVERIFY(table.panAvvio->isVisible());
        QVERIFY(!table.panContainer->isVisible());
        QCOMPARE(QApplication::focusWidget(), table.txtProv);
        QCOMPARE(table.Risultato->text(), QStringLiteral("Nessuna provincia selezionata."));
    }

    void cercaShowsTheList_data()
    {
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("list");
        QTest::newRow("CN") << "CN" << "CN";
        QTest::newRow("ZA") << "ZA" << "ZA";
        QTest::newRow("PU shows PS") << "PU" << "PS";
        QTest::newRow("FC") << "FC" << "FC";
    }
    void cercaShowsTheList()
    {
        QFETCH(QString, province);
        QFETCH(QString, list);
        TestEnvironment env;
        auto table = listOf(province);
        QVERIFY(!table->panAvvio->isVisible());
        QVERIFY(table->panContainer->isVisible());
        QCOMPARE(QApplication::focusWidget(), table->txtTrova);
        // The rows read in the order shown must equal the data list, so choosing PU must display
        // PS's rows.
        QCOMPARE(ResultList(table->lstRecords, ResultList::Order::Insertion, 600).lines(),
                 MunicipalityLists().value(list));
        QVERIFY(env.messages().isEmpty());
    }

    // Counts the Part gives and the data has exactly.
    void listCounts_data()
    {
        QTest::addColumn<QString>("province");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("CN") << "CN" << 273 << "CN";
        QTest::newRow("ZA") << "ZA" << 2 << "ZA";
        QTest::newRow("FC") << "FC" << 30 << "FO";
    }
    void listCounts()
    {
        QFETCH(QString, province);
        QFETCH(int, rows);
        QFETCH(QString, suffix);
        TestEnvironment env;
        auto table = listOf(province);
        QCOMPARE(table->lstRecords->count(), rows);
        QSet<QString> codes;
        // Each row ends with its list's suffix; FC rows end in FO, as in "408040001  -  BAGNO DI
        // ROMAGNA ...  -  FO". The first nine characters are the code and go into the set.
        for (int i = 0; i < rows; ++i) {
            QCOMPARE(table->lstRecords->item(i)->text().right(2), suffix);
            codes.insert(table->lstRecords->item(i)->text().left(9));
        }
        QCOMPARE(codes.size(), rows);   // each municipality once
    }

    void pick_data()
    {
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("code");
        QTest::addColumn<Writes>("written");
        QTest::newRow("place of birth")
            << "AG" << "clienti_comunenasc" << "419084001"
            << Writes{{"txtCodComuneNasc", "419084001"}, {"txtComuneNasc", "AGRIGENTO"},
                                      {"txtProvNasc", "AG"}};
        // 411041 is only a prefix: the first PS row starting with it is picked, and each "*" is
        // replaced in pick by text taken from that row.
        QTest::newRow("PU writes PS")
            << "PU" << "clienti_comunenasc" << "411041"
            << Writes{{"txtCodComuneNasc", "*"}, {"txtComuneNasc", "*"}, {"txtProvNasc", "PS"}};
        QTest::newRow("FC writes FO")
            << "FC" << "clienti_comunenasc" << "408040001"
            << Writes{{"txtCodComuneNasc", "408040001"}, {"txtComuneNasc", "BAGNO DI ROMAGNA"},
                                      {"txtProvNasc", "FO"}};
        QTest::newRow("whole 38-character name")
            << "AO" << "clienti_comunenasc" << "402007501"
            << Writes{{"txtCodComuneNasc", "402007501"},
                                      {"txtComuneNasc", "CHALLANT SAINT ANSELME ET CHALLANT SAI"},
                                      {"txtProvNasc", "AO"}};
        // A place of issue writes only its code and name; txtProvNasc keeps "prima".
        QTest::newRow("place of issue leaves the province of birth")
            << "ZA" << "clienti_luogoril" << "450502502"
            << Writes{{"txtCodLuogoRil", "450502502"}, {"txtLuogoRil", "ZARA"}};
        // A tag of another table, or no tag, writes nothing, though the dialog still closes.
        QTest::newRow("tag of the country table")
            << "AG" << "clienti_cittadinanza" << "419084001" << Writes{};
        QTest::newRow("no tag") << "AG" << "" << "419084001" << Writes{};
    }
    // "*": any text, taken from the row picked.
    void pick()
    {
        QFETCH(QString, province);
        QFETCH(QString, tag);
        QFETCH(QString, code);
        QFETCH(Writes, written);
        TestEnvironment env;
        RegistryControls registry;
        auto table = listOf(province, tag);
        const int row = rowStarting(table->lstRecords, code);
        QVERIFY(row >= 0);
        const QString text = table->lstRecords->item(row)->text();
        for (auto it = written.begin(); it != written.end(); ++it) {
            if (it.value() != "*") continue;
            // Row layout: the code is in characters 0-8, "  -  " in 9-13, and the padded name in
            // 14-51. For "419084001  -  AGRIGENTO ...", left(9) is 419084001 and mid(14,
            // 38).trimmed() is AGRIGENTO.
            it.value() = it.key() == "txtCodComuneNasc" ? text.left(9) : text.mid(14, 38).trimmed();
        }
        doubleClickRow(table->lstRecords, row);
        QVERIFY(!table->isVisible());
        QCOMPARE(registry.changed(), written);
        // Closing empties the list here too, as in the other code tables.
        QCOMPARE(table->lstRecords->count(), 0);
        QVERIFY(env.messages().isEmpty());
    }

    void pickWithoutSelection()
    {
        TestEnvironment env;
        RegistryControls registry;
        auto table = listOf("ZA");
        // ZA has two rows, so the point near the viewport bottom lies below them and hits none.
        doubleClickRow(table->lstRecords, -1);
        QVERIFY(!table->isVisible());
        QVERIFY(registry.changed().isEmpty());
    }

    // Unlike the other tables, this one forgets the text searched last each time it is shown.
    void findNextForgetsAtEachShowing()
    {
        TestEnvironment env;
        for (int opening = 0; opening < 2; ++opening) {
            auto table = listOf("AG");
            table->txtTrova->setText("ag");
            table->btnTrova->click();
            QCOMPARE(SelectedRow(table->lstRecords), 0);   // every row ends in AG: the first one
            table->btnTrova->click();
            // On the second opening the first click must give row 0 again. Had "ag" been
            // remembered, the search would have gone on after the first row, as it does in the
            // other code tables.
            QCOMPARE(SelectedRow(table->lstRecords), 1);
            // close ends this showing; the next pass of the loop builds a new table.
            table->close();
        }
    }

    void print()
    {
        TestEnvironment env;
        auto table = listOf("RG");
        const PrintedList printed = printList(table->btnStampa);
        QCOMPARE(printed.title, QStringLiteral("Tabella Codici per Comuni d'Italia"));
        // The printed lines must equal the RG data list in the order shown.
        QCOMPARE(printed.lines, MunicipalityLists().value("RG"));
    }

    void closeHidesTheWaitingText()
    {
        TestEnvironment env;
        TfrmCodici_Comuni table;
        table.show();
        // Only the press is sent, which leaves lblAttendere up; Chiudi must hide it even though no
        // search ran.
        QTest::mousePress(table.btnCerca, Qt::LeftButton);
        QVERIFY(table.lblAttendere->isVisible());
        table.btnAnnulla->click();
        QVERIFY(!table.isVisible());
        // isHidden rather than !isVisible: once the window is closed, every child reads as not
        // visible, so only isHidden proves the label itself was hidden.
        QVERIFY(table.lblAttendere->isHidden());
    }
};
QUORVANI_TEST(ComuniWindowTest)

#include "test_comuni.moc"

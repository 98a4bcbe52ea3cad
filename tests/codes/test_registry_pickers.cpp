// The guest registry's seven code-table pictures: each opens its table for its tag, and the
// pick lands in the registry's controls of that tag.
#include "CodesFixture.h"
#include "codes/frmCodici_Comuni.h"
#include "platform/PictureButton.h"
#include "support/TestRegistry.h"
#include "support/WithDialog.h"

#include <QComboBox>

class RegistryPickersTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a picture with the table dialog it opens and the tag shown in that dialog.
    // Rows for municipalities add the province filter and the expected field writes.
    void pick_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("province");   // municipalities only
        QTest::addColumn<QString>("row");
        QTest::addColumn<Writes>("written");
        QTest::newRow("impTipo") << "impTipo" << "frmCodici_Tipo" << "clienti_tipo" << "" << "17"
                                 << Writes{{"txtCodTipo", "17"}, {"txtTipo", "CAPOFAMIGLIA"}};
        QTest::newRow("impTipoDoc") << "impTipoDoc" << "frmCodici_Documenti" << "clienti_tipodoc" << "" << "CERID"
                                    << Writes{{"txtCodTipoDoc", "CERID"}, {"txtTipoDoc", "CERTIFICATO D'IDENTITA'"}};
        // Three pictures open the same states table, and only their tags tell them apart.
        QTest::newRow("impStatoNasc") << "impStatoNasc" << "frmCodici_Stati" << "clienti_statonasc" << ""
                                      << "100000100"
                                      << Writes{{"txtCodStatoNasc", "100000100"}, {"txtStatoNasc", "ITALIA"}};
        QTest::newRow("impCittadinanza")
            << "impCittadinanza" << "frmCodici_Stati" << "clienti_cittadinanza" << "" << "100000241"
            << Writes{{"txtCodCittadinanza", "100000241"}, {"txtCittadinanza", "SVIZZERA"}};
        QTest::newRow("impStatoLuogoRil")
            << "impStatoLuogoRil" << "frmCodici_Stati" << "clienti_luogoril" << "" << "100000216"
            << Writes{{"txtCodLuogoRil", "100000216"}, {"txtLuogoRil", "GERMANIA"}};
        // The province filter is PU, but the birth-province field is expected to receive PS.
        QTest::newRow("impComuneNasc")
            << "impComuneNasc" << "frmCodici_Comuni" << "clienti_comunenasc" << "PU" << "411041001"
            << Writes{{"txtCodComuneNasc", "411041001"}, {"txtComuneNasc", "ACQUALAGNA"}, {"txtProvNasc", "PS"}};
        // This row shares its tag and its two fields with impStatoLuogoRil, and it writes no
        // province.
        QTest::newRow("impComuneLuogoRil")
            << "impComuneLuogoRil" << "frmCodici_Comuni" << "clienti_luogoril" << "AG" << "419084001"
            << Writes{{"txtCodLuogoRil", "419084001"}, {"txtLuogoRil", "AGRIGENTO"}};
    }

    void pick()
    {
        QFETCH(QString, picture);
        QFETCH(QString, table);
        QFETCH(QString, tag);
        QFETCH(QString, province);
        QFETCH(QString, row);
        QFETCH(Writes, written);
        // A fresh env per row keeps messages from other rows out of the final check.
        TestEnvironment env;
        RegistryControls registry;
        registry.window->show();
        // The window must be active before the picture is clicked.
        QVERIFY(QTest::qWaitForWindowActive(registry.window.get()));
        // mark is called once the window is up and before the pick. changed() is later compared
        // with exactly the expected writes.
        registry.mark();
        auto* command = registry.window->findChild<PictureButton*>(picture);
        QVERIFY(command);
        // Clicking the picture must open the named table, and the lambda then works in that
        // dialog.
        withDialog<CodeTableDialog>(registry.window.get(), command, table, [&](CodeTableDialog* dialog) {
            QCOMPARE(dialog->lblMemory->text(), tag);
            // The municipalities list needs a province chosen and Cerca pressed before it holds
            // rows.
            if (auto* comuni = qobject_cast<TfrmCodici_Comuni*>(dialog)) {
                comuni->txtProv->setCurrentIndex(comuni->txtProv->findText(province));
                QTest::mouseClick(comuni->btnCerca, Qt::LeftButton);
            }
            // The loop takes the first row whose text begins with the code. The index >= 0
            // condition stops the loop at that first match.
            int index = -1;
            for (int i = 0; i < dialog->lstRecords->count() && index < 0; ++i)
                if (dialog->lstRecords->item(i)->text().startsWith(row)) index = i;
            QVERIFY(index >= 0);
            // A double-click picks the row and must close the dialog.
            doubleClickRow(dialog->lstRecords, index);
            QVERIFY(!dialog->isVisible());
        });
        // A failed check inside the lambda only returns from it, so the failure is caught here
        // before the writes are compared.
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(registry.changed(), written);
        QVERIFY(env.messages().isEmpty());
    }
};
QUORVANI_TEST(RegistryPickersTest)

#include "test_registry_pickers.moc"

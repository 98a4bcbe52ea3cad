// The receipt editor's commands that open other windows: one row per command. A click gives the
// Dialogs seam a dialog of the right class, owned by the editor and modal, with its inputs as the
// row says, and the dialog is gone once it has closed.
//
// Rows: the command; editor fields written before the click ("name=text"); the dialog's class,
// name and caption; the dialog's controls and the text each must hold when shown ("name=text").
#include "EditorFixture.h"
#include "support/TestRegistry.h"
#include "support/WithDialog.h"
#include "shell/HelpTopics.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The text a control shows, whatever its kind; null for a control that holds no text.
QString shownText(const QObject* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(control)) return memo->toPlainText();
    if (auto* box = qobject_cast<const QComboBox*>(control)) return box->currentText();
    return {};
}

std::pair<QString, QString> nameAndText(const QString& entry)
{
    const qsizetype at = entry.indexOf(QLatin1Char('='));
    return {entry.left(at), entry.mid(at + 1)};
}

} // namespace

class EditorCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void opensItsWindow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<QString>("dialogName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("inputs");

        const QStringList none;
        QTest::newRow("cmdTrova") << "cmdTrova" << none << "TfrmTrovaRicevute" << "frmTrovaRicevute"
                                  << " Trova ricevute in archivio" << QStringList{"lblMemory=ricevute"};
        QTest::newRow("cmdSospese") << "cmdSospese" << none << "TfrmSospese" << "frmSospese"
                                    << " Riepilogo ricevute non saldate" << none;
        QTest::newRow("cmdNumerazione") << "cmdNumerazione" << none << "TfrmNumerazione" << "frmNumerazione"
                                        << "Impostazione inizio numerazione ricevute"
                                        << QStringList{"lblMemory=ricevute"};
        QTest::newRow("cmdStampa") << "cmdStampa" << none << "TfrmStampaRicevuta" << "frmStampaRicevuta"
                                   << " Stampa ricevuta corrente" << none;
        QTest::newRow("cmdAnteprima") << "cmdAnteprima" << none << "TfrmAnteprimaRicevuta"
                                      << "frmAnteprimaRicevuta" << " Anteprima di stampa ricevuta corrente" << none;
        QTest::newRow("cmdPDF") << "cmdPDF" << none << "TfrmPDF_Ricevuta" << "frmPDF_Ricevuta"
                                << " Esportazione ricevuta corrente in PDF" << none;
        QTest::newRow("cmdEsporta") << "cmdEsporta" << none << "TfrmExpRicevute" << "frmExpRicevute"
                                    << " Esporta archivio ricevute in Microsoft Excel"
                                    << QStringList{"panInfo=Esportazione archivio in Microsoft Excel."};
        QTest::newRow("btnLogo") << "btnLogo" << none << "TfrmLogo" << "frmLogo" << "Impostazione logo Ditta" << none;
        // The same topic as the receipts menu's; the text box shows line breaks as "\n".
        const HelpTopic topic = receiptsHelpTopic();
        QTest::newRow("cmdGuida") << "cmdGuida" << none << "TfrmGuida" << "frmGuida" << QString()
                                  << QStringList{"lblTitolo=" + topic.title,
                                                 "txtGuida=" + QString(topic.text()).replace("\r\n", "\n")};
    }

    void opensItsWindow()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, before);
        QFETCH(QString, dialogClass);
        QFETCH(QString, dialogName);
        QFETCH(QString, caption);
        QFETCH(QStringList, inputs);

        EditorFixture f;
        QVERIFY(f.show());
        for (const QString& entry : before) {
            const auto [name, text] = nameAndText(entry);
            auto* field = f.control<QLineEdit>(name);
            QVERIFY2(field, qPrintable(name));
            field->setText(text);
        }
        QWidget* clicked = f.control(command);
        QVERIFY2(clicked, qPrintable(command));

        bool shown = false;
        withDialog<QDialog>(f.editor.get(), clicked, dialogName, [&](QDialog* dialog) {
            shown = true;
            QCOMPARE(QString::fromLatin1(dialog->metaObject()->className()), dialogClass);
            if (!caption.isNull()) QCOMPARE(dialog->windowTitle(), caption);
            for (const QString& entry : inputs) {
                const auto [name, text] = nameAndText(entry);
                const QObject* control = dialog->findChild<QObject*>(name);
                QVERIFY2(control, qPrintable(name));
                QCOMPARE(shownText(control), text);
            }
        });
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(shown, "no dialog reached the seam");
    }
};
QUORVANI_TEST(EditorCommandsTest)

#include "test_editor_commands.moc"

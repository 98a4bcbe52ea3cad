// The receipt editor's commands that open other windows: one row per command. A click gives the
// Dialogs seam a dialog of the right class, owned by the editor and modal, with its inputs as the
// row says, and the dialog is gone once it has closed.
//
// Rows: the command; editor fields written before the click ("name=text"); the dialog's class,
// name and caption; the dialog's controls and the text each must hold when shown ("name=text").
#include "EditorFixture.h"
#include "support/TestRegistry.h"
#include "support/WithDialog.h"
#include "common/HelpTopics.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The text a control shows, whatever its kind; null for a control that holds no text.
QString shownText(const QObject* control)
{
    // Each cast returns null for any other kind of control, so at most one branch applies. A combo
    // box gives its current text, e.g. "GENNAIO" for the monthly summary's cboSelezione. Controls
    // of other kinds fall through to a null string.
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(control)) return memo->toPlainText();
    if (auto* box = qobject_cast<const QComboBox*>(control)) return box->currentText();
    return {};
}

// Splits a row entry at its first '=' only, so the text may hold further '=' signs and keeps its
// blanks. For example, "txtCodFiscCliente=   " gives the name "txtCodFiscCliente" and the text "
// ", and "txtCodFisc=" gives an empty text.
std::pair<QString, QString> nameAndText(const QString& entry)
{
    const qsizetype at = entry.indexOf(QLatin1Char('='));
    return {entry.left(at), entry.mid(at + 1)};
}

} // namespace

// One data-driven slot: each row names a command to click and what the dialog it opens must look
// like.
class EditorCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Six columns per row. "before" is written into the editor before the click; "inputs" is read
    // from the dialog once it is shown.
    void opensItsWindow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<QString>("dialogName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("inputs");

        // Shared empty list, for rows that set nothing beforehand or check no dialog control.
        const QStringList none;
        QTest::newRow("cmdTrova") << "cmdTrova" << none << "TfrmTrovaRicevute" << "frmTrovaRicevute"
                                  << " Trova ricevute in archivio" << QStringList{"lblMemory=ricevute"};
        QTest::newRow("cmdSospese") << "cmdSospese" << none << "TfrmSospese" << "frmSospese"
                                    << " Riepilogo ricevute non saldate" << none;
        QTest::newRow("impMag01") << "impMag01" << none << "TfrmTrovaServizi" << "frmTrovaServizi"
                                  << " Trova prodotto o servizio in tariffario" << QStringList{"lblMemory=ric_01"};
        QTest::newRow("impMag10") << "impMag10" << none << "TfrmTrovaServizi" << "frmTrovaServizi"
                                  << " Trova prodotto o servizio in tariffario" << QStringList{"lblMemory=ric_10"};
        // impCliente and cmdImporta open the same dialog class with the same caption; only
        // lblMemory tells the two apart.
        QTest::newRow("impCliente") << "impCliente" << none << "TfrmTrovaClienti" << "frmTrovaClienti"
                                    << " Trova Clienti in archivio" << QStringList{"lblMemory=ric_anagrafica"};
        QTest::newRow("cmdImporta") << "cmdImporta" << none << "TfrmTrovaClienti" << "frmTrovaClienti"
                                    << " Trova Clienti in archivio" << QStringList{"lblMemory=ric_conto"};
        // The caption comparison is exact, so this caption's lack of a leading blank matters as
        // much as the words do.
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
        // The fiscal-code icons: empty or holding a non-digit opens the fiscal-code check, digits
        // only the VAT-number check; the text goes over trimmed. The VAT icons hand over anything.
        const QString codFisc = QStringLiteral(" Controllo codice fiscale");
        // One caption string is shared by every row that must reach the VAT-number check.
        const QString partitaIva = QStringLiteral(" Controllo partita IVA");
        QTest::newRow("btnCodFiscCliente empty") << "btnCodFiscCliente" << QStringList{"txtCodFiscCliente="}
                                                 << "TfrmCodFisc" << "frmCodFisc" << codFisc << QStringList{"txtCodFisc="};
        // Three blanks trim to nothing, so the empty-text rule applies: the fiscal-code check
        // opens with an empty field.
        QTest::newRow("btnCodFiscCliente blanks") << "btnCodFiscCliente" << QStringList{"txtCodFiscCliente=   "}
                                                  << "TfrmCodFisc" << "frmCodFisc" << codFisc << QStringList{"txtCodFisc="};
        // "  12345678903 " trims to eleven digits, all digits, so the VAT-number check opens with
        // the trimmed text.
        QTest::newRow("btnCodFiscCliente 11 digits")
            << "btnCodFiscCliente" << QStringList{"txtCodFiscCliente=  12345678903 "} << "TfrmPartitaIva"
            << "frmPartitaIva" << partitaIva << QStringList{"txtPartitaIva=12345678903"};
        // Lower-case letters go to the fiscal-code check unchanged; the handover trims but does
        // not upper-case.
        QTest::newRow("btnCodFiscCliente letters")
            << "btnCodFiscCliente" << QStringList{"txtCodFiscCliente= rssmra80a01h501u "} << "TfrmCodFisc"
            << "frmCodFisc" << codFisc << QStringList{"txtCodFisc=rssmra80a01h501u"};
        // The blank inside "123 456" is not a digit, so the text counts as a fiscal code, and
        // trimming keeps the inner blank.
        QTest::newRow("btnCodFiscCliente digits with a blank")
            << "btnCodFiscCliente" << QStringList{"txtCodFiscCliente=123 456"} << "TfrmCodFisc" << "frmCodFisc"
            << codFisc << QStringList{"txtCodFisc=123 456"};
        QTest::newRow("btnCodFiscDitta code") << "btnCodFiscDitta" << QStringList{"txtCodFiscDitta=RSSMRA80A01H501UX"}
                                              << "TfrmCodFisc" << "frmCodFisc" << codFisc
                                              << QStringList{"txtCodFisc=RSSMRA80A01H501UX"};
        QTest::newRow("btnCodFiscDitta digits") << "btnCodFiscDitta" << QStringList{"txtCodFiscDitta=01234567890"}
                                                << "TfrmPartitaIva" << "frmPartitaIva" << partitaIva
                                                << QStringList{"txtPartitaIva=01234567890"};
        // The VAT icons trim as well: " 01234567890  " arrives as "01234567890".
        QTest::newRow("btnIvaDitta") << "btnIvaDitta" << QStringList{"txtIvaDitta= 01234567890  "} << "TfrmPartitaIva"
                                     << "frmPartitaIva" << partitaIva << QStringList{"txtPartitaIva=01234567890"};
        // Letters do not divert a VAT icon to the fiscal-code check.
        QTest::newRow("btnIvaCliente letters") << "btnIvaCliente" << QStringList{"txtIvaCliente= IT 0123 "}
                                               << "TfrmPartitaIva" << "frmPartitaIva" << partitaIva
                                               << QStringList{"txtPartitaIva=IT 0123"};
        QTest::newRow("btnIvaCliente empty") << "btnIvaCliente" << QStringList{"txtIvaCliente="} << "TfrmPartitaIva"
                                             << "frmPartitaIva" << partitaIva << QStringList{"txtPartitaIva="};
        // The summaries of the open archive's year: the editor's lblAnno, trimmed, for the monthly and
        // quarterly ones; the yearly one reads the editor itself.
        QTest::newRow("cmdRiepMensile") << "cmdRiepMensile" << QStringList{"lblAnno= 2025 "} << "TfrmRiepMensile"
                                        << "frmRiepMensile" << " Quorvani - Riepilogo mensile ricevute emesse"
                                        << QStringList{"lblAnno=2025", "cboSelezione=GENNAIO"};
        // A trailing tab is trimmed like a blank. The quarterly dialog starts on the first
        // quarter's three months.
        QTest::newRow("cmdRiepTrimestrale") << "cmdRiepTrimestrale" << QStringList{"lblAnno=2025\t"}
                                            << "TfrmRiepTrimestrale" << "frmRiepTrimestrale"
                                            << " Quorvani - Riepilogo trimestrale ricevute emesse"
                                            << QStringList{"lblAnno=2025", "cboSelezione=GENNAIO, FEBBRAIO, MARZO"};
        // lblAnno is set, but no input checks the year. The count is 0 because this fixture stores
        // no receipts.
        QTest::newRow("cmdRiepAnnuale") << "cmdRiepAnnuale" << QStringList{"lblAnno=2025"} << "TfrmRiepAnnuale"
                                        << "frmRiepAnnuale" << " Quorvani - Riepilogo annuale ricevute emesse"
                                        << QStringList{"titTipologia=Ricevute emesse nell'anno solare.",
                                                       "panInfo=Il presente riepilogo contiene 0 ricevute."};
        // The same topic as the receipts menu's; the text box shows line breaks as "\n".
        const HelpTopic topic = receiptsHelpTopic();
        // A null caption makes the slot skip the caption check, since the help window's title is
        // not compared. The topic's CRLF line ends are turned into "\n" to match what the text box
        // shows.
        QTest::newRow("cmdGuida") << "cmdGuida" << none << "TfrmGuida" << "frmGuida" << QString()
                                  << QStringList{"lblTitolo=" + topic.title,
                                                 "txtGuida=" + QString(topic.text()).replace("\r\n", "\n")};
    }

    // Each run builds a fresh fixture, applies the row's "before" entries, clicks the command, and
    // checks the dialog in a callback.
    void opensItsWindow()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, before);
        QFETCH(QString, dialogClass);
        QFETCH(QString, dialogName);
        QFETCH(QString, caption);
        QFETCH(QStringList, inputs);

        // The editor is shown and active before any click, as when it is opened from the menu.
        EditorFixture f;
        QVERIFY(f.show());
        for (const QString& entry : before) {
            const auto [name, text] = nameAndText(entry);
            // An edit field, or one of the editor's hidden labels.
            if (auto* label = f.control<QLabel>(name)) {
                label->setText(text);
                continue;
            }
            auto* field = f.control<QLineEdit>(name);
            QVERIFY2(field, qPrintable(name));
            field->setText(text);
        }
        // The command may be a button or a picture control, so it is looked up as a plain QWidget.
        QWidget* clicked = f.control(command);
        QVERIFY2(clicked, qPrintable(command));

        // Set only inside the callback, so it stays false if no dialog of that name ever reaches
        // the callback.
        bool shown = false;
        withDialog<QDialog>(f.editor.get(), clicked, dialogName, [&](QDialog* dialog) {
            shown = true;
            QCOMPARE(QString::fromLatin1(dialog->metaObject()->className()), dialogClass);
            if (!caption.isNull()) QCOMPARE(dialog->windowTitle(), caption);
            for (const QString& entry : inputs) {
                const auto [name, text] = nameAndText(entry);
                // Looked up as QObject so that labels, edits, memos and combo boxes are all found.
                const QObject* control = dialog->findChild<QObject*>(name);
                QVERIFY2(control, qPrintable(name));
                QCOMPARE(shownText(control), text);
            }
        });
        // QCOMPARE and QVERIFY inside the lambda return from the lambda, not from this slot, so a
        // failure there is re-checked here.
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(shown, "no dialog reached the seam");
    }
};
QUORVANI_TEST(EditorCommandsTest)

#include "test_editor_commands.moc"

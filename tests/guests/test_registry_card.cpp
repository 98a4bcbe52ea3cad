// The guest registry's card: Return chain, typing rules, arrows, the flag, mail, folder warning,
// hints, the help topic and the start screen's way in.
#include "GuestFixture.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Fields.h"
#include "platform/PictureButton.h"
#include "shell/frmAvvio.h"
#include "common/frmGuida.h"
#include "support/DropDownChecks.h"
#include "support/PointerHints.h"
#include "support/TabWalk.h"
#include "support/TestRegistry.h"
#include "support/TypeText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

using Kind = Messages::Kind;

namespace {
// The card's 36 fields, section by section.
const QStringList CardFields = {
    "txtCognome", "txtNome", "txtSesso", "txtCodFisc", "txtTipo", "txtDataNasc", "txtComuneNasc",
    "txtProvNasc", "txtStatoNasc", "txtCittadinanza", "txtVia", "txtCap", "txtComuneRes", "txtProvRes",
    "txtIva", "txtTipoDoc", "txtNumDoc", "txtLuogoRil", "txtDataRil", "txtDataSca", "txtTelCasa",
    "txtTelUff", "txtCellulare", "txtFax", "txtEmail", "txtCarta", "txtScadeCarta", "txtIban",
    "txtIntestatario", "txtTariffa", "txtTipologia", "txtFormula", "txtSupplementi", "txtServizi",
    "txtNote", "txtQuestioni"};

// Gives the QLineEdit that receives keystrokes for a card field: an editable selection box's own
// editor, the field itself when it is a line edit, or null for any other widget, since
// qobject_cast yields null on a type mismatch.
QLineEdit* lineEditOf(QWidget* field)
{
    // Selection boxes are tried first because a QComboBox is not a QLineEdit, so the cast below
    // would give null for it.
    if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(field);
}
} // namespace

// Each private slot is a Qt test and each test builds its own GuestFixture, so no state passes
// between tests; the _data slots supply rows that QFETCH and QTEST read in the test of the same
// name.
class RegistryCardTest : public QObject {
    Q_OBJECT
private slots:
    // Return walks the 36 fields section by section and wraps from the questions to the surname.
    void returnChain()
    {
        // A fresh fixture per test means the registry starts from its initial state, and QVERIFY
        // on show() stops the test at once if the window could not be shown.
        GuestFixture f;
        QVERIFY(f.show());
        // Appending the surname makes the last step test the wrap: 36 fields plus one give 37
        // entries, so the loop presses Return 36 times, the last time from txtQuestioni.
        const QStringList chain = CardFields + QStringList{"txtCognome"};
        // The surname must hold the focus as soon as the window shows; otherwise every later
        // comparison would be shifted by one field.
        QCOMPARE(f.focused(), f.registry->txtCognome);
        for (int i = 1; i < chain.size(); ++i) {
            // The key goes to whatever widget holds the focus, which may be a selection box's
            // inner line edit rather than the named field.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QWidget* now = f.focused();
            // A selection box's own line edit has the focus on its behalf.
            if (now && qobject_cast<QComboBox*>(now->parentWidget())) now = now->parentWidget();
            // Stops the test when nothing has the focus, before objectName is called on a null
            // pointer.
            QVERIFY(now);
            QCOMPARE(now->objectName(), chain[i]);
        }
    }

    // Tab reads the window from the top: the account's command in the bar, then the card section
    // by section to the flag; in the account it goes line by line, then to the clearing command,
    // the deposit and the total's command, which follows the amounts it adds up as in the receipt
    // editor. Either way it comes back to the first control and reaches every control on show
    // that takes the focus, each once.
    void tabOrder_data()
    {
        QTest::addColumn<bool>("account");
        QTest::addColumn<QStringList>("expected");
        // The card row expects the bar's btnConto first, then all 36 card fields in CardFields
        // order, then the flag checkbox last.
        QTest::newRow("card") << false << QStringList{"btnConto"} + CardFields + QStringList{"chkSegnala"};
        QStringList lines;
        // Builds the account's names line by line with a two-digit suffix, so k = 7 gives "07" and
        // the names txtData07, txtDesc07 and txtPrezzo07.
        for (int k = 1; k <= TfrmClienti::Lines; ++k) {
            const QString n = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
            lines << "txtData" + n << "txtDesc" + n << "txtPrezzo" + n;
        }
        // With the account open, the expected stops are the lines followed by the clearing
        // command, the deposit and the total's command.
        QTest::newRow("account") << true
                                 << QStringList{"btnConto"} + lines + QStringList{"btnCancellaConto", "txtAcconto", "btnCalcola"};
    }
    void tabOrder()
    {
        QFETCH(bool, account);
        QFETCH(QStringList, expected);
        GuestFixture f;
        QVERIFY(f.show());
        // Clicking btnConto opens the account before the walk, which the account row needs.
        if (account) f.registry->btnConto->click();
        QWidget* first = f.registry->findChild<QWidget*>(expected.first());
        // The walk must give the names in exactly this order and then leave the focus back on the
        // first control, which proves the wrap.
        QCOMPARE(tabWalk(first), expected);
        QCOMPARE(focusedControl(), first);
        // Sorted before the comparison with tabStops, so that this check concerns which controls
        // take the focus, each once, and not the order they come in.
        expected.sort();
        QCOMPARE(tabStops(f.registry.get()), expected);
    }

    // The sex, room-type and board boxes show that they are lists, and their highlight while they
    // have the focus.
    void boxesLookLikeLists_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("txtSesso") << "txtSesso";
        QTest::newRow("txtTipologia") << "txtTipologia";
        QTest::newRow("txtFormula") << "txtFormula";
    }
    void boxesLookLikeLists()
    {
        QFETCH(QString, box);
        GuestFixture f;
        QVERIFY(f.show());
        // Found by name among the registry's children; QVERIFY ends the row if no selection box
        // has that name.
        auto* combo = f.registry->findChild<QComboBox*>(box);
        QVERIFY(combo);
        // Selecting the first entry gives the box a value to show before verifyDropDown checks its
        // look.
        combo->setCurrentIndex(0);
        verifyDropDown(combo);
    }

    void typingRules_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Each row pairs the keystrokes typed with the text the field must end up with, e.g. "
        // it60xè " typed into the IBAN must leave "IT60Xè".
        QTest::newRow("IBAN: blanks out, capitals, accented letter kept")
            << "txtIban" << QStringLiteral(" it60xè ") << QStringLiteral("IT60Xè");
        QTest::newRow("fiscal code") << "txtCodFisc" << " rssmra80a01h501u" << "RSSMRA80A01H501U";
        QTest::newRow("home province") << "txtProvRes" << "mi " << "MI";
        QTest::newRow("e-mail: blanks out, case kept") << "txtEmail" << " Mario.Rossi@Esempio.it " << "Mario.Rossi@Esempio.it";
        // In digit-only fields every other character is discarded, comma and blank included:
        // "12ab3,4 5" leaves 1, 2, 3, 4 and 5.
        QTest::newRow("VAT: letters discarded") << "txtIva" << "12ab3,4 5" << "12345";
        QTest::newRow("card: letters discarded") << "txtCarta" << "4111-x1111" << "41111111";
        // The last two rows check fields that must keep lower case and blanks exactly as typed.
        QTest::newRow("province of birth: as typed") << "txtProvNasc" << "rm" << "rm";
        QTest::newRow("surname: as typed") << "txtCognome" << " de Rossi " << " de Rossi ";
    }
    void typingRules()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        GuestFixture f;
        QVERIFY(f.show());
        auto* edit = f.registry->findChild<QLineEdit*>(field);
        // The focus is set first, because the rules act on keystrokes sent to the focused field.
        edit->setFocus();
        typeText(edit, typed);
        // QTEST reads the current row's "shown" column directly, without a separate QFETCH.
        QTEST(edit->text(), "shown");
    }

    // Tab leaves a digit field for the next one and Shift+Tab for the one before, typing nothing.
    void tabLeavesDigitFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // Each row names a digit field with the fields before and after it, matching their
        // neighbours in CardFields.
        QTest::newRow("VAT") << "txtIva" << "txtProvRes" << "txtTipoDoc";
        QTest::newRow("card") << "txtCarta" << "txtEmail" << "txtScadeCarta";
    }
    void tabLeavesDigitFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, after);
        GuestFixture f;
        QVERIFY(f.show());
        auto* edit = f.registry->findChild<QLineEdit*>(field);
        edit->setFocus();
        // "12" is typed first so the final comparison shows that neither Tab nor Shift+Tab added a
        // character.
        QTest::keyClicks(edit, "12");
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(focusedControl()->objectName(), after);
        // The focus goes back to the field so that Shift+Tab also starts from it.
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusedControl()->objectName(), before);
        QCOMPARE(edit->text(), QStringLiteral("12"));
    }

    // Typing stops at the card field's capacity; text written by code is never cut.
    void typingLimits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("limit");
        // Limits are in characters; the account rows use txtDesc17 and txtData30 as lines from
        // inside the account.
        QTest::newRow("surname") << "txtCognome" << 50;
        QTest::newRow("sex") << "txtSesso" << 4;
        QTest::newRow("postcode") << "txtCap" << 5;
        QTest::newRow("IBAN") << "txtIban" << 27;
        QTest::newRow("questions") << "txtQuestioni" << 250;
        QTest::newRow("deposit") << "txtAcconto" << 10;
        QTest::newRow("a line's description") << "txtDesc17" << 55;
        QTest::newRow("a line's date") << "txtData30" << 10;
    }
    void typingLimits()
    {
        QFETCH(QString, field);
        QFETCH(int, limit);
        GuestFixture f;
        QVERIFY(f.show());
        QWidget* w = f.registry->findChild<QWidget*>(field);
        // The account's fields are not on show with the card alone, so the account is shown before
        // they get the focus; the prefixes cover every line's date and description.
        if (field.startsWith("txtDesc") || field.startsWith("txtData") || field == "txtAcconto")
            f.registry->setAccountShown(true);
        w->setFocus();
        // Keystrokes must reach the editor, which for a selection box such as txtSesso is its
        // embedded line edit.
        QLineEdit* edit = lineEditOf(w);
        // Types three characters past the limit, e.g. 53 sevens into the surname, of which exactly
        // 50 must stay.
        QTest::keyClicks(edit, QString(limit + 3, QLatin1Char('7')));
        QCOMPARE(edit->text().size(), limit);
        // Fields::setText writes from code, so limit + 3 eights must come out whole, e.g. 53
        // characters in the surname despite its limit of 50.
        Fields::setText(w, QString(limit + 3, QLatin1Char('8')));
        QCOMPARE(edit->text().size(), limit + 3);
    }

    // The arrows beside the code-table buttons appear while their field has the focus.
    void arrowsOnEntry_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("arrows");
        // Each row lists the arrow labels that must show while its field has the focus; the
        // surname row lists none, so every arrow must stay hidden.
        QTest::newRow("type") << "txtTipo" << QStringList{"freTipo"};
        QTest::newRow("province of birth") << "txtProvNasc" << QStringList{"freComuneNasc"};
        QTest::newRow("place of issue") << "txtLuogoRil" << QStringList{"freComuneLuogoRil", "freStatoLuogoRil"};
        QTest::newRow("surname") << "txtCognome" << QStringList{};
    }
    void arrowsOnEntry()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, arrows);
        GuestFixture f;
        QVERIFY(f.show());
        // The whole set is checked in both phases, so a row also fails when an arrow belonging to
        // another field shows.
        const QStringList all = {"freTipo", "freTipoDoc", "freComuneNasc", "freStatoNasc", "freCittadinanza",
                                 "freComuneLuogoRil", "freStatoLuogoRil"};
        // The focus starts in the notes field so that the tested field then gains it afresh, with
        // a Tab reason as if from the keyboard.
        f.registry->txtNote->setFocus();
        f.registry->findChild<QWidget*>(field)->setFocus(Qt::TabFocusReason);
        for (const QString& name : all)
            QCOMPARE(f.registry->findChild<QLabel*>(name)->isVisible(), arrows.contains(name));
        // Moving the focus on to the notes must hide every arrow again.
        f.registry->txtNote->setFocus(Qt::TabFocusReason);
        for (const QString& name : all) QVERIFY(!f.registry->findChild<QLabel*>(name)->isVisible());
    }

    // Clicking the picture must toggle the flag checkbox both ways: checked after the first click,
    // unchecked after the second.
    void flagPictureToggles()
    {
        GuestFixture f;
        QVERIFY(f.show());
        f.registry->icoSegnala->click();
        QVERIFY(f.registry->chkSegnala->isChecked());
        f.registry->icoSegnala->click();
        QVERIFY(!f.registry->chkSegnala->isChecked());
    }

    // A folder belongs to a stored card: a new one gets the warning and nothing else.
    void folderNeedsAStoredCard()
    {
        GuestFixture f;
        QVERIFY(f.show());
        // A blank position label marks the card as new, which must make the folder command only
        // warn.
        f.registry->lblPosizione->setText(QStringLiteral("  "));
        f.registry->cmdCartella->click();
        // Exactly one message, so no second message follows the warning.
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Kind::Warning);
        QCOMPARE(f.env.messages().last().text,
                 QStringLiteral("Attenzione: l'abbinamento di una cartella ad un Cliente può avvenire soltanto dopo "
                                "che la scheda è stata inserita in archivio."));
        // The environment's folder must stay empty, so no folder is made for the card.
        QCOMPARE(QDir(f.env.folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // The address goes to the system as one mailto URL, whatever it holds; nothing runs.
    void mailLink_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("path");
        // The expected path is the address with its outer blanks trimmed; an empty address must
        // still open one mailto URL, with an empty path.
        QTest::newRow("plain") << " mario@esempio.it " << "mario@esempio.it";
        QTest::newRow("empty") << "" << "";
        // The row with shell characters must reach the URL path unchanged, and the environment's
        // folder is checked afterwards to stay empty.
        QTest::newRow("hostile") << QStringLiteral("a\"b`touch x`$(touch y);touch z@esempio.it")
                                 << QStringLiteral("a\"b`touch x`$(touch y);touch z@esempio.it");
    }
    void mailLink()
    {
        QFETCH(QString, address);
        QFETCH(QString, path);
        GuestFixture f;
        QList<QUrl> opened;
        // Installs a handler that records each URL instead of opening it, keeping the previous
        // handler so it can be put back.
        const Desktop::Handler previous = Desktop::setHandler([&opened](const QUrl& url) { opened << url; });
        QVERIFY(f.show());
        f.registry->txtEmail->setText(address);
        f.registry->btnEmail->click();
        // Restored before any comparison, since a failing QCOMPARE returns from the test and would
        // leave installed a handler that captures this local list.
        Desktop::setHandler(previous);
        // One click must hand over exactly one URL.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().scheme(), QStringLiteral("mailto"));
        QCOMPARE(opened.first().path(), path);
        QCOMPARE(QDir(f.env.folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    void hints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        // Each row names a control and the text panInfo must show once the pointer moves onto it.
        QTest::newRow("cmdNuovo") << "cmdNuovo" << "Prepara la schermata per la registrazione di una nuova scheda.";
        QTest::newRow("cmdEsporta") << "cmdEsporta" << "Esporta le schede in archivio in un file di Microsoft Excel.";
        QTest::newRow("btnConto") << "btnConto" << "Apri o chiudi la schermata del conto del Cliente.";
        QTest::newRow("btnIban") << "btnIban" << "Controlla l'IBAN.";
        QTest::newRow("icoSegnala") << "icoSegnala"
                                    << "Spunta la casella per aggiungere la scheda al riepilogo dei Clienti segnalati.";
        QTest::newRow("impStatoLuogoRil")
            << "impStatoLuogoRil" << "Importa i dati dalla Tabella dei Codici degli Stati nel campo Luogo di rilascio.";
        QTest::newRow("impComuneNasc")
            << "impComuneNasc" << "Importa i dati dalla Tabella dei Codici dei Comuni nel campo Comune di nascita.";
        QTest::newRow("txtProvNasc") << "txtProvNasc" << "Servirsi del pulsante a lato per compilare il campo.";
        QTest::newRow("txtLuogoRil") << "txtLuogoRil" << "Servirsi dei pulsanti a lato per compilare il campo.";
        // The window and its section frames must clear the hint to an empty string.
        for (const char* area : {"frmClienti", "shpCliente", "shpDoc", "shpTel", "shpCarta", "shpSoggiorno",
                                 "panConto", "panCalcola", "shpComandi"})
            QTest::newRow(area) << area << "";
        // A field with no hint of its own must leave the previous text in place.
        QTest::newRow("a field without a hint") << "txtNome" << "testo precedente";
    }
    void hints()
    {
        QFETCH(QString, control);
        GuestFixture f;
        QVERIFY(f.show());
        // The window is not one of its own children, so findChild would return null for
        // "frmClienti"; that name maps to the registry itself.
        QWidget* w = control == "frmClienti" ? f.registry.get() : f.registry->findChild<QWidget*>(control);
        QVERIFY(w);
        // Seeds panInfo with known text so that each row can tell a cleared hint from an untouched
        // one.
        f.registry->panInfo->setText(QStringLiteral("testo precedente"));
        pointerMovesOnto(w);
        QTEST(f.registry->panInfo->text(), "hint");
    }

    void helpTopic()
    {
        GuestFixture f;
        QVERIFY(f.show());
        QString title, text;
        // The callback receives the dialog raised by the click, checks its type and parent, and
        // copies the title and text for the checks made after the click.
        Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            auto* guida = qobject_cast<TfrmGuida*>(dialog);
            // A failed QVERIFY here only leaves the lambda; title and text then stay empty, so the
            // checks after the click fail as well.
            QVERIFY(guida);
            QCOMPARE(guida->parentWidget(), f.registry.get());
            title = guida->lblTitolo->text();
            text = guida->txtGuida->toPlainText();
        });
        f.registry->cmdGuida->click();
        QCOMPARE(title, QStringLiteral("Applicazione Anagrafica Clienti."));
        // Paragraphs are separated by blank lines; there must be nine, and the first must name the
        // three phrases checked below.
        const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
        QCOMPARE(paragraphs.size(), 9);
        QVERIFY(paragraphs.first().contains(QStringLiteral("capogruppo")));
        // This phrase alone is matched regardless of case.
        QVERIFY(paragraphs.first().contains(QStringLiteral("Doppia uso singola"), Qt::CaseInsensitive));
        QVERIFY(paragraphs.first().contains(QStringLiteral("mezza pensione")));
    }

    // The start screen's three guest pictures show the registry, empty, and hide the start screen.
    void startScreenOpensTheRegistry_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::newRow("imgClienti") << "imgClienti";
        QTest::newRow("btnClienti") << "btnClienti";
        QTest::newRow("infClienti") << "infClienti";
    }
    void startScreenOpensTheRegistry()
    {
        QFETCH(QString, picture);
        GuestFixture f;
        // The start screen is a local window published through the global frmAvvio pointer; the
        // pointer is cleared before any check, so a failing check cannot leave it pointing at a
        // destroyed window.
        TfrmAvvio start;
        frmAvvio = &start;
        start.show();
        // A non-empty position beforehand shows that opening from the start screen clears it.
        f.registry->lblPosizione->setText(QStringLiteral("4"));
        start.findChild<PictureButton*>(picture)->click();
        // Results go into locals so that closing the registry and clearing frmAvvio happen before
        // any check can end the test.
        const bool registryShown = f.registry->isVisible();
        const bool startHidden = !start.isVisible();
        const QString position = f.registry->lblPosizione->text();
        // Leaving the registry must bring the start screen back, and the application must not be
        // terminated, so terminations stays at 0.
        f.registry->cmdEsci->click();
        const bool startAgain = start.isVisible();
        frmAvvio = nullptr;
        QVERIFY(registryShown);
        QVERIFY(startHidden);
        QCOMPARE(position, QString());
        QVERIFY(startAgain);
        QCOMPARE(f.env.terminations(), 0);
    }
};

QUORVANI_TEST(RegistryCardTest)

#include "test_registry_card.moc"

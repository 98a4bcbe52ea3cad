// The settings file Quorvani.ini: the numbering window and the editor's issuer block.
#include "EditorFixture.h"
#include "platform/Dialogs.h"
#include "platform/Fields.h"
#include "platform/PictureButton.h"
#include "receipts/frmNumerazione.h"
#include "support/TestRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// The UTF-8 byte-order mark. Every file the window writes back starts with it, and a file left
// empty by Annulla holds only these three bytes.
const QByteArray Bom = "\xEF\xBB\xBF";
// A file with just the issuer section. It ends in a blank line, so an appended section must follow
// that blank line for the comparison to hold.
const QByteArray IssuerOnly = Bom + "[Ditta Emittente]\nNome=Hotel Aurora\n\n";
const QString Ini = QStringLiteral("Quorvani.ini");

// Opens the numbering window from the editor and runs `act` on it while it is shown.
void openNumbering(EditorFixture& f, const std::function<void(TfrmNumerazione*)>& act)
{
    // Set only inside the handler, so a click that shows no dialog fails at the final check
    // instead of passing silently.
    bool opened = false;
    // Installed before the click, so it is in place when the button shows the window; it ends with
    // this function.
    Dialogs::ScopedHandler handler([&](QDialog* dialog) {
        auto* window = qobject_cast<TfrmNumerazione*>(dialog);
        // QVERIFY returns only from the lambda, so on failure `opened` stays false and the outer
        // check fails too.
        QVERIFY(window);
        QApplication::setActiveWindow(window);   // offscreen, a dialog is not activated by showing it
        // Focus and key-click checks in `act` need the window active first.
        QVERIFY(QTest::qWaitForWindowActive(window));
        opened = true;
        act(window);
    });
    QTest::mouseClick(f.editor->cmdNumerazione, Qt::LeftButton);
    QVERIFY(opened);
}

// The highest band across `window` that none of its shown controls covers, between the first
// and the last of them.
int widestEmptyBand(QWidget* window)
{
    QList<QPair<int, int>> spans;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible()) {
            // mapTo puts nested widgets in the window's coordinates, so all spans share one
            // vertical axis.
            const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
            // QRect::bottom() is inclusive (top + height - 1), which the -1 below accounts for.
            spans.append({r.top(), r.bottom()});
        }
    // Sorting by top lets one sweep find every uncovered gap.
    std::sort(spans.begin(), spans.end());
    int band = 0;
    // With no visible children the band stays 0.
    int reached = spans.isEmpty() ? 0 : spans.first().second;
    for (const auto& [top, bottom] : spans) {
        // E.g. covered down to 99 and the next top at 124 gives 124 - 99 - 1 = 24 empty rows.
        // Overlapping spans give a negative gap, which max ignores.
        band = std::max(band, top - reached - 1);
        // max, so a short widget inside a taller one does not shrink the covered extent.
        reached = std::max(reached, bottom);
    }
    return band;
}
} // namespace

// Each private slot is one test function, and a `_data` slot feeds rows to the slot of the same
// name.
class NumerazioneTest : public QObject {
    Q_OBJECT
private slots:
    void opensFromTheEditor()
    {
        EditorFixture f;
        QVERIFY(f.show());
        openNumbering(f, [&](TfrmNumerazione* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Impostazione inizio numerazione ricevute"));
            QCOMPARE(w->lblMemory->text(), QStringLiteral("ricevute"));
            // The hidden label holds the window's tag. A window with another tag reads and writes
            // nothing (see unknownTag).
            QVERIFY(w->lblMemory->isHidden());
            QCOMPARE(w->parentWidget(), f.editor.get());
            QCOMPARE(w->size(), QSize(420, 373));
            // Without a close button only the window's own buttons dismiss it, which
            // escapeDoesNotClose also checks.
            QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
            QCOMPARE(w->chkTipo->text(), QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"));
            QCOMPARE(w->btnApplica->text(), QStringLiteral("Applica e chiudi"));
            QCOMPARE(w->btnAnnulla->text(), QStringLiteral("Annulla"));
            // Looking the frame up by object name must give the same widget as the member.
            QCOMPARE(w->findChild<QFrame*>("effInizio"), w->effInizio);
        });
    }

    // Without a settings file: "1", unticked, and after Annulla an empty file is left behind.
    // The look of the other dialogs: the check box's text as large as the explanations' and
    // whole, the blocks evenly spaced without an empty band between them.
    void lookOfTheWindow()
    {
        EditorFixture f;
        QVERIFY(f.show());
        openNumbering(f, [&](TfrmNumerazione* w) {
            // Found by exact text; if several labels match, the last one wins.
            QLabel* explanation = nullptr;
            for (QLabel* label : w->findChildren<QLabel*>())
                if (label->text() == QStringLiteral("Utilizzare la presente funzione se si vuole")) explanation = label;
            QVERIFY(explanation);
            // QFontInfo compares the resolved point sizes, not the requested ones.
            QCOMPARE(QFontInfo(w->chkTipo->font()).pointSize(), QFontInfo(explanation->font()).pointSize());
            const QFontMetrics metrics(w->chkTipo->font());
            // The text is taken to wrap when its advance plus 30 pixels exceeds the box, e.g. 400
            // + 30 > 380 means two lines.
            const int lines = metrics.horizontalAdvance(w->chkTipo->text()) + 30 > w->chkTipo->width() ? 2 : 1;
            // At least that many font lines high, so no line is clipped.
            QVERIFY(w->chkTipo->height() >= lines * metrics.height());
            QVERIFY(w->chkTipo->geometry().right() < w->width());
            // The band is printed on failure to show by how much the 24-pixel limit is passed.
            QVERIFY2(widestEmptyBand(w) <= 24, qPrintable(QString::number(widestEmptyBand(w))));
        });
    }

    void missingFileAndAnnulla()
    {
        EditorFixture f;
        QVERIFY(f.show());
        openNumbering(f, [&](TfrmNumerazione* w) {
            // No settings file yields the defaults "1" and unticked.
            QCOMPARE(w->txtInizio->text(), QStringLiteral("1"));
            QVERIFY(!w->chkTipo->isChecked());
            QCOMPARE(QApplication::focusWidget(), w->txtInizio);
            // The frame shows while the start field has focus. startNumberOnLeaving checks that it
            // hides once focus leaves.
            QVERIFY(w->effInizio->isVisible());
            // Both the field and the box are changed, so the file check below proves Annulla
            // discards them.
            QTest::keyClicks(w->txtInizio, QStringLiteral("5"));
            w->chkTipo->setChecked(true);
            QTest::mouseClick(w->btnAnnulla, Qt::LeftButton);
            QVERIFY(!w->isVisible());
        });
        // The file is created even on Annulla, holding only the byte-order mark.
        QCOMPARE(f.env.readFile(Ini), Bom);
    }

    // Only its own commands close it: Escape on the check box or a button does nothing.
    void escapeDoesNotClose()
    {
        EditorFixture f;
        QVERIFY(f.show());
        openNumbering(f, [&](TfrmNumerazione* w) {
            // Focus is set on each control so that Escape reaches it and not the window's default
            // handling.
            w->chkTipo->setFocus();
            QTest::keyClick(w->chkTipo, Qt::Key_Escape);
            QVERIFY(w->isVisible());
            w->btnAnnulla->setFocus();
            QTest::keyClick(w->btnAnnulla, Qt::Key_Escape);
            QVERIFY(w->isVisible());
        });
    }

    // Applica after an issuer section adds the numbering section after it, keys in order.
    void applyAddsSection()
    {
        EditorFixture f;
        f.env.writeFile(Ini, IssuerOnly);
        QVERIFY(f.show());
        openNumbering(f, [&](TfrmNumerazione* w) {
            // Selecting all makes the typed text replace the default "1".
            w->txtInizio->selectAll();
            // Leading zeros are typed; Applica leaves "12" in the field, as checked below.
            QTest::keyClicks(w->txtInizio, QStringLiteral("00012"));
            QTest::mouseClick(w->chkTipo, Qt::LeftButton);
            QTest::mouseClick(w->btnApplica, Qt::LeftButton);
            QCOMPARE(w->txtInizio->text(), QStringLiteral("12"));
            QVERIFY(!w->isVisible());
        });
        // The new section follows the issuer's blank line with Inizio first, and the ticked box is
        // stored as "Sì".
        QCOMPARE(f.env.readFile(Ini),
                 IssuerOnly + "[Numerazione Ricevute]\nInizio=12\nIndicazione Anno Solare=S\xC3\xAC\n\n");
    }

    void applyWithoutYear()
    {
        EditorFixture f;
        // The keys are stored in reverse order. The expected file below keeps that order and
        // changes only the year value to "No".
        f.env.writeFile(Ini, Bom + "[Numerazione Ricevute]\nIndicazione Anno Solare=S\xC3\xAC\nInizio=3\n\n");
        QVERIFY(f.show());
        openNumbering(f, [&](TfrmNumerazione* w) {
            QCOMPARE(w->txtInizio->text(), QStringLiteral("3"));
            QVERIFY(w->chkTipo->isChecked());
            w->chkTipo->setChecked(false);
            w->btnApplica->click();
        });
        QCOMPARE(f.env.readFile(Ini), Bom + "[Numerazione Ricevute]\nIndicazione Anno Solare=No\nInizio=3\n\n");
    }

    // Only the exact "Sì" ticks the box; a file without a byte-order mark gets one back.
    void yearSuffixValues_data()
    {
        // The value goes into the file verbatim. Only the first row is ticked, so case and accent
        // variants do not count.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("Sì") << QByteArray("S\xC3\xAC") << true;
        QTest::newRow("si") << QByteArray("si") << false;
        QTest::newRow("SÌ") << QByteArray("S\xC3\x8C") << false;
        QTest::newRow("No") << QByteArray("No") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void yearSuffixValues()
    {
        QFETCH(QByteArray, value);
        EditorFixture f;
        // No byte-order mark, a comment line, a lowercase section, blanks around key and value,
        // and a blank line inside the section. Reading must still find the section and Inizio=7.
        const QByteArray body = "; settings\n[numerazione ricevute]\n  inizio = 7 \n\nIndicazione Anno Solare=" + value + "\n";
        f.env.writeFile(Ini, body);
        QVERIFY(f.show());
        openNumbering(f, [&](TfrmNumerazione* w) {
            QCOMPARE(w->txtInizio->text(), QStringLiteral("7"));
            QTEST(w->chkTipo->isChecked(), "ticked");
            w->btnAnnulla->click();
        });
        // Even after Annulla the file is rewritten: mark added, comment and inner blank line
        // dropped, `inizio` trimmed, and the section and key names kept in their own case.
        QCOMPARE(f.env.readFile(Ini),
                 Bom + "[numerazione ricevute]\ninizio=7\nIndicazione Anno Solare=" + value + "\n\n");
    }

    void startNumberOnLeaving_data()
    {
        // `left` is what the field shows after focus leaves it.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("left");
        QTest::newRow("cleared") << "" << "1";
        QTest::newRow("leading zeros") << "00012" << "12";
        QTest::newRow("zero") << "0" << "0";
        // A comma decimal set by code is rounded: 2,5 gives 3.
        QTest::newRow("hand-edited decimals") << "2,5" << "3";
        QTest::newRow("hand-edited letters") << "abc" << "1";
        QTest::newRow("blanks") << "   " << "1";
    }
    void startNumberOnLeaving()
    {
        QFETCH(QString, text);
        EditorFixture f;
        QVERIFY(f.show());
        openNumbering(f, [&](TfrmNumerazione* w) {
            // setText skips the keystroke filter that the keys test exercises, as text set by code
            // would.
            w->txtInizio->setText(text);
            // Focus leaving with the Tab reason triggers the field's normalisation.
            w->chkTipo->setFocus(Qt::TabFocusReason);
            QTEST(w->txtInizio->text(), "left");
            QVERIFY(w->effInizio->isHidden());
            w->btnAnnulla->click();
        });
    }

    // Digits only, at most five; Tab moves on and Shift+Tab back, typing nothing; Return goes to
    // Applica.
    void keys()
    {
        EditorFixture f;
        QVERIFY(f.show());
        openNumbering(f, [&](TfrmNumerazione* w) {
            w->txtInizio->clear();
            // Only digits are kept, and only the first five of 1,2,3,4,5,6: "12345".
            QTest::keyClicks(w->txtInizio, QStringLiteral("1a,2.b3 456"));
            QCOMPARE(w->txtInizio->text(), QStringLiteral("12345"));
            // Tab and Shift+Tab round-trip focus without adding a tab character to the text.
            QTest::keyClick(w->txtInizio, Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != w->txtInizio);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), w->txtInizio);
            QCOMPARE(w->txtInizio->text(), QStringLiteral("12345"));
            // Return only moves focus to Applica; the window stays open and nothing is applied.
            QTest::keyClick(w->txtInizio, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), w->btnApplica);
            QVERIFY(w->isVisible());
            w->btnAnnulla->click();
        });
        // After Annulla the typed 12345 is gone, leaving only the mark.
        QCOMPARE(f.env.readFile(Ini), Bom);
    }

    // A window opened with another tag reads and writes nothing, yet writes the file back.
    void unknownTag()
    {
        TestEnvironment env;
        env.writeFile(Ini, Bom + "[Numerazione Ricevute]\nInizio=9\n\n");
        bool ran = false;
        Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            // The window was created here, so the cast needs no check.
            auto* w = static_cast<TfrmNumerazione*>(dialog);
            // Inizio=9 in the file is ignored under the "clienti" tag, so the default shows.
            QCOMPARE(w->txtInizio->text(), QStringLiteral("1"));
            w->txtInizio->setText(QStringLiteral("4"));
            w->btnApplica->click();
            QVERIFY(!w->isVisible());
            ran = true;
        });
        auto* w = new TfrmNumerazione;
        // The tag is set before the window is shown, so its reading already uses it.
        w->lblMemory->setText(QStringLiteral("clienti"));
        MostraDialogo(w);
        QVERIFY(ran);
        // Applica with "4" leaves the file's content as it was.
        QCOMPARE(env.readFile(Ini), Bom + "[Numerazione Ricevute]\nInizio=9\n\n");
    }

    // A settings file that cannot be read or written: the general error report, the window stays.
    void unwritableFile()
    {
        EditorFixture f;
        // A directory with the file's name makes the path neither readable nor writable as a file.
        QVERIFY(QDir(f.env.folder()).mkdir(Ini));
        QVERIFY(f.show());
        // Cleared so the counts below start from zero whatever showing the editor reported.
        f.env.messages().clear();
        openNumbering(f, [&](TfrmNumerazione* w) {
            // One error from reading on opening, then a second from Applica, after which the
            // window stays open.
            QCOMPARE(f.env.messages().size(), 1);
            QCOMPARE(f.env.messages().last().kind, Messages::Kind::Error);
            w->btnApplica->click();
            QCOMPARE(f.env.messages().size(), 2);
            QCOMPARE(f.env.messages().last().kind, Messages::Kind::Error);
            QVERIFY(w->isVisible());
            w->btnAnnulla->click();
        });
    }
};

class IssuerSettingsTest : public QObject {
    Q_OBJECT
private slots:
    // Closing writes the ten issuer keys, trimmed, in their order, into a new file.
    void closeWritesIssuer()
    {
        EditorFixture f;
        QVERIFY(f.show());
        // The name has blanks on both sides to test trimming. The second free field is empty to
        // show an empty key is still written. The tax keeps its four decimals as typed.
        const std::pair<const char*, const char*> values[] = {
            {"txtDitta", "  Hotel Aurora "}, {"txtViaDitta", "Via Roma 1"}, {"txtCapDitta", "00100"},
            {"txtCittaDitta", "Roma"}, {"txtProvDitta", "RM"}, {"txtIvaDitta", "01234567890"},
            {"txtCodFiscDitta", "01234567890"}, {"txtLibero01", "Tel. 06 123456"}, {"txtLibero02", ""},
            {"txtTassa", "1,5000"}};
        for (const auto& [name, value] : values) Fields::setText(f.control(name), QString::fromUtf8(value));
        f.editor->cmdEsci->click();
        QVERIFY(!f.editor->isVisible());
        // The keys are written in a fixed order, not the order the fields were set.
        QCOMPARE(f.env.readFile(Ini), Bom + "[Ditta Emittente]\nNome=Hotel Aurora\nIndirizzo=Via Roma 1\nCAP=00100\n"
                                             "Comune=Roma\nProvincia=RM\nPartita IVA=01234567890\n"
                                             "Codice Fiscale=01234567890\nCampo Libero 1=Tel. 06 123456\n"
                                             "Campo Libero 2=\nTassa=1,5000\n\n");
    }

    // Showing reads the ten keys as they are, then clears the screen for a new receipt.
    void showReadsIssuer()
    {
        EditorFixture f;
        // Another section comes first, the section name is upper case, one key is lowercase, and
        // several keys are missing or out of order.
        f.env.writeFile(Ini, Bom + "[Numerazione Ricevute]\nInizio=4\n\n[DITTA EMITTENTE]\nnome=Hotel Aurora\n"
                                   "Provincia=mi\nCampo Libero 2=Sul lago\nTassa=2,00\nCAP=22100\n\n");
        // Customer data, a price, a total, a position and page 2 are set before showing, to prove
        // showing clears them.
        f.editor->txtCliente->setText(QStringLiteral("Rossi"));
        f.editor->txtPrezzo[0]->setText(QStringLiteral("5,00"));
        f.editor->txtTotale->setText(QStringLiteral("5,00"));
        f.editor->lblPosizione->setText(QStringLiteral("3"));
        f.editor->showPage(2);
        QVERIFY(f.show());
        QCOMPARE(f.editor->txtDitta->text(), QStringLiteral("Hotel Aurora"));
        QCOMPARE(f.editor->txtProvDitta->currentText(), QStringLiteral("mi"));
        // The province is shown as typed text even though it matches no list entry (index -1).
        QCOMPARE(f.editor->txtProvDitta->currentIndex(), -1);
        QCOMPARE(f.editor->txtLibero02->text(), QStringLiteral("Sul lago"));
        QCOMPARE(f.editor->txtTassa->text(), QStringLiteral("2,00"));
        QCOMPARE(f.editor->txtCapDitta->text(), QStringLiteral("22100"));
        // A key missing from the file leaves its field empty.
        QCOMPARE(f.editor->txtViaDitta->text(), QString());
        QCOMPARE(f.editor->txtCliente->text(), QString());
        QCOMPARE(f.editor->txtPrezzo[0]->text(), QString());
        QCOMPARE(f.editor->txtTotale->text(), QString());
        // The advances and days go back to their defaults, not to empty.
        QCOMPARE(f.editor->txtAcconti->text(), QStringLiteral("0,00"));
        QCOMPARE(f.editor->txtGiorni->text(), QStringLiteral("0"));
        QCOMPARE(f.editor->lblPosizione->text(), QString());
        QCOMPARE(f.editor->visiblePage(), 1);
        QCOMPARE(f.editor->txtNumRic->text(), QString());
        QCOMPARE(f.editor->txtData->text(), QString());
        QCOMPARE(QApplication::focusWidget(), f.editor->txtCliente);
        // The file is written back whole, in its section order.
        QCOMPARE(f.env.readFile(Ini), Bom + "[Numerazione Ricevute]\nInizio=4\n\n[DITTA EMITTENTE]\nnome=Hotel Aurora\n"
                                            "Provincia=mi\nCampo Libero 2=Sul lago\nTassa=2,00\nCAP=22100\n\n");
    }

    // Clearing the issuer block and closing leaves empty issuer values in the file.
    void clearedIssuerStored()
    {
        EditorFixture f;
        f.env.writeFile(Ini, Bom + "[Ditta Emittente]\nNome=Hotel Aurora\nTassa=1,00\n\n");
        QVERIFY(f.show());
        // The button empties the issuer fields, but the tax keeps 1,00 in the file.
        f.editor->btnCancDitta->click();
        f.editor->close();
        // Existing keys are emptied in place, and the missing keys are appended after them in the
        // fixed issuer order.
        QCOMPARE(f.env.readFile(Ini), Bom + "[Ditta Emittente]\nNome=\nTassa=1,00\nIndirizzo=\nCAP=\nComune=\n"
                                            "Provincia=\nPartita IVA=\nCodice Fiscale=\nCampo Libero 1=\n"
                                            "Campo Libero 2=\n\n");
    }
};

QUORVANI_TEST(NumerazioneTest)
QUORVANI_TEST(IssuerSettingsTest)
#include "test_settings.moc"

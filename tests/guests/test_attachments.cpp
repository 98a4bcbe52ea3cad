// The attachments window: filled by the registry, Sfoglia and its refusals, Apri, clearing,
// Annulla, and Applica e chiudi by caller tag.
#include "GuestFixture.h"
#include "common/frmAllegaCartella.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "support/TestRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

using Kind = Messages::Kind;

namespace {
// The exact warning each refused row must raise, compared whole, line breaks included.
const QString Refused = QStringLiteral(
    "Attenzione: il percorso del file scelto è più lungo di 250 caratteri o contiene caratteri non "
    "ammessi.\n\r\n\rPer allegarlo è necessario spostare o rinominare il file.");

// A stand-in for the price list: a top-level window with the six hidden labels.
struct PriceListStandIn {
    // The six labels are children of a top-level window named frmServizi; applyByTag reads
    // lblDesc03 back to see whether the servizi tag wrote into it.
    PriceListStandIn()
    {
        window.setObjectName(QStringLiteral("frmServizi"));
        for (const char* name : {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"}) {
            auto* label = new QLabel(&window);
            label->setObjectName(QString::fromLatin1(name));
        }
    }
    // findChild returns null for a name not created above, so only the six names are valid here.
    QString text(const char* name) const { return window.findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    QWidget window;
};
} // namespace

class AttachmentsTest : public QObject {
    Q_OBJECT
private slots:
    // A new card: the window opens with six empty fields; what is applied is stored whole with the
    // first save (a 250-character path at offset 4338).
    void newCardStoresWhatIsApplied()
    {
        GuestFixture f;
        QVERIFY(f.show());
        // "/documenti/" is 11 characters, plus 239 'p' gives exactly 250, the longest path
        // accepted (refusedPaths shows 251 is refused).
        const QString path = QStringLiteral("/documenti/") + QString(250 - 11, QLatin1Char('p'));
        // Only the expected caption and filter get the path; any other pair gets an empty string,
        // which Sfoglia treats as a cancelled dialog, so the checks below would then fail.
        Dialogs::setOpenFileHandler([&path](const QString& caption, const QString& filter) {
            return caption == QStringLiteral("Selezionare il file da allegare:")
                           && filter == QStringLiteral("Tutti i file (*.*)") ? path : QString();
        });
        QStringList before;
        Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            auto* w = qobject_cast<TfrmAllegaCartella*>(dialog);
            QVERIFY(w);
            // The caller tag shown in lblMemory is what Applica uses to choose the window it
            // writes into.
            QCOMPARE(w->lblMemory->text(), QStringLiteral("clienti"));
            for (int n = 0; n < 3; ++n) before << w->txtFile[n]->text() << w->txtDesc[n]->text();
            // Apri follows the path field: disabled while it is empty, enabled once Sfoglia fills
            // it.
            QVERIFY(!w->btnApri[1]->isEnabled());
            w->btnSfoglia[1]->click();
            QVERIFY(w->btnApri[1]->isEnabled());
            // Blanks around the description are dropped when applied, as the comparison below
            // shows.
            w->txtDesc[1]->setText(QStringLiteral("  Carta d'identità  "));
            w->btnApplica->click();
        });
        f.registry->cmdFile->click();
        // Cleared so no later test picks up this handler.
        Dialogs::setOpenFileHandler({});
        // Six empty strings: three paths and three descriptions, read before anything was changed.
        QCOMPARE(before, QStringList(6, QString()));
        QCOMPARE(f.registry->lblFile[1]->text(), path);
        QCOMPARE(f.registry->lblDesc[1]->text(), QStringLiteral("Carta d'identità"));
        f.registry->txtCognome->setText(QStringLiteral("Rossi"));
        f.registry->txtNome->setText(QStringLiteral("Mario"));
        f.registry->cmdSalva->click();
        const QByteArray bytes = f.archiveBytes();
        // Reads the byte at 4338 + 251 and expects 250, the length of the path built above.
        QCOMPARE(quint8(bytes.at(4338 + 251)), quint8(250));
        QCOMPARE(GuestFixture::field(bytes, 1, "File02"), path);
    }

    // A path the card could not hold whole or give back unchanged is refused and the group keeps
    // its path.
    void refusedPaths_data()
    {
        QTest::addColumn<QString>("chosen");
        // "/d/" is 3 characters, plus 248 gives 251, one past the limit.
        QTest::newRow("251 characters") << QStringLiteral("/d/") + QString(248, QLatin1Char('x'));
        QTest::newRow("outside Windows-1252") << QStringLiteral("/documenti/ł.pdf");
        QTest::newRow("line break") << QStringLiteral("/documenti/a\nb.pdf");
        QTest::newRow("tab") << QStringLiteral("/documenti/a\tb.pdf");
        QTest::newRow("carriage return") << QStringLiteral("/documenti/a\rb.pdf");
        // The literal is split because a hex escape takes every following hex digit, and 'b' is
        // one.
        QTest::newRow("DEL") << QStringLiteral("/documenti/a\x7F" "b.pdf");
        QTest::newRow("blank at the end") << QStringLiteral("/documenti/a.pdf ");
    }
    void refusedPaths()
    {
        QFETCH(QString, chosen);
        TestEnvironment env;
        Dialogs::setOpenFileHandler([&chosen](const QString&, const QString&) { return chosen; });
        TfrmAllegaCartella w;
        w.txtFile[0]->setText(QStringLiteral("/vecchio.pdf"));
        w.btnSfoglia[0]->click();
        Dialogs::setOpenFileHandler({});
        QCOMPARE(w.txtFile[0]->text(), QStringLiteral("/vecchio.pdf"));
        // Exactly one message: each refusal warns once.
        QCOMPARE(env.messages().size(), 1);
        QCOMPARE(env.messages().last().kind, Kind::Warning);
        QCOMPARE(env.messages().last().text, Refused);
    }

    void cancelledDialogKeepsThePath()
    {
        TestEnvironment env;
        // An empty return is how a cancelled file dialog reaches Sfoglia; it must neither change
        // the path nor warn.
        Dialogs::setOpenFileHandler([](const QString&, const QString&) { return QString(); });
        TfrmAllegaCartella w;
        w.txtFile[2]->setText(QStringLiteral("/vecchio.pdf"));
        w.btnSfoglia[2]->click();
        Dialogs::setOpenFileHandler({});
        QCOMPARE(w.txtFile[2]->text(), QStringLiteral("/vecchio.pdf"));
        QVERIFY(env.messages().isEmpty());
    }

    // Clearing empties the path, disables Apri, keeps the description; Apri hands one file URL.
    void clearAndOpen()
    {
        TestEnvironment env;
        QList<QUrl> opened;
        // setHandler returns the handler it replaces, which is restored after the clicks so later
        // tests open through it again.
        const Desktop::Handler previous = Desktop::setHandler([&opened](const QUrl& url) { opened << url; });
        TfrmAllegaCartella w;
        const QString hostile = QStringLiteral("/tmp/a\"b`touch x`$(touch y);z.pdf");
        // Blanks around the path: the expected URL is built from the path without them, so Apri
        // trims before opening.
        w.txtFile[0]->setText(QStringLiteral(" ") + hostile + QStringLiteral(" "));
        w.txtDesc[0]->setText(QStringLiteral("fattura"));
        QVERIFY(w.btnApri[0]->isEnabled());
        w.btnApri[0]->click();
        w.imgCancella[0]->click();
        Desktop::setHandler(previous);
        // A single URL made with fromLocalFile: the quotes, backticks and $() stay part of the
        // file name.
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(hostile)});
        QCOMPARE(w.txtFile[0]->text(), QString());
        QVERIFY(!w.btnApri[0]->isEnabled());
        QCOMPARE(w.txtDesc[0]->text(), QStringLiteral("fattura"));
    }

    // Each tag writes only its own window; Annulla and an unknown tag write nothing.
    void applyByTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("annulla");
        QTest::addColumn<bool>("registryWritten");
        QTest::addColumn<bool>("priceListWritten");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("clienti") << "clienti" << false << true << false << false;
        // Blanks around the tag still select the price list, so the tag is trimmed before it is
        // matched.
        QTest::newRow("servizi") << " servizi " << false << false << true << false;
        // An unknown tag writes nowhere and leaves the window open.
        QTest::newRow("other tag") << "ricevute" << false << false << false << true;
        // Annulla closes the window without writing, even with a known tag.
        QTest::newRow("Annulla") << "clienti" << true << false << false << false;
    }
    void applyByTag()
    {
        QFETCH(QString, tag);
        QFETCH(bool, annulla);
        GuestFixture f;
        PriceListStandIn priceList;
        QVERIFY(f.show());
        TfrmAllegaCartella w;
        w.show();
        w.lblMemory->setText(tag);
        // Group index 2 maps to lblFile[2] in the registry and to the one-based lblDesc03 in the
        // price list.
        w.txtFile[2]->setText(QStringLiteral("/a/b.pdf"));
        w.txtDesc[2]->setText(QStringLiteral("Contratto"));
        (annulla ? w.btnAnnulla : w.btnApplica)->click();
        QTEST(f.registry->lblFile[2]->text() == QStringLiteral("/a/b.pdf"), "registryWritten");
        QTEST(priceList.text("lblDesc03") == QStringLiteral("Contratto"), "priceListWritten");
        QTEST(w.isVisible(), "staysOpen");
    }
};

QUORVANI_TEST(AttachmentsTest)

#include "test_attachments.moc"

// The price list's Allegati: the attachments window opened under the tag "servizi" with the card's
// six values, writing back only into the price list, stored with the next save.
#include "PriceListFixture.h"
#include "common/frmAllegaCartella.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "support/TestRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// A stand-in for the guest registry: a top-level window with the six hidden labels.
struct RegistryStandIn {
    RegistryStandIn()
    {
        window.setObjectName(QStringLiteral("frmClienti"));
        for (const char* name : {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"}) {
            auto* label = new QLabel(QStringLiteral("invariato"), &window);
            label->setObjectName(QString::fromLatin1(name));
        }
    }
    QStringList texts() const
    {
        QStringList out;
        for (const QLabel* label : window.findChildren<QLabel*>()) out << label->text();
        return out;
    }
    QWidget window;
};
} // namespace

class PriceListAttachmentsTest : public QObject {
    Q_OBJECT
private slots:
    // A stored card's attachments reach the window trimmed; Applica writes the edited six values
    // into the price list only, and Salva stores them; Annulla leaves card and archive as they were.
    void openApplyAndSave_data()
    {
        QTest::addColumn<bool>("apply");
        QTest::newRow("Applica e chiudi") << true;
        QTest::newRow("Annulla") << false;
    }
    void openApplyAndSave()
    {
        QFETCH(bool, apply);
        PriceListFixture f;
        RegistryStandIn registry;
        f.store({PriceListFixture::card({{"Descrizione", "Colazione"}}),
                 PriceListFixture::card({{"Descrizione", "Sauna"},
                                         {"Prezzo", "15,00"},
                                         {"File01", "/documenti/listino.pdf"},
                                         {"Desc01", "Listino"},
                                         {"File03", "/documenti/orari.txt"},
                                         {"Desc03", "Orari"}})});
        QVERIFY(f.show());
        f.window->showCard(2);
        // Text written into the labels with blanks around it, as another window may leave it.
        f.window->lblDesc01->setText(QStringLiteral("  Listino 2025 "));

        Dialogs::setOpenFileHandler([](const QString&, const QString&) { return QStringLiteral("/documenti/nuovo.pdf"); });
        QString tag;
        QStringList shown;
        Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            auto* w = qobject_cast<TfrmAllegaCartella*>(dialog);
            QVERIFY(w);
            QCOMPARE(w->parentWidget(), f.window.get());
            tag = w->lblMemory->text();
            for (int n = 0; n < 3; ++n) shown << w->txtFile[n]->text() << w->txtDesc[n]->text();
            w->imgCancella[0]->click();
            w->btnSfoglia[1]->click();
            w->txtDesc[1]->setText(QStringLiteral("Nuovo listino"));
            (apply ? w->btnApplica : w->btnAnnulla)->click();
        });
        f.window->cmdFile->click();
        Dialogs::setOpenFileHandler({});

        QCOMPARE(tag, QStringLiteral("servizi"));
        QCOMPARE(shown, (QStringList{"/documenti/listino.pdf", "Listino 2025", "", "", "/documenti/orari.txt", "Orari"}));
        QCOMPARE(registry.texts(), QStringList(6, QStringLiteral("invariato")));

        const QStringList expected = apply
            ? QStringList{"", "Listino 2025", "/documenti/nuovo.pdf", "Nuovo listino", "/documenti/orari.txt", "Orari"}
            : QStringList{"/documenti/listino.pdf", "  Listino 2025 ", "", "", "/documenti/orari.txt", "Orari"};
        QCOMPARE((QStringList{f.window->lblFile01->text(), f.window->lblDesc01->text(), f.window->lblFile02->text(),
                              f.window->lblDesc02->text(), f.window->lblFile03->text(), f.window->lblDesc03->text()}),
                 expected);

        f.window->cmdSalva->click();
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Messages::Kind::Information);   // the card updated
        const QByteArray bytes = f.archiveBytes();
        QStringList stored;
        for (const char* name : {"File01", "Desc01", "File02", "Desc02", "File03", "Desc03"})
            stored << PriceListFixture::field(bytes, 2, QString::fromLatin1(name));
        QCOMPARE(stored, apply ? expected : (QStringList{"/documenti/listino.pdf", "Listino 2025", "", "",
                                                          "/documenti/orari.txt", "Orari"}));
        QCOMPARE(PriceListFixture::field(bytes, 2, QStringLiteral("Descrizione")), QStringLiteral("Sauna"));
    }
};

QUORVANI_TEST(PriceListAttachmentsTest)

#include "test_pricelist_attachments.moc"

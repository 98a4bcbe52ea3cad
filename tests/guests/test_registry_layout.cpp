// The guest registry on the screens it is used on: its values show whole at 1366 x 768, and its
// sections and account lines keep their natural height on a taller screen.
#include "GuestFixture.h"
#include "platform/Fields.h"
#include "support/FieldFit.h"
#include "support/TestRegistry.h"

#include <QLabel>
#include <QPushButton>

class RegistryLayoutTest : public QObject {
    Q_OBJECT
private slots:
    // Values of a real card and account show whole in a window maximised at 1366 x 768.
    void valuesShowWhole_data()
    {
        QTest::addColumn<bool>("account");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("document type") << false << "txtTipoDoc" << QStringLiteral("Carta di identità");
        QTest::newRow("tariff") << false << "txtTariffa" << QStringLiteral("Tariffa flessibile con colazione");
        QTest::newRow("room type") << false << "txtTipologia" << QStringLiteral("Camera doppia uso singola");
        QTest::newRow("notes") << false << "txtNote"
                               << QStringLiteral("Cliente abituale, preferisce camere ai piani alti con vista mare");
        QTest::newRow("municipality of birth") << false << "txtComuneNasc" << QStringLiteral("San Giovanni in Persiceto");
        QTest::newRow("account line, left") << true << "txtDesc07"
                                            << QStringLiteral("Escursione guidata in barca alle isole del golfo");
        QTest::newRow("account line, right") << true << "txtDesc22"
                                             << QStringLiteral("Escursione guidata in barca alle isole del golfo");
        QTest::newRow("account date") << true << "txtData30" << QStringLiteral("12/08/2026");
    }
    void valuesShowWhole()
    {
        QFETCH(bool, account);
        QFETCH(QString, field);
        QFETCH(QString, value);
        GuestFixture f;
        QVERIFY(showMaximisedIn(f.registry.get(), Laptop));
        if (account) f.registry->btnConto->click();
        QWidget* control = f.registry->findChild<QWidget*>(field);
        QVERIFY(control->isVisible());
        Fields::setText(control, value);
        QVERIFY2(textWidth(control, value) <= textRoom(control),
                 qPrintable(QStringLiteral("%1 of %2").arg(textRoom(control)).arg(textWidth(control, value))));
    }

    // Every field of the card and of the account shows 30 characters of its font, or as many as
    // it holds where that is less.
    void thirtyCharacters()
    {
        GuestFixture f;
        QVERIFY(showMaximisedIn(f.registry.get(), Laptop));
        for (bool account : {false, true}) {
            f.registry->setAccountShown(account);
            const QStringList narrow = narrowFields(f.registry->editFields, TSchedaCliente::layout());
            QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join(QStringLiteral(", "))));
        }
    }

    // The sections stand one under the other at their natural height, and the account's lines at
    // their natural pitch; the rest of a tall screen is a margin below them.
    void naturalHeight_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << Laptop;
        QTest::newRow("1920x1080") << FullHd;
    }
    void naturalHeight()
    {
        QFETCH(QSize, size);
        GuestFixture f;
        QVERIFY(showMaximisedIn(f.registry.get(), size));
        QWidget* window = f.registry.get();
        const QList<QWidget*> sections = {f.registry->shpCliente, f.registry->shpDoc, f.registry->shpTel,
                                          f.registry->shpCarta, f.registry->shpSoggiorno};
        for (qsizetype i = 0; i < sections.size(); ++i) {
            QCOMPARE(sections[i]->height(), sections[i]->sizeHint().height());
            if (i > 0) QVERIFY(area(window, sections[i]).top() - area(window, sections[i - 1]).bottom() <= 8);
        }
        QVERIFY(area(window, f.registry->panInfo).top() > area(window, f.registry->shpSoggiorno).bottom());
        f.registry->setAccountShown(true);
        const int pitch = area(window, f.registry->txtDesc[1]).top() - area(window, f.registry->txtDesc[0]).top();
        QVERIFY(pitch <= f.registry->txtDesc[0]->sizeHint().height() + 2);
        QCOMPARE(area(window, f.registry->txtDesc[14]).top() - area(window, f.registry->txtDesc[13]).top(), pitch);
    }
};

QUORVANI_TEST(RegistryLayoutTest)
#include "test_registry_layout.moc"

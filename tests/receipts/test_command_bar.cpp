// The receipt editor's command bar: the 19 commands in their order, the position label between
// "Indietro" and "Avanti", and the groups set apart by a gap and a share of the free width.
#include "EditorFixture.h"
#include "support/TestRegistry.h"

#include <QLayout>
#include <QSpacerItem>

class EditorCommandBarTest : public QObject {
    Q_OBJECT
private slots:
    void orderAndGroups()
    {
        EditorFixture f;
        QLayout* bar = f.control("shpComandi")->layout();
        QVERIFY(bar);
        // A widget by its name; a fixed gap as "+", a share of the free width as "~".
        QStringList items;
        for (int i = 0; i < bar->count(); ++i) {
            QLayoutItem* item = bar->itemAt(i);
            if (QWidget* widget = item->widget()) items << widget->objectName();
            else if (item->spacerItem()) items << ((item->expandingDirections() & Qt::Horizontal) ? "~" : "+");
        }
        QCOMPARE(items.join(QLatin1Char(' ')),
                 QStringLiteral("cmdNuovo cmdSalva + ~ cmdTrova cmdSospese cmdImporta + ~ cmdAnteprima cmdStampa cmdPDF + ~ "
                                "cmdPrimo cmdIndietro lblPosizione cmdAvanti cmdUltimo + ~ cmdNumerazione cmdEsporta "
                                "cmdRiepMensile cmdRiepTrimestrale cmdRiepAnnuale + ~ cmdGuida cmdEsci"));
    }
};
QUORVANI_TEST(EditorCommandBarTest)

#include "test_command_bar.moc"

// The receipt editor's fields: the status text as the pointer really moves, the province boxes'
// typing, and the look of the numbering window.
#include "EditorFixture.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "receipts/frmNumerazione.h"
#include "support/TestRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// The caption label of a block with the given text.
QLabel* captionOf(QWidget* panel, const QString& text)
{
    for (QLabel* label : panel->findChildren<QLabel*>())
        if (label->text() == text) return label;
    return nullptr;
}

// Moves the pointer to the middle of `target` as a user would.
void pointAt(QWidget* window, QWidget* target)
{
    QTest::mouseMove(window, target->mapTo(window, target->rect().center()));
    QCoreApplication::processEvents();
}

} // namespace

class EditorReviewFieldsTest : public QObject {
    Q_OBJECT
private slots:
    void hintsAsThePointerMoves()
    {
        EditorFixture f;
        f.editor->setWindowState(Qt::WindowNoState);
        f.editor->resize(1366, 738);
        QVERIFY(f.show());
        QWidget* window = f.editor.get();
        const QString vat = QStringLiteral("Controlla il numero di partita IVA.");
        pointAt(window, f.editor->btnIvaDitta);
        QCOMPARE(f.editor->panInfo->text(), vat);
        pointAt(window, f.editor->txtIvaDitta);
        QCOMPARE(f.editor->panInfo->text(), vat);
        pointAt(window, captionOf(f.editor->panDitta, QStringLiteral("Partita IVA:")));
        QCOMPARE(f.editor->panInfo->text(), QString());
        // The empty part of a row, right of the postcode.
        pointAt(window, f.editor->btnCodFiscCliente);
        QCOMPARE(f.editor->panInfo->text(), QStringLiteral("Controlla il codice fiscale."));
        const QRect postcode(f.editor->txtCapCliente->mapTo(window, QPoint()), f.editor->txtCapCliente->size());
        QTest::mouseMove(window, postcode.center() + QPoint(postcode.width() + 60, 0));
        QCOMPARE(f.editor->panInfo->text(), QString());
        // A line's number and the heading of the amounts, on the page of lines.
        pointAt(window, f.editor->impMag[6]);
        QCOMPARE(f.editor->panInfo->text(), QStringLiteral("Importa i dati dal tariffario dei prodotti e servizi."));
        pointAt(window, captionOf(f.editor->grpPage[0], QStringLiteral("7.")));
        QCOMPARE(f.editor->panInfo->text(), QString());
        pointAt(window, f.editor->cmdCalcola);
        QCOMPARE(f.editor->panInfo->text(), QStringLiteral("Calcola gli importi totali."));
        pointAt(window, captionOf(f.control("panTotali"), QStringLiteral("TOTALE:")));
        QCOMPARE(f.editor->panInfo->text(), QString());
        // The check box and the fields leave the status text alone.
        pointAt(window, f.editor->cmdCalcola);
        pointAt(window, f.editor->chkSaldata);
        QCOMPARE(f.editor->panInfo->text(), QStringLiteral("Calcola gli importi totali."));
    }

    // The arrows without an action are drawn faint beside the ones that turn the page.
    void pageEndsLookInactive()
    {
        EditorFixture f;
        const auto opacity = [](PictureButton* arrow) {
            const QImage image = arrow->picture().toImage();
            int most = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) most = qMax(most, image.pixelColor(x, y).alpha());
            return most;
        };
        QCOMPARE(opacity(f.editor->imgIndietro_B), 255);
        QCOMPARE(opacity(f.editor->imgAvanti_B), 255);
        for (PictureButton* end : {f.editor->imgIndietro_A, f.editor->imgAvanti_C}) {
            QVERIFY(!end->isClickable());
            QVERIFY(opacity(end) < 128);
        }
        QVERIFY(f.editor->imgAvanti_A->isClickable());
        QCOMPARE(opacity(f.editor->imgAvanti_A), 255);
    }

    // The province boxes take two characters as typed, upper-cased at each key release.
    void provinceTyping()
    {
        EditorFixture f;
        QVERIFY(f.show());
        for (QComboBox* box : {f.editor->txtProvDitta, f.editor->txtProvCliente}) {
            box->setFocus();
            QTest::keyClicks(box, QStringLiteral("rmx"));
            QCOMPARE(box->currentText(), QStringLiteral("RM"));
        }
    }

    // The numbering window shares its free height out instead of leaving one band above the commands.
    void numberingWindowLook()
    {
        EditorFixture f;
        QVERIFY(f.show());
        bool opened = false;
        Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            auto* w = qobject_cast<TfrmNumerazione*>(dialog);
            QVERIFY(w);
            opened = true;
            const auto top = [w](const QWidget* c) { return c->mapTo(w, QPoint()).y(); };
            const auto bottom = [&](const QWidget* c) { return top(c) + c->height(); };
            QLabel* lastNote = captionOf(w, QStringLiteral("Nuovo prima di compilare il documento."));
            QVERIFY(lastNote);
            QWidget* group = w->findChild<QGroupBox*>();
            QVERIFY(group && group->isAncestorOf(w->txtInizio));
            const int aboveGroup = top(group) - bottom(lastNote);
            const int aboveCommands = top(w->btnApplica) - bottom(w->chkTipo);
            QVERIFY2(aboveGroup > 0 && aboveCommands > 0, qPrintable(QStringLiteral("%1 %2").arg(aboveGroup).arg(aboveCommands)));
            QVERIFY2(qAbs(aboveGroup - aboveCommands) <= 24, qPrintable(QStringLiteral("%1 %2").arg(aboveGroup).arg(aboveCommands)));
            QVERIFY(bottom(w->btnApplica) <= w->height());
            w->btnAnnulla->click();
        });
        f.editor->cmdNumerazione->click();
        QVERIFY(opened);
    }
};

QUORVANI_TEST(EditorReviewFieldsTest)
#include "test_review_fields.moc"

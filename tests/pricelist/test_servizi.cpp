// The price-list window: clearing, save with its checks, the stored forms of the numbers,
// duplicate, navigation and its box kinds, the mended refusals, the start screen.
#include "PriceListFixture.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "pricelist/frmGiacenza.h"
#include "shell/frmAvvio.h"
#include "common/frmGuida.h"
#include "support/FieldFit.h"
#include "support/PointerHints.h"
#include "support/TabWalk.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using Kind = Messages::Kind;
// Registers the enum with Qt's metatype system so it can be a QTest data column in
// archiveFailure_data and be compared by QTEST.
Q_DECLARE_METATYPE(Messages::Kind)

namespace {
// Message texts are compared exactly, so the "\n\r\n\r" separators and the accents must match the
// window's strings character for character.
const QString ArchiveFailure = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
const QString Inserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString Updated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString Empty = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString NoDescription = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare una descrizione del prodotto o servizio.");
const QString NoPrice = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare l'importo del prodotto o servizio.");
const QString DuplicateNew = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
const QString Duplicated = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");
// Builds the not-a-number warning with the field's caption, such as "Importo" or "Avviso
// sottoscorta", put between the quotes.
QString notANumber(const QString& field)
{
    return QStringLiteral("Attenzione: il contenuto del campo \"%1\" non è un numero valido.\n\r\n\r"
                          "Per poter salvare la scheda è necessario correggere il valore indicato.").arg(field);
}
// Builds the too-long warning in the same way; the caption named may belong to a field other than
// the one edited, as with Valore in tooLongRefused.
QString tooLong(const QString& field)
{
    return QStringLiteral("Attenzione: il numero del campo \"%1\" è troppo lungo per essere archiviato.\n\r\n\r"
                          "Per poter salvare la scheda è necessario indicare un numero più breve.").arg(field);
}
// Archive file name, passed to env.path() to test for the file, to remove it or to make a folder
// in its place.
const QString File = QStringLiteral("Magazzino.pro");

// The start screen that closing the price list shows again.
struct StartScreen {
    // Publishes the start window through the global frmAvvio pointer so the price-list window can
    // show it again when it closes.
    StartScreen() : window(std::make_unique<TfrmAvvio>()) { frmAvvio = window.get(); }
    // The destructor body runs before the unique_ptr member is destroyed, so the global is cleared
    // while the window still exists and never points at a freed window.
    ~StartScreen() { frmAvvio = nullptr; }
    std::unique_ptr<TfrmAvvio> window;
};

// Fills only the two fields Save insists on; "8,50" uses the comma as decimal separator, as every
// amount in these tests does.
void fillRequired(TfrmServizi* w)
{
    w->txtDescrizione->setText(QStringLiteral("Colazione"));
    w->txtPrezzo->setText(QStringLiteral("8,50"));
}
} // namespace

class PriceListWindowTest : public QObject {
    Q_OBJECT
private slots:
    // A stored card is loaded first so that the second show() has real content to clear.
    void showClearsToANewCard()
    {
        PriceListFixture f;
        f.store({PriceListFixture::card({{"Descrizione", "Vino"}, {"Prezzo", "12"}, {"File01", "/a/b.pdf"}})});
        QVERIFY(f.show());
        f.window->cmdUltimoClick();
        QCOMPARE(f.window->txtDescrizione->text(), QStringLiteral("Vino"));
        f.window->hide();
        f.window->show();
        for (QLineEdit* field : f.window->editFields) {
            // After clearing, the amounts (Prezzo, Costo, Valore) read "0,00", the counts
            // (Giacenza, Sottoscorta) read "0", and every other field is empty.
            const QString expected = field == f.window->txtPrezzo || field == f.window->txtCosto || field == f.window->txtValore
                ? QStringLiteral("0,00")
                : field == f.window->txtGiacenza || field == f.window->txtSottoscorta ? QStringLiteral("0") : QString();
            QCOMPARE(field->text(), expected);
        }
        // An empty position label is how the window marks a card that is not yet in the archive.
        QCOMPARE(f.window->lblPosizione->text(), QString());
        QCOMPARE(f.window->lblFile01->text(), QString());
        QCOMPARE(f.window->focusWidget(), f.window->txtDescrizione);
        QCOMPARE(f.window->windowTitle(), QStringLiteral(" Quorvani - Tariffario prodotti e servizi"));
    }

    // Each field's label as the user reads it, its typing limit and its alignment.
    void fieldsAsDesigned_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("labels");   // the texts that stand beside the field
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<int>("alignment");
        const int left = Qt::AlignLeft, right = Qt::AlignRight, centre = Qt::AlignHCenter;
        QTest::newRow("txtDescrizione") << "txtDescrizione" << QStringList{"Descrizione prodotto o servizio:"} << 55 << left;
        QTest::newRow("txtPrezzo") << "txtPrezzo" << QStringList{"Importo:"} << 10 << right;
        QTest::newRow("txtTipologia") << "txtTipologia" << QStringList{"Tipologia:"} << 50 << left;
        QTest::newRow("txtTempi") << "txtTempi" << QStringList{"Tempi e orari di erogazione:"} << 250 << left;
        QTest::newRow("txtSupplementi") << "txtSupplementi" << QStringList{"Supplementi:"} << 250 << left;
        QTest::newRow("txtPersonale") << "txtPersonale" << QStringList{"Personale addetto:"} << 250 << left;
        QTest::newRow("txtNote") << "txtNote" << QStringList{"Note:"} << 250 << left;
        QTest::newRow("txtMarca") << "txtMarca" << QStringList{"Marca e modello:"} << 50 << left;
        QTest::newRow("txtCollocazione") << "txtCollocazione" << QStringList{"Collocazione in magazzino:"} << 120 << left;
        QTest::newRow("txtGiacenza") << "txtGiacenza" << QStringList{"Giacenza:"} << 15 << centre;
        QTest::newRow("txtSottoscorta") << "txtSottoscorta" << QStringList{"Avviso sottoscorta n.", "pezzi rimasti."}
                                        << 15 << centre;
        QTest::newRow("txtCosto") << "txtCosto" << QStringList{"Costo:"} << 15 << right;
        QTest::newRow("txtValore") << "txtValore" << QStringList{"Valore (costo x giacenza):"} << 15 << right;
        QTest::newRow("txtFornitore") << "txtFornitore" << QStringList{"Fornitore:"} << 250 << left;
        QTest::newRow("txtOrdine") << "txtOrdine" << QStringList{QStringLiteral("Modalità di ordine merce:")} << 250 << left;
    }
    // A field's labels are found by its vertical centre in window coordinates: any visible,
    // non-empty label whose rectangle spans that y counts as beside it. Sottoscorta therefore
    // needs two labels, one before it and one after.
    void fieldsAsDesigned()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, labels);
        PriceListFixture f;
        QVERIFY(f.show());
        auto* edit = f.window->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        QFETCH(int, maxLength);
        // Typing stops at the field's limit (a digit suits every field).
        PriceListFixture::type(edit, QString(maxLength + 1, QLatin1Char('7')));
        QCOMPARE(edit->text(), QString(maxLength, QLatin1Char('7')));
        // Masking with AlignHorizontal_Mask drops the vertical alignment bits, so only left, right
        // or centre is compared.
        QTEST(int(edit->alignment() & Qt::AlignHorizontal_Mask), "alignment");
        // The label of a field stands on its row, at its left or right, and reads exactly as designed.
        QStringList beside;
        const int row = edit->mapTo(f.window.get(), edit->rect().center()).y();
        for (QLabel* label : f.window->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) continue;
            const QRect at(label->mapTo(f.window.get(), QPoint(0, 0)), label->size());
            if (at.top() <= row && row <= at.bottom()) beside << label->text();
        }
        // On failure the message lists every label found on the row, joined with " | ".
        for (const QString& label : labels) QVERIFY2(beside.contains(label), qPrintable(beside.join(" | ")));
    }

    // A first save on an empty folder creates the archive with exactly one card of 3366 bytes and
    // shows position 1.
    void firstSaveWritesOneCard()
    {
        PriceListFixture f;
        QVERIFY(f.show());
        // The description is typed to its limit: the 56th character never arrives.
        const QString longest = QString(55, QLatin1Char('d'));
        PriceListFixture::type(f.window->txtDescrizione, longest + QStringLiteral("XY"));
        QCOMPARE(f.window->txtDescrizione->text(), longest);
        f.window->txtPrezzo->setText(QStringLiteral("12,50"));
        // An attachment path longer than its field is cut when stored.
        f.window->lblFile01->setText(QString(251, QLatin1Char('p')));
        f.window->lblDesc03->setText(QStringLiteral("Listino"));
        f.window->cmdSalvaClick();
        QCOMPARE(f.env.messages().last().kind, Kind::Information);
        QCOMPARE(f.env.messages().last().text, Inserted);
        const QByteArray bytes = f.archiveBytes();
        QCOMPARE(bytes.size(), 3366);
        QCOMPARE(f.window->lblPosizione->text(), QStringLiteral("1"));
        QCOMPARE(PriceListFixture::field(bytes, 1, "Descrizione"), longest);
        QCOMPARE(PriceListFixture::field(bytes, 1, "File01"), QString(250, QLatin1Char('p')));
        QCOMPARE(PriceListFixture::field(bytes, 1, "Desc03"), QStringLiteral("Listino"));
        // Fields never touched are saved in their cleared forms, "0" for the stock and "0,00" for
        // the value.
        QCOMPARE(PriceListFixture::field(bytes, 1, "Giacenza"), QStringLiteral("0"));
        QCOMPARE(PriceListFixture::field(bytes, 1, "Valore"), QStringLiteral("0,00"));
    }

    void fragmentIsOverwrittenByTheNextCard()
    {
        PriceListFixture f;
        f.store({PriceListFixture::card({{"Descrizione", "Uno"}}), PriceListFixture::card({{"Descrizione", "Due"}})});
        // Two whole cards plus a 100-byte tail that is not a whole card.
        QByteArray bytes = f.archiveBytes() + QByteArray(100, 'z');
        f.env.writeFile(File, bytes);
        QVERIFY(f.show());
        f.window->cmdUltimoClick();
        // The partial tail is not counted as a card: the last card is number 2.
        QCOMPARE(f.window->lblPosizione->text(), QStringLiteral("2"));
        QCOMPARE(f.window->txtDescrizione->text(), QStringLiteral("Due"));
        f.window->cmdNuovoClick();
        fillRequired(f.window.get());
        f.window->cmdSalvaClick();
        QCOMPARE(f.window->lblPosizione->text(), QStringLiteral("3"));
        bytes = f.archiveBytes();
        // The new card is written at 2 × 3366, over the 100 stray bytes, so the file ends at
        // exactly three cards.
        QCOMPARE(bytes.size(), 3 * 3366);
        QCOMPARE(PriceListFixture::field(bytes, 3, "Descrizione"), QStringLiteral("Colazione"));
    }

    // The numbers as Save leaves them, typed without leaving the field or left first.
    void storedNumbers_data()
    {
        // Unless the user has left them, price and cost are stored as typed, blanks are stored as
        // "0,00" and "0", the stock is rounded to a whole number, and the value is always
        // recomputed with two decimals.
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<bool>("leave");
        QTest::addColumn<QString>("storedPrice");
        QTest::addColumn<QString>("storedCost");
        QTest::addColumn<QString>("storedStock");
        QTest::addColumn<QString>("storedValue");
        // 2,5 × 5 = 12,50.
        QTest::newRow("cost 2,5 not left, stock 5") << "8" << "2,5" << "5" << false << "8" << "2,5" << "5" << "12,50";
        QTest::newRow("cost 2,5 stock 4") << "8" << "2,5" << "4" << false << "8" << "2,5" << "4" << "10,00";
        QTest::newRow("price 5 not left") << "5" << "0,00" << "0" << false << "5" << "0,00" << "0" << "0,00";
        QTest::newRow("price 5 left") << "5" << "0,00" << "0" << true << "5,00" << "0,00" << "0" << "0,00";
        QTest::newRow("blank stock and cost") << "1" << "" << "" << false << "1" << "0,00" << "0" << "0,00";
        // Leaving turns 0,33333 into 0,3333 (four decimals); 0,3333 × 3 = 0,9999, which shows as
        // 1,00.
        QTest::newRow("cost to four decimals when left") << "1" << "0,33333" << "3" << true << "1,00" << "0,3333" << "3" << "1,00";
        // The stock 2,6 is stored as 3, and the value is taken from the rounded stock: 2 × 3 =
        // 6,00.
        QTest::newRow("stock with decimals rounds") << "1" << "2" << "2,6" << false << "1" << "2" << "3" << "6,00";
        // 1,2345 × −3 = −3,7035, stored with two decimals as −3,70.
        QTest::newRow("negative value rounds down by halves") << "1" << "1,2345" << "-3" << false << "1" << "1,2345" << "-3" << "-3,70";
    }
    void storedNumbers()
    {
        QFETCH(QString, price);
        QFETCH(QString, cost);
        QFETCH(QString, stock);
        QFETCH(bool, leave);
        PriceListFixture f;
        QVERIFY(f.show());
        f.window->txtDescrizione->setText(QStringLiteral("Acqua"));
        f.window->txtGiacenza->setText(stock);
        f.window->txtCosto->setText(cost);
        f.window->txtPrezzo->setText(price);
        if (leave) {
            // Focus goes price, then cost, then note, so both the price and the cost lose focus
            // and their leave formatting runs before Save.
            f.window->txtPrezzo->setFocus();
            PriceListFixture::leaveTo(f.window->txtCosto);
            PriceListFixture::leaveTo(f.window->txtNote);
        }
        f.window->cmdSalvaClick();
        QCOMPARE(f.env.messages().last().text, Inserted);
        const QByteArray bytes = f.archiveBytes();
        QTEST(PriceListFixture::field(bytes, 1, "Prezzo"), "storedPrice");
        QTEST(PriceListFixture::field(bytes, 1, "Costo"), "storedCost");
        QTEST(PriceListFixture::field(bytes, 1, "Giacenza"), "storedStock");
        QTEST(PriceListFixture::field(bytes, 1, "Valore"), "storedValue");
        // The value field on screen must show the same text that was written to the archive.
        QTEST(f.window->txtValore->text(), "storedValue");
    }

    // The description is checked before the price; a text made only of spaces counts as empty in
    // both fields.
    void warningsInOrder_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("focus");
        QTest::newRow("both empty: the description first") << "" << "" << NoDescription << "txtDescrizione";
        QTest::newRow("blank description") << "  " << "3,00" << NoDescription << "txtDescrizione";
        QTest::newRow("price cleared") << "Pane" << "" << NoPrice << "txtPrezzo";
        QTest::newRow("blank price") << "Pane" << "   " << NoPrice << "txtPrezzo";
    }
    void warningsInOrder()
    {
        QFETCH(QString, description);
        QFETCH(QString, price);
        PriceListFixture f;
        QVERIFY(f.show());
        f.window->txtDescrizione->setText(description);
        // Cleared and Save clicked at once, the field never left.
        PriceListFixture::type(f.window->txtPrezzo, price);
        QTest::mouseClick(f.window->cmdSalva, Qt::LeftButton);
        // Exactly one box: Save stops at the first failing check and does not go on to the price.
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Kind::Warning);
        QTEST(f.env.messages().last().text, "warning");
        // Save moves the focus to the field that caused the warning.
        QTEST(QApplication::focusWidget()->objectName(), "focus");
        // No archive file exists afterwards, so a refused save never creates one.
        QVERIFY(!QFile::exists(f.env.path(File)));
    }

    // The price is never touched, so it keeps the "0,00" it got when the window was shown; the
    // check refuses only an empty or blank price, not a zero one.
    void zeroPriceIsSaved()
    {
        PriceListFixture f;
        QVERIFY(f.show());
        f.window->txtDescrizione->setText(QStringLiteral("Omaggio"));
        f.window->cmdSalvaClick();
        QCOMPARE(f.env.messages().last().text, Inserted);
        QCOMPARE(PriceListFixture::field(f.archiveBytes(), 1, "Prezzo"), QStringLiteral("0,00"));
    }

    // The first save gives the card a position, so the second one updates it in place: an
    // Information box with Updated, and the file stays one card long.
    void twoSavesAppendOnce()
    {
        PriceListFixture f;
        QVERIFY(f.show());
        fillRequired(f.window.get());
        f.window->cmdSalvaClick();
        f.window->txtNote->setText(QStringLiteral("seconda"));
        f.window->cmdSalvaClick();
        QCOMPARE(f.env.messages().size(), 2);
        QCOMPARE(f.env.messages().entries.at(0).text, Inserted);
        QCOMPARE(f.env.messages().entries.at(1).text, Updated);
        QCOMPARE(f.env.messages().entries.at(1).kind, Kind::Information);
        QCOMPARE(f.archiveBytes().size(), 3366);
        QCOMPARE(PriceListFixture::field(f.archiveBytes(), 1, "Note"), QStringLiteral("seconda"));
    }

    // Stock 3, "-" 5 applied, cost 3,75: -2 and -7,50, unchanged by a second save.
    void negativeStockStableOverSaves()
    {
        // The stock is stored signed: 3 − 5 = −2, and −2 × 3,75 = −7,50.
        PriceListFixture f;
        QVERIFY(f.show());
        fillRequired(f.window.get());
        f.window->txtGiacenza->setText(QStringLiteral("3"));
        f.window->txtCosto->setText(QStringLiteral("3,75"));
        // The handler gets the stock dialog that the "-" button opens, types 5 into it and
        // confirms, so no real modal loop waits for a user.
        Dialogs::ScopedHandler handler([](QDialog* d) {
            auto* dialog = qobject_cast<TfrmGiacenza*>(d);
            QVERIFY(dialog);
            PriceListFixture::type(dialog->txtAggiunta, QStringLiteral("5"));
            dialog->btnAggiorna->click();
        });
        QTest::mouseClick(f.window->btnSottrai, Qt::LeftButton);
        QCOMPARE(f.window->txtGiacenza->text(), QStringLiteral("-2"));
        // The second pass is an update of the same card, and it must leave the stock, value and
        // cost exactly as the first save wrote them.
        for (int save = 0; save < 2; ++save) {
            f.window->cmdSalvaClick();
            const QByteArray bytes = f.archiveBytes();
            QCOMPARE(PriceListFixture::field(bytes, 1, "Giacenza"), QStringLiteral("-2"));
            QCOMPARE(PriceListFixture::field(bytes, 1, "Valore"), QStringLiteral("-7,50"));
            QCOMPARE(PriceListFixture::field(bytes, 1, "Costo"), QStringLiteral("3,75"));
        }
    }

    // Duplicate keeps the card's fields but clears its position and its attachments, so the next
    // Save appends a copy instead of overwriting the original.
    void duplicateThenSaveAppendsACopy()
    {
        PriceListFixture f;
        f.store({PriceListFixture::card({{"Descrizione", "Camera doppia"}, {"Prezzo", "80,00"}, {"Note", "alta stagione"},
                                         {"File02", "/foto/camera.jpg"}, {"Desc02", "Foto"}})});
        const QByteArray original = f.archiveBytes();
        QVERIFY(f.show());
        f.window->cmdPrimoClick();
        f.window->cmdDuplicaClick();
        QCOMPARE(f.env.messages().last().kind, Kind::Information);
        QCOMPARE(f.env.messages().last().text, Duplicated);
        QCOMPARE(f.window->lblPosizione->text(), QString());
        QCOMPARE(f.window->lblFile02->text(), QString());
        QCOMPARE(f.window->txtNote->text(), QStringLiteral("alta stagione"));
        QCOMPARE(QApplication::focusWidget(), f.window->txtDescrizione);
        f.window->cmdSalvaClick();
        const QByteArray bytes = f.archiveBytes();
        QCOMPARE(bytes.size(), 2 * 3366);
        // The first 3366 bytes are compared byte for byte, so the original card is left untouched
        // by the append.
        QCOMPARE(bytes.left(3366), original);
        QCOMPARE(PriceListFixture::field(bytes, 2, "Descrizione"), QStringLiteral("Camera doppia"));
        QCOMPARE(PriceListFixture::field(bytes, 2, "File02"), QString());
        QCOMPARE(PriceListFixture::field(bytes, 2, "Desc02"), QString());
        QCOMPARE(f.window->lblPosizione->text(), QStringLiteral("2"));
    }

    // Duplicate on a card with no position is refused with a warning and changes nothing: the
    // attachment label keeps its text and no archive is created.
    void duplicateOfANewCardChangesNothing()
    {
        PriceListFixture f;
        QVERIFY(f.show());
        f.window->txtDescrizione->setText(QStringLiteral("Bozza"));
        f.window->lblFile01->setText(QStringLiteral("/a"));
        f.window->cmdDuplicaClick();
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Kind::Warning);
        QCOMPARE(f.env.messages().last().text, DuplicateNew);
        QCOMPARE(f.window->lblFile01->text(), QStringLiteral("/a"));
        QVERIFY(!QFile::exists(f.env.path(File)));
    }

    // From a new card, next and previous both land on card 1; at either end the position stays
    // put; on an empty archive every command shows the Empty notice and leaves the card new.
    void navigation_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("expected");   // position after, "" for a new card
        QTest::addColumn<bool>("emptyNotice");
        QTest::newRow("next on a new card") << 3 << "" << "cmdAvanti" << "1" << false;
        QTest::newRow("previous on a new card") << 3 << "" << "cmdIndietro" << "1" << false;
        QTest::newRow("previous on card 1") << 3 << "1" << "cmdIndietro" << "1" << false;
        QTest::newRow("next on the last") << 3 << "3" << "cmdAvanti" << "3" << false;
        QTest::newRow("next") << 3 << "1" << "cmdAvanti" << "2" << false;
        QTest::newRow("previous") << 3 << "3" << "cmdIndietro" << "2" << false;
        QTest::newRow("first") << 3 << "2" << "cmdPrimo" << "1" << false;
        QTest::newRow("last") << 3 << "" << "cmdUltimo" << "3" << false;
        for (const char* command : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"})
            QTest::newRow(qPrintable(QStringLiteral("empty archive, %1").arg(QLatin1String(command))))
                << 0 << "" << command << "" << true;
    }
    void navigation()
    {
        QFETCH(int, cards);
        QFETCH(QString, shown);
        QFETCH(QString, command);
        QFETCH(QString, expected);
        QFETCH(bool, emptyNotice);
        PriceListFixture f;
        QList<Record> records;
        // Each card carries "Voce n" and stock 7, so the checks prove the card at the expected
        // position was the one read, including its number field.
        for (int n = 1; n <= cards; ++n)
            records << PriceListFixture::card({{"Descrizione", QStringLiteral("Voce %1").arg(n)}, {"Giacenza", "7"}});
        f.store(records);
        QVERIFY(f.show());
        // An empty "shown" leaves the cleared card from show() on screen.
        if (!shown.isEmpty()) f.window->showCard(shown.toInt());
        f.window->findChild<PictureButton*>(command)->click();
        QCOMPARE(f.window->lblPosizione->text(), expected);
        if (!expected.isEmpty()) {
            QCOMPARE(f.window->txtDescrizione->text(), QStringLiteral("Voce %1").arg(expected));
            QCOMPARE(f.window->txtGiacenza->text(), QStringLiteral("7"));
        }
        // Only an empty archive may produce a box; a move in a filled archive must stay silent.
        QCOMPARE(f.env.messages().size(), emptyNotice ? 1 : 0);
        if (emptyNotice) {
            QCOMPARE(f.env.messages().last().kind, Kind::Information);
            QCOMPARE(f.env.messages().last().text, Empty);
        }
    }

    // An archive that cannot be opened: each command's box kind, the screen left as it was.
    void archiveFailure_data()
    {
        // The same access message comes as a Warning from Save and as an Error from Duplicate and
        // from every navigation command.
        QTest::addColumn<QString>("command");
        QTest::addColumn<Messages::Kind>("kind");
        QTest::newRow("save") << "cmdSalva" << Kind::Warning;
        QTest::newRow("duplicate") << "cmdDuplica" << Kind::Error;
        QTest::newRow("first") << "cmdPrimo" << Kind::Error;
        QTest::newRow("previous") << "cmdIndietro" << Kind::Error;
        QTest::newRow("next") << "cmdAvanti" << Kind::Error;
        QTest::newRow("last") << "cmdUltimo" << Kind::Error;
    }
    void archiveFailure()
    {
        QFETCH(QString, command);
        PriceListFixture f;
        f.store({PriceListFixture::card({{"Descrizione", "Uno"}, {"Prezzo", "1,00"}}),
                 PriceListFixture::card({{"Descrizione", "Due"}, {"Prezzo", "2,00"}})});
        QVERIFY(f.show());
        f.window->showCard(1);
        f.window->txtNote->setText(QStringLiteral("in corso"));
        // The archive becomes a folder: it can no longer be opened.
        QVERIFY(QFile::remove(f.env.path(File)));
        QVERIFY(QDir(f.env.folder()).mkdir(File));
        f.window->findChild<PictureButton*>(command)->click();
        QCOMPARE(f.env.messages().size(), 1);
        QTEST(f.env.messages().last().kind, "kind");
        QCOMPARE(f.env.messages().last().text, ArchiveFailure);
        // The unsaved note and the card shown must survive the failure; the window does not reload
        // or clear.
        QCOMPARE(f.window->txtNote->text(), QStringLiteral("in corso"));
        QCOMPARE(f.window->txtDescrizione->text(), QStringLiteral("Uno"));
        if (command != QLatin1String("cmdDuplica")) QCOMPARE(f.window->lblPosizione->text(), QStringLiteral("1"));
    }

    // A number that is not one: Save refuses naming the field and writes nothing.
    void notANumberRefused_data()
    {
        // The caption is the field's label text without the colon, for example "Avviso
        // sottoscorta" for the warning-level field.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::newRow("price with two commas") << "txtPrezzo" << "1,2,3" << "Importo";
        QTest::newRow("cost with two commas") << "txtCosto" << "1,2,3" << "Costo";
        QTest::newRow("pasted stock") << "txtGiacenza" << "dodici" << "Giacenza";
        QTest::newRow("pasted level") << "txtSottoscorta" << "5 pezzi" << "Avviso sottoscorta";
    }
    void notANumberRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        PriceListFixture f;
        f.store({PriceListFixture::card({{"Descrizione", "Birra"}, {"Prezzo", "4,00"}, {"Giacenza", "24"},
                                         {"Costo", "1,50"}, {"Valore", "36,00"}})});
        const QByteArray before = f.archiveBytes();
        QVERIFY(f.show());
        f.window->showCard(1);
        auto* edit = f.window->findChild<QLineEdit*>(field);
        edit->setText(text);   // pasted: the key filter never saw it
        // The faulty field never had the focus, so its leave formatting does not run; the focus is
        // put on the note so that the later check proves Save moves it to the faulty field.
        f.window->txtNote->setFocus();
        f.window->cmdSalvaClick();
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Kind::Warning);
        QCOMPARE(f.env.messages().last().text, notANumber(caption));
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->text(), text);
        // The archive is byte-for-byte the same as before: a refused save writes nothing.
        QCOMPARE(f.archiveBytes(), before);
        // The other numbers keep what the user typed.
        if (field != QLatin1String("txtGiacenza")) QCOMPARE(f.window->txtGiacenza->text(), QStringLiteral("24"));
    }

    // A number its field would store cut to another value: refused, nothing written.
    void tooLongRefused_data()
    {
        // The value is checked after being derived: 999999999999 × 12,5 = 12499999999987,50, which
        // is 17 characters against Valore's 15. The focus then goes to the value field, not to the
        // stock the user typed.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("focus");
        QTest::newRow("value of a large stock") << "txtGiacenza" << "999999999999" << "Valore (costo x giacenza)" << "txtValore";
        // −99999999999999 × 12,5 = −1249999999999987,50, far over 15 characters, so a negative
        // product is refused too.
        QTest::newRow("value below zero") << "txtGiacenza" << "-99999999999999" << "Valore (costo x giacenza)" << "txtValore";
        // setText bypasses maxLength, so a price of 12 characters reaches Save even though Prezzo
        // holds only 10.
        QTest::newRow("price written in by code") << "txtPrezzo" << "1234567890,5" << "Importo" << "txtPrezzo";
        // Sixteen digits against Giacenza's capacity of 15.
        QTest::newRow("stock written in by code") << "txtGiacenza" << "1234567890123456" << "Giacenza" << "txtGiacenza";
    }
    void tooLongRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QFETCH(QString, focus);
        PriceListFixture f;
        QVERIFY(f.show());
        fillRequired(f.window.get());
        // A cost of 12,5 makes the value grow 12,5 times faster than the stock, which drives the
        // first two rows over Valore's limit.
        f.window->txtCosto->setText(QStringLiteral("12,5"));
        f.window->findChild<QLineEdit*>(field)->setText(text);
        f.window->cmdSalvaClick();
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Kind::Warning);
        QCOMPARE(f.env.messages().last().text, tooLong(caption));
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // No archive bytes at all: the refusal happens before any file is written.
        QCOMPARE(f.archiveBytes(), QByteArray());
        QCOMPARE(f.window->lblPosizione->text(), QString());
    }

    // "Calcola valore": only the faulty field takes its fallback.
    void valueCommand_data()
    {
        // Calcola valore replaces only a field it cannot read with its cleared form ("0,00" or
        // "0"), unlike Save, which refuses. It also leaves the stock unrounded: 2 × 2,5 = 5,00.
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("costAfter");
        QTest::addColumn<QString>("stockAfter");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "2,5" << "5" << "2,5" << "5" << "12,50";
        QTest::newRow("stock not rounded") << "2" << "2,5" << "2" << "2,5" << "5,00";
        QTest::newRow("blanks") << "" << "" << "0,00" << "0" << "0,00";
        QTest::newRow("cost with two commas") << "1,2,3" << "5" << "0,00" << "5" << "0,00";
        QTest::newRow("pasted stock") << "3,75" << "abc" << "3,75" << "0" << "0,00";
        QTest::newRow("negative") << "3,75" << "-2" << "3,75" << "-2" << "-7,50";
    }
    void valueCommand()
    {
        QFETCH(QString, cost);
        QFETCH(QString, stock);
        PriceListFixture f;
        QVERIFY(f.show());
        f.window->txtCosto->setText(cost);
        f.window->txtGiacenza->setText(stock);
        // The value starts at 999, so each row proves the command overwrites it.
        f.window->txtValore->setText(QStringLiteral("999"));
        QTest::mouseClick(f.window->btnValore, Qt::LeftButton);
        QTEST(f.window->txtCosto->text(), "costAfter");
        QTEST(f.window->txtGiacenza->text(), "stockAfter");
        QTEST(f.window->txtValore->text(), "value");
        // The command never shows a box, even when it has to fall back.
        QVERIFY(f.env.messages().isEmpty());
    }

    // On leaving, amounts get two decimals (5 becomes 5,00), the cost gets four (12,34567 becomes
    // 12,3457), counts lose leading zeros (0012 becomes 12), and blank or unreadable text becomes
    // the cleared form.
    void fieldsNormaliseOnLeave_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::newRow("price") << "txtPrezzo" << "5" << "5,00";
        QTest::newRow("price blank") << "txtPrezzo" << "" << "0,00";
        QTest::newRow("price two commas") << "txtPrezzo" << "1,2,3" << "0,00";
        QTest::newRow("cost decimals") << "txtCosto" << "12,34567" << "12,3457";
        QTest::newRow("value") << "txtValore" << "7,5" << "7,50";
        QTest::newRow("stock blank") << "txtGiacenza" << "" << "0";
        QTest::newRow("stock") << "txtGiacenza" << "0012" << "12";
        QTest::newRow("level") << "txtSottoscorta" << "3" << "3";
    }
    void fieldsNormaliseOnLeave()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        PriceListFixture f;
        QVERIFY(f.show());
        auto* edit = f.window->findChild<QLineEdit*>(field);
        PriceListFixture::type(edit, typed);
        // Typing alone leaves the text as typed; formatting waits for the field to lose focus.
        QCOMPARE(edit->text(), typed);
        PriceListFixture::leaveTo(f.window->txtDescrizione);
        QTEST(edit->text(), "left");
    }

    // Digits only in the counts, digits and "," in the amounts; Tab types nothing and moves on,
    // from the stock to its "+".
    void keyFilters()
    {
        PriceListFixture f;
        QVERIFY(f.show());
        // The stock filter keeps only digits: "1a,2-" becomes "12", dropping the letter, the comma
        // and the minus.
        PriceListFixture::type(f.window->txtGiacenza, QStringLiteral("1a,2-"));
        QTest::keyClick(f.window->txtGiacenza, Qt::Key_Tab);
        QCOMPARE(f.window->txtGiacenza->text(), QStringLiteral("12"));
        QCOMPARE(QApplication::focusWidget(), f.window->btnAggiungi);
        // The cost filter keeps digits and the comma and drops the period: "1a,2.5" becomes
        // "1,25".
        PriceListFixture::type(f.window->txtCosto, QStringLiteral("1a,2.5"));
        QCOMPARE(f.window->txtCosto->text(), QStringLiteral("1,25"));
    }

    // Return in each field of editFields moves the focus to the next one, and Return in the last
    // field wraps back to the description.
    void returnChainCloses()
    {
        PriceListFixture f;
        QVERIFY(f.show());
        const QList<QLineEdit*>& fields = f.window->editFields;
        f.window->txtDescrizione->setFocus();
        for (int i = 0; i < fields.size(); ++i) {
            QCOMPARE(QApplication::focusWidget(), fields[i]);
            QTest::keyClick(fields[i], Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), f.window->txtDescrizione);
        const QStringList order = {"txtDescrizione", "txtPrezzo", "txtTipologia", "txtTempi", "txtSupplementi",
                                   "txtPersonale", "txtNote", "txtMarca", "txtCollocazione", "txtGiacenza",
                                   "txtSottoscorta", "txtCosto", "txtValore", "txtFornitore", "txtOrdine"};
        // Checks that editFields itself lists the fields in on-screen order, which the loop above
        // relies on.
        for (int i = 0; i < order.size(); ++i) QCOMPARE(fields[i]->objectName(), order[i]);
    }

    // Tab reads the card, then the storeroom, each top to bottom and left to right (the stock's
    // "+" and "-" before the warning level, "Calcola valore" after the value), and comes back to
    // the description; it reaches every control that takes the focus, each once.
    void tabOrder()
    {
        PriceListFixture f;
        QVERIFY(f.show());
        QStringList expected = {"txtDescrizione", "txtPrezzo", "txtTipologia", "txtTempi", "txtSupplementi",
                                "txtPersonale", "txtNote", "txtMarca", "txtCollocazione", "txtGiacenza",
                                "btnAggiungi", "btnSottrai", "txtSottoscorta", "txtCosto", "txtValore",
                                "btnValore", "txtFornitore", "txtOrdine"};
        // tabWalk follows Tab from the description and returns the name of each control reached in
        // turn.
        QCOMPARE(tabWalk(f.window->txtDescrizione), expected);
        // After the full cycle the focus must be back on the description.
        QCOMPARE(focusedControl(), f.window->txtDescrizione);
        // Sorting both lists compares them as sets, so every focus-taking control must appear in
        // the walk, and only once.
        expected.sort();
        QCOMPARE(tabStops(f.window.get()), expected);
    }

    // At 1366 x 768 every field shows 30 characters of its font, or as many as it holds where that
    // is less; on any screen the two panels stand at their natural height, the rest being a margin
    // above the status text.
    void onTheScreens_data()
    {
        // Laptop and FullHd are the two screen sizes the layout is checked at.
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << Laptop;
        QTest::newRow("1920x1080") << FullHd;
    }
    void onTheScreens()
    {
        QFETCH(QSize, size);
        PriceListFixture f;
        QVERIFY(showMaximisedIn(f.window.get(), size));
        // narrowFields names each field that shows fewer characters than its layout capacity
        // allows, up to 30; the list must be empty.
        const QStringList narrow = narrowFields({f.window->editFields.begin(), f.window->editFields.end()},
                                                TSchedaServizio::layout());
        QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join(QStringLiteral(", "))));
        for (QWidget* panel : {f.window->panScheda, f.window->panMagazzino})
            QCOMPARE(panel->height(), panel->sizeHint().height());
        // The status panel sits below the storeroom panel.
        QVERIFY(f.window->panInfo->y() > f.window->panMagazzino->geometry().bottom());
        // No more than 12 pixels remain between the status panel and the bottom of the window.
        QVERIFY(f.window->height() - f.window->panInfo->geometry().bottom() <= 12);
    }

    // Each field's highlight widget is visible only while that field has the focus; moving the
    // focus hides the old one and shows the new one.
    void highlightsFollowTheFocus()
    {
        PriceListFixture f;
        QVERIFY(f.show());
        auto* highlight = f.window->findChild<QWidget*>(QStringLiteral("effCollocazione"));
        QVERIFY(highlight);
        QVERIFY(!highlight->isVisible());
        f.window->txtCollocazione->setFocus();
        QVERIFY(highlight->isVisible());
        f.window->txtFornitore->setFocus();
        QVERIFY(!highlight->isVisible());
        QVERIFY(f.window->findChild<QWidget*>(QStringLiteral("effFornitore"))->isVisible());
    }

    // An empty hint means that pointing at the background or at the storeroom panel clears the
    // status text.
    void hints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("cmdDuplica") << "cmdDuplica"
                                    << "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.";
        QTest::newRow("cmdFile") << "cmdFile" << "Allega file alla scheda corrente.";
        QTest::newRow("cmdSottoscorta") << "cmdSottoscorta" << "Visualizza l'elenco dei prodotti in esaurimento.";
        QTest::newRow("cmdEsporta") << "cmdEsporta" << "Esporta le schede in archivio in un file di Microsoft Excel.";
        QTest::newRow("btnSottrai") << "btnSottrai" << "Aggiorna la giacenza sottraendo una certa quantità.";
        QTest::newRow("btnValore")
            << "btnValore" << "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza.";
        QTest::newRow("background") << "frmServizi" << "";
        QTest::newRow("storeroom panel") << "panMagazzino" << "";
    }
    void hints()
    {
        QFETCH(QString, control);
        PriceListFixture f;
        QVERIFY(f.show());
        QWidget* w = control == QLatin1String("frmServizi") ? f.window.get() : f.window->findChild<QWidget*>(control);
        QVERIFY(w);
        // The status text is preset so that an empty result proves it was cleared, not just never
        // set.
        f.window->panInfo->setText(QStringLiteral("testo precedente"));
        pointerMovesOnto(w);
        QTEST(f.window->panInfo->text(), "hint");
    }

    void helpTopic()
    {
        PriceListFixture f;
        QVERIFY(f.show());
        QString title, text;
        // The handler reads the guide's title and text while the dialog is open; the values are
        // checked only after cmdGuidaClick returns.
        Dialogs::ScopedHandler handler([&](QDialog* d) {
            auto* guide = qobject_cast<TfrmGuida*>(d);
            QVERIFY(guide);
            title = guide->lblTitolo->text();
            text = guide->txtGuida->toPlainText();
        });
        f.window->cmdGuidaClick();
        QCOMPARE(title, QStringLiteral("Applicazione Tariffario prodotti e servizi."));
        // Paragraphs are separated by blank lines; there must be exactly five, each starting with
        // its expected opening.
        const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
        const QStringList openings = {
            "L'applicazione Tariffario prodotti e servizi ha lo scopo principale di facilitare la compilazione delle ricevute,",
            "Per inserire una nuova scheda in archivio, bisogna premere il pulsante Nuovo,",
            "La funzione Duplica è particolarmente utile",
            "Appositi pulsanti consentono di aggiornare la giacenza in magazzino",
            "La funzione Trova consente di trovare un prodotto o servizio in archivio anche usando più filtri di ricerca "
            "contemporaneamente.",
        };
        QCOMPARE(paragraphs.size(), openings.size());
        for (int i = 0; i < openings.size(); ++i) QVERIFY2(paragraphs[i].startsWith(openings[i]), qPrintable(paragraphs[i]));
    }

    // StartScreen is declared before the fixture, so the fixture is destroyed first and frmAvvio
    // is still set while the price-list window goes away.
    void startScreenOpensThePriceListAndBack()
    {
        StartScreen start;
        PriceListFixture f;
        start.window->show();
        // The picture opens the price list and hides the start screen.
        start.window->imgServizi->click();
        QVERIFY(f.window->isVisible());
        QVERIFY(!start.window->isVisible());
        fillRequired(f.window.get());
        f.window->cmdSalvaClick();
        // Exit hides the price list and shows the start screen again.
        QTest::mouseClick(f.window->cmdEsci, Qt::LeftButton);
        QVERIFY(!f.window->isVisible());
        QVERIFY(start.window->isVisible());
        // The save above left only its Inserted box; opening and exiting add no message.
        QCOMPARE(f.env.messages().size(), 1);
        // The next show clears the card; each of the three pictures opens it.
        for (PictureButton* picture : {start.window->btnServizi, start.window->infServizi}) {
            picture->click();
            QVERIFY(f.window->isVisible());
            QVERIFY(!start.window->isVisible());
            QCOMPARE(f.window->txtDescrizione->text(), QString());
            QCOMPARE(f.window->lblPosizione->text(), QString());
            f.window->close();
        }
    }
};

QUORVANI_TEST(PriceListWindowTest)
#include "test_servizi.moc"

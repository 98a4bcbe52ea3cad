// The issuer logo window: what it shows, what "Applica e chiudi" writes as Logo.bmp, and what a
// wrong file, "Annulla" and a failed write leave behind.
#include "EditorFixture.h"
#include "../common/FileSizeLimit.h"
#include "support/TestRegistry.h"
#include "support/WithDialog.h"
#include "support/Grab.h"
#include "platform/PictureButton.h"
#include "common/IssuerLogo.h"
#include "receipts/frmLogo.h"
#include "reporting/frmPDF_Ricevuta.h"

#include <QBuffer>
#include <QtEndian>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QPushButton>

using Kind = Messages::Kind;

namespace {

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A picture whose corners differ, so a scaled, cut or turned copy shows.
QImage sample(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    for (int y = 0; y < height / 2; ++y)
        for (int x = 0; x < width / 2; ++x) image.setPixel(x, y, qRgb(230, 200, 40));
    return image;
}

// `picture` (a BMP or a baseline JPEG) with the size in its header replaced by `size`: a picture
// too large to make, told by its header.
QByteArray withHeaderSize(QByteArray picture, QSize size)
{
    if (picture.startsWith("BM")) {
        qToLittleEndian<qint32>(size.width(), picture.data() + 18);
        qToLittleEndian<qint32>(size.height(), picture.data() + 22);
    } else {
        const qsizetype sof = picture.indexOf("\xFF\xC0");   // height, then width, after length and precision
        qToBigEndian<quint16>(quint16(size.height()), picture.data() + sof + 5);
        qToBigEndian<quint16>(quint16(size.width()), picture.data() + sof + 7);
    }
    return picture;
}

// Logo.bmp as written: a BMP by its first bytes, read back by its content.
QImage writtenBmp(const TestEnvironment& env)
{
    const QByteArray bytes = env.readFile(QStringLiteral("Logo.bmp"));
    if (!bytes.startsWith("BM")) return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "bmp");
    return reader.read();
}

// Same pixels, whatever the storage format.
bool samePixels(const QImage& a, const QImage& b)
{
    return a.size() == b.size()
        && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// Writes a file the user will choose, outside the program folder; its path, empty on failure.
QString chosenFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return path;
}

// Answers the file dialog with `path`, recording the title and filter it was asked with.
struct FileAnswer {
    explicit FileAnswer(const QString& path)
        : previous(Dialogs::setOpenFileHandler([this, path](const QString& caption, const QString& filter) {
              asked << caption + QLatin1Char('|') + filter;
              return path;
          }))
    {}
    ~FileAnswer() { Dialogs::setOpenFileHandler(previous); }
    QStringList asked;
    Dialogs::OpenFileHandler previous;
};

void openLogo(EditorFixture& f, const std::function<void(TfrmLogo*)>& act)
{
    withDialog<TfrmLogo>(f.editor.get(), f.editor->btnLogo, QStringLiteral("frmLogo"), act);
}

} // namespace

class LogoWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theWindow()
    {
        EditorFixture f;
        QVERIFY(f.show());
        openLogo(f, [&](TfrmLogo* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Impostazione logo Ditta"));
            QCOMPARE(d->size(), QSize(362, 371));
            QCOMPARE(d->minimumSize(), d->maximumSize());
            QVERIFY(!(d->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
            // Centred on the editor.
            QVERIFY((d->geometry().center() - f.editor->geometry().center()).manhattanLength() <= 2);
            QCOMPARE(d->lblIstruzioni1->text(), QStringLiteral("Caricare il logo della Ditta in formato Jpeg o Bitmap"));
            QCOMPARE(d->lblIstruzioni2->text(), QStringLiteral("con dimensioni uguali a 297x184 pixel."));
            QCOMPARE(d->btnApplica->text(), QStringLiteral("Applica e chiudi"));
            QCOMPARE(d->btnAnnulla->text(), QStringLiteral("Annulla"));
            QCOMPARE(d->btnSfoglia->text(), QStringLiteral("Sfoglia..."));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->btnApplica));   // first in the tab order
            QVERIFY(!d->imgTemp->isVisible() && !d->imgBianco->isVisible());
            QCOMPARE(d->imgTemp->image().size(), QSize(297, 184));
            QCOMPARE(d->imgBianco->image().size(), QSize(2, 2));
            QTest::keyClick(d, Qt::Key_Escape);   // only its own commands close it
            QVERIFY(d->isVisible());
            QVERIFY(checkGrab(d, QStringLiteral("frmLogo")));
            QTest::mouseClick(d->btnAnnulla, Qt::LeftButton);
            QVERIFY(!d->isVisible());
        });
        QVERIFY(!QFile::exists(f.env.path(QStringLiteral("Logo.bmp"))));
        QVERIFY(f.env.messages().isEmpty());
    }

    // With no Logo.bmp, or one that cannot be read, the built-in picture shows and is applied.
    void builtInWhenNoLogo_data()
    {
        QTest::addColumn<QByteArray>("logo");   // empty: no file
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("BM but nothing more");
    }
    void builtInWhenNoLogo()
    {
        QFETCH(QByteArray, logo);
        EditorFixture f;
        if (!logo.isEmpty()) f.env.writeFile(QStringLiteral("Logo.bmp"), logo);
        QVERIFY(f.show());
        openLogo(f, [&](TfrmLogo* d) {
            QVERIFY(samePixels(d->imgLogo->image(), IssuerLogo::builtIn()));
            QTest::mouseClick(d->btnApplica, Qt::LeftButton);
            QVERIFY(!d->isVisible());
        });
        QVERIFY(!QTest::currentTestFailed());
        const QImage written = writtenBmp(f.env);
        QCOMPARE(written.size(), QSize(297, 184));
        QVERIFY(!written.hasAlphaChannel());
        QVERIFY(f.env.messages().isEmpty());
    }

    // A chosen picture is read by its bytes, shown scaled into 297 x 184 and written at its own size.
    void chosenPictureAppliedAtItsOwnSize_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("drawn");
        QTest::newRow("JPEG 1000 x 600") << "foto.jpg" << encoded(sample(1000, 600), "JPG") << QSize(1000, 600)
                                         << QSize(297, 178);
        QTest::newRow("camera name") << "FOTO.JPG" << encoded(sample(400, 800), "JPG") << QSize(400, 800)
                                     << QSize(92, 184);
        QTest::newRow("JPEG under a .bmp name") << "logo.bmp" << encoded(sample(300, 100), "JPG") << QSize(300, 100)
                                                << QSize(297, 99);
        QTest::newRow("BMP under a .jpg name") << "logo.jpg" << encoded(sample(120, 80), "BMP") << QSize(120, 80)
                                               << QSize(276, 184);
    }
    void chosenPictureAppliedAtItsOwnSize()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(QSize, drawn);
        EditorFixture f;
        QTemporaryDir pictures;
        const QString chosen = chosenFile(pictures, fileName, bytes);
        QVERIFY(!chosen.isEmpty());
        QVERIFY(f.show());
        FileAnswer answer(chosen);
        openLogo(f, [&](TfrmLogo* d) {
            QTest::mouseClick(d->btnSfoglia, Qt::LeftButton);
            QCOMPARE(d->imgLogo->image().size(), size);
            QCOMPARE(d->imgLogo->drawnRect().size(), drawn);
            QVERIFY(d->imgLogo->rect().contains(d->imgLogo->drawnRect()));
            QVERIFY(!QFile::exists(f.env.path(QStringLiteral("Logo.bmp"))));   // nothing saved yet
            QTest::mouseClick(d->btnApplica, Qt::LeftButton);
        });
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(answer.asked, QStringList{QStringLiteral(
                                   "Selezionare il logo della Ditta in formato Jpeg o Bitmap.|"
                                   "Immagine JPEG (*.jpg *.jpeg *.JPG *.JPEG);;Immagine Bitmap (*.bmp *.BMP)")});
        const QImage written = writtenBmp(f.env);
        QCOMPARE(written.size(), size);
        // The corners of the sample: what was chosen, not a scaled copy.
        QCOMPARE(QColor(written.pixel(0, 0)).red() > 200, true);
        QCOMPARE(QColor(written.pixel(size.width() - 1, size.height() - 1)).blue() > 130, true);
        QVERIFY(f.env.messages().isEmpty());
    }

    // Clearing writes the 2 x 2 white picture; the euro picture puts the built-in one back.
    void clearOrBuiltIn_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QImage>("expected");
        QImage white(2, 2, QImage::Format_RGB32);
        white.fill(Qt::white);
        QTest::newRow("btnCancLogo") << "btnCancLogo" << white;
        QTest::newRow("imgEuro") << "imgEuro" << IssuerLogo::builtIn();
    }
    void clearOrBuiltIn()
    {
        QFETCH(QString, command);
        QFETCH(QImage, expected);
        EditorFixture f;
        f.env.writeFile(QStringLiteral("Logo.bmp"), encoded(sample(50, 40), "BMP"));
        QVERIFY(f.show());
        openLogo(f, [&](TfrmLogo* d) {
            QCOMPARE(d->imgLogo->image().size(), QSize(50, 40));
            QTest::mouseClick(d->findChild<PictureButton*>(command), Qt::LeftButton);
            QVERIFY(samePixels(d->imgLogo->image(), expected));
            QTest::mouseClick(d->btnApplica, Qt::LeftButton);
        });
        QVERIFY(!QTest::currentTestFailed());
        // The built-in picture has transparent corners: they are written white.
        QImage opaque(expected.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter(&opaque).drawImage(0, 0, expected);
        QVERIFY(samePixels(writtenBmp(f.env), opaque));
    }

    // A file that is not a picture is refused; the picture shown stays, and so does Logo.bmp.
    void notAPictureIsRefused()
    {
        EditorFixture f;
        const QByteArray before = encoded(sample(60, 30), "BMP");
        f.env.writeFile(QStringLiteral("Logo.bmp"), before);
        QTemporaryDir pictures;
        const QString chosen = chosenFile(pictures, QStringLiteral("appunti.jpg"), "Conto della camera 12\n");
        QVERIFY(!chosen.isEmpty());
        QVERIFY(f.show());
        FileAnswer answer(chosen);
        openLogo(f, [&](TfrmLogo* d) {
            QTest::mouseClick(d->btnSfoglia, Qt::LeftButton);
            QCOMPARE(f.env.messages().size(), 1);
            QCOMPARE(f.env.messages().last().kind, Kind::Warning);
            QCOMPARE(f.env.messages().last().text,
                     QStringLiteral("Attenzione: il file scelto non è un'immagine in formato Jpeg o Bitmap leggibile.\n\r\n\r"
                                    "Il logo mostrato resta quello di prima."));
            QVERIFY(d->isVisible());
            QVERIFY(samePixels(d->imgLogo->image(), sample(60, 30)));
            QTest::mouseClick(d->btnAnnulla, Qt::LeftButton);
        });
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(f.env.readFile(QStringLiteral("Logo.bmp")), before);
    }

    // A phone photo above Qt's own allocation limit (7000 x 5000, 140 MB decoded) is shown,
    // applied, and read back from Logo.bmp the next time the window opens.
    void largePhotoIsAccepted()
    {
        EditorFixture f;
        QTemporaryDir pictures;
        const QString chosen = chosenFile(pictures, QStringLiteral("IMG_0001.JPG"), encoded(sample(7000, 5000), "JPG"));
        QVERIFY(!chosen.isEmpty());
        QVERIFY(f.show());
        FileAnswer answer(chosen);
        openLogo(f, [&](TfrmLogo* d) {
            QTest::mouseClick(d->btnSfoglia, Qt::LeftButton);
            QCOMPARE(d->imgLogo->image().size(), QSize(7000, 5000));
            QTest::mouseClick(d->btnApplica, Qt::LeftButton);
        });
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(f.env.messages().isEmpty());
        openLogo(f, [&](TfrmLogo* d) {
            QCOMPARE(d->imgLogo->image().size(), QSize(7000, 5000));
            QVERIFY(QColor(d->imgLogo->image().pixel(0, 0)).red() > 200);
        });
    }

    // Up to 100 megapixels a picture is read; beyond, it is refused by its header alone, saying
    // so, and the picture shown and Logo.bmp stay.
    void sizeLimit_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("refused");
        QTest::newRow("BMP of exactly 100 megapixels (16 x 6250000)")
            << "grande.bmp" << withHeaderSize(encoded(sample(16, 16), "BMP"), QSize(16, 6250000)) << false;
        QTest::newRow("BMP of 100 megapixels and one (17 x 5882353)")
            << "grande.bmp" << withHeaderSize(encoded(sample(16, 16), "BMP"), QSize(17, 5882353)) << true;
        QTest::newRow("JPEG of exactly 10000 x 10000")
            << "grande.jpg" << withHeaderSize(encoded(sample(16, 16), "JPG"), QSize(10000, 10000)) << false;
        QTest::newRow("JPEG of 10000 x 10001")
            << "grande.jpg" << withHeaderSize(encoded(sample(16, 16), "JPG"), QSize(10000, 10001)) << true;
    }
    void sizeLimit()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, refused);
        EditorFixture f;
        const QByteArray before = encoded(sample(60, 30), "BMP");
        f.env.writeFile(QStringLiteral("Logo.bmp"), before);
        QTemporaryDir pictures;
        const QString chosen = chosenFile(pictures, fileName, bytes);
        QVERIFY(!chosen.isEmpty());
        QCOMPARE(IssuerLogo::tooLarge(chosen), refused);
        // A picture within the limit goes on to be decoded, which these headers without their
        // pixels cannot feed (largePhotoIsAccepted shows a real one through the window).
        if (!refused) return;
        QVERIFY(f.show());
        FileAnswer answer(chosen);
        openLogo(f, [&](TfrmLogo* d) {
            QTest::mouseClick(d->btnSfoglia, Qt::LeftButton);
            QCOMPARE(f.env.messages().size(), 1);
            QCOMPARE(f.env.messages().last().kind, Kind::Warning);
            QCOMPARE(f.env.messages().last().text,
                     QStringLiteral("Attenzione: l'immagine scelta è troppo grande; sono ammesse immagini fino a "
                                    "100 megapixel (ad esempio 10000x10000 pixel).\n\r\n\r"
                                    "Il logo mostrato resta quello di prima."));
            QVERIFY(samePixels(d->imgLogo->image(), sample(60, 30)));
            QTest::mouseClick(d->btnApplica, Qt::LeftButton);
        });
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(samePixels(writtenBmp(f.env), sample(60, 30)));
    }

    // "Annulla", or a cancelled file dialog, changes nothing.
    void annullaKeepsTheLogo_data()
    {
        QTest::addColumn<bool>("pick");
        QTest::newRow("after choosing a picture") << true;
        QTest::newRow("after cancelling the file dialog") << false;
    }
    void annullaKeepsTheLogo()
    {
        QFETCH(bool, pick);
        EditorFixture f;
        const QByteArray before = encoded(sample(60, 30), "BMP");
        f.env.writeFile(QStringLiteral("Logo.bmp"), before);
        QTemporaryDir pictures;
        const QString chosen = chosenFile(pictures, QStringLiteral("nuovo.jpg"), encoded(sample(200, 100), "JPG"));
        QVERIFY(!chosen.isEmpty());
        QVERIFY(f.show());
        FileAnswer answer(pick ? chosen : QString());
        openLogo(f, [&](TfrmLogo* d) {
            QTest::mouseClick(d->btnSfoglia, Qt::LeftButton);
            QCOMPARE(d->imgLogo->image().size(), pick ? QSize(200, 100) : QSize(60, 30));
            QTest::mouseClick(d->btnAnnulla, Qt::LeftButton);
            QVERIFY(!d->isVisible());
        });
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(f.env.readFile(QStringLiteral("Logo.bmp")), before);
        QVERIFY(f.env.messages().isEmpty());
    }

    // A write that fails is reported, and the old logo stays byte for byte.
    void failedWriteKeepsTheOldLogo_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("a folder named Logo.bmp") << true;
        QTest::newRow("file size limit") << false;
    }
    void failedWriteKeepsTheOldLogo()
    {
        QFETCH(bool, folder);
        EditorFixture f;
        const QByteArray before = encoded(sample(60, 30), "BMP");
        if (folder) QVERIFY(QDir(f.env.folder()).mkdir(QStringLiteral("Logo.bmp")));
        else f.env.writeFile(QStringLiteral("Logo.bmp"), before);
        QVERIFY(f.show());
        openLogo(f, [&](TfrmLogo* d) {
            QTest::mouseClick(d->imgEuro, Qt::LeftButton);   // 297 x 184: far more than the limit
            FileSizeLimit limit(before.size() + 1000);
            QTest::mouseClick(d->btnApplica, Qt::LeftButton);
            QVERIFY(!d->isVisible());
        });
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Kind::Warning);
        QCOMPARE(f.env.messages().last().text,
                 QStringLiteral("Attenzione: il sistema non permette di salvare il logo della Ditta; il logo "
                                "precedente resta invariato.\n\r\n\rAccertarsi di possedere i privilegi di "
                                "scrittura nella cartella di installazione del programma."));
        if (folder) QVERIFY(QFileInfo(f.env.path(QStringLiteral("Logo.bmp"))).isDir());
        else QCOMPARE(f.env.readFile(QStringLiteral("Logo.bmp")), before);
        // Nothing half-written is left beside it.
        QCOMPARE(QDir(f.env.folder()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("Logo")),
                 folder ? QStringList() : QStringList{QStringLiteral("Logo.bmp")});
    }

    // The next receipt written as PDF carries the logo just applied.
    void theNextReceiptCarriesTheNewLogo()
    {
        EditorFixture f;
        QTemporaryDir pictures;
        const QString chosen = chosenFile(pictures, QStringLiteral("nuovo.jpg"), encoded(sample(640, 400), "JPG"));
        QVERIFY(!chosen.isEmpty());
        QVERIFY(f.show());
        FileAnswer answer(chosen);
        openLogo(f, [&](TfrmLogo* d) {
            QTest::mouseClick(d->btnSfoglia, Qt::LeftButton);
            QTest::mouseClick(d->btnApplica, Qt::LeftButton);
        });
        QVERIFY(!QTest::currentTestFailed());
        f.env.messages().answerConfirm(false);   // do not open the PDF
        withDialog<TfrmPDF_Ricevuta>(f.editor.get(), f.editor->cmdPDF, QStringLiteral("frmPDF_Ricevuta"),
                                     [&](TfrmPDF_Ricevuta* d) {
                                         QTest::mouseClick(d->btnStampa, Qt::LeftButton);
                                         const QImage printed = d->repDuplice.object(QStringLiteral("imgLogo_A")).picture;
                                         QCOMPARE(printed.size(), QSize(640, 400));
                                         QVERIFY(QColor(printed.pixel(5, 5)).red() > 200);
                                     });
    }
};
QUORVANI_TEST(LogoWindowTest)

#include "test_logo.moc"

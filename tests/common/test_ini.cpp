// INI files: decoding by byte-order mark, names without regard to case, where new keys and
// sections go, and the exact bytes written back on release.
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"
#include "common/IniFile.h"
#include "platform/ArchiveError.h"
#include "FileSizeLimit.h"
#include "ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTest>
#include <optional>

namespace {
// Returns the file bytes for one of three marked encoding names, each prefixed with its byte-order
// mark; any other name, such as "utf-8", gives plain UTF-8 with no mark.
QByteArray encoded(const QString& text, const QString& encoding)
{
    if (encoding == "utf-16le") return "\xFF\xFE" + QStringEncoder(QStringConverter::Utf16LE).encode(text);
    if (encoding == "utf-16be") return "\xFE\xFF" + QStringEncoder(QStringConverter::Utf16BE).encode(text);
    if (encoding == "utf-8 bom") return "\xEF\xBB\xBF" + text.toUtf8();
    return text.toUtf8();
}

// CRLF line ends, blanks around "=" and a trailing blank after a value, so reading must trim them.
const QString Sample = QStringLiteral("[Ditta]\r\nNome=Albergo Sì\r\nCitta = Città \r\n\r\n[Tassa]\r\nImporto=1,50\r\n");
// The written form has LF line ends, no blanks around "=", and a blank line after each section.
const QString SampleWritten = QStringLiteral("[Ditta]\nNome=Albergo Sì\nCitta=Città\n\n[Tassa]\nImporto=1,50\n\n");
} // namespace

class IniFileTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    // A fresh environment for every test function and data row, so files from one never reach the
    // next.
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    // A marked file is written back in its own encoding; an unmarked one is read as UTF-8 and
    // written back as UTF-8 with the mark.
    void encodings_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("writtenAs");
        QTest::newRow("utf-8 with mark") << "utf-8 bom" << "utf-8 bom";
        QTest::newRow("utf-16 little-endian") << "utf-16le" << "utf-16le";
        QTest::newRow("utf-16 big-endian") << "utf-16be" << "utf-16be";
        QTest::newRow("no mark") << "utf-8" << "utf-8 bom";
    }
    void encodings()
    {
        QFETCH(QString, encoding);
        QFETCH(QString, writtenAs);
        env->writeFile("Quorvani.ini", encoded(Sample, encoding));
        IniFile ini(env->path("Quorvani.ini"));
        QCOMPARE(ini.readString("Ditta", "Nome"), QStringLiteral("Albergo Sì"));
        QCOMPARE(ini.readString("Ditta", "Citta"), QStringLiteral("Città"));
        QCOMPARE(ini.readString("Tassa", "Importo"), QString("1,50"));
        // toBytes after release gives the same bytes as the file on disk, so it shows what release
        // writes.
        ini.release();
        QCOMPARE(env->readFile("Quorvani.ini"), encoded(SampleWritten, writtenAs));
        QCOMPARE(ini.toBytes(), encoded(SampleWritten, writtenAs));
    }

    // A hand-made fixture with no byte-order mark still reads back its accents and euro sign, and
    // release rewrites it as UTF-8 with the mark.
    void handMadeWindows1252FileKeepsItsAccents()
    {
        QFile::copy(QUORVANI_FIXTURES "/ini/cp1252_senza_bom.ini", env->path("Quorvani.ini"));
        IniFile ini(env->path("Quorvani.ini"));
        QCOMPARE(ini.readString("Ditta", "Nome"), QString("Albergo Bellavista"));
        QCOMPARE(ini.readString("Ditta", "Citta"), QStringLiteral("Città di Castello"));
        QCOMPARE(ini.readString("Opzioni", "Saldata"), QStringLiteral("Sì"));
        QCOMPARE(ini.readString("Opzioni", "Valuta"), QStringLiteral("€"));
        QCOMPARE(ini.readString("", "orfano"), QString());   // lines before the first section are skipped
        ini.release();
        // Comments, the orphan line and hand-typed spacing are gone; the file is now UTF-8 with its mark.
        QCOMPARE(env->readFile("Quorvani.ini"),
                 QByteArray("\xEF\xBB\xBF[Ditta]\nNome=Albergo Bellavista\nCitta=Citt\xC3\xA0 di Castello\n\n"
                            "[Opzioni]\nSaldata=S\xC3\xAC\nValuta=\xE2\x82\xAC\n\n"));
    }

    // Lines starting with ";" are skipped, and section names and keys are trimmed. The first "="
    // splits key from value, so "a=b=c" has value "b=c". A line without "=" becomes a key with an
    // empty value, and an empty key is kept.
    void linesAndEntries()
    {
        env->writeFile("x.ini", "; comment\n[ Accesso ]\n\tValore=41 42\n;Valore=no\nsolo\n= senza chiave\na=b=c\n  \n[Vuota]\n");
        IniFile ini(env->path("x.ini"));
        QCOMPARE(ini.readString("Accesso", "Valore"), QString("41 42"));
        // "solo" reads empty but still exists, since toBytes writes it back as "solo=".
        QCOMPARE(ini.readString("Accesso", "solo"), QString());
        QCOMPARE(ini.readString("Accesso", "a"), QString("b=c"));
        QCOMPARE(ini.readString("Accesso", ""), QString("senza chiave"));
        // The empty section [Vuota] survives as a header plus blank line, while the blank line
        // inside [Accesso] is dropped.
        QCOMPARE(ini.toBytes(),
                 QByteArray("\xEF\xBB\xBF[Accesso]\nValore=41 42\nsolo=\n=senza chiave\na=b=c\n\n[Vuota]\n\n"));
    }

    // Section and key match without regard to case, and a write keeps the stored spelling, so the
    // file still says [Accesso] and Valore.
    void namesMatchWithoutRegardToCase()
    {
        env->writeFile("x.ini", "[Accesso]\nValore=1\n");
        IniFile ini(env->path("x.ini"));
        QCOMPARE(ini.readString("ACCESSO", "valore"), QString("1"));
        ini.writeString("accesso", "VALORE", "2");
        QCOMPARE(ini.readString("Accesso", "Valore"), QString("2"));
        QCOMPARE(ini.toBytes(), QByteArray("\xEF\xBB\xBF[Accesso]\nValore=2\n\n"));
    }

    // A const IniFile can be read. A missing section or key gives a null QString rather than an
    // error.
    void missingSectionOrKeyReadsEmpty()
    {
        env->writeFile("x.ini", "[A]\nk=v\n");
        const IniFile ini(env->path("x.ini"));
        QCOMPARE(ini.readString("B", "k"), QString());
        QCOMPARE(ini.readString("A", "j"), QString());
    }

    // A new key goes after the last key of its section and a new section after all existing ones.
    // A rewritten key keeps its place, so Nome stays before Via.
    void newKeyGoesToTheEndOfItsSectionAndNewSectionAfterTheOthers()
    {
        env->writeFile("x.ini", "[Ditta]\nNome=A\n\n[Numerazione]\nInizio=1\n");
        IniFile ini(env->path("x.ini"));
        ini.writeString("Ditta", "Via", "Roma 1");
        ini.writeString("Tassa", "Importo", "2,00");
        ini.writeString("Ditta", "Nome", "B");
        ini.release();
        QCOMPARE(env->readFile("x.ini"),
                 QByteArray("\xEF\xBB\xBF[Ditta]\nNome=B\nVia=Roma 1\n\n[Numerazione]\nInizio=1\n\n[Tassa]\nImporto=2,00\n\n"));
    }

    // A later header equal to an earlier one apart from case merges into it. Here m joins [A], and
    // the file gets one [A] in the first spelling.
    void repeatedSectionIsOne()
    {
        env->writeFile("x.ini", "[A]\nk=1\n[B]\nj=2\n[a]\nm=3\n");
        IniFile ini(env->path("x.ini"));
        QCOMPARE(ini.readString("A", "m"), QString("3"));
        QCOMPARE(ini.toBytes(), QByteArray("\xEF\xBB\xBF[A]\nk=1\nm=3\n\n[B]\nj=2\n\n"));
    }

    // A damaged file of many sections: each is found again, and a repeat in another case still
    // joins the first of its name.
    void manySectionsAreEachFound()
    {
        QByteArray text;
        // 80000 distinct sections, each holding k set to its own number.
        const int count = 80000;
        for (int i = 0; i < count; ++i) text += "[S" + QByteArray::number(i) + "]\nk=" + QByteArray::number(i) + "\n";
        // [s79999] repeats the last section in lower case, so j must join [S79999] at the very
        // end.
        text += "[s79999]\nj=fine\n";
        env->writeFile("x.ini", text);
        IniFile ini(env->path("x.ini"));
        for (const int i : {0, 1, 40000, count - 1}) QCOMPARE(ini.readString(QStringLiteral("S%1").arg(i), "k"), QString::number(i));
        QCOMPARE(ini.readString("S79999", "j"), QString("fine"));
        // The loop stops before 80000, so S80000 does not exist and reads empty.
        QCOMPARE(ini.readString("S80000", "k"), QString());
        // Writing under a lower-case name adds m to the existing [S40000], before [S40001], rather
        // than opening a new section.
        ini.writeString("s40000", "m", "nuovo");
        QVERIFY(ini.toBytes().endsWith("[S79999]\nk=79999\nj=fine\n\n"));
        QVERIFY(ini.toBytes().contains("[S40000]\nk=40000\nm=nuovo\n\n[S40001]"));
    }

    // Each CR and each LF becomes one blank, so the CRLF pair gives two. The value therefore stays
    // on one line and cannot be read back as a further key.
    void lineBreaksInAValueBecomeBlanks()
    {
        // x.ini does not exist yet; constructing on a missing path gives an empty INI.
        IniFile ini(env->path("x.ini"));
        ini.writeString("Ditta", "Libero01", "riga uno\r\nriga due\rtre\n");
        ini.writeString("Ditta", "Dopo", "x");
        ini.release();
        QCOMPARE(env->readFile("x.ini"), QByteArray("\xEF\xBB\xBF[Ditta]\nLibero01=riga uno  riga due tre \nDopo=x\n\n"));
        // Reading the written file back shows Dopo is still its own key.
        const IniFile again(env->path("x.ini"));
        QCOMPARE(again.readString("Ditta", "Dopo"), QString("x"));
    }

    // Opening a missing file does not create it. release does, even with nothing in it, writing
    // just the UTF-8 mark.
    void releasingAMissingFileCreatesItWithAMark()
    {
        {
            IniFile ini(env->path("Quorvani.ini"));
            QVERIFY(!QFileInfo::exists(env->path("Quorvani.ini")));
            QCOMPARE(ini.readString("Ditta", "Nome"), QString());
            ini.release();
        }
        QCOMPARE(env->readFile("Quorvani.ini"), QByteArray("\xEF\xBB\xBF"));

        IniFile ini(env->path("nuovo.ini"));
        ini.writeString("Ditta", "Nome", QStringLiteral("Città"));
        ini.release();
        QCOMPARE(env->readFile("nuovo.ini"), QByteArray("\xEF\xBB\xBF[Ditta]\nNome=Citt\xC3\xA0\n\n"));
    }

    void failuresThrow()
    {
        // A folder bearing the INI's name cannot be read as a file, so the constructor throws
        // ArchiveError.
        QVERIFY(QDir(env->folder()).mkdir("cartella.ini"));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, IniFile(env->path("cartella.ini")));

        // A path inside a missing folder opens as an empty INI, but release throws and does not
        // create the folder.
        IniFile nowhere(env->path("manca/x.ini"));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, nowhere.release());
        QVERIFY(!QFileInfo::exists(env->path("manca")));
    }

    // With file size capped at 1000 bytes, writing the 4096-character value fails. The old file
    // keeps its bytes, and no other file is left in the folder.
    void failedReleaseLeavesTheOldFileWhole()
    {
        const QByteArray old("\xEF\xBB\xBF[Ditta]\nNome=A\n\n");
        env->writeFile("Quorvani.ini", old);
        IniFile ini(env->path("Quorvani.ini"));
        ini.writeString("Ditta", "Note", QString(4096, u'x'));
        bool failed = false;
        try {
            // The limit object exists only inside the try block, around release.
            const FileSizeLimit limit(1000);
            ini.release();
        } catch (const ArchiveError&) {
            failed = true;
        }
        QVERIFY(failed);
        QCOMPARE(env->readFile("Quorvani.ini"), old);
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files), QStringList{"Quorvani.ini"});
    }

    // Where only the folder is read-only, the file is written over in place; a write that fails
    // there puts the old bytes back instead of leaving the file cut or empty.
    void readOnlyFolderIsWrittenInPlace_data()
    {
        // sizeLimit 0 sets no FileSizeLimit; 100 bytes makes the 2000-character value fail.
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("sizeLimit");   // 0: none
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("written") << QStringLiteral("2") << qint64(0) << QByteArray("\xEF\xBB\xBF[A]\nk=2\n\n");
        // After the failed write the original unmarked bytes are back exactly.
        QTest::newRow("failed write") << QString(2000, u'x') << qint64(100) << QByteArray("[A]\nk=1\n");
    }
    void readOnlyFolderIsWrittenInPlace()
    {
        QFETCH(QString, value);
        QFETCH(qint64, sizeLimit);
        QFETCH(QByteArray, after);
        env->writeFile("Quorvani.ini", "[A]\nk=1\n");
        const QString path = env->path("Quorvani.ini");
        // The lambda's return value comes back as result: 1 when release threw ArchiveError, 0
        // otherwise.
        const int result = ReadOnlyFolder::run(env->folder(), {path}, [&] {
            IniFile ini(path);
            ini.writeString("A", "k", value);
            std::optional<FileSizeLimit> limit;
            // The limit is made only inside the lambda, around the release that writes in place.
            if (sizeLimit > 0) limit.emplace(rlim_t(sizeLimit));
            try {
                ini.release();
            } catch (const ArchiveError&) {
                return 1;
            }
            return 0;
        });
        QCOMPARE(result, sizeLimit > 0 ? 1 : 0);
        QCOMPARE(env->readFile("Quorvani.ini"), after);
        // Whether the write succeeds or fails, no second file appears beside the INI.
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files), QStringList{"Quorvani.ini"});
    }
};

QUORVANI_TEST(IniFileTest)
#include "test_ini.moc"

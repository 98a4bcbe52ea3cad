/*
 * Tests the installation steps. providePasswordFile writes the password file with the initial
 * password only when none exists, and reports whether it wrote one. writeManual produces the PDF
 * manual; when a size limit stops it, the previous manual and the folder's file list stay as they
 * were. The manual, read back with Poppler, must hold the title and every paragraph of each help
 * topic.
 */
#include "shell/Installation.h"
#include "../common/FileSizeLimit.h"
#include "platform/ArchiveError.h"
#include "shell/PasswordFile.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <poppler-qt6.h>

class InstallationTest : public QObject {
    Q_OBJECT
private slots:
    void passwordFileHoldsTheInitialPassword()
    {
        TestEnvironment env;
        // True means the file was created; the expected bytes are the single access section with
        // the scrambled initial password.
        QVERIFY(Installation::providePasswordFile(env.path(PasswordFile::fileName)));
        QCOMPARE(env.readFile(PasswordFile::fileName),
                 QByteArray("\xEF\xBB\xBF[Accesso]\nValore=95E50E98DA66028C9B81975BEDF6\n\n"));
        // A PasswordFile built without a path must read the file just written, and matches accepts
        // the lower-case initial password.
        const PasswordFile file;
        QVERIFY(PasswordFile::matches(file.password(), QStringLiteral("parolainiziale")));
    }

    void anExistingPasswordFileIsNeverReplaced()
    {
        TestEnvironment env;
        const QByteArray users = "\xEF\xBB\xBF[Accesso]\nValore=842E\n\n";
        env.writeFile(PasswordFile::fileName, users);
        // False when the file exists, and the user's bytes stay untouched.
        QVERIFY(!Installation::providePasswordFile(env.path(PasswordFile::fileName)));
        QCOMPARE(env.readFile(PasswordFile::fileName), users);
    }

    void aManualCutNearItsEndLeavesThePreviousFile()
    {
        TestEnvironment env;
        const QString path = env.path(QStringLiteral("Guida.pdf"));
        Installation::writeManual(path);
        const qint64 whole = QFileInfo(path).size();
        const QByteArray previous = "%PDF-1.4 the last good manual";
        env.writeFile(QStringLiteral("Guida.pdf"), previous);
        // The file list is taken after the previous manual is in place, so any file left by the
        // failed write would show up.
        const QStringList files = QDir(env.folder()).entryList(QDir::Files);
        {
            // One hundred bytes short of the whole manual, so the write fails near its end rather
            // than at once.
            FileSizeLimit limit(rlim_t(whole - 100));
            QVERIFY_THROWS_EXCEPTION(ArchiveError, Installation::writeManual(path));
        }
        QCOMPARE(env.readFile(QStringLiteral("Guida.pdf")), previous);
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files), files);   // no temporary file left behind
    }

    void manualHoldsEveryHelpTopic()
    {
        TestEnvironment env;
        const QString path = env.path(QStringLiteral("Guida.pdf"));
        Installation::writeManual(path);
        const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(path);
        QVERIFY(pdf && !pdf->isLocked());
        QVERIFY(pdf->numPages() >= 2);
        QCOMPARE(pdf->info(QStringLiteral("Title")), QStringLiteral("Guida all'utilizzo di Quorvani"));
        QString text;
        for (int i = 0; i < pdf->numPages(); ++i) {
            // Each page ends with its number, which would cut a paragraph running on.
            const QString page = pdf->page(i)->text(QRectF()).trimmed();
            const QString number = QString::number(i + 1);
            QVERIFY(page.endsWith(number));
            text += page.chopped(number.size()) + QLatin1Char(' ');
        }
        text = text.normalized(QString::NormalizationForm_KC).simplified();   // ligatures as letters
        QVERIFY(text.contains(QStringLiteral("Guida all'utilizzo del software")));
        for (const HelpTopic& topic : Installation::manualTopics()) {
            QVERIFY2(text.contains(topic.title), qPrintable(topic.title));
            // Paragraphs are simplified like the joined text, so line breaks and repeated blanks
            // do not break the match.
            for (const QString& paragraph : topic.paragraphs)
                QVERIFY2(text.contains(paragraph.simplified()), qPrintable(paragraph));
        }
    }
};

QUORVANI_TEST(InstallationTest)

#include "test_installation.moc"

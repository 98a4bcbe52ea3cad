#pragma once
// What every test class gets: a fresh temporary program folder, a fresh temporary application
// data folder of the user's (never the real one), a fixed clock, a message recorder and a
// recorded terminate path, for the lifetime of the object.
#include "platform/Messages.h"
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class TestEnvironment {
public:
    // Fixed at 10/12/2026 12:00 unless a test sets another moment.
    explicit TestEnvironment(const QDateTime& now = QDateTime(QDate(2026, 12, 10), QTime(12, 0)));
    ~TestEnvironment();

    QString folder() const;
    QString path(const QString& fileName) const;
    MessageRecorder& messages() { return *recorder; }
    int terminations() const { return terminateCount; }

    // Writes bytes to a file of the program folder.
    void writeFile(const QString& fileName, const QByteArray& bytes) const;
    QByteArray readFile(const QString& fileName) const;

private:
    QTemporaryDir dir;
    QTemporaryDir userData;
    QByteArray savedDataHome;
    std::unique_ptr<MessageRecorder> recorder;
    int terminateCount = 0;
};

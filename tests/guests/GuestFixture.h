#pragma once
// A guest registry of its own for each test, on a fresh program folder.
#include "support/TestEnvironment.h"
#include "common/ArchiveFile.h"
#include "common/RecordLayout.h"
#include "records/SchedaCliente.h"
#include "guests/frmClienti.h"

#include <QApplication>
#include <QTest>
#include <memory>

struct GuestFixture {
    explicit GuestFixture(const QDateTime& now = QDateTime(QDate(2026, 12, 10), QTime(12, 0)))
        : env(now), registry(std::make_unique<TfrmClienti>())
    {
        frmClienti = registry.get();
    }
    ~GuestFixture() { frmClienti = nullptr; }

    // Shows the window as the start screen does and waits until it can take the focus.
    bool show()
    {
        registry->show();
        return QTest::qWaitForWindowActive(registry.get());
    }

    static QWidget* focused() { return QApplication::focusWidget(); }

    // A card with the given fields; every other field empty.
    static Record card(std::initializer_list<std::pair<const char*, QString>> fields)
    {
        Record record(TSchedaCliente::layout());
        for (const auto& [name, value] : fields) record.set(QString::fromLatin1(name), value);
        return record;
    }
    void store(const QList<Record>& cards)
    {
        ArchiveFile archive(env.path(QStringLiteral("Clienti.pro")), TSchedaCliente::Size);
        for (const Record& r : cards) archive.append(r.bytes());
        archive.close();
    }
    QByteArray archiveBytes() const { return env.readFile(QStringLiteral("Clienti.pro")); }
    // The text of field `name` of card `position` in the bytes of the archive.
    static QString field(const QByteArray& archive, int position, const QString& name)
    {
        const QByteArray bytes = archive.mid((position - 1) * TSchedaCliente::Size, TSchedaCliente::Size);
        return Record(TSchedaCliente::layout(), bytes).get(name);
    }

    TestEnvironment env;
    std::unique_ptr<TfrmClienti> registry;
};

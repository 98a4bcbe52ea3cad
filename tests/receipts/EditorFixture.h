#pragma once
// A receipt editor of its own for each test, on a fresh program folder, pointed at 2026.ric.
#include "support/TestEnvironment.h"
#include "common/ArchiveFile.h"
#include "common/RecordLayout.h"
#include "records/SchedaRicevuta.h"
#include "receipts/frmRicevute.h"

#include <QApplication>
#include <QLabel>
#include <QDateTime>
#include <QTest>
#include <memory>

struct EditorFixture {
    explicit EditorFixture(const QDateTime& now = QDateTime(QDate(2026, 12, 10), QTime(12, 0)))
        : env(now), editor(std::make_unique<TfrmRicevute>())
    {
        frmRicevute = editor.get();
        editor->lblFile->setText(env.path(QStringLiteral("2026.ric")));
        editor->lblAnno->setText(QStringLiteral("2026"));
    }
    ~EditorFixture() { frmRicevute = nullptr; }

    // Shows the window as the menu does and waits until it can take the focus.
    bool show()
    {
        editor->show();
        return QTest::qWaitForWindowActive(editor.get());
    }

    template <class T = QWidget>
    T* control(const QString& name) const
    {
        return editor->findChild<T*>(name);
    }

    static QWidget* focused() { return QApplication::focusWidget(); }

    // A receipt record with the given fields; every other field empty, the flag as given.
    static Record receipt(std::initializer_list<std::pair<const char*, QString>> fields)
    {
        Record record(TSchedaRicevuta::layout());
        for (const auto& [name, value] : fields) record.set(QString::fromLatin1(name), value);
        return record;
    }
    // Appends receipts to an archive of the program folder ("2026.ric" unless named).
    void store(const QList<Record>& receipts, const QString& fileName = QStringLiteral("2026.ric"))
    {
        ArchiveFile archive(env.path(fileName), TSchedaRicevuta::Size);
        for (const Record& r : receipts) archive.append(r.bytes());
        archive.close();
    }
    QByteArray archiveBytes(const QString& fileName = QStringLiteral("2026.ric")) const
    {
        return env.readFile(fileName);
    }
    // The text of field `name` of record `position` in the bytes of an archive.
    static QString field(const QByteArray& archive, int position, const QString& name)
    {
        const QByteArray bytes = archive.mid((position - 1) * TSchedaRicevuta::Size, TSchedaRicevuta::Size);
        return Record(TSchedaRicevuta::layout(), bytes).get(name);
    }

    TestEnvironment env;
    std::unique_ptr<TfrmRicevute> editor;
};

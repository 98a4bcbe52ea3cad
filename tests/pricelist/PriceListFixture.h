#pragma once
// A price list of its own for each test, on a fresh program folder, with the archive helpers.
#include "support/TestEnvironment.h"
#include "common/ArchiveFile.h"
#include "common/RecordLayout.h"
#include "records/SchedaServizio.h"
#include "pricelist/frmServizi.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

struct PriceListFixture {
    explicit PriceListFixture(const QDateTime& now = QDateTime(QDate(2026, 12, 10), QTime(12, 0)))
        : env(now), window(std::make_unique<TfrmServizi>())
    {
        frmServizi = window.get();
    }
    ~PriceListFixture() { frmServizi = nullptr; }

    bool show()
    {
        window->show();
        return QTest::qWaitForWindowActive(window.get());
    }

    // A card with the given fields; every other field empty.
    static Record card(std::initializer_list<std::pair<const char*, QString>> fields)
    {
        Record record(TSchedaServizio::layout());
        for (const auto& [name, value] : fields) record.set(QString::fromLatin1(name), value);
        return record;
    }
    void store(const QList<Record>& cards)
    {
        ArchiveFile archive(env.path(QStringLiteral("Magazzino.pro")), TSchedaServizio::Size);
        for (const Record& r : cards) archive.append(r.bytes());
        archive.close();
    }
    QByteArray archiveBytes() const { return env.readFile(QStringLiteral("Magazzino.pro")); }
    // The text of field `name` of card `position` in the bytes of an archive.
    static QString field(const QByteArray& archive, int position, const QString& name)
    {
        return Record(TSchedaServizio::layout(), archive.mid((position - 1) * TSchedaServizio::Size, TSchedaServizio::Size))
            .get(name);
    }
    // Types into a field as a user would, after emptying it.
    static void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    static void leaveTo(QWidget* other) { other->setFocus(Qt::TabFocusReason); }

    TestEnvironment env;
    std::unique_ptr<TfrmServizi> window;
};

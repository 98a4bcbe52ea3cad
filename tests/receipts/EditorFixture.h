#pragma once
// A receipt editor of its own for each test, on a fresh program folder, pointed at 2026.ric.
#include "support/TestEnvironment.h"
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

    TestEnvironment env;
    std::unique_ptr<TfrmRicevute> editor;
};

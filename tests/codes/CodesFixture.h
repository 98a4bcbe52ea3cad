#pragma once
// What the code-table tests share: a test environment, the registry the tables write into,
// and a user's double click on a list row.
#include "guests/frmClienti.h"
#include "platform/Fields.h"
#include "platform/report/Report.h"
#include "support/ListChecks.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include "common/ResultList.h"
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <memory>

// Registry controls written by a pick, with their texts.
using Writes = QMap<QString, QString>;

// The guest registry the tables write into, with its code and name controls set to a known
// text, to see what a pick changes.
struct RegistryControls {
    static QStringList names()
    {
        return {"txtCodTipo",       "txtTipo",         "txtCodTipoDoc",      "txtTipoDoc",      "txtCodStatoNasc",
                "txtStatoNasc",     "txtCodCittadinanza", "txtCittadinanza", "txtCodLuogoRil",  "txtLuogoRil",
                "txtCodComuneNasc", "txtComuneNasc",   "txtProvNasc"};
    }

    RegistryControls() : window(std::make_unique<TfrmClienti>())
    {
        frmClienti = window.get();
        mark();
    }
    // The registry clears itself when shown: mark its controls again after showing it.
    void mark()
    {
        for (const QString& name : names()) Fields::setText(control(name), QStringLiteral("prima"));
    }
    ~RegistryControls() { frmClienti = nullptr; }

    QWidget* control(const QString& name) const { return window->findChild<QWidget*>(name); }
    QString text(const QString& name) const
    {
        if (auto* label = qobject_cast<QLabel*>(control(name))) return label->text();
        return Fields::text(control(name));
    }
    // Every control whose text is no longer the one it started with, with its text.
    Writes changed() const
    {
        Writes out;
        for (const QString& name : names())
            if (text(name) != QStringLiteral("prima")) out.insert(name, text(name));
        return out;
    }

    std::unique_ptr<TfrmClienti> window;
};

// Double-clicks the row as a user does (a row < 0: below the last row, where no row is hit) and
// lets the queued handler run.
inline void doubleClickRow(ResultView* list, int row)
{
    QPoint at;
    if (row >= 0) {
        list->scrollTo(list->lines()->index(row));
        at = list->visualItemRect(row).center();
    } else {
        at = QPoint(5, list->viewport()->height() - 3);
    }
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}


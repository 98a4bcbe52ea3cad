/*
 * Lays out the instruction notes, then a grid row for each Setup field in the given order, then
 * the command row. The panel keeps fields and highlights in that same order, and both the Return
 * chain and typed() depend on it. Pressing "Cerca" shows the waiting note when the mouse goes
 * down, and releasing it emits searchRequested.
 */
#include "common/CriteriaPanel.h"
#include "platform/FieldFrame.h"
#include "platform/Fields.h"
#include "platform/Look.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

CriteriaPanel::CriteriaPanel(const Setup& setup, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("panAvvio"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (const QString& text : {QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti "
                                               "nelle schede da trovare e premere il pulsante Cerca."),
                                QStringLiteral("Lasciare in bianco tutti gli altri campi."),
                                QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi "
                                               "contemporaneamente.")}) {
        auto* note = new QLabel(text);
        note->setWordWrap(true);
        Look::setRole(note, "note");
        layout->addWidget(note);
    }
    layout->addSpacing(8);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(0);
    int row = 0;
    for (const Field& f : setup.fields) {
        auto* edit = new QLineEdit;
        edit->setObjectName(f.name);
        Look::setRole(edit, "edit");
        fields.append(edit);
        auto* label = new QLabel(f.label);
        Look::setRole(label, "caption");
        // The highlight's name swaps the three-character prefix for "eff", so "txtCitta" gives
        // "effCitta". This relies on every field name starting with a three-character prefix.
        auto* frame = new FieldFrame(edit, QStringLiteral("eff") + f.name.mid(3));
        // Appended at the same time as the field, so highlights[i] always belongs to fields[i].
        highlights.append(frame->highlight());
        grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(frame, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch(1);

    lblAttendere = new QLabel(QStringLiteral("Ricerca schede in corso. Attendere..."));
    lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    Look::setRole(lblAttendere, "warningNote");
    lblAttendere->hide();
    btnCerca = new QPushButton(QStringLiteral("Cerca"));
    btnCerca->setObjectName(QStringLiteral("btnCerca"));
    btnAnnulla = new QPushButton(QStringLiteral("Chiudi"));
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    for (QPushButton* b : {btnCerca, btnAnnulla}) {
        Look::setRole(b, "button");
        // With autoDefault off, neither button turns into a dialog's default button when it gets
        // focus, so Return stays with the field chain set up below.
        b->setAutoDefault(false);
    }
    auto* commands = new QHBoxLayout;
    commands->addWidget(lblAttendere);
    commands->addStretch(1);
    commands->addWidget(btnCerca);
    commands->addWidget(btnAnnulla);
    layout->addLayout(commands);

    // Parented to the panel but left out of the layout, so it only carries the count and never
    // takes up space.
    lblConta = new QLabel(this);
    lblConta->setObjectName(QStringLiteral("lblConta"));
    lblConta->hide();

    Fields::setReturnChain(QList<QWidget*>(fields.begin(), fields.end()), setup.wrapReturn);
    // pressed fires on mouse down, before clicked on release, so the note is already showing when
    // searchRequested is emitted.
    connect(btnCerca, &QPushButton::pressed, this, &CriteriaPanel::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &CriteriaPanel::searchRequested);
}

void CriteriaPanel::btnCercaMouseDown()
{
    lblAttendere->show();
    // repaint paints at once instead of queuing an update, so the note appears before any work
    // started on release can hold up the event loop.
    lblAttendere->repaint();
}

QLineEdit* CriteriaPanel::field(const QString& name) const
{
    // A linear scan that returns the first field whose object name matches.
    for (QLineEdit* f : fields)
        if (f->objectName() == name) return f;
    return nullptr;
}

QList<Criterion> CriteriaPanel::typed()
{
    QList<Criterion> criteria;
    // Every field is returned, empty ones included, and its record field is the name without
    // "txt": "txtNome" gives "Nome".
    for (QLineEdit* f : fields) criteria.append({f->objectName().mid(3), f->text()});
    // Only criteria whose trimmed text is not empty are counted: "Rossi", "  " and "" give "1".
    lblConta->setText(QString::number(std::count_if(criteria.begin(), criteria.end(), CriterionInUse)));
    return criteria;
}

void CriteriaPanel::clear()
{
    for (QLineEdit* f : fields) f->clear();
}

#pragma once
// The criteria panel of a search window (panAvvio): the instruction texts, one edit field per
// criterion with its label and focus highlight, the Return chain through the fields, "Cerca"
// with its waiting note shown as the mouse goes down, and "Chiudi". The window says what the
// criteria are; it connects "Cerca" and reads the typed criteria when it is pressed.
#include "common/CriteriaSearch.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class CriteriaPanel : public QWidget {
    Q_OBJECT
public:
    struct Field {
        QString name;     // the edit field, "txt" + the record field it is compared with
        QString label;
    };
    struct Setup {
        QList<Field> fields;         // in the order of the Return chain
        bool wrapReturn = true;      // Return in the last field goes back to the first
    };

    explicit CriteriaPanel(const Setup& setup, QWidget* parent = nullptr);

    QList<QLineEdit*> fields;    // in the order of the Return chain
    QList<QFrame*> highlights;   // "eff" + the field name without "txt"
    QPushButton* btnCerca;
    QPushButton* btnAnnulla;
    QLabel* lblAttendere;
    QLabel* lblConta;            // hidden: the number of criteria in use of the last search

    // The edit field named `name`; nullptr when the panel has none.
    QLineEdit* field(const QString& name) const;
    // The criteria as typed, each with its record field; writes the number in use into lblConta.
    QList<Criterion> typed();
    // Empties every field.
    void clear();

signals:
    void searchRequested();

private:
    void btnCercaMouseDown();
};

#pragma once
// Record navigation (first, previous, next, last) and the save, shared by the three archive
// windows. The only state is the window's position label; each command is one archive cycle.
#include "platform/ArchiveError.h"
#include "common/RecordLayout.h"
#include "platform/Messages.h"
#include <QString>
#include <functional>

class QLabel;

extern const QString ArchiveFailureMessage;   // "Attenzione: il sistema non permette di accedere..."
extern const QString EmptyArchiveNotice;      // "L'archivio non contiene nessuna scheda."
extern const QString RecordUpdatedMessage;    // "Le modifiche apportate alla scheda corrente..."
extern const QString RecordInsertedMessage;   // "La scheda corrente è stata inserita in archivio."

// Shows a text in a box of the given kind (notice, information, warning or error).
void showMessage(Messages::Kind kind, const QString& text);

class RecordNavigator {
public:
    struct BoxKinds {
        Messages::Kind first = Messages::Kind::Warning;
        Messages::Kind previous = Messages::Kind::Error;
        Messages::Kind next = Messages::Kind::Error;
        Messages::Kind last = Messages::Kind::Error;
        Messages::Kind save = Messages::Kind::Warning;
    };

    struct Setup {
        std::function<QString()> path;              // the archive path, asked at each command
        const RecordLayout* layout = nullptr;
        QLabel* position = nullptr;                 // lblPosizione
        std::function<void(const Record&)> load;    // fills every control from the record
        std::function<Record()> build;              // builds the whole record from the screen
        BoxKinds failureKinds;                      // box of the archive failure message, by command
    };

    explicit RecordNavigator(Setup setup);

    void first();
    void previous();
    void next();
    void last();
    // Overwrites at the shown position or appends; returns true when the record was written.
    bool save();

    // Reads the record at `position` and loads it with the position label, in one step;
    // throws ArchiveError and loads nothing on failure.
    void show(int position);
    // Loads a record already read whole, with its position label.
    void show(const Record& record, int position);

private:
    void navigate(Messages::Kind failureKind, const std::function<int(int count, int shown)>& target);
    Setup s;
};

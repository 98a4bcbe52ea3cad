/*
 * Carries out the archive windows' navigation commands and save against the archive file. Each
 * command trims the position label (empty means a new record, read as 0), opens the archive, works
 * out or uses a position, reads or writes one record and closes the archive before touching the
 * screen. navigate takes a per-command rule that turns the record count and the shown position
 * into a target. An ArchiveError in navigate or save shows the access failure message in the box
 * kind chosen for that command, while show(int) lets it reach its caller.
 */
#include "common/RecordNavigator.h"
#include "common/ArchiveFile.h"
#include "platform/Text.h"

#include <QLabel>

const QString ArchiveFailureMessage = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
const QString EmptyArchiveNotice = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString RecordUpdatedMessage = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString RecordInsertedMessage = QStringLiteral("La scheda corrente è stata inserita in archivio.");

// Error, Confirm and Input all fall back to an error box.
void showMessage(Messages::Kind kind, const QString& text)
{
    switch (kind) {
    case Messages::Kind::Notice: Messages::notice(text); return;
    case Messages::Kind::Information: Messages::information(text); return;
    case Messages::Kind::Warning: Messages::warning(text); return;
    case Messages::Kind::Error:
    case Messages::Kind::Confirm:
    case Messages::Kind::Input: Messages::error(text); return;
    }
}

namespace {
// What a navigation command does, given the record count and the shown position (0: a new record).
constexpr int Nothing = 0;
// A negative target means the archive is empty: navigate shows the empty-archive notice and loads
// nothing, while Nothing leaves the screen silently.
constexpr int Notice = -1;
} // namespace

RecordNavigator::RecordNavigator(Setup setup) : s(std::move(setup))
{
    Q_ASSERT(s.path && s.layout && s.position && s.load && s.build);
}

void RecordNavigator::first()
{
    navigate(s.failureKinds.first, [](int count, int) { return count == 0 ? Notice : 1; });
}

void RecordNavigator::previous()
{
    navigate(s.failureKinds.previous, [](int count, int shown) {
        if (shown == 1) return Nothing;
        if (shown == 0) return count == 0 ? Notice : 1;
        // A shown position beyond the count (the archive cut outside the program) reads a
        // record that is not there: that read fails, and the screen stays as it was.
        return shown - 1;
    });
}

void RecordNavigator::next()
{
    navigate(s.failureKinds.next, [](int count, int shown) {
        if (shown == 0) return count == 0 ? Notice : 1;
        // With a count of 5: shown 0 gives 1, shown 3 gives 4, and shown 5 gives Nothing.
        return shown < count ? shown + 1 : Nothing;
    });
}

void RecordNavigator::last()
{
    navigate(s.failureKinds.last, [](int count, int) { return count == 0 ? Notice : count; });
}

void RecordNavigator::navigate(Messages::Kind failureKind, const std::function<int(int count, int shown)>& target)
{
    const QString label = Trim(s.position->text());
    bool ok = true;
    // An empty label reads as 0, a new record; text that is not a number clears ok and is rejected
    // just below.
    const int shown = label.isEmpty() ? 0 : label.toInt(&ok);
    int position = Nothing;
    QByteArray bytes;
    try {
        // Only this program writes the label; anything but a position there is a failure,
        // never a jump to some record.
        if (!ok || (!label.isEmpty() && shown < 1))
            throw ArchiveError(QStringLiteral("Posizione non valida: %1").arg(label));
        ArchiveFile archive(s.path(), s.layout->size());
        // The rule runs while the archive is open, so its count is the file's count at this
        // moment.
        position = target(archive.count(), shown);
        if (position > 0) bytes = archive.readAt(position);
        archive.close();
    } catch (const ArchiveError&) {
        showMessage(failureKind, ArchiveFailureMessage);
        return;
    }
    if (position == Notice) Messages::information(EmptyArchiveNotice);
    if (position <= 0) return;
    show(Record(*s.layout, bytes), position);
}

bool RecordNavigator::save()
{
    const QString label = Trim(s.position->text());
    const Record record = s.build();
    int appended = 0;
    try {
        ArchiveFile archive(s.path(), s.layout->size());
        if (label.isEmpty()) {
            // After an append the label takes the new position, so the next save overwrites that
            // record; when overwriting, appended stays 0, which picks the update message below.
            appended = archive.append(record.bytes());
        } else {
            bool ok = false;
            const int position = label.toInt(&ok);
            if (!ok) throw ArchiveError(QStringLiteral("Posizione non valida: %1").arg(label));
            archive.overwriteAt(position, record.bytes());
        }
        archive.close();
    } catch (const ArchiveError& failure) {
        showMessage(s.failureKinds.save, failureMessage(failure, ArchiveFailureMessage));
        return false;
    }
    if (appended > 0) {
        s.position->setText(QString::number(appended));
        Messages::information(RecordInsertedMessage);
    } else {
        Messages::information(RecordUpdatedMessage);
    }
    return true;
}

void RecordNavigator::show(int position)
{
    QByteArray bytes;
    {
        ArchiveFile archive(s.path(), s.layout->size());
        bytes = archive.readAt(position);
        archive.close();
    }
    show(Record(*s.layout, bytes), position);
}

void RecordNavigator::show(const Record& record, int position)
{
    // The fields are filled first, so the label changes only after the load has run.
    s.load(record);
    s.position->setText(QString::number(position));
}

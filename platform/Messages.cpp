/*
 * Sends each user message either to the current MessageRecorder or, when none exists, to a modal
 * Qt dialog over the active window. Constructing a recorder makes it current and keeps the one it
 * replaced, and destroying it restores that one, so recorders must end in the reverse order they
 * began. While a recorder is current, confirm and input take their answers from its queues.
 */
#include "platform/Messages.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

// The current recorder lives in a function-local static, which is null until the first recorder is
// constructed.
struct MessagesAccess {
    static MessageRecorder*& current()
    {
        static MessageRecorder* recorder = nullptr;
        return recorder;
    }
};

MessageRecorder::MessageRecorder() : previous(MessagesAccess::current())
{
    MessagesAccess::current() = this;
}

// Restores the recorder that was current when this one began, so ending an outer recorder first
// would leave a destroyed one current.
MessageRecorder::~MessageRecorder()
{
    MessagesAccess::current() = previous;
}

namespace Messages {

namespace {

MessageRecorder* recorder()
{
    return MessagesAccess::current();
}

QWidget* parentWindow()
{
    return QApplication::activeWindow();
}

void box(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, QStringLiteral("Quorvani"), text, buttons, parentWindow());
    box.exec();
}

} // namespace

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Notice: return QStringLiteral("notice");
    case Kind::Information: return QStringLiteral("information");
    case Kind::Warning: return QStringLiteral("warning");
    case Kind::Error: return QStringLiteral("error");
    case Kind::Confirm: return QStringLiteral("confirm");
    case Kind::Input: return QStringLiteral("input");
    }
    // Reached only for a value outside the listed enumerators, and gives an empty string.
    return {};
}

void notice(const QString& text)
{
    if (auto* r = recorder()) { r->record({Kind::Notice, text, {}}); return; }
    box(QMessageBox::NoIcon, text, QMessageBox::Ok);
}

void information(const QString& text)
{
    if (auto* r = recorder()) { r->record({Kind::Information, text, {}}); return; }
    box(QMessageBox::Information, text, QMessageBox::Ok | QMessageBox::Cancel);
}

void warning(const QString& text)
{
    if (auto* r = recorder()) { r->record({Kind::Warning, text, {}}); return; }
    box(QMessageBox::Warning, text, QMessageBox::Ok | QMessageBox::Cancel);
}

void error(const QString& text)
{
    if (auto* r = recorder()) { r->record({Kind::Error, text, {}}); return; }
    box(QMessageBox::Critical, text, QMessageBox::Ok | QMessageBox::Cancel);
}

bool confirm(const QString& text)
{
    if (auto* r = recorder()) {
        r->record({Kind::Confirm, text, {}});
        // With no queued answer, the question counts as agreed.
        if (r->confirmAnswers.empty()) return true;
        const bool answer = r->confirmAnswers.front();
        r->confirmAnswers.pop_front();
        return answer;
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quorvani"), text,
                    QMessageBox::Yes | QMessageBox::No, parentWindow());
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> input(const QString& title, const QString& prompt, const QString& value)
{
    if (auto* r = recorder()) {
        // The prompt is recorded as the text, with the title beside it.
        r->record({Kind::Input, prompt, title});
        // An empty queue and a queued empty answer both read as cancelled, like a dialog closed
        // without OK.
        if (r->inputAnswers.empty()) return std::nullopt;
        const bool given = r->inputAnswers.front().has_value();
        const QString value = given ? *r->inputAnswers.front() : QString();
        r->inputAnswers.pop_front();
        if (!given) return std::nullopt;
        return value;
    }
    bool ok = false;
    // ok stays false when the dialog is cancelled, which becomes nullopt below.
    const QString text = QInputDialog::getText(parentWindow(), title, prompt, QLineEdit::Normal, value, &ok);
    if (!ok) return std::nullopt;
    return text;
}

} // namespace Messages

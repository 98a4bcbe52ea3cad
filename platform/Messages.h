#pragma once
// Message boxes by kind. Every box of the program goes through here, so a test can read
// each (kind, text) shown and answer confirmations and input boxes from a script.
#include <QString>
#include <QList>
#include <optional>
#include <deque>
#include <functional>

namespace Messages {

enum class Kind { Notice, Information, Warning, Error, Confirm, Input };

void notice(const QString& text);        // plain box, OK only
void information(const QString& text);   // OK and Cancel; the answer is not used
void warning(const QString& text);       // OK and Cancel; the answer is not used
void error(const QString& text);         // OK and Cancel; the answer is not used
bool confirm(const QString& text);       // Yes / No; true on Yes
std::optional<QString> input(const QString& title, const QString& prompt, const QString& value);

QString kindName(Kind kind);

} // namespace Messages

// Installed by a test for its lifetime: records every box instead of showing it and answers
// confirmations and input boxes from a script (Yes and "no input" when the script is empty).
class MessageRecorder {
public:
    struct Entry {
        Messages::Kind kind;
        QString text;
        QString title;   // input boxes only
    };

    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void answerConfirm(bool yes) { confirmAnswers.push_back(yes); }
    void answerInput(std::optional<QString> value) { inputAnswers.push_back(std::move(value)); }

    // Keeps a box shown; `whileShown` sees it while the windows behind it stand as they are then.
    void record(const Entry& entry)
    {
        entries.append(entry);
        if (whileShown) whileShown(entry);
    }

    QList<Entry> entries;
    std::function<void(const Entry&)> whileShown;
    std::deque<bool> confirmAnswers;
    std::deque<std::optional<QString>> inputAnswers;

    int size() const { return int(entries.size()); }
    bool isEmpty() const { return entries.isEmpty(); }
    const Entry& last() const { return entries.last(); }
    void clear() { entries.clear(); }

private:
    MessageRecorder* previous;
    friend struct MessagesAccess;
};

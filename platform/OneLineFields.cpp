#include "platform/OneLineFields.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QValidator>

namespace {

// Every text entering the field passes here (QLineEdit validates each change); the text changed
// is put back in place of the edit, with the caret where it was.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        if (!input.contains(u'\r') && !input.contains(u'\n') && !input.contains(u'\t')) return Acceptable;
        pos = int(OneLineFields::oneLine(input.left(pos)).size());
        input = OneLineFields::oneLine(input);
        return Acceptable;
    }
};

QValidator* oneLineValidator()
{
    static QValidator* validator = new OneLineValidator(qApp);
    return validator;
}

} // namespace

namespace OneLineFields {

QString oneLine(const QString& text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') continue;   // CR LF: one blank
        line.append(c == u'\r' || c == u'\n' || c == u'\t' ? QChar(u' ') : c);
    }
    return line;
}

void watch(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::Polish) return;
    auto* edit = qobject_cast<QLineEdit*>(receiver);
    if (edit && !edit->validator()) edit->setValidator(oneLineValidator());
}

} // namespace OneLineFields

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
    QString line(text.size(), Qt::Uninitialized);
    line.truncate(oneLineInto(reinterpret_cast<const char16_t*>(text.constData()), text.size(),
                              reinterpret_cast<char16_t*>(line.data())));
    return line;
}

void watch(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::Polish) return;
    auto* edit = qobject_cast<QLineEdit*>(receiver);
    if (edit && !edit->validator()) edit->setValidator(oneLineValidator());
}

} // namespace OneLineFields

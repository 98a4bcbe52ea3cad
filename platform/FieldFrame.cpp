/*
 * Wraps a field in a 3-pixel margin with a highlight frame lowered behind it, resized to the whole
 * wrapper on each resize. Once given a character count, the wrapper watches the field's polish,
 * font and style changes. On each it remeasures the width for that count, lowering the field's
 * minimum width and widening its own size hint.
 */
#include "platform/FieldFrame.h"
#include "platform/Fields.h"
#include "platform/Look.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>

namespace {
constexpr int Margin = 3;
}

FieldFrame::FieldFrame(QWidget* field, const QString& highlightName, QWidget* parent)
    : QWidget(parent), frame(new QFrame(this)), field(field)
{
    frame->setObjectName(highlightName);
    Look::styleHighlight(frame);
    frame->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->addWidget(field);
    frame->lower();
    setSizePolicy(field->sizePolicy());
    Fields::setHighlight(field, frame);
}

void FieldFrame::setShownCharacters(int count)
{
    // The filter is installed only while characters is still 0, so repeated calls do not install
    // it twice.
    if (characters == 0) field->installEventFilter(this);
    characters = count;
    // An unpolished field has not got its font yet: it is measured when it is polished.
    if (field->testAttribute(Qt::WA_WState_Polished)) measure();
}

void FieldFrame::measure()
{
    if (field->minimumWidth() == field->maximumWidth() && field->minimumWidth() > 0) return;
    characterWidth = Fields::widthForCharacters(field, characters);
    // The minimum is the smaller of the measured width and Qt's own hint, so a field meant for few
    // characters can shrink below an edit's usual minimum without raising it.
    field->setMinimumWidth(std::min(characterWidth, field->minimumSizeHint().width()));
    updateGeometry();
}

bool FieldFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The width follows the field's font, which its style sheet sets when it is polished.
    const QEvent::Type type = event->type();
    if (watched == field && (type == QEvent::Polish || type == QEvent::FontChange || type == QEvent::StyleChange)) measure();
    return QWidget::eventFilter(watched, event);
}

QSize FieldFrame::sizeHint() const
{
    QSize hint = QWidget::sizeHint();
    // Adds the 3-pixel margin on both sides: 10 characters measuring 80 pixels give a hint 86
    // wide.
    if (characterWidth > 0 && field->minimumWidth() != field->maximumWidth())
        hint.setWidth(characterWidth + 2 * Margin);
    return hint;
}

void FieldFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    frame->setGeometry(rect());
}

#include "platform/FieldFrame.h"
#include "platform/Fields.h"
#include "platform/Look.h"

#include <QFrame>
#include <QHBoxLayout>

namespace {
constexpr int Margin = 3;
}

FieldFrame::FieldFrame(QWidget* field, const QString& highlightName, QWidget* parent)
    : QWidget(parent), frame(new QFrame(this))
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

void FieldFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    frame->setGeometry(rect());
}

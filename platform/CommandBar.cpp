/*
 * Lays out the command bar as one horizontal row. Commands, the position label and other controls
 * are appended from left to right in call order. endGroup inserts a gap and a stretch between
 * groups. The roles set through Look::setRole tie each widget to the rules in styleRules.
 */
#include "platform/CommandBar.h"

#include "platform/Look.h"
#include "platform/PictureButton.h"

#include <QHBoxLayout>
#include <QLabel>

CommandBar::CommandBar(QWidget* parent) : QFrame(parent), row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("shpComandi"));
    Look::setRole(this, "commandBar");
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(2);
}

PictureButton* CommandBar::add(const QString& name, const QString& caption, const QPixmap& picture)
{
    auto* b = new PictureButton(caption, picture);
    b->setObjectName(name);
    Look::setRole(b, "command");
    // A command never gives up its height or its caption's width: on a short screen the rest of
    // the window gets closer instead.
    b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    row->addWidget(b);
    return b;
}

void CommandBar::addPosition(QLabel* position)
{
    position->setAlignment(Qt::AlignCenter);
    Look::setRole(position, "position");
    row->addWidget(position);
}

void CommandBar::addControl(QWidget* control)
{
    row->addWidget(control, 0, Qt::AlignVCenter);
}

void CommandBar::endGroup()
{
    row->addSpacing(10);
    // Every group's stretch has factor 1, so the free width is shared evenly among the groups that
    // end with endGroup.
    row->addStretch(1);
}

QString CommandBar::styleRules()
{
    // The rules select on the role property, so they apply only to widgets given one of these
    // three roles.
    return QStringLiteral(R"(
QFrame[role="commandBar"] {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #34689c, stop:1 #1e4266);
    border-radius: 8px;
}
[role="command"] { font: 8pt "Verdana"; color: #ffffff; }
QLabel[role="position"] {
    font: bold 12pt "Verdana";
    color: #1b2733;
    background: #ffffff;
    border: 1px solid #0f2b47;
    border-radius: 4px;
    min-width: 64px;
    max-height: 30px;
}
)");
}

#include "window/controls/sunken_edit.h"

#include <QFocusEvent>
#include <QPainter>

#include "window/controls/panel_edges.h"

SunkenEdit::SunkenEdit(const QColor& colour, QWidget* parent) : QLineEdit(parent)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colour);
    setPalette(colours);
}

void SunkenEdit::focusInEvent(QFocusEvent* event)
{
    const bool keyboard = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
                          event->reason() == Qt::ShortcutFocusReason;
    if (keyboard && !autoSelect_) {
        // The line edit selects all on keyboard focus; enter as any other way.
        QFocusEvent plain(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
        return;
    }
    QLineEdit::focusInEvent(event);
}

void SunkenEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);

    // The border drawn over the style's own, in the exact edge colours. A
    // 4-pixel bar is border only.
    QPainter painter(this);
    DrawSunkenBorder(painter, rect());
}

#include "edit_box.h"

#include "panel_edges.h"

#include <QFocusEvent>
#include <QPainter>

TEdit::TEdit(const QColor& color, QWidget* parent) : QLineEdit(parent)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Base, color);
    setPalette(colors);
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    const bool keyboard = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason
        || event->reason() == Qt::ShortcutFocusReason;
    if (keyboard && !autoSelect_) {
        // The line edit selects all on keyboard focus; enter as any other way.
        QFocusEvent plain(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
        return;
    }
    QLineEdit::focusInEvent(event);
}

void TEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);

    // The border drawn over the style's own, in the exact edge colours. A
    // 4-pixel bar is border only.
    QPainter painter(this);
    DrawSunkenBorder(painter, rect());
}

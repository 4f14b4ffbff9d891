#include "window/controls/clickable_label.h"

#include <QMouseEvent>

#include <algorithm>

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
}

void ClickableLabel::SetLine(const QString& line)
{
    line_ = line;
    ShowLine();
}

void ClickableLabel::ShowLine()
{
    const int room = contentsRect().width() - 2 * std::max(indent(), 0);
    const QString shown = fontMetrics().elidedText(line_, Qt::ElideRight, room);
    setText(shown);
    setToolTip(shown == line_ ? QString() : line_);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    ShowLine();
}

#include "group_box.h"

#include "system_colours.h"

#include <QFontMetrics>
#include <QPainter>

TGroupBox::TGroupBox(const QString& caption, const QColor& color, QWidget* parent)
    : QGroupBox(caption, parent), color_(color)
{
    setFocusPolicy(Qt::NoFocus);
}

int TGroupBox::FrameTop() const
{
    return QFontMetrics(font()).height() / 2 - 1;
}

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);

    // Etched: a highlight rectangle one pixel right of and below a shadow one.
    const int top = FrameTop();
    const QRect shadow(0, top, width() - 1, height() - 1 - top);
    painter.setPen(ColorOf(TColor::clBtnHighlight));
    painter.drawRect(shadow.translated(1, 1).adjusted(0, 0, -1, -1));
    painter.setPen(ColorOf(TColor::clBtnShadow));
    painter.drawRect(shadow.adjusted(0, 0, -1, -1));

    if (!title().isEmpty()) {
        const QFontMetrics metrics(font());
        const QRect caption(8, 0, metrics.horizontalAdvance(title()), metrics.height());
        painter.fillRect(caption, color_);
        painter.setPen(ColorOf(TColor::clWindowText));
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
    }
}

#include "label.h"

#include "system_colours.h"

#include <QPainter>

TLabel::TLabel(const QString& caption, Qt::Alignment alignment, const QColor& color, QWidget* parent)
    : QLabel(caption, parent), color_(color)
{
    setTextFormat(Qt::PlainText);
    setAlignment(alignment);
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    painter.setPen(ColorOf(TColor::clWindowText));
    painter.drawText(rect(), static_cast<int>(alignment()) | Qt::TextSingleLine | Qt::TextIncludeTrailingSpaces,
                     text());
}

#include "window/controls/filled_label.h"

#include <QPainter>

#include "window/controls/system_colours.h"

FilledLabel::FilledLabel(const QString& caption, Qt::Alignment alignment, const QColor& colour, QWidget* parent)
    : QLabel(caption, parent), colour_(colour)
{
    setTextFormat(Qt::PlainText);
    setAlignment(alignment);
}

void FilledLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    painter.setPen(ColourOf(NamedColour::clWindowText));
    painter.drawText(rect(), static_cast<int>(alignment()) | Qt::TextSingleLine | Qt::TextIncludeTrailingSpaces,
                     text());
}

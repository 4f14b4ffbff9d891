#include "window/controls/etched_group_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include "window/controls/system_colours.h"

EtchedGroupBox::EtchedGroupBox(const QString& caption, const QColor& colour, QWidget* parent)
    : QGroupBox(caption, parent), colour_(colour)
{
    setFocusPolicy(Qt::NoFocus);
}

int EtchedGroupBox::FrameTop() const
{
    return QFontMetrics(font()).height() / 2 - 1;
}

void EtchedGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour_);

    // Etched: a highlight rectangle one pixel right of and below a shadow one.
    const int top = FrameTop();
    const QRect shadow(0, top, width() - 1, height() - 1 - top);
    painter.setPen(ColourOf(NamedColour::clBtnHighlight));
    painter.drawRect(shadow.translated(1, 1).adjusted(0, 0, -1, -1));
    painter.setPen(ColourOf(NamedColour::clBtnShadow));
    painter.drawRect(shadow.adjusted(0, 0, -1, -1));

    if (!title().isEmpty()) {
        const QFontMetrics metrics(font());
        const QRect caption(8, 0, metrics.horizontalAdvance(title()), metrics.height());
        painter.fillRect(caption, colour_);
        painter.setPen(ColourOf(NamedColour::clWindowText));
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
    }
}

void EtchedGroupBox::changeEvent(QEvent* event)
{
    // The frame and caption are placed from the font when painted, and the
    // children by coordinates, so the group box's own frame calculation on a
    // font change would only load the font before the window is shown.
    if (event->type() == QEvent::FontChange) {
        QWidget::changeEvent(event);
        return;
    }
    QGroupBox::changeEvent(event);
}

#pragma once

#include <QColor>
#include <QLabel>

// A label: fills its rectangle with its colour, then draws its one line of text
// clipped to the rectangle. Leading and trailing spaces count as text when the
// line is centred.
class FilledLabel : public QLabel {
    Q_OBJECT

public:
    FilledLabel(const QString& caption, Qt::Alignment alignment, const QColor& colour, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

#pragma once

#include <QColor>
#include <QGroupBox>

// A group box: fills its rectangle with its colour and draws an etched frame
// whose top line lies half the font's text height less one pixel down; the
// caption, if any, sits at 8, 0 on the box's colour.
class EtchedGroupBox : public QGroupBox {
    Q_OBJECT

public:
    EtchedGroupBox(const QString& caption, const QColor& colour, QWidget* parent);

    [[nodiscard]] int FrameTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QColor colour_;
};

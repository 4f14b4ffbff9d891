#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

// An image: a picture drawn unscaled from its top-left corner and clipped to the
// control. The picture is rendered once per device pixel ratio.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    using Renderer = std::function<QPixmap(double devicePixelRatio)>;

    PictureBox(Renderer renderer, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Renderer renderer_;
    QPixmap picture_;
};

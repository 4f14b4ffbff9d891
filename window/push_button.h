#pragma once

#include <QPushButton>

// A push button that is never a default button: Enter, like the space bar,
// presses it only while it has the focus.
class TButton : public QPushButton {
    Q_OBJECT

public:
    TButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

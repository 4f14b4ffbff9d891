#pragma once

#include <QPushButton>

// A push button that is never a default button: Enter, like the space bar,
// presses it only while it has the focus.
class NonDefaultButton : public QPushButton {
    Q_OBJECT

public:
    NonDefaultButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

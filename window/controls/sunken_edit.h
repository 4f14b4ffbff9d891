#pragma once

#include <QColor>
#include <QLineEdit>

// An edit box with a sunken border 2 pixels wide on each side in the four edge
// colours. With AutoSelect off, entering it with the keyboard leaves its text
// unselected.
class SunkenEdit : public QLineEdit {
    Q_OBJECT

public:
    SunkenEdit(const QColor& colour, QWidget* parent);

    void SetAutoSelect(bool on) { autoSelect_ = on; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool autoSelect_ = true;
};

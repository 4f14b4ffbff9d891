#pragma once

#include <QLabel>
#include <QString>

// A one-line label that answers a click: it shows its line cut to its width
// with "…" (the whole line in its tooltip then) and tells of a left click.
// It never takes the focus.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    void SetLine(const QString& line);
    [[nodiscard]] const QString& Line() const { return line_; }

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowLine();

    QString line_;
};

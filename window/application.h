#pragma once

#include <QApplication>

// The application object: it shows an exception that leaves an event handler in
// the error box and keeps the regional decimal separator in step with the
// user's locale.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
};

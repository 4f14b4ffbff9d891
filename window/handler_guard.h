#pragma once

#include <QObject>

#include <functional>

// The one place where an exception that leaves an event handler is caught: it
// is shown in the error box and goes no further, so the window keeps running.
// Every handler runs through here, bound with BindHandler or, like FormCreate,
// called through RunHandler.
void RunHandler(const std::function<void()>& handler);

// Connects a signal to a handler method that runs through RunHandler, as in
// BindHandler(Button1, &QPushButton::clicked, this, &TForm1::Button1Click).
// The handler takes the signal's first arguments, or none.
template <typename Sender, typename Signal, typename Receiver, typename... Args>
QMetaObject::Connection BindHandler(const Sender* sender, Signal signal, Receiver* receiver,
                                    void (Receiver::*handler)(Args...))
{
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler](Args... args) { RunHandler([&] { (receiver->*handler)(args...); }); });
}

#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest>

// The entries of the context menu that opens over a widget, each as its text
// and shortcut, "-" for a separator; a submenu's entries follow its title,
// each after "> ". The menu is closed once read.
inline QStringList ContextMenuOver(QWidget* widget, QPoint pos)
{
    QStringList shown;
    bool read = false;
    QTimer reader;
    reader.setInterval(10);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || read)
            return;
        const auto entry = [](const QAction* action) {
            return action->isSeparator()
                       ? QStringLiteral("-")
                       : (action->text() + u' ' + action->shortcut().toString(QKeySequence::NativeText)).trimmed();
        };
        for (const QAction* action : menu->actions()) {
            shown << entry(action);
            if (action->menu() != nullptr) {
                for (const QAction* inner : action->menu()->actions())
                    shown << QStringLiteral("> ") + entry(inner);
            }
        }
        read = true;
        menu->close();
    });
    reader.start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    if (!QTest::qWaitFor([&read] { return read; }, 5000))
        return {QStringLiteral("no menu opened")};
    return shown;
}

// The window's context menu as ContextMenuOver reads it.
inline const QStringList WindowCommands = {
    "Расчет F9",
    "-",
    "Новое задание Ctrl+N",
    "Открыть… Ctrl+O",
    "Недавние",
    "Сохранить Ctrl+S",
    "Сохранить как… Ctrl+Shift+S",
    "Сохранить PDF…",
    "Предварительный просмотр…",
    "Печать… Ctrl+P",
    "-",
    "Копировать Ctrl+C",
    "Вставить Ctrl+V",
    "-",
    "Проверка кабеля Ctrl+T",
    "График напряжения Ctrl+G",
    "Сведения о задании… Ctrl+I",
    "-",
    "Справка F1",
    "О программе",
};

// The main of the window tests: "window_tests CommandsTest [Qt Test options]"
// runs one test class, so that each class is a test of its own for CTest.
#include "window_test_main.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <vector>

#include "app/application.h"
#include "app/start_up.h"

int main(int argc, char* argv[])
{
    TApplication app(argc, argv);
    PrepareApplication();
    // The program's settings in a folder of the run's own, never the user's.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    const auto& classes = WindowTestClasses();
    const auto chosen = argc > 1 ? classes.find(argv[1]) : classes.end();
    if (chosen == classes.end()) {
        std::fprintf(stderr, "usage: %s TestClass [Qt Test options]; the classes:\n", argv[0]);
        for (const auto& [name, make] : classes)
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // Qt Test reads the program's name and what follows the class's name.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    const std::unique_ptr<QObject> test = chosen->second();
    const int failures = QTest::qExec(test.get(), static_cast<int>(arguments.size()), arguments.data());
    return failures + LastResortFailures();
}

#pragma once

// The main of a window test: the program's own application object and
// start-up (style, title, icon, decimal separator), then the test slots.

#include <QtTest>

#include "window/application.h"
#include "window/start_up.h"

#define LINE_WINDOW_TEST_MAIN(TestObject)             \
    int main(int argc, char* argv[])                  \
    {                                                 \
        TApplication app(argc, argv);                 \
        PrepareApplication();                         \
        TestObject test;                              \
        return QTest::qExec(&test, argc, argv);       \
    }

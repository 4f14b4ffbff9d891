#pragma once

// The fixture of the tests that drive the main window: a new window, shown and
// active, for every test, with the decimal comma and no settings kept. Every message box is closed
// at once, so no test can hang on one; a test that expects boxes takes their
// texts, and a box left over fails the test, as does an exception that left a
// handler without the handler guard.

#include <QObject>
#include <QSettings>
#include <QStringList>
#include <QtTest>

#include <memory>
#include <string_view>
#include <utility>

#include "line/text/decimal_separator.h"

#include "window/form/form1.h"

#include "app/application.h"
#include "modal_box_watcher.h"
#include "window_test_main.h"

class FormFixture : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<ModalBoxWatcher> boxes;
    std::unique_ptr<TForm1> form;

    QStringList takeBoxTexts()
    {
        QStringList texts;
        for (const ModalBoxWatcher::Box& box : std::exchange(boxes->boxes, {}))
            texts << box.text;
        return texts;
    }

protected slots:
    void initTestCase()
    {
        separatorBefore_ = RegionalDecimalSeparator();
        SetRegionalDecimalSeparator(",");
    }

    void cleanupTestCase() { SetRegionalDecimalSeparator(std::string_view(&separatorBefore_, 1)); }

    void init()
    {
        lastResortCatchesBefore_ = TApplication::LastResortCatches();
        // No folder or recent job of another test.
        QSettings(QStringLiteral("line"), QStringLiteral("line")).clear();
        boxes = std::make_unique<ModalBoxWatcher>();
        form = std::make_unique<TForm1>();
        QVERIFY(ShowActive(*form));
    }

    void cleanup()
    {
        form.reset();
        QCOMPARE(takeBoxTexts(), QStringList());
        QCOMPARE(TApplication::LastResortCatches(), lastResortCatchesBefore_);
        // A test may have switched to the dot.
        SetRegionalDecimalSeparator(",");
    }

private:
    char separatorBefore_ = '.';
    int lastResortCatchesBefore_ = 0;
};

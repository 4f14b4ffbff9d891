// The answer line below the main window's controls, the keys of "Расчет", and
// where the cable check window opens.
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include "window/cable/cable_check_window.h"
#include "window/cable/check_window_place.h"
#include "window/controls/text_grid.h"
#include "window/form/form1.h"

#include "form_fixture.h"

namespace {

const QString Bought = QStringLiteral("Кабель: 2×4 мм², медь, 50 м, автоматический выключатель 6 А");
const QString Details = QStringLiteral(" — подробно: Ctrl+T");
const QString Changed = QStringLiteral("; данные изменены после расчета");

}  // namespace

class AnswerLineTest : public FormFixture {
    Q_OBJECT

    static void typeInto(QLineEdit* edit, const QString& text)
    {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Five loads of 10 m and 1 A, not calculated yet.
    void fillWorkedExample()
    {
        for (int n = 1; n <= 5; ++n) {
            form->StringGrid1->SetCell(1, n, QStringLiteral("10"));
            form->StringGrid1->SetCell(2, n, QStringLiteral("1"));
        }
    }

    QString answer() const { return form->Answer->Line(); }

private slots:
    void emptyUntilCalculatedThenTheCableToBuy()
    {
        QVERIFY(answer().isEmpty());
        QCOMPARE(form->Answer->focusPolicy(), Qt::NoFocus);
        fillWorkedExample();
        QVERIFY(answer().isEmpty());

        QTest::keyClick(form->Edit1, Qt::Key_F9);
        QCOMPARE(answer(), Bought + Details);
        QCOMPARE(form->Answer->text(), answer());  // the whole line fits

        // A text changed after the calculation marks it, until it is back.
        typeInto(form->Edit1, QStringLiteral("13"));
        QCOMPARE(answer(), Bought + Changed + Details);
        typeInto(form->Edit1, QStringLiteral("12"));
        QCOMPARE(answer(), Bought + Details);

        // So does the installation: 10 % more cable at once, and the mark.
        Installation reserve;
        reserve.ReservePercent = 10;
        form->SetInstallation(reserve);
        QCOMPARE(answer(), QStringLiteral("Кабель: 2×4 мм², медь, 55 м (запас 10 %), автоматический выключатель 6 А") +
                               Changed + Details);
        QTest::keyClick(form->Edit2, Qt::Key_F9);
        QVERIFY(!answer().contains(Changed));
    }

    void aClickOpensTheCheckWhereACableChosenByHandShowsItsVerdict()
    {
        fillWorkedExample();
        QTest::keyClick(form->Edit1, Qt::Key_F9);
        QTest::mouseClick(form->Answer, Qt::LeftButton);
        QVERIFY(form->CableCheck != nullptr);
        QVERIFY(form->CableCheck->isVisible());

        form->CableCheck->EnterLineCable(QStringLiteral("1,5"));
        QCOMPARE(answer(), QStringLiteral("Кабель выбран вручную: 2×1,5 мм², медь, способ B2 — не подходит: "
                                          "напряжение ниже минимума на нагрузках 2, 3, 4, 5 (на последней 8,29 В при "
                                          "минимуме 10 В); подходит сечение 4 мм²") +
                               Details);
        // Too long for the window: cut with "…", whole in the tooltip.
        QVERIFY(form->Answer->text().endsWith(u'…'));
        QCOMPARE(form->Answer->toolTip(), answer());
    }

    void aFaultedCalculationHasNoCable()
    {
        typeInto(form->Edit3, QLatin1Char('1') + QString(400, u'0'));
        QTest::keyClick(form->Edit3, Qt::Key_F9);
        QCOMPARE(takeBoxTexts(), QStringList{"Floating point overflow."});
        QCOMPARE(answer(), QStringLiteral("Кабель не проверен: Floating point overflow."));
    }

    // F9 anywhere; Ctrl with either Enter key, also in a cell's editor; the
    // context menu's first entry.
    void calculateKeys()
    {
        fillWorkedExample();
        QSignalSpy done(form.get(), &TForm1::CommandDone);
        QTest::keyClick(form->Edit3, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(done.size(), 1);
        QVERIFY(!form->StringGrid1->Cell(3, 5).isEmpty());

        form->StringGrid1->setFocus();
        form->StringGrid1->SetCurrentCell(1, 1);
        QLineEdit* editor = form->StringGrid1->Editor();
        QVERIFY(editor != nullptr && editor->hasFocus());
        typeInto(editor, QStringLiteral("20"));
        QTest::keyClick(editor, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(done.size(), 2);
        QCOMPARE(form->StringGrid1->Cell(1, 1), "20");
        QVERIFY(!answer().contains(Changed));
        QTest::keyClick(form->StringGrid1->Editor(), Qt::Key_F9);
        QCOMPARE(done.size(), 3);

        QCOMPARE(form->MenuActions().first(), form->Actions.Calculate);
        form->Actions.Calculate->trigger();
        QCOMPARE(done.size(), 4);
    }

    void inputsNameTheirUnits()
    {
        QVERIFY(form->Edit1->toolTip().endsWith(QStringLiteral(", В")));
        QVERIFY(form->Edit2->toolTip().endsWith(QStringLiteral(", В")));
        QVERIFY(form->Edit3->toolTip().contains(QStringLiteral("шт.")));
        QVERIFY(form->Button2->toolTip().contains(QStringLiteral("F9, Ctrl+Enter — расчет")));
    }

    // Frames on a 1366 x 768 and a 1920 x 1080 screen, less a 40 pixel panel:
    // the main window where it opens, or further right; the check window's
    // wanted size with its frame.
    void checkWindowPlace_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QRect>("place");
        const QRect main(192, 120, 739, 571);
        QTest::newRow("beside on the right") << QRect(0, 0, 1920, 1040) << main << QRect(931, 120, 902, 670);
        QTest::newRow("beside on the left")
            << QRect(0, 0, 1920, 1040) << main.translated(1000, 0) << QRect(290, 120, 902, 670);
        // No room beside: as wide as the screen leaves left of the results,
        // raised so that the bottom line stays on the screen.
        QTest::newRow("narrowed over the left part") << QRect(0, 0, 1366, 728) << main << QRect(0, 58, 595, 670);
        QTest::newRow("over the left part")
            << QRect(0, 0, 1366, 728) << main.translated(500, 0) << QRect(193, 58, 902, 670);
        QTest::newRow("cut to a low screen") << QRect(0, 0, 1366, 600) << main << QRect(0, 0, 595, 600);
    }

    void checkWindowPlace()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, main);
        QFETCH(QRect, place);
        const int resultsLeft = main.left() + 403;
        QCOMPARE(CheckWindowPlace(screen, main, resultsLeft, QSize(902, 670), QSize(500, 400)), place);
    }

    void checkWindowOpensClearOfTheResults()
    {
        QTest::keyClick(form->Edit1, Qt::Key_T, Qt::ControlModifier);
        CableCheckWindow* check = form->CableCheck;
        QVERIFY(QTest::qWaitForWindowExposed(check));
        const QRect screen = form->screen()->availableGeometry();
        const QRect place = check->frameGeometry();
        QVERIFY(screen.contains(place));
        TextGrid* grid = form->StringGrid1;
        const QRect results(grid->viewport()->mapToGlobal(QPoint(grid->ColumnViewportLeft(3), 0)),
                            grid->viewport()->size());
        QVERIFY(!place.intersects(results));
        QVERIFY(check->Verdict->isVisible());
    }
};

LINE_WINDOW_TEST(AnswerLineTest)
#include "answer_line_test.moc"

// The window's commands driven as a user drives them: keys typed into the
// fields and the grid's in-place editor, clicks on the buttons, and the texts
// read back from the fields and cells.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <utility>

#include "window/form1.h"
#include "line/number_text.h"
#include "window/start_up.h"
#include "window/controls/text_grid.h"

namespace {

const QString Overflow = QStringLiteral("Floating point overflow.");

// Closes every modal box that opens while it lives and keeps the texts shown.
class ErrorBoxCatcher {
public:
    ErrorBoxCatcher()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            texts << box->text();
            box->done(QMessageBox::Ok);
        });
        timer.start();
    }
    QStringList texts;

private:
    QTimer timer;
};

} // namespace

class CommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    // Every error box is closed at once, so no test can hang on one; a test
    // that expects boxes takes their texts.
    std::unique_ptr<ErrorBoxCatcher> boxes;

    QStringList takeBoxTexts() { return std::exchange(boxes->texts, {}); }

    QLineEdit* field(int number) const
    {
        QLineEdit* fields[] = {form->Edit1, form->Edit2, form->Edit3};
        return fields[number - 1];
    }

    // Replaces a field's text as a user does: select all, then type.
    static void typeInto(QLineEdit* edit, const QString& text)
    {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        for (const QChar letter : text) {
            if (letter.unicode() < 0x80)
                QTest::keyClick(edit, letter.toLatin1());
            else // a key of another keyboard layout
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        }
        QCOMPARE(edit->text(), text);
    }

    // Types into the in-place editor of a cell and leaves the editor open.
    void typeIntoCell(int col, int row, const QString& text)
    {
        TextGrid* grid = form->StringGrid1;
        form->activateWindow(); // back from an error box
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        grid->setFocus();
        grid->SetCurrentCell(col, row);
        QLineEdit* editor = grid->Editor();
        QVERIFY2(editor != nullptr && editor->hasFocus(), "the cell's in-place editor is open");
        typeInto(editor, text);
    }

    void fillRows(const QStringList& lengths, const QStringList& currents)
    {
        for (int n = 1; n <= lengths.size(); ++n) {
            typeIntoCell(1, n, lengths[n - 1]);
            typeIntoCell(2, n, currents[n - 1]);
        }
    }

    void change() { QTest::mouseClick(form->Button1, Qt::LeftButton); }
    void calculate() { QTest::mouseClick(form->Button2, Qt::LeftButton); }

    QStringList column(int col, int rows) const
    {
        QStringList texts;
        for (int n = 1; n <= rows; ++n)
            texts << form->StringGrid1->Cell(col, n);
        return texts;
    }

    QStringList results(int rows) const
    {
        return column(3, rows) + column(4, rows) + column(5, rows) + column(6, rows);
    }

    int gridHeight() const { return form->StringGrid1->height(); }

    // The first worked example: defaults, five rows of 10 m and 1 A.
    void calculateFirstExample()
    {
        fillRows({"10", "10", "10", "10", "10"}, {"1", "1", "1", "1", "1"});
        calculate();
        QCOMPARE(column(3, 5), QStringList({"11,92", "11,8", "11,6", "11,2", "10"}));
    }

private slots:
    void initTestCase()
    {
        PrepareApplication();
        // The texts below are those of a comma as regional separator.
        SetRegionalDecimalSeparator(",");
    }

    void init()
    {
        boxes = std::make_unique<ErrorBoxCatcher>();
        form = std::make_unique<TForm1>();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup()
    {
        form.reset();
        QCOMPARE(takeBoxTexts(), QStringList());
    }

    void startUpNumbersFiveRows()
    {
        QCOMPARE(column(0, 5), QStringList({"1", "2", "3", "4", "5"}));
        QCOMPARE(form->StringGrid1->RowCount(), 6);
        QCOMPARE(gridHeight(), 167);
        QCOMPARE(form->Edit1->text(), "12");
        QCOMPARE(form->Edit2->text(), "10");
        QCOMPARE(form->Edit3->text(), "5");
    }

    void changeAppliesCount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("height");
        QTest::newRow("fraction") << "2,5" << "2" << 3 << 83;
        QTest::newRow("letters") << "abc" << "5" << 6 << 167;
        QTest::newRow("empty") << "" << "5" << 6 << 167;
        QTest::newRow("below one") << "0,5" << "0" << 1 << 27;
        QTest::newRow("three") << "3" << "3" << 4 << 111;
        QTest::newRow("eleven rows") << "10" << "10" << 11 << 307;
        QTest::newRow("twelve rows") << "11" << "11" << 12 << 308;
        QTest::newRow("twenty") << "20" << "20" << 21 << 308;
        QTest::newRow("most") << "1000" << "1000" << 1001 << 308;
        QTest::newRow("above most") << "5000" << "1000" << 1001 << 308;
    }

    void changeAppliesCount()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, rowCount);
        QFETCH(int, height);
        typeInto(form->Edit3, typed);
        change();
        QCOMPARE(form->Edit3->text(), shown);
        QCOMPARE(form->StringGrid1->RowCount(), rowCount);
        QCOMPARE(gridHeight(), height);
        const int count = rowCount - 1;
        if (count > 0) {
            QCOMPARE(form->StringGrid1->Cell(0, 1), "1");
            QCOMPARE(form->StringGrid1->Cell(0, count), QString::number(count));
        }
        // The count applied stays in force.
        change();
        QCOMPARE(form->Edit3->text(), shown);
        QCOMPARE(form->StringGrid1->RowCount(), rowCount);
    }

    // "Расчет" calculates over the count typed but leaves the table's numbering,
    // row count, height and the count's text alone. With no lengths stored
    // every row is skipped and shows its stored 0.
    void calculateTakesCountWithoutResizing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("count");
        QTest::newRow("fraction") << "2,5" << "2,5" << 2;
        QTest::newRow("letters") << "abc" << "5" << 5;
        QTest::newRow("below one") << "0,5" << "0,5" << 0;
        QTest::newRow("twenty") << "20" << "20" << 20;
        QTest::newRow("most") << "1000" << "1000" << 1000;
        QTest::newRow("above most") << "5000" << "5000" << 1000;
    }

    void calculateTakesCountWithoutResizing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, count);
        typeInto(form->Edit3, typed);
        calculate();
        QCOMPARE(form->Edit3->text(), shown);
        QCOMPARE(form->StringGrid1->RowCount(), 6);
        QCOMPARE(gridHeight(), 167);
        QCOMPARE(form->StringGrid1->Cell(0, 6), QString());
        if (count > 0)
            QCOMPARE(form->StringGrid1->Cell(3, count), "0");
        QCOMPARE(form->StringGrid1->Cell(3, count + 1), QString());

        // "изменить" then applies it.
        change();
        QCOMPARE(form->Edit3->text(), QString::number(count));
        QCOMPARE(form->StringGrid1->RowCount(), count + 1);
    }

    void supplyNotAboveMinimumIsRaised_data()
    {
        QTest::addColumn<bool>("byCalculate");
        QTest::newRow("изменить") << false;
        QTest::newRow("Расчет") << true;
    }

    void supplyNotAboveMinimumIsRaised()
    {
        QFETCH(bool, byCalculate);
        typeInto(form->Edit1, "10");
        typeInto(form->Edit2, "10");
        if (byCalculate)
            calculateFirstExample(); // a budget of 2, as with 12 and 10
        else
            change();
        QCOMPARE(form->Edit1->text(), "12");
        QCOMPARE(form->Edit2->text(), "10");
    }

    // Every kind of unreadable text in the three fields is rejected and the
    // stored value shown, by either command.
    void badFieldTextShowsStoredValue_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("typed");
        const QStringList bad = {"abc",   "двенадцать", " 5",       "5 ",     "1 5",
                                 "-2",    "+2",         "1.5",      ".",      "1e3",
                                 "",      "0",          ",",        "0,0",    "12a",
                                 QString(3000, '1') + "x", QString(3000, '0'),
                                 QString(2000, QChar(0x0416))};
        for (int number = 1; number <= 3; ++number)
            for (const QString& text : bad)
                QTest::addRow("Edit%d %s", number, qPrintable(text.left(12))) << number << text;
    }

    void badFieldTextShowsStoredValue()
    {
        QFETCH(int, number);
        QFETCH(QString, typed);
        // Values other than the start-up texts, so a shown value is a stored one.
        typeInto(form->Edit1, "30");
        typeInto(form->Edit2, "20,5");
        typeInto(form->Edit3, "3");
        change();
        const QStringList stored = {"30", "20,5", "3"};

        typeInto(field(number), typed);
        change();
        QCOMPARE(field(number)->text(), stored[number - 1]);
        typeInto(field(number), typed);
        calculate();
        QCOMPARE(field(number)->text(), stored[number - 1]);
        for (int other = 1; other <= 3; ++other)
            QCOMPARE(field(other)->text(), stored[other - 1]);
        QCOMPARE(form->StringGrid1->RowCount(), 4);
    }

    // Unreadable cells are rejected and show the stored value; a length shows
    // half the stored loop. An accepted cell keeps the text typed.
    void badCellTextShowsStoredValue_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("good");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        for (int col = 1; col <= 2; ++col) {
            for (const QString& text : {QString("abc"), QString("ток"), QString(" 5"), QString("5 "),
                                        QString("-2"), QString("+2"), QString("1.5"), QString("."),
                                        QString(""), QString("0"), QString(",,"),
                                        QString(3000, '7') + "-", QString(3000, '0')})
                QTest::addRow("col %d %s", col, qPrintable(text.left(12)))
                    << col << "1,5" << text << "1,5";
            QTest::addRow("col %d typed as is", col) << col << "007,50" << "7,5" << "7,5";
        }
    }

    void badCellTextShowsStoredValue()
    {
        QFETCH(int, col);
        QFETCH(QString, good);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // A row never entered shows 0.
        typeIntoCell(col, 2, typed);
        calculate();
        QCOMPARE(form->StringGrid1->Cell(col, 2), typed == shown ? shown : "0");

        typeIntoCell(col, 1, good);
        calculate();
        QCOMPARE(form->StringGrid1->Cell(col, 1), good);
        typeIntoCell(col, 1, typed);
        calculate();
        QCOMPARE(form->StringGrid1->Cell(col, 1), shown);
    }

    // The three worked examples typed in and read back as the table shows them.
    void workedExamples_data()
    {
        QTest::addColumn<QStringList>("inputs"); // supply, minimum, count
        QTest::addColumn<QStringList>("lengths");
        QTest::addColumn<QStringList>("currents");
        QTest::addColumn<QStringList>("voltages");
        QTest::addColumn<QStringList>("resistances");
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<QStringList>("diameters");
        QTest::newRow("five equal rows")
            << QStringList{"12", "10", "5"} << QStringList{"10", "10", "10", "10", "10"}
            << QStringList{"1", "1", "1", "1", "1"}
            << QStringList{"11,92", "11,8", "11,6", "11,2", "10"}
            << QStringList{"0,004", "0,006", "0,01", "0,02", "0,06"}
            << QStringList{"4,6375", "3,091666", "1,855", "0,9275", "0,309166"}
            << QStringList{"2,429948", "1,984044", "1,536834", "1,086705", "0,627409"};
        QTest::newRow("row 3 empty")
            << QStringList{"12", "10", "5"} << QStringList{"10", "10", "", "10", "10"}
            << QStringList{"1", "1", "", "1", "1"}
            << QStringList{"11,875", "11,66666", "11,66666", "11,25", "10"}
            << QStringList{"0,00625", "0,010416", "0,020833", "0,020833", "0,0625"}
            << QStringList() << QStringList();
        QTest::newRow("three rows at 24 V")
            << QStringList{"24", "20", "3"} << QStringList{"50", "30", "20"}
            << QStringList{"0,5", "0,25", "0,1"}
            << QStringList{"22,82352", "21,61344", "20"}
            << QStringList{"0,023529", "0,080672", "0,403361"}
            << QStringList{"0,788375", "0,229942", "0,045988"}
            << QStringList{"1,001893", "0,541084", "0,241980"};
    }

    void workedExamples()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, lengths);
        QFETCH(QStringList, currents);
        QFETCH(QStringList, voltages);
        QFETCH(QStringList, resistances);
        QFETCH(QStringList, sections);
        QFETCH(QStringList, diameters);
        for (int number = 1; number <= 3; ++number)
            typeInto(field(number), inputs[number - 1]);
        change();
        const int rows = static_cast<int>(lengths.size());
        QCOMPARE(form->StringGrid1->RowCount(), rows + 1);
        QCOMPARE(gridHeight(), 28 * (rows + 1) - 1);

        fillRows(lengths, currents);
        calculate();
        QCOMPARE(column(3, rows), voltages);
        QCOMPARE(column(4, rows), resistances);
        if (!sections.isEmpty()) {
            QCOMPARE(column(5, rows), sections);
            QCOMPARE(column(6, rows), diameters);
        }
        // Accepted cells keep their texts; empty ones show the stored 0.
        for (int n = 1; n <= rows; ++n) {
            const QString length = lengths[n - 1];
            QCOMPARE(form->StringGrid1->Cell(1, n), length.isEmpty() ? "0" : length);
        }
        // "Расчет" leaves the inputs and the table's shape alone.
        QCOMPARE(form->Edit1->text(), inputs[0]);
        QCOMPARE(form->Edit3->text(), inputs[2]);
        QCOMPARE(form->StringGrid1->RowCount(), rows + 1);
    }

    // A command reads the cell whose editor is still open.
    void openEditorCounts()
    {
        fillRows({"10", "10", "10", "10", "10"}, {"1", "1", "1", "1", "1"});
        typeIntoCell(2, 5, "2");
        QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);
        form->Button2Click();
        QCOMPARE(form->StringGrid1->Cell(2, 5), "2");
        QCOMPARE(form->StringGrid1->Cell(3, 5), "10");
        QVERIFY(form->StringGrid1->Cell(3, 1) != "11,92");
    }

    // Typed 400-digit integer parts overflow: the box shows the message, the
    // results keep their texts, and the next command works.
    void overflowStopsCommand_data()
    {
        QTest::addColumn<int>("col");    // 0 for a field
        QTest::addColumn<int>("number"); // field number, or row
        QTest::addColumn<bool>("byCalculate");
        QTest::addColumn<QString>("good");
        QTest::newRow("supply, изменить") << 0 << 1 << false << "12";
        QTest::newRow("minimum, изменить") << 0 << 2 << false << "10";
        QTest::newRow("count, изменить") << 0 << 3 << false << "5";
        QTest::newRow("supply, Расчет") << 0 << 1 << true << "12";
        QTest::newRow("minimum, Расчет") << 0 << 2 << true << "10";
        QTest::newRow("count, Расчет") << 0 << 3 << true << "5";
        QTest::newRow("length") << 1 << 3 << true << "10";
        QTest::newRow("current") << 2 << 5 << true << "1";
    }

    void overflowStopsCommand()
    {
        QFETCH(int, col);
        QFETCH(int, number);
        QFETCH(bool, byCalculate);
        QFETCH(QString, good);
        calculateFirstExample();
        const QStringList shown = results(5);

        const QString huge(400, '9');
        if (col == 0)
            typeInto(field(number), huge);
        else
            typeIntoCell(col, number, huge);
        byCalculate ? calculate() : change();
        QCOMPARE(takeBoxTexts(), QStringList{Overflow});
        QCOMPARE(results(5), shown);
        QCOMPARE(form->StringGrid1->RowCount(), 6);
        QCOMPARE(gridHeight(), 167);
        if (col == 0)
            QCOMPARE(field(number)->text(), huge);
        else
            QCOMPARE(form->StringGrid1->Cell(col, number), huge);

        // The window goes on: set right, the same results come back.
        for (int n = 1; n <= 5; ++n)
            form->StringGrid1->SetCell(3, n, QString());
        if (col == 0)
            typeInto(field(number), good);
        else
            typeIntoCell(col, number, good);
        calculate();
        QCOMPARE(results(5), shown);
    }

    // A fault inside the calculation: a row of 10^300 m and 10^300 A leaves a
    // resistance per metre too small for a double (0), and its section divides
    // by it. The table is read by then; only the results stay as they were.
    void faultInCalculationKeepsResults()
    {
        calculateFirstExample();
        const QStringList shown = results(5);
        const QString huge = "1" + QString(300, '0');
        typeIntoCell(1, 1, huge);
        typeIntoCell(2, 1, huge);
        typeIntoCell(2, 2, "abc");
        calculate();
        QCOMPARE(takeBoxTexts(), QStringList{"Floating point division by zero."});
        QCOMPARE(results(5), shown);
        QCOMPARE(form->StringGrid1->Cell(1, 1), huge);
        QCOMPARE(form->StringGrid1->Cell(2, 2), "1");

        typeIntoCell(1, 1, "10");
        typeIntoCell(2, 1, "1");
        for (int n = 1; n <= 5; ++n)
            form->StringGrid1->SetCell(3, n, QString());
        calculate();
        QCOMPARE(results(5), shown);
    }

    // A count typed and "Расчет" without "изменить": the table is read over the
    // old count, the results cover the new one, hidden rows included.
    void calculateOverCountTypedOnly()
    {
        // Seven rows entered and calculated.
        typeInto(form->Edit3, "7");
        change();
        fillRows(QStringList(7, "10"), QStringList(7, "1"));
        calculate();
        const QString lastResistance = form->StringGrid1->Cell(4, 7);
        QCOMPARE(form->StringGrid1->Cell(3, 7), "10");

        // Back to three rows: rows 4 to 7 are hidden and keep their texts.
        typeInto(form->Edit3, "3");
        change();
        QCOMPARE(form->StringGrid1->RowCount(), 4);
        QCOMPARE(column(0, 7), QStringList({"1", "2", "3", "4", "5", "6", "7"}));

        // A row left unreadable beyond the count typed is still read over the
        // old count, and row 1 changed takes part with the stored rows 4 to 7.
        typeIntoCell(1, 1, "20");
        typeInto(form->Edit3, "7");
        calculate();
        QCOMPARE(form->StringGrid1->RowCount(), 4);
        QCOMPARE(gridHeight(), 111);
        QCOMPARE(form->Edit3->text(), "7");
        QCOMPARE(form->StringGrid1->Cell(3, 7), "10");
        QVERIFY(form->StringGrid1->Cell(4, 7) != lastResistance);
        const QStringList hiddenResults = column(4, 7).mid(3);

        change();
        QCOMPARE(form->StringGrid1->RowCount(), 8);
        QCOMPARE(column(4, 7).mid(3), hiddenResults);
    }

    void calculateReadsOldCountOnly()
    {
        // Row 4 is within the count in force (5) though 2 is typed.
        typeIntoCell(1, 4, "abc");
        typeIntoCell(1, 1, "10");
        typeIntoCell(2, 1, "1");
        typeInto(form->Edit3, "2");
        calculate();
        QCOMPARE(form->StringGrid1->Cell(1, 4), "0");
        QCOMPARE(column(3, 3), QStringList({"10", "0", ""}));
        QCOMPARE(column(0, 5), QStringList({"1", "2", "3", "4", "5"}));
        QCOMPARE(form->StringGrid1->RowCount(), 6);

        // The next "Расчет" reads only rows 1 and 2.
        typeIntoCell(1, 4, "xyz");
        calculate();
        QCOMPARE(form->StringGrid1->Cell(1, 4), "xyz");
    }

    void lowerCountHidesRowNumbers()
    {
        typeInto(form->Edit3, "3");
        change();
        QCOMPARE(form->StringGrid1->RowCount(), 4);
        QCOMPARE(form->StringGrid1->Cell(0, 4), "4");
        QCOMPARE(form->StringGrid1->Cell(0, 5), "5");
        typeInto(form->Edit3, "5");
        change();
        QCOMPARE(form->StringGrid1->RowCount(), 6);
        QCOMPARE(column(0, 5), QStringList({"1", "2", "3", "4", "5"}));
    }
};

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"

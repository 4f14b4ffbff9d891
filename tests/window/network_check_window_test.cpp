// The network in the cable check window: the wiring's controls, a row's
// parent and kind driven as a user drives them, each figure compared with
// what "line --check" writes for the job saved from the window.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <string>
#include <vector>

#include "line/cable/cable_check_texts.h"
#include "line/cable/check_format.h"
#include "line/cable/installation_fields.h"
#include "line/cable/network_cable_check.h"
#include "line/cli/job_command.h"
#include "line/diagram/network_diagram.h"
#include "line/jobs/wiring_fields.h"

#include "window/cable/cable_check_model.h"
#include "window/cable/cable_check_window.h"
#include "window/cable/wiring_bar.h"
#include "window/controls/text_grid.h"
#include "window/form/form1.h"
#include "window/pictures/network_diagram.h"

#include "form_fixture.h"
#include "tests/line/check_csv_read.h"

namespace {

double Number(const std::string& text)
{
    return ParseFieldNumber(text).value();
}

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

class NetworkCheckWindowTest : public FormFixture {
    Q_OBJECT

    QTemporaryDir dir;

    CableCheckWindow& check() const { return *form->CableCheck; }
    WiringBar& bar() const { return *check().Network; }

    static void typeInto(QLineEdit* edit, const QString& text)
    {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        // Typed keys are Latin only; other letters as an input method enters them.
        edit->insert(text);
    }

    void enter(QLineEdit* field, const QString& text)
    {
        typeInto(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    void pickKind(LoadKind kind)
    {
        const int index = bar().KindSelector->findText(QString::fromUtf8(LoadKindText(kind)));
        QVERIFY(index >= 0);
        bar().KindSelector->setCurrentIndex(index);
        emit bar().KindSelector->activated(index);
    }

    // Five loads of 10 m and 1 A from 12 V, 10 V the minimum, and the check open.
    void openWorkedExample(const QString& current = QStringLiteral("1"))
    {
        for (int n = 1; n <= 5; ++n) {
            form->StringGrid1->SetCell(1, n, QStringLiteral("10"));
            form->StringGrid1->SetCell(2, n, current);
        }
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QTest::keyClick(form->Edit1, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(form->CableCheck != nullptr && check().isVisible());
    }

    // Types into a load's cell of the table and enters it.
    void editCell(int n, int column, const QString& text)
    {
        QTableView* table = check().Table;
        table->setCurrentIndex(check().Rows->index(n - 1, column));
        QTest::keyClick(table, Qt::Key_F2);
        auto* editor = table->viewport()->findChild<QLineEdit*>();
        QVERIFY2(editor != nullptr, "the cell's editor is open");
        typeInto(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(table->viewport()->findChild<QLineEdit*>() == nullptr);
        QCoreApplication::processEvents();
    }

    QString cell(int row, int column) const { return check().Rows->index(row, column).data().toString(); }

    // "line --check" of the job as the window saves it, in-process.
    CheckCsvRead checkOfSavedJob(const WiringOverrides& asked = {})
    {
        const QString path = dir.filePath(QStringLiteral("сеть.line.csv"));
        if (!form->SaveJobFile(path))
            return {};
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        const CommandResult result = CheckJobCommand(
            "сеть.line.csv", std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), {}, false, {},
            asked);
        return result.Output ? ReadCheckCsv(*result.Output) : CheckCsvRead{};
    }

    // Every figure the window shows of the network against --check's.
    void compareWithCheck()
    {
        const CheckCsvRead report = checkOfSavedJob();
        QVERIFY(!report.Values.empty());
        const std::string verdict = report.Values.at("Вердикт");
        QVERIFY2(check().Verdict->text().endsWith(FromUtf8(" — " + verdict)), qPrintable(check().Verdict->text()));
        const auto bought = report.Values.find("Купить");
        QCOMPARE(check().PurchaseValue->text(), bought == report.Values.end() ? QString() : FromUtf8(bought->second));
        QCOMPARE(check().Rows->rowCount(), static_cast<int>(report.Rows.size()));
        for (int row = 0; row < check().Rows->rowCount(); ++row) {
            const std::vector<std::string>& csv = report.Rows.at(cell(row, CableCheckModel::Number).toStdString());
            const bool load = row < check().Rows->LoadRows();
            if (load) {
                QCOMPARE(cell(row, CableCheckModel::Voltage), FromUtf8(LoadVoltageFigure(Number(csv[4]))));
            }
            QCOMPARE(cell(row, CableCheckModel::Drop), FromUtf8(DropFigure(Number(csv[5]))));
            QCOMPARE(cell(row, CableCheckModel::Loss), FromUtf8(LossFigure(Number(csv[6]))));
            QCOMPARE(cell(row, CableCheckModel::Current), FromUtf8(CurrentFigure(Number(csv[7]))));
            QCOMPARE(cell(row, CableCheckModel::Note), FromUtf8(csv[9]));
        }
        if (IsPlainChain(form->Wiring, 5) || report.Values.at(SupplyCurrentLabel).empty()) {
            QVERIFY(!check().SuppliesValue->isVisible());
            return;
        }
        QVERIFY(check().SuppliesValue->isVisible());
        for (const auto& [label, value] : report.Values) {
            if (label.starts_with("Ток источника") || label.starts_with("Ток второго") ||
                label.starts_with("Ток подпитки")) {
                QVERIFY2(check().SuppliesValue->text().contains(FromUtf8(label + ": " + CurrentFigure(Number(value)))),
                         label.c_str());
            }
        }
    }

private slots:
    void settingsChangeTheCheckAsCheckDoes()
    {
        openWorkedExample();
        QSignalSpy changed(form.get(), &TForm1::WiringChanged);
        QCOMPARE(bar().KindSelector->currentText(), "постоянный ток");
        QCOMPARE(bar().NominalEdit->placeholderText(), "12");
        QCOMPARE(bar().Feeders->rowCount(), 0);

        pickKind(LoadKind::Power);
        QCOMPARE(form->Wiring.Kind, LoadKind::Power);
        QVERIFY(form->HasUnsavedChanges());
        compareWithCheck();

        enter(bar().NominalEdit, "11");
        QVERIFY(form->Wiring.NominalVoltage == 11.0);
        compareWithCheck();

        enter(bar().SecondSupplyEdit, "12");
        enter(bar().SecondLengthEdit, "10");
        QVERIFY(form->Wiring.SecondSupply == 12.0);
        QCOMPARE(form->Wiring.SecondLength, 10.0);
        QCOMPARE(cell(5, CableCheckModel::Number), "ИП2");
        compareWithCheck();

        // A feeder added runs to the last load, as long as the line.
        QTest::mouseClick(bar().AddFeeder, Qt::LeftButton);
        QCOMPARE(form->Wiring.Feeders, (std::vector<Feeder>{{5, 50, std::nullopt}}));
        QCOMPARE(cell(6, CableCheckModel::Number), "Ф 5");
        bar().Feeders->item(0, WiringBar::SectionColumn)->setText(QStringLiteral("2,5"));
        QCOMPARE(form->Wiring.Feeders, (std::vector<Feeder>{{5, 50, 2.5}}));
        compareWithCheck();

        // A branch and a row of its own kind: only in this window's table.
        editCell(5, CableCheckModel::Parent, QStringLiteral("3"));
        editCell(4, CableCheckModel::Kind, QStringLiteral("resistance"));
        QCOMPARE(form->Wiring.Parent, (std::vector<int>{0, 1, 2, 3, 3}));
        QCOMPARE(cell(4, CableCheckModel::Parent), "3");
        QCOMPARE(cell(3, CableCheckModel::Kind), "постоянное сопротивление");
        compareWithCheck();

        // The drawing is of the network as wired, with the voltages checked.
        check().Views->setCurrentWidget(check().DiagramArea);
        const NetworkDiagram drawn = DiagramOf(form->State, form->Wiring, &check().Rows->Check());
        QCOMPARE(check().Diagram->Diagram().PlainChain, drawn.PlainChain);
        QCOMPARE(check().Diagram->Diagram().Nodes.size(), drawn.Nodes.size());

        // Saved and opened again: the same plan, shown in the controls.
        const WiringPlan plan = form->Wiring;
        const QString path = dir.filePath(QStringLiteral("сеть.line.csv"));
        QVERIFY(form->SaveJobFile(path));
        form->NewJob();
        QCOMPARE(bar().Feeders->rowCount(), 0);
        QVERIFY(form->OpenJobFile(path));
        QCOMPARE(form->Wiring, plan);
        QCOMPARE(bar().NominalEdit->text(), "11");
        QCOMPARE(bar().Feeders->item(0, WiringBar::SectionColumn)->text(), "2,5");
        compareWithCheck();

        // The feeder removed, the kind back to current: a chain with a second supply.
        bar().Feeders->setCurrentCell(0, 0);
        QTest::mouseClick(bar().RemoveFeeder, Qt::LeftButton);
        QVERIFY(form->Wiring.Feeders.empty());
        QVERIFY(changed.size() >= 8);
        compareWithCheck();
    }

    void refusedValuesStayAndAreNotApplied()
    {
        openWorkedExample();
        enter(bar().NominalEdit, "0");
        QCOMPARE(check().Problem->text(), "Номинальное напряжение нагрузок (В): «0» не подходит; можно число больше 0");
        QVERIFY(check().Problem->isVisible());
        QCOMPARE(check().Problem->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(bar().NominalEdit->text(), "0");
        QCOMPARE(form->Wiring, WiringPlan{});

        // Each refusal on its line, the table's too; none applied.
        editCell(3, CableCheckModel::Parent, QStringLiteral("3"));
        QCOMPARE(check().Problem->text(), "Номинальное напряжение нагрузок (В): «0» не подходит; можно число больше "
                                          "0\nОт узла: «3» не подходит; можно целое число 0–2");
        editCell(3, CableCheckModel::Kind, QStringLiteral("мощность"));
        QVERIFY(check().Problem->text().endsWith(
            QStringLiteral("Вид нагрузки: «мощность» не подходит; можно current, power, resistance")));
        QCOMPARE(form->Wiring, WiringPlan{});

        // Corrected, the field is applied; a feeder refused keeps the plan.
        enter(bar().NominalEdit, "");
        QTest::mouseClick(bar().AddFeeder, Qt::LeftButton);
        QCOMPARE(form->Wiring.Feeders.size(), std::size_t{1});
        bar().Feeders->item(0, WiringBar::NodeColumn)->setText(QStringLiteral("0"));
        QCOMPARE(check().Problem->text(), "Подпитка 1, узел: «0» не подходит; можно целое число 1–1000");
        QCOMPARE(form->Wiring.Feeders, (std::vector<Feeder>{{5, 50, std::nullopt}}));
        QCOMPARE(bar().Feeders->item(0, WiringBar::NodeColumn)->text(), "0");
        // A load past the count is taken, left out of the calculation, and said so.
        QVERIFY(!check().LeftOut->isVisible());
        bar().Feeders->item(0, WiringBar::NodeColumn)->setText(QStringLiteral("9"));
        QCOMPARE(form->Wiring.Feeders.front().Node, 9);
        QCOMPARE(check().LeftOut->text(), "подпитка в узле 9 не входит в расчет: количество нагрузок 5");
        QVERIFY(check().LeftOut->isVisible());

        // A new job states its own plan: what was refused here is gone.
        QVERIFY(form->SaveJobFile(dir.filePath(QStringLiteral("a.line.csv"))));
        form->NewJob();
        QVERIFY(!check().Problem->isVisible());
        QCOMPARE(bar().Feeders->rowCount(), 0);
    }

    // The back-questions on request, and the solver's marks, as --check gives them.
    void answersAndMarksAsCheckGivesThem()
    {
        openWorkedExample();
        enter(bar().SecondSupplyEdit, "10");
        enter(bar().SecondLengthEdit, "1");
        QVERIFY(cell(5, CableCheckModel::Note).contains(QString::fromUtf8(ReverseCurrentText)));
        QVERIFY(check().SuppliesValue->text().contains(QString::fromUtf8(ReverseCurrentText)));
        compareWithCheck();

        QVERIFY(!check().GrowthValue->isVisible());
        bar().Growth->setChecked(true);
        QVERIFY(check().GrowthValue->isVisible());
        WiringOverrides asked;
        asked.MaxLength = asked.MaxLoads = true;
        const CheckCsvRead report = checkOfSavedJob(asked);
        QCOMPARE(check().GrowthValue->text(),
                 FromUtf8(std::string(LongestLastLengthLabel) + ": " + report.Values.at(LongestLastLengthLabel) + "; " +
                          MostLoadsLabel + ": " + report.Values.at(MostLoadsLabel)));

        // Power loads on a thin cable: no operating point, no figures.
        enter(bar().SecondSupplyEdit, "");
        pickKind(LoadKind::Power);
        QLineEdit* line = check().LineSelector->lineEdit();
        typeInto(line, QStringLiteral("0,5"));
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(check().BelowMinimum->text(), QString::fromUtf8(NoOperatingPointText));
        QCOMPARE(check().Rows->rowCount(), 0);
        compareWithCheck();
    }
};

LINE_WINDOW_TEST(NetworkCheckWindowTest)
#include "network_check_window_test.moc"

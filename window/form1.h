#pragma once

#include <QWidget>

#include <memory>

#include "window/controls/sunken_edit.h"
#include "window/controls/etched_group_box.h"
#include "window/controls/filled_label.h"
#include "line/form_commands.h"
#include "line/line_state.h"
#include "window/controls/picture_box.h"
#include "window/controls/non_default_button.h"
#include "window/controls/text_grid.h"

class ChartWindow;
class FormTexts;
class QAction;
class QScrollArea;
struct ReportContent;

// The main window: inputs, table, buttons and pictures, and the commands that
// move values between the controls and the line state.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Builds every control, then runs FormCreate once; an exception from it is
    // shown in the error box and the window is built all the same.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    EtchedGroupBox* GroupBox1 = nullptr;
    EtchedGroupBox* GroupBox2 = nullptr;
    EtchedGroupBox* GroupBox3 = nullptr;
    EtchedGroupBox* GroupBox4 = nullptr;
    NonDefaultButton* Button1 = nullptr;
    NonDefaultButton* Button2 = nullptr;
    FilledLabel* Label1 = nullptr;
    FilledLabel* Label2 = nullptr;
    FilledLabel* Label3 = nullptr;
    SunkenEdit* Edit1 = nullptr;
    SunkenEdit* Edit2 = nullptr;
    SunkenEdit* Edit3 = nullptr;
    PictureBox* Image1 = nullptr;
    PictureBox* Image2 = nullptr;
    TextGrid* StringGrid1 = nullptr;
    FilledLabel* Label4 = nullptr;
    FilledLabel* Label5 = nullptr;
    SunkenEdit* Edit4 = nullptr;
    SunkenEdit* Edit5 = nullptr;
    SunkenEdit* Edit6 = nullptr;
    SunkenEdit* Edit7 = nullptr;
    SunkenEdit* Edit8 = nullptr;
    SunkenEdit* Edit9 = nullptr;
    SunkenEdit* Edit10 = nullptr;
    SunkenEdit* Edit11 = nullptr;
    SunkenEdit* Edit12 = nullptr;
    SunkenEdit* Edit13 = nullptr;
    SunkenEdit* Edit14 = nullptr;
    SunkenEdit* Edit15 = nullptr;
    FilledLabel* Label6 = nullptr;
    FilledLabel* Label7 = nullptr;
    FilledLabel* Label8 = nullptr;
    FilledLabel* Label9 = nullptr;

    // The surface that holds the controls, 737 x 521, inside a scroll area
    // that shows scroll bars while the window is smaller.
    QWidget* ClientArea = nullptr;
    QScrollArea* ScrollBox = nullptr;

    // The values of the calculation; only the three handlers change them.
    LineState State;

    void FormCreate();
    void Button1Click();
    void Button2Click();

    // The input field Edit1, Edit2 or Edit3.
    [[nodiscard]] QLineEdit* Field(FormField field) const;

    // "График напряжения" (Ctrl+G) opens the chart window, "Печать…" (Ctrl+P)
    // Qt's print dialog for the report.
    QAction* ChartAction = nullptr;
    QAction* PrintAction = nullptr;

    // The chart window, once ChartAction has opened it; it follows every command.
    [[nodiscard]] ChartWindow* VoltageChartWindow() const { return chartWindow_; }

    // The report of the last "Расчет" (of start-up before the first), with the
    // texts it left in the table, on the cable ChosenCableSection.
    [[nodiscard]] ReportContent CurrentReport() const;
    // The cable that checks the whole line, mm^2: the smallest IEC size at least
    // the section the last "Расчет" requires; 0 for none.
    [[nodiscard]] double ChosenCableSection() const;
    // Whether a field or a cell now differs from what the last "Расчет" left.
    [[nodiscard]] bool ChangedAfterCalculation() const;

    static constexpr int ClientWidth = 737;
    static constexpr int ClientHeight = 521;

signals:
    // A command (start-up, "изменить", "Расчет") has run, also one that faulted.
    void CommandDone();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Runs one command of line/form_commands on the window's texts.
    void RunCommand(CommandOutcome (*command)(LineState&, const FormTextSource&));
    void ApplyWrites(const CommandOutcome& outcome);
    void SizeTable(int rows);

    // Keeps the state and texts of a calculation for the report.
    void KeepCalculation();
    void BuildReportActions();
    void ShowChart();
    void RefreshChart();
    void Print();

    ChartWindow* chartWindow_ = nullptr;
    std::unique_ptr<LineState> calculated_;
    std::unique_ptr<FormTexts> calculatedTexts_;

    void BuildWindow();
    void BuildControls();
    void BuildGroupBox3();
    void BuildGroupBox4();
    void BuildTabOrder();
    void BuildObjectNames();
    void BuildAccessibleNames();
};

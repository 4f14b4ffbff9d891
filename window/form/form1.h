#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "line/cable/cable_choice.h"
#include "line/cable/check_memo.h"
#include "line/calc/line_state.h"
#include "line/form/form_commands.h"
#include "line/jobs/job.h"
#include "line/report/report_content.h"

#include "window/controls/clickable_label.h"
#include "window/controls/etched_group_box.h"
#include "window/controls/filled_label.h"
#include "window/controls/non_default_button.h"
#include "window/controls/picture_box.h"
#include "window/controls/sunken_edit.h"
#include "window/controls/text_grid.h"
#include "window/jobs/entered_texts.h"
#include "window/jobs/job_document.h"

class CableCheckWindow;
struct ChosenCableCheck;
class JobDropCatcher;
struct JobRun;
struct PastePlan;
class ChartWindow;
class FormTexts;
class HelpWindow;
class QAction;
class QMenu;
class QScrollArea;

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
    // Below the controls: the cable to buy after a calculation, or why there
    // is none; a click opens the cable check.
    ClickableLabel* Answer = nullptr;

    // The surface that holds the controls, 737 x 541 with the answer line,
    // inside a scroll area that shows scroll bars while the window is smaller.
    QWidget* ClientArea = nullptr;
    QScrollArea* ScrollBox = nullptr;

    // The values of the calculation; only the handlers change them.
    LineState State;

    void FormCreate();
    void Button1Click();
    void Button2Click();

    // The cables chosen in the cable check; they outlive its window, are
    // saved with the job and come back when it is opened.
    CableChoice ChosenCables;
    // How the line's cable is installed and protected, as stated in the cable
    // check; kept in the job file. The cable check, the chart and the sheet
    // check the cable as it lays it. Changed through SetInstallation.
    Installation CableInstallation;
    // The job's title block, kept in the job file and printed on the sheet.
    // Changed through SetTitle.
    JobTitle Title;
    // How the job's line is wired and fed, kept in the job file and edited in
    // the cable check; the cable check, the answer line, the chart and the
    // sheet check the line so wired. Changed through SetWiring.
    WiringPlan Wiring;
    // Each changes its member: the job is then modified as by a changed text
    // until it is set back, and InstallationChanged or WiringChanged tells the
    // views that follow it. The installation must be one InstallationProblem
    // accepts.
    void SetInstallation(const Installation& installation);
    void SetWiring(const WiringPlan& plan);
    void SetTitle(const JobTitle& title);
    // Ctrl+I: "Сведения о задании", the dialog that edits Title.
    void EditTitle();
    // The cable check window, made when first opened and then kept.
    QPointer<CableCheckWindow> CableCheck;
    // Ctrl+T: opens it beside the main window where the screen has room, else
    // over the main window's left part (CheckWindowPlace).
    void ShowCableCheck();

    // The input field Edit1, Edit2 or Edit3.
    [[nodiscard]] QLineEdit* Field(FormField field) const;

    // Job files. Opening runs the job as a new window would (RunJob) and shows
    // every text of that run; saving writes the entered texts. The *File
    // halves do the work without a file dialog; a refused file or a failed
    // save is told in a message box and leaves the window as it was.
    //
    // "Новое задание", Ctrl+N: asks whether to save the changes, then returns
    // the window to its start-up state: the start-up texts, the default
    // installation, an empty title block, no cable chosen and no file.
    void NewJob();
    // Ctrl+O: asks whether to save the changes, then for a file, starting in
    // the folder StartFolder gives.
    void OpenJob();
    // An entry of "Недавние": as OpenJob without the dialog; a file that no
    // longer exists leaves the list, and a message says so.
    void OpenRecentJob(const QString& path);
    // Throws FloatFault, after showing the job, when its calculation faults.
    bool OpenJobFile(const QString& path);
    // The file named on the command line, opened in the handler guard.
    void OpenJobAtStart(const QString& path);
    // Ctrl+S: asks for a name when the job has none, or when the file opened
    // holds more than saving writes (a spreadsheet's own content). A job too
    // large to be read back (JobFileSizeProblem) is not written: the message
    // says why and the changes stay unsaved.
    bool SaveJob();
    // Ctrl+Shift+S: proposes the job's file, else a name made of the object
    // (ProposedFileName) in the folder StartFolder gives.
    bool SaveJobAs();
    bool SaveJobFile(const QString& path);
    // The job's file since it was opened or saved, else empty.
    [[nodiscard]] QString JobPath() const { return document_.Path(); }
    // A field, length or current, the installation or the title block differs
    // from what was last opened or saved; without a file, from the window as
    // it starts (JobDocument::Modified).
    [[nodiscard]] bool HasUnsavedChanges() const;

    // The table's clipboard: a selected block as tab-separated rows; a paste
    // into the length and current columns, refused when the job would then be
    // too large to save (JobFileSizeProblem).
    void CopyCells();
    void PasteCells();

    // The window's commands besides its buttons, each with its shortcut. Each
    // runs in the handler guard.
    struct FormActions {
        QAction* Calculate = nullptr;   // "Расчет", F9, Ctrl+Enter: as Button2
        QAction* New = nullptr;         // "Новое задание", Ctrl+N
        QAction* Open = nullptr;        // Ctrl+O
        QAction* Save = nullptr;        // Ctrl+S
        QAction* SaveAs = nullptr;      // Ctrl+Shift+S
        QAction* Recent = nullptr;      // "Недавние": the submenu of RecentJobs
        QAction* Preview = nullptr;     // "Предварительный просмотр…": Qt's print preview
        QAction* SavePdf = nullptr;     // "Сохранить PDF…": the report as a PDF file
        QAction* Print = nullptr;       // "Печать…", Ctrl+P: Qt's print dialog for the report
        QAction* Copy = nullptr;        // the table's own: Ctrl+C
        QAction* Paste = nullptr;       // the table's own: Ctrl+V
        QAction* CableCheck = nullptr;  // "Проверка кабеля", Ctrl+T
        QAction* Chart = nullptr;       // "График напряжения", Ctrl+G
        QAction* Help = nullptr;        // "Справка", F1: the user's guide
        QAction* About = nullptr;       // "О программе"
        QAction* TitleBlock = nullptr;  // "Сведения о задании…", Ctrl+I: the sheet's title block
    };
    FormActions Actions;

    // The window's context menu: every command of Actions, in groups between
    // separators (listed in form1_actions.cpp). It opens anywhere on the
    // window; the edit boxes show it as their submenu "Команды".
    [[nodiscard]] QList<QAction*> MenuActions() const;

    // The guide window, once Help has opened it.
    [[nodiscard]] HelpWindow* GuideWindow() const { return helpWindow_; }

    // The chart window, once ChartAction has opened it; it follows every command.
    [[nodiscard]] ChartWindow* VoltageChartWindow() const { return chartWindow_; }

    // The report of the last calculation ("Расчет" or a job opened; start-up
    // before the first), with the texts it left in the table, on the cable
    // ChosenCableSection. After a "Расчет" stopped by a fault, the report of
    // that fault with the texts the window holds.
    [[nodiscard]] ReportContent CurrentReport() const;
    // The line's cable chosen in the cable check (by default the smallest IEC
    // size at least the section the last "Расчет" requires); none when no load
    // draws current or no size is enough.
    [[nodiscard]] std::optional<CableSize> ChosenCable() const;
    // Its section, mm^2, 0 for none.
    [[nodiscard]] double ChosenCableSection() const;
    // Whether a field or a cell now differs from what the last "Расчет" left.
    [[nodiscard]] bool ChangedAfterCalculation() const;

    static constexpr int ClientWidth = 737;
    // The controls fill the first 521 pixels; the answer line lies below them.
    static constexpr int AnswerTop = 521;
    static constexpr int AnswerHeight = 20;
    static constexpr int ClientHeight = AnswerTop + AnswerHeight;

signals:
    // The end of every command run, also of one stopped by a fault: State then
    // holds what the command left.
    void CommandDone();
    // The user chose another cable in the cable check.
    void CableChosen();
    // CableInstallation changed: by SetInstallation, or to a job's opened.
    void InstallationChanged();
    // Wiring changed by SetWiring (a job opened ends in CommandDone).
    void WiringChanged();

protected:
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs one command of line/form_commands on the window's texts.
    void RunCommand(CommandOutcome (*command)(LineState&, const FormTextSource&));
    void ApplyWrites(const CommandOutcome& outcome);
    void SizeTable(int rows);

    // Keeps the state and texts of a calculation for the report and the chart.
    void KeepCalculation();
    // Lets go of the kept texts before a command writes, so that the grid's
    // writes copy nothing.
    void ReleaseCalculation() { calculated_.Texts.Clear(); }
    // The report then tells of the fault, while the chart keeps the last
    // calculation kept.
    void KeepFault(const std::string& message);
    [[nodiscard]] ReportContent CalculationReport() const;
    [[nodiscard]] ReportChoices ReportChoicesInForce() const;
    [[nodiscard]] FormTexts ShownFormTexts() const;
    void ShowChart();
    void RefreshChart();
    void Print();
    void PreviewReport();
    void SaveReportPdf();
    // CurrentReport, with what is typed into an open cell editor counted as entered.
    [[nodiscard]] ReportContent ReportToPrint();
    // Tells where a PDF was written.
    void ShowPdfWritten(const QString& path);

    // "Недавние" follows the recent list.
    void BuildRecentMenu();
    void ShowRecentJobs();

    // The last calculation: its state, the texts the window held when it
    // ended (compared in rows 1 to LastRow), the job file's rejected texts
    // then, and the message of the fault that stopped a "Расчет" after it, as
    // the error box shows it (empty after one that ended).
    struct KeptCalculation {
        std::unique_ptr<LineState> State;
        EnteredTexts Texts;
        int LastRow = 0;
        std::vector<ReportRejection> Rejected;
        std::string Fault;
        Installation CableInstallation;  // the installation in force when it ended
        WiringPlan Wiring;               // and the wiring plan
    };
    KeptCalculation calculated_;
    ChartWindow* chartWindow_ = nullptr;

    // The window's fields and grid, for the texts kept of it.
    [[nodiscard]] TextWindow Texts() const;

    void BuildWindow();
    void BuildControls();
    void BuildGroupBox3();
    void BuildGroupBox4();
    void BuildTabOrder();
    void BuildObjectNames();
    void BuildAccessibleNames();
    void BuildActions();
    void BuildMenus();
    void BuildToolTips();
    void ShowHelp();
    void BuildDropCatcher();
    void FollowCommands();
    void BuildJobTracking();
    void BuildAnswer();
    void PlaceCableCheck();

    // The answer line: empty until a "Расчет" or a job opened; then the cable
    // check of the last calculation (CheckAnswer, again on every cable chosen
    // and installation changed) and whether the texts or the installation
    // changed after it (ShowAnswer, on every text entered).
    void CheckAnswer();
    void ShowAnswer();
    bool answered_ = false;
    // The check the answer line and the cable check share after one change.
    CheckMemo checks_;
    std::unique_ptr<ChosenCableCheck> answerCheck_;
    std::string answerFault_;

    // Asks to save the changes, if any; false when the user cancelled or the
    // save failed.
    bool MayDiscardChanges();
    void OpenDroppedJob(const QString& path);
    // The job saving writes: the fields, the installation, the title block and
    // the rows CollectJobRows takes of cell(column, row).
    [[nodiscard]] Job SavedJob(int countInForce, const std::function<std::string(int column, int row)>& cell) const;
    // Why the job would be too large to save after the paste plan, or empty.
    [[nodiscard]] std::string PastedJobSizeProblem(const PastePlan& plan) const;
    void ShowJob(const JobRun& run);
    // The default line cable's section (DefaultCableSection) of State as
    // CableInstallation lays it, which the chosen rows' sections hold on; 0
    // when a fault stops it.
    [[nodiscard]] double DefaultSectionInForce() const;
    void ShowCaption();
    void ShowChanges();

    // The job file shown; made once the controls exist.
    JobDocument document_{TextWindow{}};
    // Between the context menu's groups.
    QList<QAction*> menuSeparators_;
    QMenu* recentMenu_ = nullptr;
    HelpWindow* helpWindow_ = nullptr;
    JobDropCatcher* dropCatcher_ = nullptr;
};

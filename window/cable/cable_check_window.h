#pragma once

#include <QWidget>

#include <array>
#include <string>

#include "line/cable/cable_choice.h"
#include "line/cable/chosen_cable_check.h"
#include "line/cable/installation.h"
#include "line/cable/installation_fields.h"
#include "line/calc/line_state.h"
#include "line/jobs/wiring_fields.h"
#include "line/network/wired_line.h"

class CableCheckModel;
class CheckMemo;
class InstallationBar;
class NetworkDiagramView;
class QComboBox;
class QFormLayout;
class QLabel;
class QScrollArea;
class QTabWidget;
class QTableView;
class WiringBar;

// "Проверка кабеля": which one standard cable is enough for the whole chain,
// and how the chosen cables do, load by load. A window of its own, owned by
// the main window: it closes with it and never keeps the program running.
// It reads the line state, the installation and the wiring plan it is
// handed and keeps the choice in the CableChoice it is handed, so the choice
// outlives it. The installation and the plan it only reads: an edit of
// either is handed on as InstallationEdited or WiringEdited, and comes back
// through Follow.
class CableCheckWindow : public QWidget {
    Q_OBJECT

public:
    // Owned by owner and closed with it.
    // checks: the checks it shares with the other views of the same values.
    CableCheckWindow(QWidget& owner, const LineState& state, CableChoice& choice, const Installation& installation,
                     const WiringPlan& plan, CheckMemo& checks);

    InstallationBar* Conditions = nullptr;  // how the cable is laid and protected
    WiringBar* Network = nullptr;           // how the line is wired and fed
    QScrollArea* ConditionsArea = nullptr;  // holds Conditions and Network
    QLabel* Problem = nullptr;              // why a value entered was refused, in red
    QLabel* LeftOut = nullptr;              // what of the plan the count leaves out (WiringNote)

    QLabel* RequiredValue = nullptr;    // "Требуемое сечение"
    QLabel* IecValue = nullptr;         // the smallest IEC size of at least that
    QLabel* AwgValue = nullptr;         // the smallest AWG size of at least that
    QComboBox* LineSelector = nullptr;  // "Кабель для всей линии"
    QTabWidget* Views = nullptr;        // the table and the drawing
    QTableView* Table = nullptr;
    CableCheckModel* Rows = nullptr;
    NetworkDiagramView* Diagram = nullptr;  // the line as wired, with the node voltages checked
    QScrollArea* DiagramArea = nullptr;     // holds Diagram at its own size or larger
    QLabel* LastVoltageValue = nullptr;
    QLabel* LossValue = nullptr;
    QLabel* ProtectionValue = nullptr;    // the protection chosen
    QLabel* PurchaseValue = nullptr;      // what to buy, only for a cable that passes
    QLabel* ShortCircuitValue = nullptr;  // the fault current at the far end, and its mark
    QLabel* InstallationValue = nullptr;  // the installation and the resistance, in words
    QLabel* SuppliesValue = nullptr;      // on a network: each supply's and feeder's current and device
    QLabel* GrowthValue = nullptr;        // how far the line can grow, when asked
    QLabel* BelowMinimum = nullptr;       // which loads get too little
    QLabel* Fault = nullptr;              // why the line cannot be checked now, or why no size may be installed
    QLabel* Note = nullptr;
    QLabel* Verdict = nullptr;  // the cable as laid and "подходит" in green, or what fails in red

    // Checks the line again. Called after every command and every change of
    // the installation or the wiring plan; one stated elsewhere (a job
    // opened) is shown in the controls. A fault shows in the window in place
    // of the check, as the command that led to it has its own error box.
    void Follow();

    // The handlers of the line selector (an item picked from its list, a text
    // typed into it) and of a row's section. Each runs through the handler
    // guard: a fault shows the error box and leaves the choice as it was. A
    // text that is no cable is dropped and the one in force shown again.
    void ChooseLineCable(int item);
    void EnterLineCable(const QString& text);
    void EnterRowCable(int n, const QString& text);
    // The handler of the installation's controls: the installation they state
    // is handed on as InstallationEdited, or the reason it is refused shown in
    // Problem and nothing applied.
    void EditInstallation();
    // The handlers of the wiring's controls and of a row's parent and kind:
    // the plan they state is handed on as WiringEdited, or the reason it is
    // refused shown in Problem and nothing applied.
    void EditWiring();
    void AddFeeder();
    void EnterParent(int n, const QString& text);
    void EnterKind(int n, const QString& text);

    static constexpr int ColumnWidths[] = {40, 50, 70, 90, 120, 90, 80, 80, 90, 110, 160};
    // The size it opens at where the screen has room.
    static constexpr int OpeningWidth = 900;
    static constexpr int OpeningHeight = 640;

signals:
    // The user chose another cable.
    void CableChosen();
    // The user stated another installation, which the check may run on.
    void InstallationEdited(const Installation& installation);
    // The user stated another wiring plan.
    void WiringEdited(const WiringPlan& plan);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Checks candidate against the line in force and, when that succeeds,
    // keeps it and shows the check.
    void Apply(const CableChoice& candidate);
    void Show(const ChosenCableCheck& check);
    void ShowTotals(const ChosenCableCheck& check);
    void ShowLineCable();
    void ShowFault(const QString& message);
    void ShowNetwork(const ChosenCableCheck& check);
    void ShowDiagram();
    // What was refused, each kind of value on its own line.
    enum ProblemSource { InstallationProblem, CableProblem, WiringProblem, CellProblem, ProblemSources };
    void ShowProblem(ProblemSource source, const std::string& problem);
    void ClearProblems();
    void HandOnWiring(const WiringReading& reading, ProblemSource source);
    // Why the installation the controls state cannot be applied now ("" when it can).
    [[nodiscard]] std::string FieldsProblem(const FieldsReading& reading) const;

    QWidget& owner_;
    const LineState& state_;
    CableChoice& choice_;
    const Installation& installation_;
    const WiringPlan& plan_;
    CheckMemo& checks_;
    Installation shownInstallation_;  // what the controls were last written from
    WiringPlan shownPlan_;
    std::array<std::string, ProblemSources> problems_;
    QFormLayout* totals_ = nullptr;
    bool diagramShown_ = false;  // the drawing shows the check in force
    double defaultSection_ = 0;  // what the default line cable follows
    QString shownLineCable_;
    char separator_;
};

#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "line/cable/cable_check_texts.h"
#include "line/cable/installation.h"
#include "line/cable/standard_sizes.h"
#include "line/calc/line_state.h"
#include "line/diagram/network_diagram.h"
#include "line/form/form_commands.h"
#include "line/jobs/job.h"
#include "line/jobs/job_file.h"
#include "line/report/chart_content.h"
#include "line/report/report_parts.h"

// What the printed sheet and the voltage chart show of the last calculation,
// apart from any drawing: every text as it is printed, and the chart's points.

// A result the last calculation did not compute.
inline constexpr const char* NotComputedText = "—";
// The sheet's heading, and its document's title when nothing names the job.
inline constexpr const char* SheetHeading = "Расчет линии питания";

// A table row: its number and the texts of columns 1 to 6 (length, current,
// node voltage, resistance per metre, section, diameter); the four results are
// NotComputedText where the calculation did not compute the row.
struct ReportTableRow {
    int Number = 0;
    std::array<std::string, 6> Cells;
};

// A load on the chosen cable, as the cable check shows it: the one-way length
// of the segment leading to it (m), the segment's current (A), its section, the
// section's current-carrying capacity I_z (A, NotComputedText without a
// rating), the load's voltage (V), the segment's drop (V) and loss (W), and the
// row's marks ("перегрузка", "ниже минимума", …; empty when all is well).
// The second supply's segment and a feeder are rows of their own, named
// (FeedLabel) in place of a number, without a load's voltage; their
// currents carry the sign --check gives them.
struct ReportLoad {
    int Number = 0;
    std::string Name;  // a feed segment's: "ИП2", "Ф 6"; empty for a load's row
    std::string Length, SegmentCurrent, Section, Capacity;
    std::string NodeVoltage, Drop, Loss;
    bool BelowMinimum = false;
    std::string Note;
};

struct ReportContent {
    // The heading.
    std::string JobFileName;  // empty without a job file
    bool ChangedAfterCalculation = false;
    // The message of the fault that stopped the last calculation, as the error
    // box shows it; the sheet then has the entered texts and no results.
    std::string CalculationFault;
    std::string PrintedAt;  // "ДД.ММ.ГГГГ ЧЧ:ММ", set by whoever prints
    // Who and what the job is for (TitleFields prints it).
    JobTitle Title;

    // What the calculation and the check assumed, in the order printed.
    std::vector<ReportField> Assumptions;

    // The three inputs as the calculation used them.
    std::string SupplyVoltage, MinVoltage, LoadCount;
    // The job file's texts that were not accepted, one line each: where, what,
    // and what was used in its place.
    std::vector<std::string> RejectedTexts;

    // Every row of the count.
    std::vector<ReportTableRow> Rows;
    // Which rows have no results and why; empty when every row has them.
    std::string RowsNote;

    // One cable for the whole line. The section texts carry their unit.
    std::string RequiredSection;  // "2,79 мм²" (RequiredSectionText), NoSectionText, or NotComputedText
    // The smallest standard sizes at least RequiredSection; empty when no
    // load draws current.
    std::string SmallestIec;               // "4 мм²", or NoIecSizeText
    std::string SmallestAwg;               // "AWG12 (3,31 мм²)", or NoAwgSizeText
    std::string Cable;                     // the chosen cable; empty when there is none
    std::vector<ReportLoad> Loads;         // on the chosen cable; empty without one
    std::vector<ReportLoad> Feeds;         // the second supply's segment, then each feeder's
    std::vector<int> LoadsBelowMinimum;    // row numbers
    std::optional<ReportVerdict> Verdict;  // with a cable checked
    // What the check of the chosen cable found beyond the rows and the
    // verdict: what to buy, only when the verdict is "подходит".
    std::vector<ReportField> CableFacts;
    // Why no cable was checked (what stops the check, or why no size may be
    // installed); empty when one was or no current flows.
    std::string CableNote;

    // Totals: one-way length of the line (m) and current drawn (A); with the
    // chosen cable the voltage at the last load (V), the loss (W) and the loss
    // as a share of the power the source delivers (%), empty without one.
    std::string OneWayLength, TotalCurrent;
    std::string LastVoltage, TotalLoss, LossShare;

    ChartData Chart;
    // The drawing of the line as the cable check window draws it.
    NetworkDiagram Diagram;

    // How the cable is installed and protected, as the choices give it.
    ::Installation Installation;
};

struct ReportChoices {
    // The cable for the whole line; when empty, the smallest IEC size enough by
    // voltage drop and by current as Installation lays it (none when no load
    // draws current or none is that large).
    // A cable without area counts as none.
    std::optional<CableSize> Cable;
    std::string JobFileName;
    bool ChangedAfterCalculation = false;
    std::vector<ReportRejection> Rejected;
    // How the cable is installed and protected, and the job's title block.
    ::Installation Installation;
    JobTitle Title;
    // Rows given a section of their own in the cable check (row number ->
    // section), on the line's cable Cable.
    std::map<int, CableSize> RowCables;
    // How the loads behave and where the line is fed.
    WiringPlan Wiring;
};

// The report of state after its last CalculateLine; table gives the texts of the
// table's cells. Throws FloatFault when a value of the cable check is beyond
// the range of doubles.
ReportContent BuildReport(const LineState& state, const FormTextSource& table, const ReportChoices& choices);

// The report of a calculation stopped by fault (its message as the error box
// shows it): the inputs and rows 1 to rows as texts gives them, without
// results, cable or chart.
ReportContent BuildFaultReport(const std::string& fault, const FormTextSource& texts, int rows,
                               const ReportChoices& choices);

#include "line/report/report_content.h"

#include <algorithm>
#include <cstddef>

#include "line/cable/cable_check_installation.h"
#include "line/cable/cable_choice.h"
#include "line/cable/check_format.h"
#include "line/cable/chosen_cable_check.h"
#include "line/calc/checked_float.h"
#include "line/report/number_list.h"
#include "line/report/report_assumptions.h"
#include "line/report/report_verdict.h"
#include "line/text/decimal_separator.h"
#include "line/text/number_to_text.h"
#include "line/text/rounded_text.h"

namespace {

std::size_t Index(int row)
{
    return static_cast<std::size_t>(row);
}

// One-way distance from the source to each load of rows 1 to count; [0] is the source.
std::vector<double> Distances(const LineState& state, int count)
{
    std::vector<double> distances{0};
    long double loop = 0;
    for (int n = 1; n <= count; ++n) {
        loop += state.LoopLength[Index(n)];
        distances.push_back(checked::Store(loop / 2));
    }
    return distances;
}

// A number as typed ("1,5") with the separator the results are shown with, so
// that a row reads with one; any other text as it stands.
std::string WithRegionalSeparator(std::string text)
{
    const auto comma = text.find(',');
    if (comma != std::string::npos && text.find_first_not_of("0123456789,") == std::string::npos &&
        text.find(',', comma + 1) == std::string::npos) {
        text[comma] = RegionalDecimalSeparator();
    }
    return text;
}

// Row n with its length and current from table, and its results from table
// when computed, else NotComputedText.
ReportTableRow TableRow(const FormTextSource& table, int n, bool computed)
{
    ReportTableRow row;
    row.Number = n;
    for (int column = 1; column <= 6; ++column) {
        row.Cells[Index(column - 1)] = column <= 2 ? WithRegionalSeparator(table.CellText(column, n))
                                       : computed  ? table.CellText(column, n)
                                                   : NotComputedText;
    }
    return row;
}

// The last of rows 1 to count with a nonzero value, 0 when there is none.
int LastNonzeroRow(const LineState::Rows& values, int count)
{
    int n = count;
    while (n >= 1 && values[Index(n)] == 0) {
        --n;
    }
    return n;
}

// Why the rows left (in order) have no results. CalculateLine computes a row
// while some length and some current remain from it on, so it stops at the
// last load that draws current, or before it at the last segment with a length.
std::string RowsLeftNote(const LineState& state, const std::vector<int>& left)
{
    if (left.empty()) {
        return {};
    }
    const int count = state.RowCount();
    const int lastCurrent = LastNonzeroRow(state.LoadCurrent, count);
    const int lastLength = LastNonzeroRow(state.LoopLength, count);
    std::string note = left.size() == 1 ? "Строка " + NumberList(left) + " не рассчитана"
                                        : "Строки " + NumberList(left) + " не рассчитаны";
    note += std::string(" (") + NotComputedText + "): ";
    if (left.front() <= std::min(lastCurrent, lastLength)) {
        note += "длины или токи, оставшиеся от этих строк до конца линии, в сумме дали 0";
    } else if (lastCurrent == 0) {
        note += "ни одна нагрузка не потребляет ток";
    } else if (lastLength == 0) {
        note += "ни у одного участка нет длины";
    } else if (lastCurrent <= lastLength) {
        note +=
            "расчет идет до последней нагрузки, которая потребляет ток (строка " + std::to_string(lastCurrent) + ")";
    } else {
        note += "расчет идет до последнего участка, у которого есть длина (строка " + std::to_string(lastLength) + ")";
    }
    return note + ".";
}

void AddTable(ReportContent& report, const LineState& state, const FormTextSource& table,
              const std::vector<double>& distances)
{
    std::vector<int> left;
    for (int n = 1; n < static_cast<int>(distances.size()); ++n) {
        const bool computed = state.Computed[Index(n)];
        report.Rows.push_back(TableRow(table, n, computed));
        if (!computed) {
            left.push_back(n);
        }
    }
    report.RowsNote = RowsLeftNote(state, left);
}

// "строка 2, столбец 2: значение «abc» не принято, взято 12"
void AddRejections(ReportContent& report, const std::vector<ReportRejection>& rejected)
{
    for (const ReportRejection& r : rejected) {
        std::string line;
        if (r.Place) {
            line = "строка " + std::to_string(r.Place->Line) + ", столбец " + std::to_string(r.Place->Column) + ": ";
        }
        line += "значение «" + r.Text + "» не принято, взято " + r.UsedInstead;
        report.RejectedTexts.push_back(std::move(line));
    }
}

// The cables the sheet checks: the line's cable and the rows' own sections
// as chosen, on the default the installation gives.
CableChoice ChoiceOf(const ReportChoices& choices, double required)
{
    CableChoice choice;
    if (choices.Cable && choices.Cable->Area > 0) {
        choice.ChooseLine(*choices.Cable, required);
    }
    for (const auto& [n, own] : choices.RowCables) {
        if (n >= 1 && n <= MaxLoads) {
            choice.ChooseRow(n, own, required);
        }
    }
    return choice;
}

// What a network checked at its operating point adds: the second supply's
// and each feeder's segment as rows (their currents and devices are the
// verdict's).
void AddFeeds(ReportContent& report, const ChosenCableCheck& check)
{
    if (!check.Network || check.NoOperatingPoint()) {
        return;
    }
    for (const FeedSegment& feed : check.Network->Feeds) {
        report.Feeds.push_back({0, FeedLabel(feed), LengthFigure(feed.Length), CurrentFigure(feed.Current),
                                SizeText(feed.Cable), feed.Capacity ? CapacityFigure(*feed.Capacity) : NotComputedText,
                                "", DropFigure(feed.Drop), LossFigure(feed.Loss), false, FeedNote(feed)});
    }
}

// The check of the chosen cables, written as the cable check writes it.
// A cable without area in the choices is none: the sizes are listed, nothing is checked.
void AddCheck(ReportContent& report, const LineState& state, const ChosenCableCheck& check,
              const Installation& installation, bool noCable)
{
    if (!check.Stop.empty()) {
        report.RequiredSection = NotComputedText;
        report.CableNote = "Кабель не проверен: " + check.Stop + ".";
        return;
    }
    if (check.Required == 0) {
        report.RequiredSection = check.NoSection;
        return;
    }
    report.RequiredSection = RequiredSectionText(check.Required);
    report.SmallestIec = check.SmallestIec ? SizeText({*check.SmallestIec, ""}) : NoIecSizeText;
    report.SmallestAwg = check.SmallestAwg ? SizeText(*check.SmallestAwg) : NoAwgSizeText;
    if (noCable) {
        return;
    }
    if (!check.Line) {
        report.CableNote = "Кабель не подобран: " + check.Default.Missing + ".";
        return;
    }
    report.Cable = SizeText(*check.Line);
    if (!check.Checked()) {
        return;
    }
    const ChainCheck& chain = check.Check;
    for (std::size_t i = 0; i < chain.Rows.size(); ++i) {
        const ChainRow& row = chain.Rows[i];
        const RowCurrent& current = check.Installed.Rows[i];
        const int n = static_cast<int>(i) + 1;
        report.Loads.push_back({n, "", LengthFigure(state.StoredLength(n)), CurrentFigure(row.SegmentCurrent),
                                SizeText(check.RowCables[i]),
                                current.Capacity ? CapacityFigure(*current.Capacity) : NotComputedText,
                                LoadVoltageFigure(row.NodeVoltage), DropFigure(row.Drop), LossFigure(row.Loss),
                                row.BelowMinimum, RowNote(row, current)});
    }
    AddFeeds(report, check);
    if (check.NoOperatingPoint()) {
        report.Verdict = BuildVerdict(check, installation, state.MinVoltage);
        return;
    }
    report.LoadsBelowMinimum = chain.LoadsBelowMinimum;
    report.LastVoltage = LoadVoltageFigure(chain.LastVoltage);
    report.TotalLoss = LossFigure(chain.TotalLoss);
    report.LossShare = DecimalsText(check.LossPercent, 1, Rounding::Nearest, false);
    report.Verdict = BuildVerdict(check, installation, state.MinVoltage);
    if (check.Purchase) {
        report.CableFacts = {{"Купить", PurchaseText(*check.Purchase)}};
    }
}

double TotalCurrent(const LineState& state, int count)
{
    long double current = 0;
    for (int n = 1; n <= count; ++n) {
        current += state.LoadCurrent[Index(n)];
    }
    return checked::Store(current);
}

}  // namespace

ReportContent BuildReport(const LineState& state, const FormTextSource& table, const ReportChoices& choices)
{
    ReportContent report;
    report.JobFileName = choices.JobFileName;
    report.Installation = choices.Installation;
    report.Title = choices.Title;
    report.ChangedAfterCalculation = choices.ChangedAfterCalculation;
    AddRejections(report, choices.Rejected);
    report.SupplyVoltage = NumberToText(state.SupplyVoltage);
    report.MinVoltage = NumberToText(state.MinVoltage);
    report.LoadCount = NumberToText(state.LoadCount);
    report.Assumptions = AssumptionFields(state, choices.Installation, choices.Wiring);
    report.Chart.SupplyVoltage = state.SupplyVoltage;
    report.Chart.MinVoltage = state.MinVoltage;

    const int count = state.RowCount();
    const std::vector<double> distances = Distances(state, count);
    AddTable(report, state, table, distances);

    report.OneWayLength = NumberToText(distances.back());
    report.TotalCurrent = NumberToText(TotalCurrent(state, count));
    const double required = DefaultCableSection(state, choices.Installation, choices.Wiring);
    const ChosenCableCheck check =
        CheckChosenCables(state, ChoiceOf(choices, required), choices.Installation, choices.Wiring);
    AddCheck(report, state, check, choices.Installation, choices.Cable && !(choices.Cable->Area > 0));
    report.Chart.Table = TableSeries(state, choices.Wiring);
    if (!report.Cable.empty()) {
        AddCableTraces(report.Chart, state, choices.Wiring, check);
    }
    report.Diagram = DiagramOf(state, choices.Wiring, &check);
    return report;
}

ReportContent BuildFaultReport(const std::string& fault, const FormTextSource& texts, int rows,
                               const ReportChoices& choices)
{
    ReportContent report;
    report.JobFileName = choices.JobFileName;
    report.Installation = choices.Installation;
    report.Title = choices.Title;
    report.CalculationFault = fault;
    report.Assumptions = InstallationFields(choices.Installation);
    AddRejections(report, choices.Rejected);
    report.SupplyVoltage = texts.FieldText(FormField::Supply);
    report.MinVoltage = texts.FieldText(FormField::Minimum);
    report.LoadCount = texts.FieldText(FormField::Count);
    for (int n = 1; n <= rows; ++n) {
        report.Rows.push_back(TableRow(texts, n, false));
    }
    report.RowsNote = std::string("Результатов нет (") + NotComputedText + "): расчет остановлен ошибкой.";
    return report;
}

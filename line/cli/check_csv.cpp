#include "line/cli/check_csv.h"

#include <cstddef>
#include <vector>

#include "line/cable/check_format.h"
#include "line/jobs/csv_record.h"
#include "line/jobs/job_file.h"
#include "line/text/number_to_text.h"
#include "line/text/result_text.h"

namespace {

const std::vector<std::string>& Heading()
{
    static const std::vector<std::string> heading = {
        "N",           "Длина Ln (м)", "Ток нагрузки (А)", "Сечение (мм²)",      "Напряжение в узле (В)",
        "Падение (В)", "Потери (Вт)",  "Ток участка (А)",  "Допустимый ток (А)", "Примечание",
    };
    return heading;
}

std::string GrowthText(const std::optional<double>& value)
{
    return value ? NumberToText(*value) : std::string(UnlimitedText);
}

template <typename Number>
void WriteNetworkRecords(std::string& text, const CheckCsv& report, const Number& number)
{
    const ChosenCableCheck& result = report.Check;
    text += CsvRecord({"Вид нагрузок", LoadKindWord(report.Plan.Kind)});
    text += CsvRecord(
        {SupplyCurrentLabel, number(result.Network ? result.Network->SupplyCurrent : result.Installed.FirstCurrent)});
    if (result.Network) {
        for (const FeedSegment& feed : result.Network->Feeds) {
            text += CsvRecord({FeedCurrentLabel(feed), number(feed.Current)});
        }
    }
    const GrowthAnswers& growth = report.Growth;
    if (growth.LengthAsked)
        text += CsvRecord({"Наибольшая длина последнего участка (м)", GrowthText(growth.LastLength)});
    if (growth.LoadsAsked) {
        text += CsvRecord(
            {"Наибольшее число нагрузок", growth.Loads ? std::to_string(*growth.Loads) : std::string(UnlimitedText)});
    }
}

}  // namespace

std::string WriteCheckCsv(const CheckCsv& report, bool byteOrderMark)
{
    const ChosenCableCheck& result = report.Check;
    const bool checked = result.Checked();
    const bool figures = checked && !result.NoOperatingPoint();
    const auto number = [figures](double x) { return figures ? NumberToText(x) : std::string(); };
    const auto optional = [](const std::optional<double>& x) { return x ? NumberToText(*x) : std::string(); };
    const ChainCheck& check = result.Check;
    const InstalledCheck& installed = result.Installed;
    const std::optional<ShortCircuit>& fault = result.Fault;

    std::string text = byteOrderMark ? "\xEF\xBB\xBF" : "";
    text += CsvRecord({JobInputLabels[0], report.Job.Supply});
    text += CsvRecord({JobInputLabels[1], report.Job.Minimum});
    text += CsvRecord({JobInputLabels[2], report.Job.Count});
    text += CsvRecord({"Кабель (мм²)", result.Line ? NumberToText(result.Line->Area) : std::string()});
    text += CsvRecord({"Требуемое сечение (мм²)", NumberToText(result.Required)});
    text += CsvRecord({"Требуемое сечение по падению напряжения (мм²)", NumberToText(result.ExactByDrop)});
    text += CsvRecord({"Напряжение на последней нагрузке (В)", number(check.LastVoltage)});
    text += CsvRecord({"Потери в линии (Вт)", number(check.TotalLoss)});
    text += CsvRecord({"Сечение по падению напряжения (мм²)", optional(result.Requirement.ByDrop)});
    text += CsvRecord({"Сечение по допустимому току (мм²)", optional(result.Requirement.ByCurrent)});
    text += CsvRecord({"Ток первого участка (А)", number(installed.FirstCurrent)});
    text += CsvRecord({"Допустимый ток кабеля (А)", figures ? optional(installed.Capacity) : ""});
    text += CsvRecord({"Номинальный ток защиты (А)", figures ? optional(installed.Protection) : ""});
    text += CsvRecord({"Сопротивление петли до конца линии (Ом)", fault ? NumberToText(fault->LoopResistance) : ""});
    text += CsvRecord({"Ток КЗ в конце линии (А)", fault ? NumberToText(fault->FaultCurrent) : ""});
    text += CsvRecord({"Отключение КЗ в конце линии", fault && fault->NotCleared ? FaultNotClearedText : ""});
    text += CsvRecord({"Условия прокладки", report.Conditions});
    if (checked) {
        text += CsvRecord({"Вердикт", VerdictText(result.Verdict)});
        if (result.Purchase) {
            text += CsvRecord({"Купить", PurchaseText(*result.Purchase)});
        }
    }
    WriteNetworkRecords(text, report, number);
    text += CsvRecord(Heading());
    if (!figures) {
        return text;
    }
    static const JobRow notInJob;
    static const RowCurrent notRated;
    for (std::size_t i = 0; i < check.Rows.size(); ++i) {
        const ChainRow& row = check.Rows[i];
        const JobRow& entered = i < report.Job.Rows.size() ? report.Job.Rows[i] : notInJob;
        const RowCurrent& current = i < installed.Rows.size() ? installed.Rows[i] : notRated;
        text += CsvRecord({RowNumberText(static_cast<int>(i) + 1), entered.Length, entered.Current,
                           NumberToText(result.RowCables[i].Area), NumberToText(row.NodeVoltage),
                           NumberToText(row.Drop), NumberToText(row.Loss), NumberToText(row.SegmentCurrent),
                           optional(current.Capacity), RowNote(row, current)});
    }
    if (result.Network) {
        for (const FeedSegment& feed : result.Network->Feeds) {
            text += CsvRecord({FeedLabel(feed), NumberToText(feed.Length), "", NumberToText(feed.Cable.Area), "",
                               NumberToText(feed.Drop), NumberToText(feed.Loss), NumberToText(feed.Current),
                               optional(feed.Capacity), FeedNote(feed)});
        }
    }
    return text;
}

#include "line/jobs/wiring_records.h"

#include <algorithm>
#include <optional>

#include "line/jobs/job_file_error.h"
#include "line/jobs/windows_1251.h"
#include "line/jobs/wiring_table.h"
#include "line/text/exact_number_text.h"

namespace {

// The records by their place: the table's rows, then the feeder's.
constexpr std::size_t FeederRecord = WiringFieldCount;
constexpr std::size_t RecordCount = WiringFieldCount + 1;

// Label, node, length and section.
constexpr std::size_t FeederFields = 4;

const char* LabelOf(std::size_t record)
{
    return record == FeederRecord ? FeederLabel : WiringTable().at(record).JobLabel;
}

std::optional<std::size_t> FindLabel(std::string_view label)
{
    static const std::vector<std::string> windows1251 = [] {
        std::vector<std::string> labels;
        for (std::size_t i = 0; i < RecordCount; ++i)
            labels.push_back(Windows1251FromUtf8(LabelOf(i)));
        return labels;
    }();
    for (std::size_t i = 0; i < RecordCount; ++i) {
        if (label == LabelOf(i) || label == windows1251[i])
            return i;
    }
    return std::nullopt;
}

std::size_t At(int row)
{
    return static_cast<std::size_t>(row - 1);
}

std::vector<std::string> FeederFieldsOf(const Feeder& feeder)
{
    std::vector<std::string> fields = {FeederLabel, std::to_string(feeder.Node), ExactNumberText(feeder.Length)};
    if (feeder.Section)
        fields.push_back(ExactNumberText(*feeder.Section));
    return fields;
}

}  // namespace

std::vector<std::vector<std::string>> WiringRecords(const WiringPlan& plan)
{
    std::vector<std::vector<std::string>> records;
    for (const WiringFieldRow& row : WiringTable()) {
        if (row.Stated(plan))
            records.push_back({row.JobLabel, row.Write(plan)});
    }
    for (const Feeder& feeder : plan.Feeders)
        records.push_back(FeederFieldsOf(feeder));
    return records;
}

bool WritesParentColumn(const WiringPlan& plan, int rows)
{
    const int given = std::min(rows, static_cast<int>(plan.Parent.size()));
    for (int n = 1; n <= given; ++n) {
        if (ParentOf(plan, n) != n - 1)
            return true;
    }
    return false;
}

bool WritesRowKindColumn(const WiringPlan& plan, int rows)
{
    const int given = std::min(rows, static_cast<int>(plan.RowKind.size()));
    for (int n = 1; n <= given; ++n) {
        if (plan.RowKind[At(n)])
            return true;
    }
    return false;
}

bool WiringRecordReader::Names(std::string_view label)
{
    return FindLabel(label).has_value();
}

std::size_t WiringRecordReader::WrittenFields(std::string_view label)
{
    return FindLabel(label) == FeederRecord ? FeederFields : 2;
}

void WiringRecordReader::Take(const CsvRecordRead& record)
{
    const std::optional<std::size_t> found = FindLabel(record.Fields.at(0).Text);
    if (!found)
        return;
    const char* label = LabelOf(*found);
    if (*found == FeederRecord) {
        if (record.Fields.size() < 3)
            throw JobFileError(record.Line, "меньше 3 полей");
        if (plan_.Feeders.size() >= static_cast<std::size_t>(MaxFeeders))
            throw JobFileError(record.Line, TooManyFeedersReason);
        const CsvFieldRead& node = record.Fields[1];
        const CsvFieldRead& length = record.Fields[2];
        const CsvFieldRead* section =
            record.Fields.size() > 3 && !record.Fields[3].Text.empty() ? &record.Fields[3] : nullptr;
        Feeder feeder;
        const std::optional<int> readNode = ParseFeederNode(node.Text);
        if (!readNode)
            throw JobFileError(node.Line, BadWiringValue("Подпитка, узел", node.Text, FeederNodeAllowed));
        feeder.Node = *readNode;
        const std::optional<double> readLength = ParseWiringLength(length.Text);
        if (!readLength)
            throw JobFileError(length.Line, BadWiringValue("Подпитка, длина (м)", length.Text, FeederLengthAllowed));
        feeder.Length = *readLength;
        if (section) {
            feeder.Section = ParseFeederSection(section->Text);
            if (!feeder.Section) {
                throw JobFileError(section->Line,
                                   BadWiringValue("Подпитка, сечение (мм²)", section->Text, FeederSectionAllowed));
            }
        }
        plan_.Feeders.push_back(feeder);
        std::vector<std::string> read = {FeederLabel, node.Text, length.Text};
        if (section)
            read.push_back(section->Text);
        std::vector<std::string> written = FeederFieldsOf(feeder);
        rewritten_ = rewritten_ || !std::equal(written.begin() + 1, written.end(), read.begin() + 1, read.end());
        return;
    }
    const CsvFieldRead& value = record.Fields.at(1);
    if (taken_.at(*found))
        throw JobFileError(value.Line, std::string("запись «") + label + "» повторяется");
    taken_.at(*found) = true;
    const WiringFieldRow& row = WiringTable().at(*found);
    if (!row.Read(plan_, value.Text))
        throw JobFileError(value.Line, BadWiringValue(label, value.Text, row.Allowed));
    rewritten_ = rewritten_ || row.Write(plan_) != value.Text;
}

void WiringRecordReader::TakeRow(int row, const CsvFieldRead* parent, const CsvFieldRead* kind)
{
    if (parent != nullptr && !parent->Text.empty()) {
        const std::optional<int> node = ParseParent(parent->Text, row);
        if (!node)
            throw JobFileError(parent->Line, BadWiringValue(ParentHeading, parent->Text, ParentAllowed(row)));
        for (int n = static_cast<int>(plan_.Parent.size()) + 1; n <= row; ++n)
            plan_.Parent.push_back(n - 1);
        plan_.Parent[At(row)] = *node;
        rewritten_ = rewritten_ || ParentText(plan_, row) != parent->Text;
    }
    if (kind != nullptr && !kind->Text.empty()) {
        const std::optional<LoadKind> read = LoadKindOfWord(kind->Text);
        if (!read)
            throw JobFileError(kind->Line, BadWiringValue(RowKindHeading, kind->Text, LoadKindsAllowed));
        if (plan_.RowKind.size() < At(row) + 1)
            plan_.RowKind.resize(At(row) + 1);
        plan_.RowKind[At(row)] = read;
    }
}

WiringPlan WiringRecordReader::Plan() const
{
    WiringPlan plan = plan_;
    // A parent given as the chain's own n - 1 is no entry of its own.
    while (!plan.Parent.empty() && plan.Parent.back() == static_cast<int>(plan.Parent.size()) - 1)
        plan.Parent.pop_back();
    return plan;
}

#include "line/jobs/wiring_fields.h"

#include <algorithm>
#include <utility>

#include "line/jobs/wiring_table.h"
#include "line/text/number_to_text.h"

namespace {

std::size_t At(int row)
{
    return static_cast<std::size_t>(row - 1);
}

std::string OptionalText(const std::optional<double>& value)
{
    return value ? NumberToText(*value) : std::string();
}

// Reads one field of the table into plan: an empty text leaves the default.
std::string ReadField(WiringPlan& plan, WiringField field, const std::string& text)
{
    if (text.empty())
        return {};
    const WiringFieldRow& row = FieldRow(field);
    return row.Read(plan, text) ? std::string() : BadWiringValue(row.JobLabel, text, row.Allowed);
}

std::string ReadFeeder(WiringPlan& plan, const FeederFields& fields, std::size_t index)
{
    const std::string name = std::string(FeederLabel) + " " + std::to_string(index + 1);
    Feeder feeder;
    const std::optional<int> node = ParseFeederNode(fields.Node);
    if (!node)
        return BadWiringValue(name + ", узел", fields.Node, FeederNodeAllowed);
    feeder.Node = *node;
    const std::optional<double> length = ParseWiringLength(fields.Length);
    if (!length)
        return BadWiringValue(name + ", длина (м)", fields.Length, FeederLengthAllowed);
    feeder.Length = *length;
    if (!fields.Section.empty()) {
        feeder.Section = ParseFeederSection(fields.Section);
        if (!feeder.Section)
            return BadWiringValue(name + ", сечение (мм²)", fields.Section, FeederSectionAllowed);
    }
    plan.Feeders.push_back(feeder);
    return {};
}

WiringReading Refused(std::string problem)
{
    return {std::nullopt, std::move(problem)};
}

}  // namespace

WiringFields WiringFieldsOf(const WiringPlan& plan)
{
    WiringFields fields;
    fields.Kind = plan.Kind;
    fields.NominalVoltage = OptionalText(plan.NominalVoltage);
    fields.SecondSupply = OptionalText(plan.SecondSupply);
    fields.SecondLength = plan.SecondLength == 0 ? std::string() : NumberToText(plan.SecondLength);
    for (const Feeder& feeder : plan.Feeders)
        fields.Feeders.push_back(
            {std::to_string(feeder.Node), NumberToText(feeder.Length), OptionalText(feeder.Section)});
    return fields;
}

WiringReading ReadWiringFields(const WiringFields& fields, const WiringPlan& rows)
{
    WiringPlan plan;
    plan.Kind = fields.Kind;
    plan.Parent = rows.Parent;
    plan.RowKind = rows.RowKind;
    const std::pair<WiringField, const std::string*> typed[] = {
        {WiringField::NominalVoltage, &fields.NominalVoltage},
        {WiringField::SecondSupply, &fields.SecondSupply},
        {WiringField::SecondLength, &fields.SecondLength},
    };
    for (const auto& [field, text] : typed) {
        if (std::string problem = ReadField(plan, field, *text); !problem.empty())
            return Refused(std::move(problem));
    }
    if (fields.Feeders.size() > static_cast<std::size_t>(MaxFeeders))
        return Refused(TooManyFeedersReason);
    for (std::size_t i = 0; i < fields.Feeders.size(); ++i) {
        if (std::string problem = ReadFeeder(plan, fields.Feeders[i], i); !problem.empty())
            return Refused(std::move(problem));
    }
    return {plan, {}};
}

WiringReading ReadParentCell(const WiringPlan& plan, int row, std::string_view text)
{
    int parent = row - 1;
    if (!text.empty()) {
        const std::optional<int> read = ParseParent(text, row);
        if (!read)
            return Refused(BadWiringValue(ParentHeading, text, ParentAllowed(row)));
        parent = *read;
    }
    WiringPlan changed = plan;
    // A missing entry is the chain's own n - 1.
    for (int n = static_cast<int>(changed.Parent.size()) + 1; n <= row; ++n)
        changed.Parent.push_back(n - 1);
    changed.Parent[At(row)] = parent;
    while (!changed.Parent.empty() && changed.Parent.back() == static_cast<int>(changed.Parent.size()) - 1)
        changed.Parent.pop_back();
    return {changed, {}};
}

WiringReading ReadRowKindCell(const WiringPlan& plan, int row, std::string_view text)
{
    std::optional<LoadKind> kind;
    if (!text.empty()) {
        kind = LoadKindOfWord(text);
        for (const LoadKind each : LoadKinds) {
            if (text == LoadKindText(each))
                kind = each;
        }
        if (!kind)
            return Refused(BadWiringValue(RowKindHeading, text, LoadKindsAllowed));
    }
    WiringPlan changed = plan;
    if (changed.RowKind.size() < At(row) + 1)
        changed.RowKind.resize(At(row) + 1);
    changed.RowKind[At(row)] = kind;
    while (!changed.RowKind.empty() && !changed.RowKind.back())
        changed.RowKind.pop_back();
    return {changed, {}};
}

std::string RowKindCellText(const WiringPlan& plan, int row)
{
    if (row < 1 || At(row) >= plan.RowKind.size() || !plan.RowKind[At(row)])
        return {};
    return LoadKindText(*plan.RowKind[At(row)]);
}

Feeder NewFeeder(const WiringPlan& plan, const std::vector<double>& lengths)
{
    Feeder feeder;
    feeder.Node = std::max(1, static_cast<int>(lengths.size()));
    for (int n = static_cast<int>(lengths.size()); n > 0; n = ParentOf(plan, n))
        feeder.Length += lengths[At(n)];
    return feeder;
}

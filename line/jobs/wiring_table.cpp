#include "line/jobs/wiring_table.h"

#include "line/cable/installation_fields.h"
#include "line/calc/line_state.h"
#include "line/text/exact_number_text.h"
#include "line/text/label_without_unit.h"

namespace {

std::size_t At(int row)
{
    return static_cast<std::size_t>(row - 1);
}

std::optional<double> Positive(std::string_view text)
{
    const std::optional<double> value = ParseFieldNumber(text);
    return value && *value > 0 ? value : std::nullopt;
}

bool ReadKind(WiringPlan& plan, std::string_view text)
{
    const std::optional<LoadKind> kind = LoadKindOfWord(text);
    if (kind)
        plan.Kind = *kind;
    return kind.has_value();
}

bool ReadVoltage(std::optional<double>& field, std::string_view text)
{
    const std::optional<double> voltage = Positive(text);
    if (voltage)
        field = voltage;
    return voltage.has_value();
}

std::string OptionalNumberText(const std::optional<double>& value)
{
    return value ? ExactNumberText(*value) : std::string();
}

constexpr std::array<WiringFieldRow, WiringFieldCount> Rows = {{
    {WiringField::Kind, "Вид нагрузок", "load", "вид",
     "Вид нагрузок для --check: current (постоянный ток, по умолчанию), power (постоянная мощность: импульсные "
     "источники, камеры) или resistance (постоянное сопротивление); ток в таблице — ток при номинальном напряжении.",
     LoadKindsAllowed, ReadKind, [](const WiringPlan& p) { return std::string(LoadKindWord(p.Kind)); },
     [](const WiringPlan& p) { return p.Kind != LoadKind::Current; }},
    {WiringField::NominalVoltage, "Номинальное напряжение нагрузок (В)", "nominal-voltage", "В",
     "Напряжение, при котором нагрузки потребляют ток из таблицы, В; по умолчанию напряжение источника.",
     "число больше 0", [](WiringPlan& p, std::string_view t) { return ReadVoltage(p.NominalVoltage, t); },
     [](const WiringPlan& p) { return OptionalNumberText(p.NominalVoltage); },
     [](const WiringPlan& p) { return p.NominalVoltage.has_value(); }},
    {WiringField::SecondSupply, "Второй источник (В)", "second-supply", "В",
     "Второй источник, подключенный к последней нагрузке: его напряжение, В.", "число больше 0",
     [](WiringPlan& p, std::string_view t) { return ReadVoltage(p.SecondSupply, t); },
     [](const WiringPlan& p) { return OptionalNumberText(p.SecondSupply); },
     [](const WiringPlan& p) { return p.SecondSupply.has_value(); }},
    {WiringField::SecondLength, "Длина до второго источника (м)", "second-length", "м",
     "Длина кабеля от последней нагрузки до второго источника, м; по умолчанию 0.", FeederLengthAllowed,
     [](WiringPlan& p, std::string_view t) {
         const std::optional<double> length = ParseWiringLength(t);
         if (length)
             p.SecondLength = *length;
         return length.has_value();
     },
     [](const WiringPlan& p) { return ExactNumberText(p.SecondLength); },
     [](const WiringPlan& p) { return p.SecondLength != 0; }},
}};

}  // namespace

const std::array<WiringFieldRow, WiringFieldCount>& WiringTable()
{
    return Rows;
}

const WiringFieldRow& FieldRow(WiringField field)
{
    return Rows.at(static_cast<std::size_t>(field));
}

std::string SheetLabel(const WiringFieldRow& row)
{
    return LabelWithoutUnit(row.JobLabel);
}

std::optional<int> ParseFeederNode(std::string_view text)
{
    const std::optional<int> node = ParseWholeFieldNumber(text);
    return node && *node >= 1 && *node <= MaxLoads ? node : std::nullopt;
}

std::optional<double> ParseWiringLength(std::string_view text)
{
    const std::optional<double> length = ParseFieldNumber(text);
    // "-0" is 0 as well.
    return length && *length >= 0 ? std::optional<double>(*length + 0.0) : std::nullopt;
}

std::optional<double> ParseFeederSection(std::string_view text)
{
    return Positive(text);
}

std::optional<int> ParseParent(std::string_view text, int row)
{
    const std::optional<int> parent = ParseWholeFieldNumber(text);
    return parent && *parent >= 0 && *parent < row ? parent : std::nullopt;
}

std::string ParentAllowed(int row)
{
    return row <= 1 ? std::string("0") : "целое число 0–" + std::to_string(row - 1);
}

std::string ParentText(const WiringPlan& plan, int row)
{
    const int parent = ParentOf(plan, row);
    return parent == row - 1 ? std::string() : std::to_string(parent);
}

std::string RowKindText(const WiringPlan& plan, int row)
{
    if (row < 1 || At(row) >= plan.RowKind.size() || !plan.RowKind[At(row)])
        return {};
    return LoadKindWord(*plan.RowKind[At(row)]);
}

std::string BadWiringValue(std::string_view name, std::string_view text, std::string_view allowed)
{
    return std::string(name) + ": «" + std::string(text) + "» не подходит; можно " + std::string(allowed);
}

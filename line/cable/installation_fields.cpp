#include "line/cable/installation_fields.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "line/cable/installation_problem.h"
#include "line/text/number_to_text.h"

namespace {

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits, then optionally one separator and more digits.
bool IsPlainNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    if (i == 0) {
        return false;
    }
    if (i == text.size()) {
        return true;
    }
    if (text[i] != ',' && text[i] != '.') {
        return false;
    }
    const std::size_t fraction = ++i;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    return i == text.size() && i > fraction;
}

std::string ZeroWhenEmpty(const std::string& text)
{
    return Trimmed(text).empty() ? std::string("0") : text;
}

}  // namespace

std::string MethodItemText(LayingMethod method)
{
    return method == LayingMethod::Cord ? std::string("гибкий шнур") : std::string(MethodName(method));
}

std::string MethodListText(LayingMethod method)
{
    const std::string words = MethodDescription(method);
    return words.empty() ? MethodItemText(method) : MethodItemText(method) + " — " + words;
}

const char* InsulationItemText(Insulation insulation)
{
    return insulation == Insulation::Pvc ? "ПВХ" : "СПЭ";
}

const char* ProtectionItemText(ProtectionKind kind)
{
    return kind == ProtectionKind::Breaker ? "автоматический выключатель" : "предохранитель gG";
}

const std::vector<ConductorItem>& ConductorItems()
{
    static const std::vector<ConductorItem> items = [] {
        std::vector<ConductorItem> list;
        // The table's resistivity as the table writes it, whatever the regional separator.
        list.push_back({"медь, 0,01855 (как в таблице)", std::nullopt});
        const auto add = [&list](Material material, int conductorClass) {
            std::string text = material == Material::Copper ? "медь" : "алюминий";
            list.push_back(
                {text + ", класс " + std::to_string(conductorClass), Conductor{material, conductorClass, {}}});
        };
        for (const int conductorClass : {1, 2, 5}) {
            add(Material::Copper, conductorClass);
        }
        for (const int conductorClass : {1, 2}) {
            add(Material::Aluminium, conductorClass);
        }
        return list;
    }();
    return items;
}

int ConductorItemIndex(const std::optional<Conductor>& conductor)
{
    const std::vector<ConductorItem>& items = ConductorItems();
    for (std::size_t i = 1; conductor && i < items.size(); ++i) {
        if (items[i].Conductor->Material == conductor->Material && items[i].Conductor->Class == conductor->Class) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

std::optional<double> ParseFieldNumber(std::string_view text)
{
    text = Trimmed(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    if (!IsPlainNumber(text)) {
        return std::nullopt;
    }
    std::string dotted(text);
    for (char& c : dotted) {
        if (c == ',') {
            c = '.';
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(dotted.data(), dotted.data() + dotted.size(), value);
    if (error != std::errc() || end != dotted.data() + dotted.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<int> ParseWholeFieldNumber(std::string_view text)
{
    text = Trimmed(text);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || !IsDigit(text.front()) || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

InstallationFields FieldsOf(const Installation& installation)
{
    InstallationFields fields;
    fields.Method = installation.Method;
    fields.Insulation = installation.Insulation;
    fields.Ambient = NumberToText(installation.Ambient);
    fields.Grouped = std::to_string(installation.Grouped);
    fields.ConductorItem = ConductorItemIndex(installation.Conductor);
    if (installation.Conductor && installation.Conductor->Temperature) {
        fields.ConductorTemperature = NumberToText(*installation.Conductor->Temperature);
    }
    fields.Tolerance = NumberToText(installation.TolerancePercent);
    fields.Reserve = NumberToText(installation.ReservePercent);
    fields.Protection = installation.Protection;
    return fields;
}

FieldsReading ReadFields(const InstallationFields& fields)
{
    FieldsReading reading;
    Installation installation;
    installation.Method = fields.Method;
    installation.Insulation = fields.Insulation;
    installation.Protection = fields.Protection;

    const std::optional<double> ambient = ParseFieldNumber(fields.Ambient);
    if (!ambient) {
        reading.Problem = "температура воздуха должна быть числом, °C";
        return reading;
    }
    installation.Ambient = *ambient;

    const std::optional<int> grouped = ParseWholeFieldNumber(fields.Grouped);
    if (!grouped || *grouped < 1 || *grouped > 20) {
        reading.Problem = "число цепей в пучке должно быть от 1 до 20";
        return reading;
    }
    installation.Grouped = *grouped;

    const std::vector<ConductorItem>& items = ConductorItems();
    if (fields.ConductorItem > 0 && fields.ConductorItem < static_cast<int>(items.size())) {
        Conductor conductor = *items[static_cast<std::size_t>(fields.ConductorItem)].Conductor;
        if (!Trimmed(fields.ConductorTemperature).empty()) {
            conductor.Temperature = ParseFieldNumber(fields.ConductorTemperature);
            if (!conductor.Temperature) {
                reading.Problem = "температура жилы должна быть числом, °C, или пустой";
                return reading;
            }
        }
        installation.Conductor = conductor;
    }

    const std::optional<double> tolerance = ParseFieldNumber(ZeroWhenEmpty(fields.Tolerance));
    const std::optional<double> reserve = ParseFieldNumber(ZeroWhenEmpty(fields.Reserve));
    // A text that is no number is out of range: the range's message says what is wanted.
    installation.TolerancePercent = tolerance.value_or(-1);
    installation.ReservePercent = reserve.value_or(-1);

    reading.Problem = InstallationProblem(installation);
    if (reading.Problem.empty()) {
        reading.Installation = installation;
    }
    return reading;
}

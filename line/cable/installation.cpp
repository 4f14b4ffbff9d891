#include "line/cable/installation.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

template <class Value, std::size_t N>
std::optional<Value> FindByName(const std::array<std::pair<Value, const char*>, N>& names, std::string_view name)
{
    for (const auto& [value, text] : names) {
        if (name == text) {
            return value;
        }
    }
    return std::nullopt;
}

template <class Value, std::size_t N>
const char* NameOf(const std::array<std::pair<Value, const char*>, N>& names, Value value)
{
    for (const auto& [each, text] : names) {
        if (each == value) {
            return text;
        }
    }
    return "";
}

constexpr std::array<std::pair<LayingMethod, const char*>, 7> MethodNames = {{
    {LayingMethod::A1, "A1"},
    {LayingMethod::A2, "A2"},
    {LayingMethod::B1, "B1"},
    {LayingMethod::B2, "B2"},
    {LayingMethod::C, "C"},
    {LayingMethod::E, "E"},
    {LayingMethod::Cord, "cord"},
}};
// The reference methods in words, after the descriptions of IEC 60364-5-52,
// Table B.52.1 (the installations of Table A.52.3 each method stands for). A
// cord has no reference method: its name is its words.
constexpr std::array<std::pair<LayingMethod, const char*>, 7> MethodDescriptions = {{
    {LayingMethod::A1, "изолированные провода в трубе в теплоизолированной стене"},
    {LayingMethod::A2, "многожильный кабель в трубе в теплоизолированной стене"},
    {LayingMethod::B1, "изолированные провода в трубе на стене"},
    {LayingMethod::B2, "многожильный кабель в трубе на стене"},
    {LayingMethod::C, "кабель на стене"},
    {LayingMethod::E, "многожильный кабель на воздухе"},
    {LayingMethod::Cord, ""},
}};
constexpr std::array<std::pair<Insulation, const char*>, 2> InsulationNames = {{
    {Insulation::Pvc, "PVC"},
    {Insulation::Xlpe, "XLPE"},
}};
constexpr std::array<std::pair<Material, const char*>, 2> MaterialNames = {{
    {Material::Copper, "Cu"},
    {Material::Aluminium, "Al"},
}};
constexpr std::array<std::pair<ProtectionKind, const char*>, 2> ProtectionNames = {{
    {ProtectionKind::Breaker, "breaker"},
    {ProtectionKind::Fuse, "fuse"},
}};

}  // namespace

Material ConductorMaterial(const Installation& installation)
{
    return installation.Conductor ? installation.Conductor->Material : Material::Copper;
}

double MaxConductorTemperature(Insulation insulation)
{
    return insulation == Insulation::Pvc ? 70 : 90;
}

double ConductorTemperature(const Installation& installation)
{
    if (installation.Conductor && installation.Conductor->Temperature) {
        return *installation.Conductor->Temperature;
    }
    return ConductorLimit(installation);
}

double ConductorLimit(const Installation& installation)
{
    return installation.Method == LayingMethod::Cord ? CordConductorTemperature
                                                     : MaxConductorTemperature(installation.Insulation);
}

const char* MethodName(LayingMethod method)
{
    return NameOf(MethodNames, method);
}

const char* MethodDescription(LayingMethod method)
{
    return NameOf(MethodDescriptions, method);
}

std::optional<LayingMethod> ParseMethod(std::string_view name)
{
    return FindByName(MethodNames, name);
}

const char* InsulationName(Insulation insulation)
{
    return NameOf(InsulationNames, insulation);
}

std::optional<Insulation> ParseInsulation(std::string_view name)
{
    return FindByName(InsulationNames, name);
}

const char* MaterialName(Material material)
{
    return NameOf(MaterialNames, material);
}

std::optional<Material> ParseMaterial(std::string_view name)
{
    return FindByName(MaterialNames, name);
}

const char* ProtectionName(ProtectionKind kind)
{
    return NameOf(ProtectionNames, kind);
}

std::optional<ProtectionKind> ParseProtection(std::string_view name)
{
    return FindByName(ProtectionNames, name);
}

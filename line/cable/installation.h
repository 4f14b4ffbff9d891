#pragma once

#include <optional>
#include <string>
#include <string_view>

// How the line's cable is laid and protected, as the installer states it. The
// defaults are the usual case: one two-core PVC cable in conduit on a wall
// (method B2) at 30 °C, alone, protected by a circuit-breaker, and the
// resistivity of the description's table.

// The reference methods of installation of IEC 60364-5-52, Table B.52.1, and
// flexible cords, rated by EN 50565-1.
enum class LayingMethod { A1, A2, B1, B2, C, E, Cord };

// PVC: 70 °C at the conductor; XLPE: 90 °C (IEC 60364-5-52, Table 52.1).
enum class Insulation { Pvc, Xlpe };

enum class Material { Copper, Aluminium };

enum class ProtectionKind { Breaker, Fuse };

// The conductor whose IEC 60228 resistance the check uses, at Temperature °C
// (empty: the insulation's highest conductor temperature, the worst case).
struct Conductor {
    ::Material Material = Material::Copper;
    int Class = 2;  // 1 solid, 2 stranded, 5 flexible
    std::optional<double> Temperature;

    friend bool operator==(const Conductor&, const Conductor&) = default;
};

struct Installation {
    LayingMethod Method = LayingMethod::B2;
    ::Insulation Insulation = Insulation::Pvc;
    double Ambient = 30;  // °C, of the air around the cable
    int Grouped = 1;      // circuits bunched together, this one included
    // Empty: 0,01855 Ohm mm²/m for every section, as the description's table.
    std::optional<::Conductor> Conductor;
    double TolerancePercent = 0;  // the supply may be this much below its nominal voltage
    double ReservePercent = 0;    // cable bought beyond the line's length
    ProtectionKind Protection = ProtectionKind::Breaker;

    friend bool operator==(const Installation&, const Installation&) = default;
};

// The material of the conductors: copper unless an aluminium conductor is stated.
Material ConductorMaterial(const Installation& installation);

// The highest conductor temperature of the insulation in normal use, °C.
double MaxConductorTemperature(Insulation insulation);

// The rated conductor temperature of the cords the cord table holds, °C: the
// insulation stated does not apply to a cord.
inline constexpr double CordConductorTemperature = 60;

// The highest conductor temperature of the cable as laid: a cord's own, else
// the insulation's.
double ConductorLimit(const Installation& installation);

// The conductor temperature the resistance is taken at: the one stated, else
// ConductorLimit.
double ConductorTemperature(const Installation& installation);

// The names as the command line takes them and the output writes them:
// "A1" … "E", "cord"; "PVC", "XLPE"; "Cu", "Al"; "breaker", "fuse".
const char* MethodName(LayingMethod method);
std::optional<LayingMethod> ParseMethod(std::string_view name);
// A reference method in words: "многожильный кабель в трубе на стене" for
// B2; "" for a cord.
const char* MethodDescription(LayingMethod method);
const char* InsulationName(Insulation insulation);
std::optional<Insulation> ParseInsulation(std::string_view name);
const char* MaterialName(Material material);
std::optional<Material> ParseMaterial(std::string_view name);
const char* ProtectionName(ProtectionKind kind);
std::optional<ProtectionKind> ParseProtection(std::string_view name);

#pragma once

#include <string>

#include "line/cable/check_values.h"
#include "line/cable/installation.h"
#include "line/cable/standard_sizes.h"

// One formatter per kind of value of the cable check, used by the check
// window and the printed sheet alike; every number with the regional
// separator. A figure a reader compares with a limit is rounded so that it
// never looks better than the true one. The "…Figure" texts are the bare
// numbers of a table's cells; the "…Text" ones carry their unit.

// "4 мм²"; "AWG17 (1,04 мм²)", the gauge's area to three significant digits.
std::string SizeText(const CableSize& size);
// A required section, rounded up to three significant digits: "9,86 мм²".
std::string RequiredSectionText(double section);

// A load's voltage, two decimals rounded down: "11,63"; "11,63 В".
std::string LoadVoltageFigure(double volts);
std::string LoadVoltageText(double volts);
// Any other voltage, two decimals at most: "2,4 В", "9,6 В".
std::string VoltageText(double volts);
// A segment's drop, two decimals rounded up.
std::string DropFigure(double volts);
// A current carried, two decimals at most; a capacity I_z, two decimals
// rounded down.
std::string CurrentFigure(double amperes);
std::string CurrentText(double amperes);
std::string CapacityFigure(double amperes);
std::string CapacityText(double amperes);
// A loss, two decimals rounded up: "0,35"; "0,35 Вт".
std::string LossFigure(double watts);
std::string LossText(double watts);
// A share, one decimal: "10,0 %".
std::string PercentText(double percent);
// "2,4 В (10,0 %)".
std::string VoltageAndPercentText(double volts, double percent);
// A length as entered: "12,5"; metres to buy, one decimal rounded up: "52,5 м".
std::string LengthFigure(double metres);
// A length as entered with its unit: "12,5 м".
std::string LengthText(double metres);
std::string MetresText(double metres);
// A loop resistance, three significant digits rounded up: "0,371 Ом".
std::string ResistanceText(double ohms);

// "способ B2", "гибкий шнур"; and after "для": "способа B2", "гибкого шнура".
std::string MethodText(LayingMethod method);
// The air around the cable: "30 °C", and below the correction table's first
// row "5 °C (ниже таблицы поправок: взят коэффициент для 10 °C)".
std::string AmbientText(const Installation& installation);
std::string MethodOfText(LayingMethod method);
// "медь", "алюминий".
std::string MaterialText(Material material);
// "автоматический выключатель", "плавкий предохранитель gG".
std::string ProtectionKindText(ProtectionKind kind);
// "автоматический выключатель 6 А", "плавкий предохранитель gG 10 А".
std::string ProtectionText(ProtectionKind kind, double rated);

// The cable as laid: "2×4 мм², медь, способ B2".
std::string LaidCableText(const CableSize& cable, const Installation& installation);

// "2×2,5 мм², медь, класс 2, 52,5 м (запас 10 %), автоматический выключатель 20 А";
// the class only when IEC 60228 is stated, the reserve only when there is one.
std::string PurchaseText(const Purchase& purchase);

// "подходит", or "не подходит: " and the reason.
std::string VerdictText(const CheckVerdict& verdict);

// The mark of a breaker that a fault at the far end does not trip at once.
inline constexpr const char* FaultNotClearedText =
    "автомат не отключит КЗ в конце линии: нужен источник с ограничением тока";

// After "нет": "автоматического выключателя", "плавкого предохранителя gG".
std::string ProtectionKindOfText(ProtectionKind kind);

#include "line/report/report_assumptions.h"

#include "line/cable/cable_check_installation.h"
#include "line/cable/check_format.h"
#include "line/cable/installation.h"
#include "line/cable/installation_table.h"
#include "line/calc/checked_float.h"
#include "line/jobs/wiring_table.h"
#include "line/report/number_list.h"
#include "line/text/number_to_text.h"

namespace {

std::string Percent(double value)
{
    return NumberToText(value) + " %";
}

std::string MethodAssumed(LayingMethod method)
{
    return method == LayingMethod::Cord ? MethodText(method) : MethodText(method) + " по IEC 60364-5-52";
}

std::string ConductorResistanceText(const Installation& installation)
{
    if (!installation.Conductor) {
        return NumberToText(0.01855) + " Ом·мм²/м, как в таблице";
    }
    return "по IEC 60228, класс " + std::to_string(installation.Conductor->Class) + ", при " +
           NumberToText(ConductorTemperature(installation)) + " °C";
}

// ", расчет от 11,4 В": a supply the tolerance lowers; nothing without one.
std::string LoweredText(double nominal, const Installation& installation)
{
    if (installation.TolerancePercent == 0) {
        return {};
    }
    return ", расчет от " + VoltageText(SuppliedVoltage(nominal, installation));
}

// "постоянная мощность", then the rows that draw otherwise: "; постоянный ток: строки 2, 4".
std::string KindsText(const WiringPlan& plan, int rows)
{
    std::string text = LoadKindText(plan.Kind);
    for (const LoadKind kind : {LoadKind::Current, LoadKind::Power, LoadKind::Resistance}) {
        std::vector<int> own;
        for (int n = 1; n <= rows; ++n) {
            if (kind != plan.Kind && KindOf(plan, n) == kind) {
                own.push_back(n);
            }
        }
        if (!own.empty()) {
            text += std::string("; ") + LoadKindText(kind) + ": " + (own.size() == 1 ? "строка " : "строки ") +
                    NumberList(own);
        }
    }
    return text;
}

bool DrawsFixedCurrents(const WiringPlan& plan, int rows)
{
    for (int n = 1; n <= rows; ++n) {
        if (KindOf(plan, n) != LoadKind::Current) {
            return false;
        }
    }
    return true;
}

// "узел 5, 50 м, сечение 2,5 мм²"; a feeder without a section of its own is
// laid in the line's cable.
std::string FeederText(const Feeder& feeder)
{
    return "узел " + std::to_string(feeder.Node) + ", " + LengthFigure(feeder.Length) + " м, " +
           (feeder.Section ? "сечение " + SizeText({*feeder.Section, ""}) : std::string("кабель линии"));
}

}  // namespace

std::vector<ReportField> WiringFields(const LineState& line, const Installation& installation, const WiringPlan& plan)
{
    const int rows = line.RowCount();
    if (IsPlainChain(plan, rows)) {
        return {};
    }
    // Loads of fixed current are the default, as on every sheet.
    std::vector<ReportField> fields;
    if (!DrawsFixedCurrents(plan, rows)) {
        fields.push_back({SheetLabel(FieldRow(WiringField::Kind)), KindsText(plan, rows)});
        fields.push_back({SheetLabel(FieldRow(WiringField::NominalVoltage)),
                          plan.NominalVoltage ? VoltageText(*plan.NominalVoltage)
                                              : VoltageText(line.SupplyVoltage) + " (напряжение источника)"});
    }
    if (plan.SecondSupply) {
        // "12 В, в 10 м от нагрузки 5": one field, so that a short sheet keeps to its page.
        fields.push_back({SheetLabel(FieldRow(WiringField::SecondSupply)),
                          VoltageText(*plan.SecondSupply) + LoweredText(*plan.SecondSupply, installation) + ", в " +
                              LengthFigure(plan.SecondLength) + " м от нагрузки " + std::to_string(rows)});
    }
    for (const Feeder& feeder : plan.Feeders) {
        // A feeder past the count is left out of the calculation.
        if (feeder.Node <= rows) {
            fields.push_back({FeederLabel, FeederText(feeder)});
        }
    }
    return fields;
}

std::vector<ReportField> InstallationFields(const Installation& installation)
{
    const bool pvc = installation.Insulation == Insulation::Pvc;
    std::vector<ReportField> fields{
        {FieldRow(InstallationField::Method).SheetLabel, MethodAssumed(installation.Method)},
        {FieldRow(InstallationField::Insulation).SheetLabel,
         std::string(installation.Method == LayingMethod::Cord ? "гибкого шнура"
                     : pvc                                     ? "ПВХ"
                                                               : "сшитый полиэтилен") +
             ", до " + NumberToText(ConductorLimit(installation)) + " °C"},
        {FieldRow(InstallationField::Ambient).SheetLabel, AmbientText(installation)},
        {FieldRow(InstallationField::Grouped).SheetLabel, std::to_string(installation.Grouped)},
        {FieldRow(InstallationField::Material).SheetLabel, MaterialText(ConductorMaterial(installation))},
        {"Сопротивление жил", ConductorResistanceText(installation)},
        {FieldRow(InstallationField::Protection).SheetLabel, ProtectionKindText(installation.Protection)},
    };
    if (installation.ReservePercent != 0) {
        fields.push_back({FieldRow(InstallationField::Reserve).SheetLabel, Percent(installation.ReservePercent)});
    }
    return fields;
}

std::vector<ReportField> AssumptionFields(const LineState& line, const Installation& installation,
                                          const WiringPlan& plan)
{
    const double supply = SuppliedVoltage(line, installation);
    std::string tolerance = Percent(installation.TolerancePercent);
    if (installation.TolerancePercent != 0) {
        tolerance = "−" + tolerance + ", расчет от " + VoltageText(supply);
    }
    const long double drop = static_cast<long double>(supply) - line.MinVoltage;
    const double share = line.SupplyVoltage > 0 ? checked::Store(100 * drop / line.SupplyVoltage) : 0;
    std::vector<ReportField> fields{
        {FieldRow(InstallationField::Tolerance).SheetLabel, std::move(tolerance)},
        {"Допустимое падение напряжения",
         drop > 0 ? VoltageAndPercentText(checked::Store(drop), share)
                  : "нет: с допуском напряжение источника " + VoltageText(supply) + " не выше минимального"},
    };
    for (ReportField& field : InstallationFields(installation)) {
        fields.push_back(std::move(field));
    }
    for (ReportField& field : WiringFields(line, installation, plan)) {
        fields.push_back(std::move(field));
    }
    return fields;
}

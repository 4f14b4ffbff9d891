#include "line/cable/check_format.h"

#include <optional>

#include "line/cable/cable_check_texts.h"
#include "line/cable/current_capacity.h"
#include "line/text/number_to_text.h"
#include "line/text/rounded_text.h"

namespace {

std::string WithUnit(const std::string& figure, const char* unit)
{
    return figure + " " + unit;
}

}  // namespace

std::string SizeText(const CableSize& size)
{
    return CableText(size);
}

std::string RequiredSectionText(double section)
{
    return WithUnit(SignificantUpText(section, 3), "мм²");
}

std::string LoadVoltageFigure(double volts)
{
    return DecimalsText(volts, 2, Rounding::Down, false);
}

std::string LoadVoltageText(double volts)
{
    return WithUnit(LoadVoltageFigure(volts), "В");
}

std::string VoltageText(double volts)
{
    return WithUnit(DecimalsText(volts, 2, Rounding::Nearest, true), "В");
}

std::string DropFigure(double volts)
{
    return DecimalsText(volts, 2, Rounding::Up, false);
}

std::string CurrentFigure(double amperes)
{
    return DecimalsText(amperes, 2, Rounding::Nearest, true);
}

std::string CurrentText(double amperes)
{
    return WithUnit(CurrentFigure(amperes), "А");
}

std::string CapacityFigure(double amperes)
{
    return DecimalsText(amperes, 2, Rounding::Down, true);
}

std::string CapacityText(double amperes)
{
    return WithUnit(CapacityFigure(amperes), "А");
}

std::string LossFigure(double watts)
{
    return DecimalsText(watts, 2, Rounding::Up, false);
}

std::string LossText(double watts)
{
    return WithUnit(LossFigure(watts), "Вт");
}

std::string PercentText(double percent)
{
    return WithUnit(DecimalsText(percent, 1, Rounding::Nearest, false), "%");
}

std::string VoltageAndPercentText(double volts, double percent)
{
    return VoltageText(volts) + " (" + PercentText(percent) + ")";
}

std::string LengthFigure(double metres)
{
    return NumberToText(metres);
}

std::string LengthText(double metres)
{
    return WithUnit(LengthFigure(metres), "м");
}

std::string MetresText(double metres)
{
    return WithUnit(DecimalsText(metres, 1, Rounding::Up, true), "м");
}

std::string ResistanceText(double ohms)
{
    return WithUnit(SignificantUpText(ohms, 3), "Ом");
}

std::string MethodText(LayingMethod method)
{
    return method == LayingMethod::Cord ? std::string("гибкий шнур") : "способ " + std::string(MethodName(method));
}

std::string AmbientText(const Installation& installation)
{
    std::string text = NumberToText(installation.Ambient) + " °C";
    if (const std::optional<double> row = AmbientBelowTable(installation)) {
        text += " (ниже таблицы поправок: взят коэффициент для " + NumberToText(*row) + " °C)";
    }
    return text;
}

std::string MethodOfText(LayingMethod method)
{
    return method == LayingMethod::Cord ? std::string("гибкого шнура") : "способа " + std::string(MethodName(method));
}

std::string MaterialText(Material material)
{
    return material == Material::Copper ? "медь" : "алюминий";
}

std::string ProtectionKindText(ProtectionKind kind)
{
    return kind == ProtectionKind::Breaker ? "автоматический выключатель" : "плавкий предохранитель gG";
}

std::string ProtectionText(ProtectionKind kind, double rated)
{
    return ProtectionKindText(kind) + " " + NumberToText(rated) + " А";
}

std::string LaidCableText(const CableSize& cable, const Installation& installation)
{
    return "2×" + SizeText(cable) + ", " + MaterialText(ConductorMaterial(installation)) + ", " +
           MethodText(installation.Method);
}

std::string PurchaseText(const Purchase& purchase)
{
    std::string text = "2×" + SizeText(purchase.Cable) + ", " + MaterialText(purchase.Material);
    if (purchase.Class) {
        text += ", класс " + std::to_string(*purchase.Class);
    }
    text += ", " + MetresText(purchase.Metres);
    if (purchase.ReservePercent != 0) {
        text += " (запас " + NumberToText(purchase.ReservePercent) + " %)";
    }
    text += ", " + ProtectionText(purchase.Kind, purchase.Rated);
    for (const FeedPurchase& feed : purchase.Feeds) {
        text += "; " + feed.Name + ": ";
        if (feed.Cable) {
            text += "2×" + SizeText(*feed.Cable) + ", " + MetresText(feed.Metres) + ", ";
        }
        text += ProtectionText(purchase.Kind, feed.Rated);
    }
    return text;
}

std::string VerdictText(const CheckVerdict& verdict)
{
    return verdict.Passes ? std::string("подходит") : "не подходит: " + verdict.Reason;
}

std::string ProtectionKindOfText(ProtectionKind kind)
{
    return kind == ProtectionKind::Breaker ? "автоматического выключателя" : "плавкого предохранителя gG";
}

#include "line/cable/verdict_reasons.h"

#include "line/cable/cable_check_installation.h"
#include "line/cable/check_format.h"
#include "line/cable/minimum_section.h"

std::string NoRatingReason(LayingMethod method, const CableSize& cable, const std::string& place)
{
    return "для " + MethodOfText(method) + " нет допустимого тока сечения " + SizeText(cable) + " (" + place + ")";
}

std::string OverloadReason(const std::string& ofPlace, double current, double capacity)
{
    return std::string(OverloadNote) + " " + ofPlace + ": " + CurrentText(current) + " при допустимом " +
           CapacityText(capacity);
}

std::string NoProtectionReason(ProtectionKind kind, double current, const std::optional<double>& capacity)
{
    return "нет " + ProtectionKindOfText(kind) + " с номинальным током от " + CurrentText(current) +
           " до допустимого тока " + (capacity ? CapacityText(*capacity) : std::string("кабеля"));
}

std::optional<CheckVerdict> BelowMinimumSection(const std::vector<CableSize>& cables, double minimum,
                                                const Installation& installation)
{
    for (const CableSize& cable : cables) {
        if (cable.Area < minimum) {
            return CheckVerdict{false, Requirement::MinimumSection,
                                "сечение " + SizeText(cable) + " меньше наименьшего " + SizeText({minimum, ""}) + " (" +
                                    MinimumSectionRow(installation) + ")"};
        }
    }
    return std::nullopt;
}

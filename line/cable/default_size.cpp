#include "line/cable/default_size.h"

#include <algorithm>

#include "line/cable/cable_check.h"
#include "line/cable/check_format.h"
#include "line/cable/conductor_resistance.h"
#include "line/cable/current_capacity.h"
#include "line/cable/minimum_section.h"
#include "line/cable/protection.h"
#include "line/cable/standard_sizes.h"
#include "line/text/number_to_text.h"

namespace {

std::string Section(double size)
{
    return SizeText({size, ""});
}

// The largest size the installation gives a rating, 0 when none.
double LargestRated(const Installation& installation, const LineResistance& resistance)
{
    double largest = 0;
    for (const double size : IecSizes()) {
        if (resistance.Knows(size) && CurrentCapacity(installation, size)) {
            largest = size;
        }
    }
    return largest;
}

double LargestKnown(const LineResistance& resistance)
{
    double largest = 0;
    for (const double size : IecSizes()) {
        if (resistance.Knows(size)) {
            largest = size;
        }
    }
    return largest;
}

std::string LargestInTable(const Installation& installation, const LineResistance& resistance)
{
    const double largest = LargestRated(installation, resistance);
    return largest == 0 ? std::string("в таблице нет ни одного сечения") : "наибольшее в таблице — " + Section(largest);
}

}  // namespace

Requirement SetByOf(const DefaultSize& chosen, double size)
{
    return size == chosen.ByDrop      ? Requirement::Voltage
           : size == chosen.ByCurrent ? Requirement::Rating
           : size == chosen.Minimum   ? Requirement::MinimumSection
                                      : Requirement::Protection;
}

std::string NoSizeByDropText(double minimum, const LineResistance& resistance)
{
    return "нет сечения, при котором напряжение на каждой нагрузке не ниже минимума " + VoltageText(minimum) +
           "; наибольшее — " + Section(LargestKnown(resistance)) + ": " + SplitLineAdvice;
}

std::string NoSizeByCurrentText(double load, const Installation& installation)
{
    return "для " + MethodOfText(installation.Method) + " нет сечения с допустимым током " + CurrentText(load) + "; " +
           LargestInTable(installation, ResistanceOf(installation)) + ": " + SplitLineAdvice;
}

DefaultSize ChooseDefaultSize(const CheckChain& supplied, const Installation& installation, double load)
{
    const LineResistance resistance = ResistanceOf(installation);
    DefaultSize chosen;
    chosen.Minimum = MinimumSection(installation);
    chosen.ByDrop = SmallestIecSizeByDrop(supplied, resistance);
    if (!chosen.ByDrop) {
        chosen.SetBy = Requirement::Voltage;
        chosen.Missing = NoSizeByDropText(supplied.MinVoltage, resistance);
        return chosen;
    }
    for (const double size : IecSizes()) {
        const std::optional<double> capacity = CurrentCapacity(installation, size);
        if (resistance.Knows(size) && capacity && *capacity >= load) {
            chosen.ByCurrent = size;
            break;
        }
    }
    if (!chosen.ByCurrent) {
        chosen.SetBy = Requirement::Rating;
        chosen.Missing = NoSizeByCurrentText(load, installation);
        return chosen;
    }
    const double start = std::max({*chosen.ByDrop, *chosen.ByCurrent, chosen.Minimum});
    bool rated = false;
    for (const double size : IecSizes()) {
        if (size < start || !resistance.Knows(size)) {
            continue;
        }
        const std::optional<double> capacity = CurrentCapacity(installation, size);
        if (!capacity) {
            continue;
        }
        rated = true;
        if (ChooseProtection(installation.Protection, load, *capacity)) {
            chosen.Size = size;
            chosen.SetBy = SetByOf(chosen, size);
            return chosen;
        }
    }
    if (!rated) {
        chosen.SetBy = Requirement::Rating;
        chosen.Missing = "для " + MethodOfText(installation.Method) + " нет допустимого тока сечения " +
                         Section(start) + ", нужного по падению напряжения; " +
                         LargestInTable(installation, resistance) + ": " + SplitLineAdvice;
        return chosen;
    }
    chosen.SetBy = Requirement::Protection;
    chosen.Missing = "нет " + ProtectionKindOfText(installation.Protection) + " с номинальным током от " +
                     CurrentText(load) + " до допустимого тока кабеля; наибольший — " +
                     NumberToText(RatedCurrents(installation.Protection).back()) + " А: " + SplitLineAdvice;
    return chosen;
}

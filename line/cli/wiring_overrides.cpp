#include "line/cli/wiring_overrides.h"

#include <algorithm>

#include "line/cli/command_messages.h"

namespace {

std::string Option(const char* name)
{
    return "--" + std::string(name);
}

// The text up to the next ':' (or its end), taken off text.
std::string_view TakePart(std::string_view& text)
{
    const std::size_t colon = text.find(':');
    const std::string_view part = text.substr(0, colon);
    text = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    return part;
}

std::optional<Feeder> ReadFeed(std::string_view text)
{
    const std::size_t parts = static_cast<std::size_t>(std::count(text.begin(), text.end(), ':')) + 1;
    if (parts < 2 || parts > 3)
        return std::nullopt;
    Feeder feeder;
    const std::optional<int> node = ParseFeederNode(TakePart(text));
    const std::optional<double> length = ParseWiringLength(TakePart(text));
    if (!node || !length)
        return std::nullopt;
    feeder.Node = *node;
    feeder.Length = *length;
    if (parts == 3) {
        feeder.Section = ParseFeederSection(TakePart(text));
        if (!feeder.Section)
            return std::nullopt;
    }
    return feeder;
}

}  // namespace

std::string GiveWiringOption(WiringOverrides& given, const WiringFieldRow& row, std::string_view text)
{
    WiringPlan read;
    if (!row.Read(read, text))
        return BadOptionValueMessage(Option(row.Option), text, row.Allowed);
    switch (row.Field) {
    case WiringField::Kind:
        given.Kind = read.Kind;
        break;
    case WiringField::NominalVoltage:
        given.NominalVoltage = read.NominalVoltage;
        break;
    case WiringField::SecondSupply:
        given.SecondSupply = read.SecondSupply;
        break;
    case WiringField::SecondLength:
        given.SecondLength = read.SecondLength;
        break;
    }
    return {};
}

std::string GiveFeedOption(WiringOverrides& given, std::string_view text)
{
    const std::optional<Feeder> feeder = ReadFeed(text);
    if (!feeder)
        return BadOptionValueMessage(Option(FeederOption), text, FeedAllowed);
    if (given.Feeders.size() >= static_cast<std::size_t>(MaxFeeders))
        return Option(FeederOption) + ": " + TooManyFeedersReason;
    given.Feeders.push_back(*feeder);
    return {};
}

WiringPlan Overridden(WiringPlan job, const WiringOverrides& options)
{
    if (options.Kind)
        job.Kind = *options.Kind;
    if (options.NominalVoltage)
        job.NominalVoltage = options.NominalVoltage;
    if (options.SecondSupply)
        job.SecondSupply = options.SecondSupply;
    if (options.SecondLength)
        job.SecondLength = *options.SecondLength;
    if (!options.Feeders.empty())
        job.Feeders = options.Feeders;
    return job;
}

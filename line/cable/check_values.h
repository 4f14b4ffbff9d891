#pragma once

#include <optional>
#include <string>
#include <vector>

#include "line/cable/installation.h"
#include "line/cable/standard_sizes.h"

// The values of a cable check that the views write out: what the verdict
// rests on, what to buy and the fault current at the far end.

// What a cable must satisfy, in the order a failure is named.
enum class Requirement {
    Voltage,         // every load at least at the minimum
    Rating,          // I_z >= I_B for the method and material, after the factors
    Protection,      // a device with I_B <= I_n <= I_z (and I_2 <= 1,45 I_z)
    MinimumSection,  // IEC 60364-5-52, Table 52.2
};

struct CheckVerdict {
    bool Passes = false;
    std::optional<::Requirement> Failing;  // the first requirement that fails
    std::string Reason;                    // why it fails, in words; empty when it passes
};

// A second supply's or a feeder's own device, and its own cable if it has one.
struct FeedPurchase {
    std::string Name;  // FeedName: "подпитка в узле 6", "второй источник"
    std::optional<CableSize> Cable;
    double Metres = 0;  // of its own cable, with the reserve
    double Rated = 0;   // A, I_n of its device
};

// What to buy for the line: only ever a cable whose verdict passes.
struct Purchase {
    CableSize Cable;
    ::Material Material = Material::Copper;
    std::optional<int> Class;  // the conductor class when IEC 60228 is stated
    double Metres = 0;         // the one-way length with the reserve
    double ReservePercent = 0;
    ProtectionKind Kind = ProtectionKind::Breaker;
    double Rated = 0;  // A, I_n
    // The devices at the second supply and the feeders, each with its own
    // cable; the line's cable includes every segment laid in it.
    std::vector<FeedPurchase> Feeds;
};

// A short circuit at the far end of the line (IEC 60364-4-43, 434).
struct ShortCircuit {
    double LoopResistance = 0;  // Ohm, to the far end and back, at the check's conductor temperature
    double FaultCurrent = 0;    // A, the largest the line lets flow: U / R_loop
    // A, the current above which the chosen breaker trips at once (type B:
    // 5 I_n); empty for a fuse or without a device.
    std::optional<double> InstantTrip;
    bool NotCleared = false;  // FaultCurrent below InstantTrip
};

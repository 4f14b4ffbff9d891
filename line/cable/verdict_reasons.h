#pragma once

#include <optional>
#include <string>
#include <vector>

#include "line/cable/check_values.h"
#include "line/cable/installation.h"
#include "line/cable/standard_sizes.h"

// Why a checked cable fails, in the verdict's words: one sentence per
// requirement, for a chain and a network alike.

// "для способа B2 нет допустимого тока сечения 300 мм² (участок 3)"; place
// names the segment: "участок 3", "подпитка в узле 6".
std::string NoRatingReason(LayingMethod method, const CableSize& cable, const std::string& place);

// "перегрузка участка 1: 20 А при допустимом 16,5 А"; ofPlace: "участка 1".
std::string OverloadReason(const std::string& ofPlace, double current, double capacity);

// "нет автоматического выключателя с номинальным током от 20 А до допустимого тока 16,5 А".
std::string NoProtectionReason(ProtectionKind kind, double current, const std::optional<double>& capacity);

// The first of the cables below the installation's minimum cross-section
// (IEC 60364-5-52, Table 52.2), as a failing verdict; empty when none is.
std::optional<CheckVerdict> BelowMinimumSection(const std::vector<CableSize>& cables, double minimum,
                                                const Installation& installation);

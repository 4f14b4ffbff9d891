#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "line/cable/installation.h"

// The installation as a row of fields: the lists' items and the typed texts,
// read back into an installation or refused with the reason.

// "A1" … "E", and "гибкий шнур" for a cord.
std::string MethodItemText(LayingMethod method);
// An item of the open list: "B2 — многожильный кабель в трубе на стене",
// "гибкий шнур".
std::string MethodListText(LayingMethod method);
// "ПВХ", "СПЭ".
const char* InsulationItemText(Insulation insulation);
// "автоматический выключатель", "предохранитель gG".
const char* ProtectionItemText(ProtectionKind kind);

// Material and class in one item; the first, "медь, 0,01855 (как в таблице)",
// is no IEC 60228 conductor at all.
struct ConductorItem {
    std::string Text;
    std::optional<::Conductor> Conductor;  // without Temperature
};
const std::vector<ConductorItem>& ConductorItems();
// The item of an installation's conductor, its temperature aside; 0 for one
// not in the list.
int ConductorItemIndex(const std::optional<Conductor>& conductor);

// The one grammar of an installation value typed into the window, written in
// a job file or given on the command line: digits with one comma or dot and
// digits after it, a leading minus allowed, no exponent, spaces around
// ignored. Empty for anything else.
std::optional<double> ParseFieldNumber(std::string_view text);

// A whole number of the same grammar: digits only, spaces around ignored
// ("2,0" is not one). Empty for anything else and beyond int.
std::optional<int> ParseWholeFieldNumber(std::string_view text);

struct InstallationFields {
    LayingMethod Method = LayingMethod::B2;
    ::Insulation Insulation = Insulation::Pvc;
    std::string Ambient;  // °C
    std::string Grouped;  // whole circuits
    int ConductorItem = 0;
    std::string ConductorTemperature;  // °C; empty: the insulation's highest
    std::string Tolerance;             // %; empty: 0
    std::string Reserve;               // %; empty: 0
    ProtectionKind Protection = ProtectionKind::Breaker;
};

// The fields that show an installation; numbers as NumberToText writes them.
InstallationFields FieldsOf(const Installation& installation);

// The installation the fields state, or Problem: a text that is no number
// where one is needed, or what InstallationProblem refuses.
struct FieldsReading {
    std::optional<::Installation> Installation;
    std::string Problem;
};
FieldsReading ReadFields(const InstallationFields& fields);

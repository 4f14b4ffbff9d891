#include <gtest/gtest.h>

#include <string>

#include "line/cable/check_format.h"
#include "line/cable/chosen_cable_check.h"

#include "line_input.h"

namespace {

std::unique_ptr<LineState> FiveLoads()
{
    return EnteredLine("12", "10", {{"10", "1"}, {"10", "1"}, {"10", "1"}, {"10", "1"}, {"10", "1"}});
}

std::unique_ptr<LineState> EightCameras()
{
    std::vector<RowText> rows(8, {"15", "0,5"});
    return EnteredLine("12", "10,8", rows);
}

std::unique_ptr<LineState> FiveCameras()
{
    return EnteredLine("12", "10,8", {{"10", "0,5"}, {"10", "0,5"}, {"10", "0,5"}, {"10", "0,5"}, {"10", "0,5"}});
}

WiringPlan FedAt(int node, double length, std::optional<double> section = {})
{
    WiringPlan plan;
    plan.Feeders.push_back({node, length, section});
    return plan;
}

WiringPlan Loads(LoadKind kind)
{
    WiringPlan plan;
    plan.Kind = kind;
    return plan;
}

CableChoice LineOn(double section)
{
    CableChoice choice;
    choice.ChooseLine({section, ""}, 0);
    return choice;
}

TEST(NetworkCheckTest, FeedersAndLoadKindsSetTheRequiredSection)
{
    struct Case {
        const char* name;
        std::unique_ptr<LineState> line;
        WiringPlan plan;
        double exact;
        double size;
    };
    Case cases[] = {
        {"feeder of 50 m to load 5", FiveLoads(), FedAt(5, 50), 1.484, 1.5},
        {"eight cameras, feeder of 30 m to camera 6", EightCameras(), FedAt(6, 30), 2.60859, 4},
        {"five 6 W cameras", FiveCameras(), Loads(LoadKind::Power), 2.5332, 4},
        {"five loads of 12 Ohm", FiveLoads(), Loads(LoadKind::Resistance), 2.38948, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChosenCableCheck check = CheckChosenCables(*c.line, {}, {}, c.plan);
        ASSERT_EQ(check.Stop, "");
        EXPECT_NEAR(check.ExactByDrop, c.exact, c.exact * 5e-6);
        ASSERT_TRUE(check.Line.has_value());
        EXPECT_EQ(check.Line->Area, c.size);
        EXPECT_TRUE(check.Verdict.Passes) << check.Verdict.Reason;
        EXPECT_TRUE(check.Check.LoadsBelowMinimum.empty());
        EXPECT_EQ(DefaultCableSection(*c.line, {}, c.plan), c.size);
    }
}

TEST(NetworkCheckTest, PowerLoadsFailWhereTheirTypedCurrentsPass)
{
    const CommaSeparator comma;
    const auto line = FiveCameras();
    EXPECT_TRUE(CheckChosenCables(*line, LineOn(2.5)).Verdict.Passes);
    const ChosenCableCheck power = CheckChosenCables(*line, LineOn(2.5), {}, Loads(LoadKind::Power));
    EXPECT_FALSE(power.Verdict.Passes);
    EXPECT_NEAR(power.Check.LastVoltage, 10.7824, 5e-5);
    EXPECT_EQ(power.Verdict.Failing, Requirement::Voltage);
    EXPECT_EQ(power.Check.LoadsBelowMinimum, std::vector<int>({5}));
    EXPECT_NE(power.Verdict.Reason.find("подходит сечение 4 мм²"), std::string::npos) << power.Verdict.Reason;
    // The supply carries more than the sum of the typed currents.
    EXPECT_GT(power.Network->SupplyCurrent, 2.5);
}

TEST(NetworkCheckTest, TooThinForThePowerHasNoOperatingPoint)
{
    const auto line = EnteredLine("12", "10", {{"100", "5"}});
    const ChosenCableCheck check = CheckChosenCables(*line, LineOn(0.5), {}, Loads(LoadKind::Power));
    EXPECT_TRUE(check.NoOperatingPoint());
    EXPECT_TRUE(check.Checked());
    EXPECT_TRUE(check.Check.Rows.empty());
    EXPECT_FALSE(check.Verdict.Passes);
    EXPECT_EQ(check.Verdict.Reason.rfind(NoOperatingPointText, 0), 0U) << check.Verdict.Reason;
    EXPECT_FALSE(check.Purchase.has_value());
}

TEST(NetworkCheckTest, SecondSupplyThatTakesCurrentFails)
{
    const CommaSeparator comma;
    const auto line = EnteredLine("12", "10", {{"10", "0,1"}, {"10", "0,1"}});
    WiringPlan plan;
    plan.SecondSupply = 11;
    plan.SecondLength = 5;
    const ChosenCableCheck check = CheckChosenCables(*line, LineOn(2.5), {}, plan);
    ASSERT_TRUE(check.Network.has_value());
    ASSERT_EQ(check.Network->Feeds.size(), 1U);
    EXPECT_TRUE(check.Network->Feeds.front().Reverse);
    EXPECT_LT(check.Network->Feeds.front().Current, 0);
    EXPECT_EQ(VerdictText(check.Verdict), "не подходит: второй источник получает ток — нужна развязка");

    plan.SecondSupply = 12;
    const ChosenCableCheck both = CheckChosenCables(*line, LineOn(2.5), {}, plan);
    EXPECT_TRUE(both.Verdict.Passes) << both.Verdict.Reason;
    EXPECT_GT(both.Network->Feeds.front().Current, 0);
    // The loads' current comes from both ends.
    EXPECT_NEAR(both.Network->SupplyCurrent + both.Network->Feeds.front().Current, 0.2, 1e-12);
}

TEST(NetworkCheckTest, PurchaseListsEachFeederAndItsDevice)
{
    const CommaSeparator comma;
    const auto line = EightCameras();
    Installation installation;
    installation.ReservePercent = 10;
    const ChosenCableCheck check = CheckChosenCables(*line, {}, installation, FedAt(6, 30, 2.5));
    ASSERT_TRUE(check.Verdict.Passes) << check.Verdict.Reason;
    ASSERT_TRUE(check.Purchase.has_value());
    ASSERT_EQ(check.Purchase->Feeds.size(), 1U);
    EXPECT_EQ(check.Purchase->Feeds.front().Name, "подпитка в узле 6");
    EXPECT_DOUBLE_EQ(check.Purchase->Feeds.front().Metres, 33);
    EXPECT_DOUBLE_EQ(check.Purchase->Metres, 132);
    // The fault at the last camera through the rows alone: 2 x 120 m of 4 mm².
    ASSERT_TRUE(check.Fault.has_value());
    EXPECT_NEAR(check.Fault->LoopResistance, 2 * 120 * 0.01855 / 4, 1e-12);
    const std::string text = PurchaseText(*check.Purchase);
    EXPECT_NE(text.find("; подпитка в узле 6: 2×2,5 мм², 33 м, автоматический выключатель"), std::string::npos) << text;
}

TEST(NetworkCheckTest, EveryConductorCarriesAllTheDevicesTogether)
{
    // Feeders of their own thin section: each device fits its own cable,
    // but together they overload the line's thinner rows.
    const auto line = EnteredLine("24", "12", {{"1", "10"}, {"1", "10"}, {"1", "10"}});
    WiringPlan plan;
    plan.Feeders = {{2, 1, 1.5}, {3, 1, 1.5}};
    const ChosenCableCheck check = CheckChosenCables(*line, LineOn(1.5), {}, plan);
    ASSERT_TRUE(check.Network.has_value());
    ASSERT_TRUE(check.Network->ProtectionSum.has_value());
    EXPECT_FALSE(check.Verdict.Passes);
    EXPECT_EQ(check.Verdict.Failing, Requirement::Protection);
    EXPECT_NE(check.Verdict.Reason.find("меньше суммы номинальных токов защит"), std::string::npos)
        << check.Verdict.Reason;
}

}  // namespace

// The check shared by the views after one change: never a check of other values.

#include <gtest/gtest.h>

#include "line/cable/check_format.h"
#include "line/cable/check_memo.h"

#include "line_input.h"

TEST(CheckMemo, KeepsACheckOnlyForTheSameValues)
{
    const auto line = EnteredLine("12", "10", {{"10", "1"}, {"10", "1"}, {"10", "1"}, {"10", "1"}, {"10", "1"}});
    CheckMemo memo;
    WiringPlan plan;
    const ChosenCableCheck& first = memo.Check(*line, {}, {}, plan);
    EXPECT_EQ(&memo.Check(*line, {}, {}, plan), &first);
    const auto verdict = [&](const CableChoice& choice, const Installation& laid) {
        return VerdictText(memo.Check(*line, choice, laid, plan).Verdict);
    };
    const auto expected = [&](const CableChoice& choice, const Installation& laid) {
        return VerdictText(CheckChosenCables(*line, choice, laid, plan).Verdict);
    };

    // Each value asked anew gives its own check.
    CableChoice thin;
    thin.ChooseLine({1.5, ""}, DefaultCableSection(*line));
    EXPECT_EQ(verdict(thin, {}), expected(thin, {}));
    Installation fused;
    fused.Protection = ProtectionKind::Fuse;
    fused.ReservePercent = 10;
    EXPECT_EQ(PurchaseText(*memo.Check(*line, {}, fused, plan).Purchase),
              PurchaseText(*CheckChosenCables(*line, {}, fused, plan).Purchase));
    plan.Feeders = {{5, 50, std::nullopt}};
    EXPECT_EQ(memo.Check(*line, {}, {}, plan).Required, CheckChosenCables(*line, {}, {}, plan).Required);
    auto longer = std::make_unique<LineState>(*line);
    longer->AcceptLength(20, 5);
    EXPECT_EQ(memo.Check(*longer, {}, {}, plan).Check.LastVoltage,
              CheckChosenCables(*longer, {}, {}, plan).Check.LastVoltage);
}

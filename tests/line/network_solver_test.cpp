#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <stdexcept>
#include <vector>

#include "line/network/network_solver.h"

#include "tests/line/exact_network_model.h"

namespace {

// Node 0 a supply of volts, nodes 1 … loads on a chain of equal segments.
Network Chain(double volts, int loads, double segmentOhms, NodeLoad load)
{
    Network network;
    network.Supply.assign(static_cast<std::size_t>(loads) + 1, std::nullopt);
    network.Supply[0] = volts;
    network.Loads.assign(static_cast<std::size_t>(loads) + 1, load);
    network.Loads[0] = {};
    for (int n = 1; n <= loads; ++n)
        network.Segments.push_back({n - 1, n, segmentOhms});
    return network;
}

int AddNode(Network& network, std::optional<double> supply, NodeLoad load = {})
{
    network.Supply.push_back(supply);
    network.Loads.push_back(load);
    return network.NodeCount() - 1;
}

// Kirchhoff's current law at every node, and the supplies' power against the
// loads' and the segments'.
void ExpectBalanced(const Network& network, const NetworkSolution& solution)
{
    std::vector<long double> net(static_cast<std::size_t>(network.NodeCount()), 0);
    long double loss = 0;
    for (std::size_t s = 0; s < network.Segments.size(); ++s) {
        const NetworkSegment& segment = network.Segments[s];
        const long double current = solution.SegmentCurrent[s];
        net[static_cast<std::size_t>(segment.From)] -= current;
        net[static_cast<std::size_t>(segment.To)] += current;
        loss += current * current * segment.Resistance;
    }
    long double supplied = 0;
    long double drawn = 0;
    long double scale = 1;
    for (std::size_t n = 0; n < net.size(); ++n) {
        net[n] += solution.SupplyCurrent[n] - solution.LoadCurrent[n];
        scale = std::max(scale, static_cast<long double>(std::fabs(solution.LoadCurrent[n])));
        supplied += static_cast<long double>(solution.SupplyCurrent[n]) * solution.Voltage[n];
        drawn += static_cast<long double>(solution.LoadCurrent[n]) * solution.Voltage[n];
    }
    for (std::size_t n = 0; n < net.size(); ++n)
        EXPECT_NEAR(static_cast<double>(net[n]), 0, 1e-9 * static_cast<double>(scale)) << "node " << n;
    EXPECT_NEAR(static_cast<double>(supplied), static_cast<double>(drawn + loss),
                1e-9 * std::fabs(static_cast<double>(supplied)) + 1e-12);
}

TEST(NetworkSolverTest, PublishedExamples)
{
    // A distributor of 1000 m with 0,5 A a metre, fed at both ends at 220 V,
    // 0,05 Ohm/km a conductor: 999 loads 1 m apart, lowest at the middle.
    Network distributor = Chain(220, 999, 2 * 0.05 / 1000, {LoadKind::Current, 0.5});
    const int far = AddNode(distributor, 220.0);
    distributor.Segments.push_back({999, far, 2 * 0.05 / 1000});
    const NetworkSolution spread = SolveNetwork(distributor);
    EXPECT_NEAR(spread.Voltage[500], 213.75, 1e-9);
    for (const double v : spread.Voltage)
        EXPECT_GE(v, spread.Voltage[500] - 1e-12);
    ExpectBalanced(distributor, spread);

    // Five supplies into one node through 5, 1, 1, 2 and 2 Ohm.
    Network five;
    const int joint = AddNode(five, std::nullopt);
    const double volts[] = {225, 210, 230, 230, 240};
    const double ohms[] = {5, 1, 1, 2, 2};
    for (int i = 0; i < 5; ++i)
        five.Segments.push_back({AddNode(five, volts[i]), joint, ohms[i]});
    const NetworkSolution held = SolveNetwork(five);
    EXPECT_NEAR(held.Voltage[static_cast<std::size_t>(joint)], 225, 1e-12);
    EXPECT_NEAR(held.SupplyCurrent[2], -15, 1e-12);  // the 210 V supply takes current back
    ExpectBalanced(five, held);
}

TEST(NetworkSolverTest, ConverterRunsAtItsOperatingPointOrHasNone)
{
    // 48 V through 18 Ohm: 24 W runs at 36 V; above 48^2 / (4 x 18) = 32 W
    // there is no operating point. Within 1e-10 of 32 W either way the
    // answer still comes in a few dozen steps, not the millions a plain
    // fixed-point fall takes there.
    struct Case {
        double Watts;
        SolveOutcome Outcome;
    };
    for (const Case& c :
         {Case{24, SolveOutcome::Solved}, Case{31.5, SolveOutcome::Solved},
          Case{32 * (1 - 1e-10), SolveOutcome::Solved}, Case{32 * (1 + 1e-10), SolveOutcome::NoOperatingPoint},
          Case{32.5, SolveOutcome::NoOperatingPoint}, Case{100, SolveOutcome::NoOperatingPoint}}) {
        const Network network = Chain(48, 1, 18, {LoadKind::Power, c.Watts});
        const NetworkSolution solution = SolveNetwork(network);
        EXPECT_EQ(solution.Outcome, c.Outcome) << c.Watts << " W";
        EXPECT_LT(solution.Iterations, 200) << c.Watts << " W";
        if (c.Outcome != SolveOutcome::Solved)
            continue;
        const double exact = (48 + std::sqrt(48.0 * 48 - 4 * 18 * c.Watts)) / 2;
        EXPECT_NEAR(solution.Voltage[1], exact, 1e-8) << c.Watts << " W";
        EXPECT_NEAR(solution.Voltage[1] * solution.LoadCurrent[1], c.Watts, 1e-9);
        ExpectBalanced(network, solution);
    }
}

TEST(NetworkSolverTest, ALongChainAtItsCollapseIsDecidedInFewSteps)
{
    // 1000 equal power loads on a chain, their power bisected to the
    // collapse: on both sides of it, down to where rounding decides, each
    // solve takes a few dozen steps, and the last one with an operating
    // point is balanced.
    double holds = 0.01;
    double fails = 1;
    int mostSteps = 0;
    for (int i = 0; i < 60; ++i) {
        const double watts = (holds + fails) / 2;
        const NetworkSolution solution = SolveNetwork(Chain(48, 1000, 0.01, {LoadKind::Power, watts}));
        mostSteps = std::max(mostSteps, solution.Iterations);
        (solution.Outcome == SolveOutcome::Solved ? holds : fails) = watts;
    }
    EXPECT_LT(mostSteps, 300);
    EXPECT_LT(fails - holds, 1e-12);
    const Network network = Chain(48, 1000, 0.01, {LoadKind::Power, holds});
    const NetworkSolution atCollapse = SolveNetwork(network);
    ASSERT_EQ(atCollapse.Outcome, SolveOutcome::Solved);
    ExpectBalanced(network, atCollapse);
}

TEST(NetworkSolverTest, StartsFromAThickerCablesOperatingPoint)
{
    // Five 6 W devices on 0,0742 Ohm segments, and the same on a cable 1 %
    // thicker: from its operating point the thinner one reaches its own in
    // fewer steps, and the same.
    const Network thin = Chain(12, 5, 0.0742, {LoadKind::Power, 6});
    const NetworkSolution thick = SolveNetwork(Chain(12, 5, 0.0742 / 1.01, {LoadKind::Power, 6}));
    const NetworkSolution cold = SolveNetwork(thin);
    SolveLimits limits;
    limits.Start = thick.Voltage;
    const NetworkSolution warm = SolveNetwork(thin, limits);
    ASSERT_EQ(warm.Outcome, SolveOutcome::Solved);
    EXPECT_LT(warm.Iterations, cold.Iterations);
    for (std::size_t n = 0; n < cold.Voltage.size(); ++n)
        EXPECT_NEAR(warm.Voltage[n], cold.Voltage[n], 1e-11) << "node " << n;
}

TEST(NetworkSolverTest, StopsOnceANodeIsBelowItsFloor)
{
    // Five 6 W devices 10 m apart on 12 V; the floor of 10,8 V is broken
    // before the iteration settles, and the settled voltages agree.
    const Network network = Chain(12, 5, 2 * 10 * 0.01855 / 2.5, {LoadKind::Power, 6});
    const NetworkSolution settled = SolveNetwork(network);
    ASSERT_EQ(settled.Outcome, SolveOutcome::Solved);
    EXPECT_LT(settled.Voltage[5], 10.8);
    SolveLimits limits;
    limits.Floor.assign(6, 10.8);
    const NetworkSolution stopped = SolveNetwork(network, limits);
    EXPECT_EQ(stopped.Outcome, SolveOutcome::BelowFloor);
    EXPECT_LT(stopped.Iterations, settled.Iterations);
    limits.Floor.assign(6, 10.7);
    EXPECT_EQ(SolveNetwork(network, limits).Outcome, SolveOutcome::Solved);
}

// Random chains, trees, lines fed at both ends, feeders from the supply and meshes,
// against the independent model.
Network RandomNetwork(std::mt19937& random, bool withPower)
{
    std::uniform_int_distribution<int> loadCount(1, 9);
    std::uniform_real_distribution<double> ohms(0.01, 2);
    std::uniform_real_distribution<double> amps(0.05, 2);
    std::uniform_int_distribution<int> kind(0, withPower ? 2 : 1);
    std::uniform_int_distribution<int> shape(0, 4);
    Network network;
    AddNode(network, 24.0);
    const int loads = loadCount(random);
    const int form = shape(random);
    for (int n = 1; n <= loads; ++n) {
        const double current = amps(random);
        NodeLoad load;
        switch (kind(random)) {
        case 0:
            load = {LoadKind::Current, current};
            break;
        case 1:
            load = {LoadKind::Resistance, current / 24};
            break;
        default:
            load = {LoadKind::Power, 24 * current / 4};
            break;
        }
        AddNode(network, std::nullopt, load);
        const int parent = form == 1 ? std::uniform_int_distribution<int>(0, n - 1)(random) : n - 1;
        network.Segments.push_back({parent, n, ohms(random) / 10});
    }
    if (form == 2) {  // a second supply at the far end
        const int far = AddNode(network, 23.0);
        network.Segments.push_back({loads, far, ohms(random) / 10});
    }
    if (form == 3) {  // feeders from the supply, two possibly to one node
        for (int f = 0; f < 3; ++f)
            network.Segments.push_back({0, std::uniform_int_distribution<int>(1, loads)(random), ohms(random) / 5});
    }
    if (form == 4) {  // meshes between loads, which a tree never has
        std::uniform_int_distribution<int> node(1, loads);
        for (int m = 0; m < loads; ++m) {
            const int a = node(random);
            const int b = node(random);
            if (a != b)
                network.Segments.push_back({a, b, ohms(random) / 10});
        }
    }
    return network;
}

TEST(NetworkSolverTest, AgreesWithTheIndependentModel)
{
    std::mt19937 random(20261217);
    for (int trial = 0; trial < 300; ++trial) {
        const bool withPower = trial % 2 == 1;
        const Network network = RandomNetwork(random, withPower);
        const NetworkSolution solution = SolveNetwork(network);
        ASSERT_EQ(solution.Outcome, SolveOutcome::Solved) << "trial " << trial;
        ExpectBalanced(network, solution);
        if (!withPower) {
            const std::vector<mpq_class> exact = exact_model::LinearVoltages(network);
            for (std::size_t n = 0; n < exact.size(); ++n)
                EXPECT_NEAR(solution.Voltage[n], exact[n].get_d(), 1e-12) << "trial " << trial << " node " << n;
        } else {
            const auto newton = exact_model::NewtonVoltages(network);
            ASSERT_TRUE(newton.has_value()) << "trial " << trial;
            for (std::size_t n = 0; n < newton->size(); ++n)
                EXPECT_NEAR(solution.Voltage[n], static_cast<double>((*newton)[n]), 1e-10)
                    << "trial " << trial << " node " << n;
        }
    }
}

TEST(NetworkSolverTest, SegmentsWithoutResistanceJoinTheirNodes)
{
    // Load 2 sits on load 1's node: as one node drawing both.
    Network joined = Chain(12, 3, 0.5, {LoadKind::Current, 1});
    joined.Segments[1].Resistance = 0;
    joined.Segments[1] = {2, 1, 0};  // written the other way round
    const NetworkSolution solution = SolveNetwork(joined);
    EXPECT_DOUBLE_EQ(solution.Voltage[1], solution.Voltage[2]);
    EXPECT_NEAR(solution.Voltage[1], 12 - 0.5 * 3, 1e-12);
    EXPECT_NEAR(solution.Voltage[3], 12 - 0.5 * 3 - 0.5, 1e-12);
    EXPECT_NEAR(solution.SegmentCurrent[1], -2, 1e-12);  // from 1 to 2: loads 2 and 3
    ExpectBalanced(joined, solution);
}

TEST(NetworkSolverTest, RefusesNetworksWithoutAnAnswer)
{
    Network cut = Chain(12, 2, 1, {LoadKind::Current, 1});
    cut.Segments.pop_back();  // node 2 has no path to the supply
    EXPECT_THROW(SolveNetwork(cut), std::invalid_argument);

    Network shorted = Chain(12, 1, 1, {LoadKind::Current, 1});
    shorted.Segments.push_back({1, AddNode(shorted, 11.0), 0});
    shorted.Segments.push_back({1, AddNode(shorted, 10.0), 0});
    EXPECT_THROW(SolveNetwork(shorted), std::invalid_argument);

    Network negative = Chain(12, 1, -1, {LoadKind::Current, 1});
    EXPECT_THROW(SolveNetwork(negative), std::invalid_argument);
}

}  // namespace

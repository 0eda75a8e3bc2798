// What one decision of a computer snake costs, for each skill, over
// positions a classic play could show: two to four snakes laid out at
// random, short ones and long ones. Prints the median and the worst
// decision in microseconds, a position's cost being the fastest of its
// repeats, and beside them the slowest single decision of all; run it from
// anywhere:
// build/bench/computer_decision [POSITIONS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "helpers/computer_sights.hpp"

namespace {

// Every position is decided this many times over, so that its cost is its
// own and not a stray interruption of the machine's.
constexpr int REPEATS = 5;

struct Layout {
    const char* name;
    int longest;
};

constexpr Layout LAYOUTS[] = {
    {"snakes of up to 25", 25},
    {"snakes of up to 150", 150},
};

const char* const SKILL_NAMES[] = {"easy", "normal", "hard"};

// The fastest of the repeats, in microseconds; the slowest goes to
// `slowest` if it is slower.
double decision_cost(const ComputerSight& sight, ComputerSkill skill, int& answers, double& slowest)
{
    double fastest = 0.0;
    for (int repeat = 0; repeat < REPEATS; ++repeat) {
        ComputerMind mind;
        start_computer_mind(mind, sight.self);
        const auto start = std::chrono::steady_clock::now();
        answers += computer_turn(sight, skill, mind);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        const double us = std::chrono::duration<double, std::micro>(elapsed).count();
        fastest = repeat == 0 ? us : std::min(fastest, us);
        slowest = std::max(slowest, us);
    }
    return fastest;
}

}  // namespace

int main(int argc, char** argv)
{
    const int positions = argc > 1 ? std::atoi(argv[1]) : 2000;
    std::vector<ComputerSight> sights(static_cast<std::size_t>(positions));
    std::vector<double> costs(sights.size());
    // The sum of the answers keeps the decisions from being optimised away.
    int answers = 0;
    std::printf("%-20s %-8s %12s %12s %14s\n", "positions", "skill", "median (us)", "worst (us)", "slowest (us)");
    for (const Layout& layout : LAYOUTS) {
        std::mt19937 random(38);
        for (ComputerSight& sight : sights)
            sight = snake::random_sight(random, layout.longest);
        for (int skill = 0; skill < SKILL_COUNT; ++skill) {
            double slowest = 0.0;
            for (std::size_t p = 0; p < sights.size(); ++p)
                costs[p] = decision_cost(sights[p], static_cast<ComputerSkill>(skill), answers, slowest);
            std::sort(costs.begin(), costs.end());
            std::printf("%-20s %-8s %12.1f %12.1f %14.1f\n", layout.name, SKILL_NAMES[skill], costs[costs.size() / 2],
                        costs.back(), slowest);
        }
    }
    std::printf("(%d positions each; answers summed to %d)\n", positions, answers);
    return 0;
}

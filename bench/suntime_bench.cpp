// GET_SUNTIME over a spread of dates, latitudes and offsets, beside a loop that makes the same
// number of sin, cos, atan and sqrt calls: their ratio shows how close the routine is to the
// cost of its mathematics.

#include "platform/core/date_time.hpp"
#include "suntime/UHeureSoleil.hpp"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

struct place_and_day {
    double date;
    double latitude;
    double longitude;
    double offset;
};

std::vector<place_and_day> spread() {
    std::vector<place_and_day> cases;
    const double first_day = platform::encode_date(2005, 1, 1);
    for (int day = 0; day < 365; day += 7) {
        for (double latitude : {-60.0, -33.52, 0.0, 44.3936, 48.5, 66.3, 70.0}) {
            for (double offset : {-3.0, 0.0, 1.0, 10.0}) {
                cases.push_back({first_day + day + 0.75, latitude, -2.2, offset});
            }
        }
    }
    return cases;
}

void get_suntime(benchmark::State& state) {
    const auto cases = spread();
    for (auto _ : state) {
        for (const auto& c : cases) {
            benchmark::DoNotOptimize(
                UHeureSoleil::GET_SUNTIME(c.date, c.latitude, c.longitude, c.offset));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(cases.size()));
}
BENCHMARK(get_suntime);

// Per call, each of the two passes makes 4 sin, 1 cos, 2 atan and 1 sqrt before its
// altitudes, and per altitude 2 sin, 2 cos, 1 atan and 1 sqrt.
void mathematics_floor(benchmark::State& state) {
    const auto cases = spread();
    for (auto _ : state) {
        for (const auto& c : cases) {
            double x = c.latitude * 0.01 + c.date * 1e-6;
            for (int pass = 0; pass < 2; ++pass) {
                for (int i = 0; i < 4; ++i) {
                    x = std::sin(x) + 0.1;
                }
                x = std::cos(x) + std::atan(x) + std::atan(x * 0.5) + std::sqrt(x * x + 1);
                for (int row = 0; row < 4; ++row) {
                    x = std::sin(x) * std::sin(x + 1) + std::cos(x) * std::cos(x + 1);
                    x = std::atan(x) + std::sqrt(x * x + 1);
                }
            }
            benchmark::DoNotOptimize(x);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(cases.size()));
}
BENCHMARK(mathematics_floor);

} // namespace

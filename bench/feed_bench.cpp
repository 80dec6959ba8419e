// One refresh's share of the weather window's work: filling the observation record from a
// typical answer of about 5 KB (22 parses of the file) and translating the feed's texts with the
// shipped dictionary.

#include "platform/lcl/string_list.hpp"
#include "weather/skyfeed.hpp"

#include <benchmark/benchmark.h>
#include <clocale>
#include <memory>

namespace {

void fill_from_a_typical_answer(benchmark::State& state) {
    std::setlocale(LC_ALL, "C.UTF-8");
    for (auto _ : state) {
        skyfeed::TForm1::ASSIGNE_METEO(TYPICAL_ANSWER);
        benchmark::DoNotOptimize(skyfeed::CONDMETEO);
    }
}
BENCHMARK(fill_from_a_typical_answer);

void translate_with_the_shipped_dictionary(benchmark::State& state) {
    std::setlocale(LC_ALL, "C.UTF-8");
    skyfeed::TRADUCTIONS = std::make_unique<platform::string_list>();
    skyfeed::TRADUCTIONS->load_from_file(SHIPPED_DICTIONARY);
    const char* const texts[] = {"Partly Cloudy and Windy", "Scattered Showers", "steady",
                                 "Light Rain Shower"};
    for (auto _ : state) {
        for (const char* text : texts) {
            benchmark::DoNotOptimize(skyfeed::TForm1::TRADUIRE(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * std::size(texts));
    skyfeed::TRADUCTIONS.reset();
}
BENCHMARK(translate_with_the_shipped_dictionary);

} // namespace

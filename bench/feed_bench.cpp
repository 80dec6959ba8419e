// One refresh's share of the weather window's work: filling the observation record from a
// typical answer of about 5 KB (22 lookups, which share one parse of the file while its bytes
// stay the same) and translating the feed's texts with the shipped dictionary. The fill is
// shown against its baseline, one plain QDomDocument parse of the same bytes: the counter
// plain_parses_per_fill is the ratio of the two, timed side by side in the same run.

#include "platform/file_bytes.hpp"
#include "platform/string_list.hpp"
#include "weather/skyfeed.hpp"

#include <QByteArray>
#include <QDomDocument>
#include <benchmark/benchmark.h>
#include <chrono>
#include <clocale>
#include <memory>
#include <string>

namespace {

QByteArray typical_answer() {
    const std::string bytes = platform::read_file_bytes(TYPICAL_ANSWER);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void plain_dom_parse(const QByteArray& bytes) {
    QDomDocument document;
    benchmark::DoNotOptimize(document.setContent(bytes));
}

void one_plain_dom_parse_of_a_typical_answer(benchmark::State& state) {
    const QByteArray bytes = typical_answer();
    for (auto _ : state) {
        plain_dom_parse(bytes);
    }
}
BENCHMARK(one_plain_dom_parse_of_a_typical_answer);

void fill_from_a_typical_answer(benchmark::State& state) {
    std::setlocale(LC_ALL, "C.UTF-8");
    const QByteArray bytes = typical_answer();
    using clock = std::chrono::steady_clock;
    clock::duration fills{};
    clock::duration parses{};
    for (auto _ : state) {
        const auto start = clock::now();
        skyfeed::TForm1::ASSIGNE_METEO(TYPICAL_ANSWER);
        benchmark::DoNotOptimize(skyfeed::CONDMETEO);
        const auto filled = clock::now();
        state.PauseTiming();
        const auto parse_start = clock::now();
        plain_dom_parse(bytes);
        parses += clock::now() - parse_start;
        fills += filled - start;
        state.ResumeTiming();
    }
    state.counters["plain_parses_per_fill"] =
        static_cast<double>(fills.count()) / static_cast<double>(parses.count());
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

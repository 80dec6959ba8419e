// One refresh's share of the weather window's work: filling the observation record from a
// typical answer of about 5 KB (22 lookups, which share one parse of the file while its bytes
// stay the same) and translating the feed's texts with the shipped dictionary. The fill is
// shown against its baseline, one plain QDomDocument parse of the same bytes: the counter
// plain_parses_per_fill is the ratio of the two, timed side by side in the same run.

#include "platform/lcl/file_bytes.hpp"
#include "platform/lcl/http_client.hpp"
#include "platform/lcl/program_folder.hpp"
#include "platform/lcl/string_list.hpp"
#include "platform/lcl/text_memo.hpp"
#include "platform/lcl/xml_bounds.hpp"
#include "platform/lcl/xml_document.hpp"
#include "weather/skyfeed.hpp"

#include <QByteArray>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <clocale>
#include <cstdint>
#include <memory>
#include <optional>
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

// Answers as large as the HTTP client takes, each built to cost the reader the most within its
// bounds or just beyond them; one read each, so the time shows that none grows faster than its
// size (bytes_per_second stays of one order).
std::string at_the_size_limit(const std::string& head, const std::string& unit,
                              const std::string& tail) {
    std::string text = head;
    while (text.size() + unit.size() + tail.size() <= platform::http_body_limit) {
        text += unit;
    }
    return text + tail;
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

std::string attributes(int count, const std::string& name = " a") {
    std::string all;
    for (int i = 0; i < count; ++i) {
        all += name + std::to_string(i) + "=''";
    }
    return all;
}

const struct {
    const char* name;
    std::string bytes;
} heavy_answers[] = {
    {"empty elements", at_the_size_limit("<r>", "<a/>", "</r>")},
    {"as deep as allowed", at_the_size_limit("<r>",
                                             repeated("<a>", platform::xml_depth_limit - 1) +
                                                 repeated("</a>", platform::xml_depth_limit - 1),
                                             "</r>")},
    {"as many attributes as allowed",
     at_the_size_limit("<r>", "<a" + attributes(platform::xml_attribute_limit) + "/>", "</r>")},
    {"references", at_the_size_limit("<r>", "&amp;&#x10000;", "</r>")},
    {"comments and text", at_the_size_limit("<r>", "<!--c-->x", "</r>")},
    {"one long text", at_the_size_limit("<r>", "x", "</r>")},
    {"deeper than allowed", at_the_size_limit("", "<a>", "")},
    {"one element with every attribute", at_the_size_limit("<r", " a=''", "/>")},
    {"one long prefixed attribute name", at_the_size_limit("<r p:", "n", "=''/>")},
    {"prefixed names as many as allowed",
     at_the_size_limit("<p:r>", "<p:a" + attributes(platform::xml_attribute_limit, " p:a") + "/>",
                       "</p:r>")},
};

void read_a_heavy_answer(benchmark::State& state) {
    const auto& answer = heavy_answers[state.range(0)];
    state.SetLabel(answer.name);
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(platform::xml_document("weather.xml", answer.bytes));
        } catch (const platform::xml_parse_error&) {
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(answer.bytes.size()));
}
BENCHMARK(read_a_heavy_answer)
    ->DenseRange(0, std::size(heavy_answers) - 1)
    ->Unit(benchmark::kMillisecond);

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

// A body as large as the client takes, received by a window just made, block by block as the
// client hands it on; the time of one whole body.
std::chrono::steady_clock::duration receive_in_blocks(const std::string& body,
                                                      std::size_t block_size) {
    skyfeed::TForm1 window;
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t at = 0; at < body.size(); at += block_size) {
        const std::size_t size = std::min(block_size, body.size() - at);
        window.HTTPClientInput(nullptr, body.data() + at, static_cast<std::int32_t>(size));
    }
    benchmark::DoNotOptimize(skyfeed::MEMOHTML->text().data());
    return std::chrono::steady_clock::now() - start;
}

// The body in blocks of one TCP segment of the smallest size every host takes (536 bytes)
// against blocks of 64 KiB: the counter small_blocks_per_large_blocks is the ratio of the two
// times, measured side by side in the same run.
void receive_a_body_in_small_blocks(benchmark::State& state) {
    QTemporaryDir folder;
    platform::set_program_folder(folder.path().toStdString());
    QFile places(folder.filePath("villes.ini"));
    if (!places.open(QIODevice::WriteOnly) || places.write("Paris=FRXX0076\n") < 0) {
        state.SkipWithError("villes.ini cannot be written");
        return;
    }
    places.close();
    const std::string body(platform::http_body_limit, 'x');
    std::chrono::steady_clock::duration small_blocks{};
    std::chrono::steady_clock::duration large_blocks{};
    for (auto _ : state) {
        const auto small = receive_in_blocks(body, 536);
        const auto large = receive_in_blocks(body, 64 * 1024);
        state.SetIterationTime(std::chrono::duration<double>(small).count());
        small_blocks += small;
        large_blocks += large;
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(body.size()));
    state.counters["small_blocks_per_large_blocks"] =
        static_cast<double>(small_blocks.count()) / static_cast<double>(large_blocks.count());
    platform::set_program_folder(std::nullopt);
}
BENCHMARK(receive_a_body_in_small_blocks)->UseManualTime()->Unit(benchmark::kMillisecond);
// A sky condition of 2 MiB made of every English text of the shipped dictionary, over and over,
// against the two texts a typical answer of 5 KB has translated ("rising" and "Mostly Cloudy"),
// timed side by side in the same run: the counter typical_answers_per_long_text is the ratio of
// the two.
void translate_a_2_mib_sky_condition(benchmark::State& state) {
    std::setlocale(LC_ALL, "C.UTF-8");
    skyfeed::TRADUCTIONS = std::make_unique<platform::string_list>();
    skyfeed::TRADUCTIONS->load_from_file(SHIPPED_DICTIONARY);
    std::string text;
    while (text.size() < 2 * 1024 * 1024) {
        for (int i = 0; i < skyfeed::TRADUCTIONS->count(); ++i) {
            text += skyfeed::TRADUCTIONS->name(i) + " ";
        }
    }
    text.resize(2 * 1024 * 1024);
    constexpr int typical_answers = 100; // each too quick to time alone
    using clock = std::chrono::steady_clock;
    clock::duration long_texts{};
    clock::duration typical{};
    for (auto _ : state) {
        const auto start = clock::now();
        benchmark::DoNotOptimize(skyfeed::TForm1::TRADUIRE(text));
        long_texts += clock::now() - start;
        state.PauseTiming();
        const auto typical_start = clock::now();
        for (int i = 0; i < typical_answers; ++i) {
            benchmark::DoNotOptimize(skyfeed::TForm1::TRADUIRE("rising"));
            benchmark::DoNotOptimize(skyfeed::TForm1::TRADUIRE("Mostly Cloudy"));
        }
        typical += (clock::now() - typical_start) / typical_answers;
        state.ResumeTiming();
    }
    state.counters["typical_answers_per_long_text"] =
        static_cast<double>(long_texts.count()) / static_cast<double>(typical.count());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    skyfeed::TRADUCTIONS.reset();
}
BENCHMARK(translate_a_2_mib_sky_condition)->Unit(benchmark::kMillisecond);

} // namespace

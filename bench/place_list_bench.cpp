// Loading a "ville.txt" of 100,000 places into the main window's drop-down list and into the
// editor's list box, against reading the same file into memory alone; and the editor opened and
// closed on it (the file read into its list, the list shown, the file written back and read
// again into the main window's list): the counter readings_per_open_and_close is the ratio of
// one opening and closing to one reading of the file, timed side by side in the same run.

#include "calculator/place_file.hpp"
#include "calculator/rirarav_soleil.hpp"
#include "calculator/surroundings.hpp"
#include "calculator/ville.hpp"
#include "platform/vcl/windows1252.hpp"

#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

constexpr int place_count = 100'000;

// Town-like names with accents, hyphens, case and repeats, and their coordinates.
QByteArray large_place_file() {
    const QStringList syllables{"Saint", "ré", "Mont", "vi", "lle", "É",       "bour", "gn",
                                "ac",    "-",  "sur",  "Oi", "se",  "château", "ï",    "ü",
                                "Œ",     "la", " ",    "Ça", "mar", "tin",     "Ys",   "d'"};
    QRandomGenerator random(100'000);
    QString text;
    for (int i = 0; i < place_count; ++i) {
        QString name;
        for (int j = 0, length = 2 + random.bounded(4); j < length; ++j) {
            name += syllables[random.bounded(syllables.size())];
        }
        text += QStringLiteral("%1(%2.%3 ; %4.%5)\r\n")
                    .arg(name)
                    .arg(random.bounded(90))
                    .arg(random.bounded(6000), 4, 10, QChar('0'))
                    .arg(random.bounded(360) - 180)
                    .arg(random.bounded(6000), 4, 10, QChar('0'));
    }
    return platform::encode_windows1252(text);
}

class place_list : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        calculator::current_surroundings().current_folder = folder.path();
        QFile file(calculator::place_file_path());
        if (!file.open(QIODevice::WriteOnly) || file.write(large_place_file()) < 0) {
            std::abort();
        }
        main_window = std::make_unique<rirarav_soleil::TForm1>();
        place_editor = std::make_unique<ville::TForm3>();
        rirarav_soleil::Form1 = main_window.get();
    }
    void TearDown(benchmark::State&) override {
        rirarav_soleil::Form1 = nullptr;
        place_editor.reset();
        main_window.reset();
        calculator::current_surroundings() = {};
    }

    QTemporaryDir folder;
    // Made in SetUp: a fixture is built before the application object exists.
    std::unique_ptr<rirarav_soleil::TForm1> main_window;
    std::unique_ptr<ville::TForm3> place_editor;
};

BENCHMARK_DEFINE_F(place_list, reading_the_file_alone)(benchmark::State& state) {
    for (auto _ : state) {
        calculator::read_place_file([](QStringList lines) { benchmark::DoNotOptimize(lines); });
    }
    state.SetItemsProcessed(state.iterations() * place_count);
}

BENCHMARK_DEFINE_F(place_list, into_the_main_window)(benchmark::State& state) {
    for (auto _ : state) {
        main_window->Charge_Villes();
    }
    if (main_window->ville->count() != place_count) {
        state.SkipWithError("not every place was loaded");
    }
    state.SetItemsProcessed(state.iterations() * place_count);
}

BENCHMARK_DEFINE_F(place_list, into_the_editor)(benchmark::State& state) {
    for (auto _ : state) {
        place_editor->FormShow(place_editor.get());
    }
    if (place_editor->liste->count() != place_count) {
        state.SkipWithError("not every place was loaded");
    }
    state.SetItemsProcessed(state.iterations() * place_count);
}

BENCHMARK_DEFINE_F(place_list, opening_and_closing_the_editor)(benchmark::State& state) {
    // Timed on the file as the editor leaves it, in its list's order.
    place_editor->show();
    place_editor->close();
    using clock = std::chrono::steady_clock;
    clock::duration editor{};
    clock::duration reading{};
    for (auto _ : state) {
        const auto start = clock::now();
        place_editor->show();
        QCoreApplication::processEvents();
        place_editor->close();
        const auto closed = clock::now();
        state.PauseTiming();
        const auto reading_start = clock::now();
        calculator::read_place_file([](QStringList lines) { benchmark::DoNotOptimize(lines); });
        reading += clock::now() - reading_start;
        editor += closed - start;
        state.ResumeTiming();
    }
    state.counters["readings_per_open_and_close"] =
        static_cast<double>(editor.count()) / static_cast<double>(reading.count());
}

BENCHMARK_REGISTER_F(place_list, reading_the_file_alone)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(place_list, into_the_main_window)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(place_list, into_the_editor)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(place_list, opening_and_closing_the_editor)->Unit(benchmark::kMillisecond);

} // namespace

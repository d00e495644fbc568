// Measuring the wrapped titles of 1,000 notes: through a font, which reuses one scratch
// offscreen, against making an offscreen of 1,000 by 700 for each measurement.

#include "foundation/UnicodeString.h"
#include "platform/Offscreen.h"
#include "platform/QuartzDC.h"
#include "platform/SFont.h"
#include "platform/SRect.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Asks for the height of the same titles in the same box by two routes, so the gap between the two
// rows is mainly the cost of making offscreens. Titles builds its strings from the index alone,
// with a run of one to seven x's, and both benchmarks make the titles and the font before timing
// starts.
std::vector<UnicodeString> Titles() {
    std::vector<UnicodeString> titles;
    for (int i = 0; i < 1000; ++i)
        titles.emplace_back("Note " + std::to_string(i) + " about the " +
                                std::string(std::size_t(i % 7 + 1), 'x') + " of the map",
                            true);
    return titles;
}

const SRect kTitleBox(0, 0, 120, 20);

void NeededHeightOnTheScratchOffscreen(benchmark::State& state) {
    const std::vector<UnicodeString> titles = Titles();
    SFont font{std::string("DejaVu Sans")};
    for (auto _ : state)
        for (const UnicodeString& t : titles)
            benchmark::DoNotOptimize(font.NeededHeight(t, kTitleBox));
}
BENCHMARK(NeededHeightOnTheScratchOffscreen)->Unit(benchmark::kMillisecond);

void NeededHeightOnAFreshOffscreenEachTime(benchmark::State& state) {
    const std::vector<UnicodeString> titles = Titles();
    SFont font{std::string("DejaVu Sans")};
    for (auto _ : state)
        for (const UnicodeString& t : titles) {
            std::unique_ptr<Offscreen> offscreen = Offscreen::Create(SRect(0, 0, 1000, 700));
            // The dc is made on the offscreen, so it is declared second and destroyed first. Each
            // dc is new, so the font has to be set on it before every measurement.
            QuartzDC dc(offscreen.get());
            font.Use(&dc, font.GetSize());
            benchmark::DoNotOptimize(kTitleBox.NeededHeight(&dc, t));
        }
}
BENCHMARK(NeededHeightOnAFreshOffscreenEachTime)->Unit(benchmark::kMillisecond);

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The grid on a 20000-row team page: one screen scrolled and painted, and a refresh. (bench_scroll
// scrolls stress.sav's team page in the editor's window, beside a bare QTableView.)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include <memory>

#include "../tests/unit/PagesFixture.h"
#include "widgets/grids/CTeamListCtrl.h"

namespace {

constexpr int kTeams = 20000;
constexpr int kGenerals = 500;

// 20000 teams of up to five named generals in 100 cities of 10 nations.
struct STeamSave {
    SPagesFixture f;

    STeamSave()
    {
        for (int32_t id = 1; id <= kGenerals; ++id) {
            const std::string name = Utf8ToGbk("武将") + std::to_string(id);
            f.AddGeneral(id, id, name.c_str());
        }
        for (int32_t city = 1; city <= 100; ++city) {
            const std::string name = Utf8ToGbk("城市") + std::to_string(city);
            f.AddCity(city, 1 + city % 10, name.c_str());
        }
        for (int32_t nation = 1; nation <= 10; ++nation)
            f.AddNation(nation, nation);
        for (int32_t id = 1; id <= kTeams; ++id) {
            const int32_t first = 1 + id % (kGenerals - 5);
            f.AddTeam(id, 1 + id % 100, 1, {first, first + 1, first + 2});
        }
    }
};

STeamSave& Save()
{
    static STeamSave save;
    return save;
}

struct SShownPage {
    CTeamListCtrl page;
    QImage image;

    SShownPage()
    {
        page.SetupColumns();
        page.BindData(&Save().f.data);
        page.RefreshList();
        page.resize(900, 700);
        page.show();
        // The format a window's backing store paints into: into plain ARGB32 Qt paints premultiplied
        // and converts the result on worker threads, which once made up most of these figures.
        image = QImage(page.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    }
};

// One screen further down (wrapping at the end), then the viewport painted.
void BM_ScrollOneScreen(benchmark::State& state)
{
    SShownPage shown;
    QScrollBar* bar = shown.page.verticalScrollBar();
    for (auto _ : state) {
        const int next = bar->value() + bar->pageStep();
        bar->setValue(next > bar->maximum() ? 0 : next);
        shown.page.viewport()->render(&shown.image);
        benchmark::DoNotOptimize(shown.image.constBits());
    }
    state.counters["rows"] = shown.page.GetItemCount();
}
BENCHMARK(BM_ScrollOneScreen)->Unit(benchmark::kMillisecond);

// Rebuild of the row list and row count after a file is opened, then one paint.
void BM_RefreshAndPaint(benchmark::State& state)
{
    SShownPage shown;
    for (auto _ : state) {
        shown.page.RefreshList();
        shown.page.viewport()->render(&shown.image);
        benchmark::DoNotOptimize(shown.image.constBits());
    }
}
BENCHMARK(BM_RefreshAndPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

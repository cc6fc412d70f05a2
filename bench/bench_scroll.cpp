// SPDX-License-Identifier: GPL-3.0-or-later
// Scrolling the 20000-row team page of stress.sav in the editor's window: one screen down (as a
// click in the scroll bar's track does), timed to the end of the paint of the grid; beside it a
// bare QTableView of the same size, font and columns over the same texts made beforehand, scrolled
// alike in turn, which is what Qt itself costs. Medians, printed with the goal.

#include <QApplication>

#include <cstdio>
#include <vector>

#include "EditorSession.h"
#include "PaintTiming.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    constexpr int kRounds = 41;
    constexpr double kGoalMs = 8.0;
    bench::SEditorSession session(QStringLiteral("stress.sav"));
    if (!session.ok) {
        std::fprintf(stderr, "bench_scroll: stress.sav could not be opened (run tarnedit-mkdemo first)\n");
        return 1;
    }
    CListCtrlEx& teams = session.ShowPage(CTarnEditView::kTeamPage);
    bench::CBareTwin bare(teams);
    std::vector<double> editor, qt;
    for (int round = 0; round <= kRounds; ++round) {
        const double ms = bench::ScrollOneScreen(teams);
        const double bareMs = bench::ScrollOneScreen(bare.view);
        if (ms < 0 || bareMs < 0) {
            std::fprintf(stderr, "bench_scroll: a scroll was not painted\n");
            return 1;
        }
        if (round > 0) {  // the first screens fill the font caches
            editor.push_back(ms);
            qt.push_back(bareMs);
        }
    }
    std::printf("scroll one screen of the %d-row team page: %.1f ms (goal <= %.0f ms); a bare QTableView: %.1f ms\n",
                teams.GetItemCount(), bench::MedianOf(editor), kGoalMs, bench::MedianOf(qt));
    return 0;
}

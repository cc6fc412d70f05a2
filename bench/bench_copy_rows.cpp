// SPDX-License-Identifier: GPL-3.0-or-later
// 复制 of a whole page as text: the editor on stress.sav, every row of the 20000-row team page
// and of the 1999-row general page selected, then 复制 (Ctrl+C) until the clipboard holds the
// rows as TAB-separated text. Medians of several rounds, printed with the goal: done before a
// player could call it a pause.

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "EditorSession.h"

namespace {

constexpr int kRounds = 5;
constexpr double kGoalMs = 100.0;

double CopyAllMs(bench::SEditorSession& session, int pageIndex)
{
    CListCtrlEx& page = session.ShowPage(pageIndex);
    page.selectAll();
    std::vector<double> times;
    for (int round = 0; round <= kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        session.frame->RunCommand(ID_EDIT_COPY);
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (round > 0)  // the first warms up
            times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bench::SEditorSession session(QStringLiteral("stress.sav"));
    if (!session.ok) {
        std::fprintf(stderr, "bench_copy_rows: stress.sav could not be opened (run tarnedit-mkdemo first)\n");
        return 1;
    }
    struct SPage {
        int index;
        const char* name;
    };
    bool met = true;
    for (const SPage& page : {SPage{CTarnEditView::kTeamPage, "20000 teams"},
                              SPage{CTarnEditView::kGeneralPage, "1999 generals"}}) {
        const double ms = CopyAllMs(session, page.index);
        const auto lines = QGuiApplication::clipboard()->text().count(QLatin1Char('\n'));
        std::printf("copy of all %s as text (%lld lines): %.1f ms (goal <= %.0f ms)\n", page.name,
                    static_cast<long long>(lines), ms, kGoalMs);
        met = met && ms <= kGoalMs;
    }
    return met ? 0 : 1;
}

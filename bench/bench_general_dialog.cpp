// SPDX-License-Identifier: GPL-3.0-or-later
// 修改 on all 1999 generals of stress.sav in the whole editor, as a player does it: every row of
// the 武将 page selected, the command (Ctrl+E), one value typed into the dialog, 确定. Two times:
// from the command to the dialog shown (painted), and from 确定 to the general page redrawn after
// the edit went through the document's undo stack.
// bench_edit_frames times the same 确定 to the page's next paint as the window makes it (this one
// repaints the whole page at once).

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

#include "EditorSession.h"

namespace {

using Clock = bench::Clock;

// The editor on stress.sav with the 武将 tab shown; made on first use and taken down before the
// application object.
std::unique_ptr<bench::SEditorSession> g_editor;
CListCtrlEx* g_page = nullptr;

bench::SEditorSession& Editor()
{
    if (!g_editor) {
        g_editor = std::make_unique<bench::SEditorSession>(QStringLiteral("stress.sav"));
        if (g_editor->ok)
            g_page = &g_editor->ShowPage(CTarnEditView::kGeneralPage);
    }
    return *g_editor;
}

struct SCycle {
    Clock::duration toShown{};
    Clock::duration okToRedrawn{};
};

// One 修改 on every general: 武力 typed (alternating, so that every 确定 changes all 1999).
SCycle RunCycle(bench::SEditorSession& editor, int value)
{
    SCycle cycle;
    Clock::time_point start, okPressed;
    g_page->selectAll();
    bench::WhenModal<CGeneralEditDialog>([&](CGeneralEditDialog& dialog) {
        dialog.repaint();
        cycle.toShown = Clock::now() - start;
        auto* grid = dialog.findChild<CListCtrlEx*>(QStringLiteral("1003"));
        bench::Click(grid->viewport(), grid->visualRect(grid->model()->index(0, 1)).center());
        grid->InPlaceEdit()->setText(QString::number(value));
        okPressed = Clock::now();
        dialog.findChild<QAbstractButton*>(QStringLiteral("1"))->click();
    });
    start = Clock::now();
    editor.frame->RunCommand(ID_MODIFY);
    g_page->viewport()->repaint();
    cycle.okToRedrawn = Clock::now() - okPressed;
    return cycle;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Times one part of the cycle; the typed value alternates so that every 确定 changes something.
void TimeCyclePart(benchmark::State& state, Clock::duration SCycle::*part, int firstValue)
{
    bench::SEditorSession& editor = Editor();
    if (!editor.ok) {
        state.SkipWithError("stress.sav could not be opened (run tarnedit-mkdemo first)");
        return;
    }
    int value = 0;
    for (auto _ : state)
        state.SetIterationTime(Seconds(RunCycle(editor, firstValue + (++value % 2)).*part));
}

void BM_GeneralDialogShownAll1999(benchmark::State& state) { TimeCyclePart(state, &SCycle::toShown, 91); }
BENCHMARK(BM_GeneralDialogShownAll1999)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GeneralDialogOkToRedrawnPage(benchmark::State& state) { TimeCyclePart(state, &SCycle::okToRedrawn, 93); }
BENCHMARK(BM_GeneralDialogOkToRedrawnPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_editor.reset();
    return 0;
}

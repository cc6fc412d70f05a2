// SPDX-License-Identifier: GPL-3.0-or-later
// What the undo history costs: the editor on stress.sav, the general page all selected, then 100
// times 修改 of one attribute (武力, alternating so that each changes all 1999 generals), each one
// step of the undo stack. The growth of the resident memory over the 100 steps is the figure;
// every step is kept, as the history is unlimited.

#include <QApplication>
#include <QUndoStack>

#include <cstdio>

#include "EditorSession.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    constexpr int kEdits = 100;
    constexpr double kGoalMiB = 10.0;
    double grownMiB = 0;
    int steps = 0;
    {
        bench::SEditorSession session(QStringLiteral("stress.sav"));
        if (!session.ok) {
            std::fprintf(stderr, "bench_undo_memory: stress.sav could not be opened (run tarnedit-mkdemo first)\n");
            return 1;
        }
        CListCtrlEx& page = session.ShowPage(CTarnEditView::kGeneralPage);
        page.selectAll();
        // The dialog once, cancelled, so that what its first showing leaves is not counted.
        bench::WhenModal<CGeneralEditDialog>([](CGeneralEditDialog& dialog) { dialog.reject(); });
        session.frame->RunCommand(ID_MODIFY);
        QCoreApplication::processEvents();

        const double before = bench::ResidentMiB();
        for (int i = 0; i < kEdits; ++i) {
            bench::ModifyGenerals(session, 0, 90 + i % 2);
            QCoreApplication::processEvents();
        }
        grownMiB = bench::ResidentMiB() - before;
        steps = session.Document().UndoStack().count();
    }
    std::printf("undo memory, %d steps of 修改 武力 on all 1999 generals: +%.1f MiB (%.0f KiB a step; goal <= %.0f MiB "
                "in all)\n",
                steps, grownMiB, grownMiB * 1024 / (steps > 0 ? steps : 1), kGoalMiB);
    return steps == kEdits ? 0 : 1;
}

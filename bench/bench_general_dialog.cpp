// SPDX-License-Identifier: GPL-3.0-or-later
// 修改 on all 1999 generals of stress.sav in the whole editor, as a player does it: every row of
// the 武将 page selected, the command (Ctrl+E), one value typed into the dialog, 确定. Two times:
// from the command to the dialog shown (painted), and from 确定 to the general page redrawn after
// the edit went through the document's undo stack.
//
// TARNEDIT_DEMO_DIR and TARNEDIT_TABLES_DIR name the demo files and tables (scripts/run-benchmarks
// sets both).

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "app/AppIds.h"
#include "app/CMainFrame.h"
#include "app/CTarnEditApp.h"
#include "tables/NameTables.h"
#include "widgets/controls/CTabListCtrl.h"
#include "widgets/dialogs/CGeneralEditDialog.h"
#include "widgets/grids/CGeneralListCtrl.h"

namespace {

using Clock = std::chrono::steady_clock;

QString FromEnvironment(const char* name, const QString& fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? QString::fromLocal8Bit(value) : fallback;
}

QString BinDir() { return QString::fromStdString(ExecutableDirectory()); }

// The editor on stress.sav, its profile in a scratch directory, the 武将 tab shown.
struct SEditor {
    QTemporaryDir profile;
    std::unique_ptr<CTarnEditApp> app;
    CGeneralListCtrl* page = nullptr;
    QAction* modify = nullptr;
    bool ok = false;

    SEditor()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, profile.path());
        app = std::make_unique<CTarnEditApp>(FromEnvironment("TARNEDIT_TABLES_DIR", BinDir()));
        app->SetIniPath(profile.filePath(QStringLiteral("TarnEdit.ini")));
        const QString stress = FromEnvironment("TARNEDIT_DEMO_DIR", BinDir() + QStringLiteral("/../demo")) +
                               QStringLiteral("/stress.sav");
        if (!app->InitInstance(stress, true))
            return;
        CMainFrame* frame = app->MainFrame();
        frame->resize(1200, 800);
        page = frame->findChild<CGeneralListCtrl*>();
        modify = frame->findChild<QAction*>(QString::number(ID_MODIFY));
        if (auto* tabs = frame->findChild<CTabListCtrl*>(QStringLiteral("1000")))
            tabs->SetCurrentIndex(2);
        QCoreApplication::processEvents();
        ok = page && modify && page->GetItemCount() == 1999;
    }
};

// Made on first use and taken down before the application object.
std::unique_ptr<SEditor> g_editor;

SEditor& Editor()
{
    if (!g_editor)
        g_editor = std::make_unique<SEditor>();
    return *g_editor;
}

struct SCycle {
    Clock::duration toShown{};
    Clock::duration okToRedrawn{};
};

// One 修改 on every general: 武力 typed (alternating, so that every 确定 changes all 1999).
SCycle RunCycle(SEditor& editor, int value)
{
    SCycle cycle;
    Clock::time_point start, okPressed;
    editor.page->selectAll();
    const auto connection =
        QObject::connect(editor.page, &CGeneralListCtrl::editDialogOpening, [&](CGeneralEditDialog* dialog) {
            QTimer::singleShot(0, dialog, [&, dialog] {
                dialog->repaint();
                cycle.toShown = Clock::now() - start;
                auto* grid = dialog->findChild<CListCtrlEx*>(QStringLiteral("1003"));
                const QPoint cell = grid->visualRect(grid->model()->index(0, 1)).center();
                QMouseEvent press(QEvent::MouseButtonPress, cell, grid->viewport()->mapToGlobal(cell),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QMouseEvent release(QEvent::MouseButtonRelease, cell, grid->viewport()->mapToGlobal(cell),
                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(grid->viewport(), &press);
                QApplication::sendEvent(grid->viewport(), &release);
                grid->InPlaceEdit()->setText(QString::number(value));
                okPressed = Clock::now();
                dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
            });
        });
    start = Clock::now();
    editor.modify->trigger();
    editor.page->viewport()->repaint();
    cycle.okToRedrawn = Clock::now() - okPressed;
    QObject::disconnect(connection);
    return cycle;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Times one part of the cycle; the typed value alternates so that every 确定 changes something.
void TimeCyclePart(benchmark::State& state, Clock::duration SCycle::*part, int firstValue)
{
    SEditor& editor = Editor();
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

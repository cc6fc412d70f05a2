// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole editor on a demo file, for the benchmarks that drive it as a player does: its profile
// in a scratch directory, the window 1200 x 800 (offscreen unless a display is asked for),
// commands run as their menu items and keys run them, modal dialogs acted on once they show, the
// time from an accept to the end of the grid's next paint, and the process's resident memory.
//
// TARNEDIT_DEMO_DIR and TARNEDIT_TABLES_DIR name the demo files and tables (scripts/run-benchmarks
// sets both).

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include <unistd.h>

#include "app/AppIds.h"
#include "app/CMainFrame.h"
#include "app/CTarnEditApp.h"
#include "app/CTarnEditDoc.h"
#include "app/CTarnEditView.h"
#include "tables/NameTables.h"
#include "widgets/controls/CListCtrlEx.h"
#include "widgets/controls/CTabListCtrl.h"
#include "widgets/dialogs/CGeneralEditDialog.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline QString FromEnvironment(const char* name, const QString& fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? QString::fromLocal8Bit(value) : fallback;
}

inline QString BinDir() { return QString::fromStdString(ExecutableDirectory()); }

inline QString DemoFile(const QString& name)
{
    return FromEnvironment("TARNEDIT_DEMO_DIR", BinDir() + QStringLiteral("/../demo")) + QLatin1Char('/') + name;
}

inline double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The editor on one demo file.
struct SEditorSession {
    QTemporaryDir profile;
    std::unique_ptr<CTarnEditApp> app;
    CMainFrame* frame = nullptr;
    CTabListCtrl* tabs = nullptr;
    bool ok = false;

    explicit SEditorSession(const QString& fileName)
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, profile.path());
        app = std::make_unique<CTarnEditApp>(FromEnvironment("TARNEDIT_TABLES_DIR", BinDir()));
        app->SetIniPath(profile.filePath(QStringLiteral("TarnEdit.ini")));
        if (!app->InitInstance(DemoFile(fileName), true))
            return;
        frame = app->MainFrame();
        frame->resize(1200, 800);
        tabs = frame->findChild<CTabListCtrl*>(QStringLiteral("1000"));
        QCoreApplication::processEvents();
        ok = tabs != nullptr;
    }

    CTarnEditView& View() const { return *frame->View(); }
    CTarnEditDoc& Document() const { return *app->Document(); }
    // Shows a page (CTarnEditView::kCityPage, ...) and returns its grid.
    CListCtrlEx& ShowPage(int index) const
    {
        tabs->SetCurrentIndex(index);
        QCoreApplication::processEvents();
        return View().Page(index);
    }
};

// Runs `act` on the modal dialog of type Dialog as soon as its loop runs; a dialog `act` leaves
// open is cancelled, so that a benchmark never hangs on one.
template <class Dialog>
void WhenModal(std::function<void(Dialog&)> act)
{
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// A left click at a point of a widget.
inline void Click(QWidget* widget, const QPoint& point)
{
    const QPoint global = widget->mapToGlobal(point);
    QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// 修改 (Ctrl+E) on the selected rows of the general page: `value` typed into row `row` of the
// attribute grid (1003), then 确定, with `accepting` run just before it is pressed.
inline void ModifyGenerals(SEditorSession& session, int row, int value, const std::function<void()>& accepting = {})
{
    WhenModal<CGeneralEditDialog>([&](CGeneralEditDialog& dialog) {
        auto* grid = dialog.findChild<CListCtrlEx*>(QStringLiteral("1003"));
        grid->scrollTo(grid->model()->index(row, 1));
        Click(grid->viewport(), grid->visualRect(grid->model()->index(row, 1)).center());
        grid->InPlaceEdit()->setText(QString::number(value));
        if (accepting)
            accepting();
        dialog.findChild<QAbstractButton*>(QStringLiteral("1"))->click();
    });
    session.frame->RunCommand(ID_MODIFY);
}

// The time from an accept (a dialog's 确定, a key) to the end of the grid's first paint after the
// step landed on the undo stack (or left it): Accept just before the accept, then Painted once the
// command returned. Everything the window does in between (the edit, the pages, the counts, the
// status bar, the paint of every widget that asked for one) is inside the figure. An edit that
// changes nothing the grid shows (a skill bit) repaints none of it: its frame ends when the events
// it left were handled.
class SFrameTimer : public QObject {
public:
    SFrameTimer(CListCtrlEx& grid, const QUndoStack& stack) : grid_(grid), stack_(stack)
    {
        grid_.viewport()->installEventFilter(this);
    }
    ~SFrameTimer() override { grid_.viewport()->removeEventFilter(this); }

    void Accept()
    {
        painted_ = false;
        stepAtAccept_ = stack_.index();
        accepted_ = Clock::now();
    }
    int StepAtAccept() const { return stepAtAccept_; }
    // Runs the event loop until the grid was painted, or for a tenth of a second when it is not;
    // then the time to the end of its paint, or to the end of the first round of events when no
    // paint came (NoPaint() tells which).
    double Painted()
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        Clock::time_point end = Clock::now();
        QElapsedTimer waited;
        waited.start();
        while (!painted_ && waited.elapsed() < 100) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (painted_)
                end = Clock::now();
        }
        noPaint_ = !painted_;
        return Milliseconds(end - accepted_);
    }
    bool NoPaint() const { return noPaint_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == grid_.viewport() && stack_.index() != stepAtAccept_)
            painted_ = true;
        return false;
    }

private:
    CListCtrlEx& grid_;
    const QUndoStack& stack_;
    Clock::time_point accepted_;
    int stepAtAccept_ = 0;
    bool painted_ = false;
    bool noPaint_ = false;
};

// The process's resident memory, in MiB.
inline double ResidentMiB()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace bench

// SPDX-License-Identifier: GPL-3.0-or-later
// One frame for every edit: the whole editor on stress.sav (增加 on generals.sav, a custom-general
// file), each edit made as a player makes it, and the time from its accept (确定, or the command's
// key) to the end of the next paint of the grid that shows it; then 撤销 and 重做 of the same step,
// timed alike. Everything the window does in between is inside the figure: the edit, the pages
// redrawn, filters and counts, the status bar. Medians of several rounds, printed with the goal.
//
// Beside them, what bounds the edits of every shown row from below: the screen of the general page
// painted again, in the editor and in a bare QTableView of the same layout (PaintTiming.h).

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "EditorSession.h"
#include "PaintTiming.h"
#include "app/UserPrompts.h"
#include "widgets/controls/CCheckListBox.h"
#include "widgets/dialogs/CCityEditDialog.h"
#include "widgets/dialogs/CNationEditDialog.h"
#include "widgets/dialogs/CTableImportDialog.h"
#include "widgets/dialogs/CTeamEditDialog.h"

namespace {

using bench::SEditorSession;
using bench::SFrameTimer;
using bench::WhenModal;

constexpr double kFrameGoalMs = 16.0;
constexpr int kRounds = 9;

double Median(std::vector<double> times)
{
    if (times.empty())
        return -1;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Makes one edit on `grid`'s page and calls timer.Accept() just before its accept.
using MakeEdit = std::function<void(int round, SFrameTimer& timer)>;

struct SFigure {
    std::string name;
    std::vector<double> edit, undo, redo;
    bool failed = false;
    bool noPaint = false;  // the grid shows nothing the edit changed
};

// One warm-up round, then kRounds rounds of the edit, its undo and its redo, each timed to the
// grid's next paint.
SFigure Measure(SEditorSession& session, CListCtrlEx& grid, const std::string& name, const MakeEdit& make)
{
    SFigure figure{name, {}, {}, {}, false};
    QUndoStack& stack = session.Document().UndoStack();
    SFrameTimer timer(grid, stack);
    for (int round = 0; round <= kRounds; ++round) {
        make(round, timer);
        const double edit = timer.Painted();
        figure.noPaint = timer.NoPaint();
        if (stack.index() != timer.StepAtAccept() + 1) {
            std::fprintf(stderr, "%s, round %d: the edit changed nothing\n", name.c_str(), round);
            figure.failed = true;
            break;
        }
        timer.Accept();
        session.frame->RunCommand(ID_EDIT_UNDO);
        const double undo = timer.Painted();
        timer.Accept();
        session.frame->RunCommand(ID_EDIT_REDO);
        const double redo = timer.Painted();
        if (round == 0)
            continue;
        figure.edit.push_back(edit);
        figure.undo.push_back(undo);
        figure.redo.push_back(redo);
    }
    return figure;
}

void Print(const SFigure& figure)
{
    if (figure.failed) {
        std::printf("edit %s: FAILED (the edit changed nothing)\n", figure.name.c_str());
        return;
    }
    std::printf("edit %s: %.1f ms (goal <= %.0f ms); undo %.1f ms, redo %.1f ms%s\n", figure.name.c_str(),
                Median(figure.edit), kFrameGoalMs, Median(figure.undo), Median(figure.redo),
                figure.noPaint ? " (nothing on the page changes: no repaint)" : "");
}

void ClickOk(QDialog& dialog) { dialog.findChild<QAbstractButton*>(QStringLiteral("1"))->click(); }

// Types a value into row `row` of a dialog's value grid (column 1) and leaves the box open; 确定
// commits it.
void TypeIntoGrid(CListCtrlEx& grid, int row, int value)
{
    grid.scrollTo(grid.model()->index(row, 1));
    bench::Click(grid.viewport(), grid.visualRect(grid.model()->index(row, 1)).center());
    grid.InPlaceEdit()->setText(QString::number(value));
}

SFigure CitiesEverywhere(SEditorSession& session)
{
    CListCtrlEx& page = session.ShowPage(CTarnEditView::kCityPage);
    page.selectAll();
    const int rows = page.GetItemCount();
    return Measure(session, page, "城市修改 " + std::to_string(rows) + " cities", [&](int round, SFrameTimer& timer) {
        WhenModal<CCityEditDialog>([&](CCityEditDialog& dialog) {
            TypeIntoGrid(dialog.Grid(), 2, 30000 + round);  // 金钱
            timer.Accept();
            ClickOk(dialog);
        });
        session.frame->RunCommand(ID_MODIFY);
    });
}

SFigure GeneralAttribute(SEditorSession& session)
{
    CListCtrlEx& page = session.ShowPage(CTarnEditView::kGeneralPage);
    page.selectAll();
    return Measure(session, page, "武将修改 武力 of 1999 generals", [&](int round, SFrameTimer& timer) {
        bench::ModifyGenerals(session, 0, 90 + round % 2, [&] { timer.Accept(); });
    });
}

SFigure GeneralSkillBit(SEditorSession& session)
{
    CListCtrlEx& page = session.ShowPage(CTarnEditView::kGeneralPage);
    page.selectAll();
    return Measure(session, page, "武将修改 one skill bit of 1999 generals", [&](int, SFrameTimer& timer) {
        WhenModal<CGeneralEditDialog>([&](CGeneralEditDialog& dialog) {
            auto* tabs = dialog.findChild<CTabListCtrl*>(QString::number(CGeneralEditDialog::IDC_SKILL_TABS));
            tabs->SetCurrentIndex(0);
            auto* skills = qobject_cast<CCheckListBox*>(tabs->PageAt(0));
            bench::Click(skills->viewport(), skills->CheckRect(0).center());
            timer.Accept();
            ClickOk(dialog);
        });
        session.frame->RunCommand(ID_MODIFY);
    });
}

SFigure PasteGeneral(SEditorSession& session)
{
    CListCtrlEx& page = session.ShowPage(CTarnEditView::kGeneralPage);
    return Measure(session, page, "paste of one general onto 1999", [&](int round, SFrameTimer& timer) {
        // The last round's paste undone first, so that every paste changes the others.
        if (round > 0)
            session.frame->RunCommand(ID_EDIT_UNDO);
        page.SelectRows({round % 2});
        session.frame->RunCommand(ID_EDIT_COPY);
        page.selectAll();
        timer.Accept();
        session.frame->RunCommand(ID_EDIT_PASTE);
    });
}

SFigure TeamMember(SEditorSession& session)
{
    CListCtrlEx& page = session.ShowPage(CTarnEditView::kTeamPage);
    return Measure(session, page, "队伍修改 moving a member", [&](int round, SFrameTimer& timer) {
        const int row = 100 + 7 * round;
        page.scrollTo(page.model()->index(row, 0));
        page.SelectRows({row});
        WhenModal<CTeamEditDialog>([&](CTeamEditDialog& dialog) {
            QListWidget* from = dialog.MemberList()->count() < 5 ? dialog.CandidateList() : dialog.MemberList();
            QPushButton* move = from == dialog.CandidateList() ? dialog.JoinButton() : dialog.LeaveButton();
            from->setCurrentRow(round % std::max(1, from->count()));
            move->click();
            timer.Accept();
            ClickOk(dialog);
        });
        session.frame->RunCommand(ID_MODIFY);
    });
}

SFigure NationRuler(SEditorSession& session)
{
    CListCtrlEx& page = session.ShowPage(CTarnEditView::kNationPage);
    return Measure(session, page, "国家修改 setting a ruler", [&](int, SFrameTimer& timer) {
        page.SelectRows({0});
        WhenModal<CNationEditDialog>([&](CNationEditDialog& dialog) {
            QComboBox* ruler = dialog.RulerCombo();
            ruler->setCurrentIndex((ruler->currentIndex() + 1) % std::max(1, ruler->count()));
            timer.Accept();
            ClickOk(dialog);
        });
        session.frame->RunCommand(ID_MODIFY);
    });
}

// Two tables setting 武力 of every general, one to 81 and one to 82, so that each round changes
// 1999 cells.
SFigure TableImport(SEditorSession& session, const QString& folder)
{
    CListCtrlEx& page = session.ShowPage(CTarnEditView::kGeneralPage);
    QStringList tables;
    for (const int value : {81, 82}) {
        QByteArray text = "编号,武力\r\n";
        for (int row = 0; row < page.GetItemCount(); ++row)
            text += QByteArray::number(page.GetItemInt(row, 0)) + ',' + QByteArray::number(value) + "\r\n";
        const QString path = folder + QStringLiteral("/strength%1.csv").arg(value);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return {"从表格导入修改 1999 cells", {}, {}, {}, true};
        tables << path;
    }
    SFigure figure = Measure(session, page, "从表格导入修改 1999 cells", [&](int round, SFrameTimer& timer) {
        SetFileDialogHandler([&](bool, const QString&) { return tables[round % 2]; });
        // The table is read behind a progress dialog first; the import dialog comes after it.
        QTimer poll;
        poll.setInterval(1);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<CTableImportDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll.stop();
            timer.Accept();
            ClickOk(*dialog);
        });
        poll.start();
        session.frame->RunCommand(ID_IMPORT_TABLE);
    });
    SetFileDialogHandler({});
    return figure;
}

SFigure AddGeneral(SEditorSession& session)
{
    CListCtrlEx& page = session.ShowPage(CTarnEditView::kGeneralPage);
    return Measure(session, page, "增加 (custom-general file)", [&](int, SFrameTimer& timer) {
        timer.Accept();
        session.frame->RunCommand(ID_ADD_GENERAL);
    });
}

// What bounds the figures of an edit of every shown row: the general page's screen, all rows
// selected, painted again in the editor and in a bare QTableView of the same layout.
std::pair<double, double> FullRepaintMs(SEditorSession& session)
{
    CListCtrlEx& page = session.ShowPage(CTarnEditView::kGeneralPage);
    page.selectAll();
    bench::CBareTwin bare(page);
    std::vector<double> editor, qt;
    for (int round = 0; round <= kRounds; ++round) {
        editor.push_back(bench::RepaintScreen(page));
        qt.push_back(bench::RepaintScreen(bare.view));
    }
    return {bench::MedianOf(editor), bench::MedianOf(qt)};
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // A word runs only the figures whose key has it: bench_edit_frames 武将
    const std::string only = argc > 1 ? argv[1] : "";
    const auto wanted = [&](const char* key) { return std::string(key).find(only) != std::string::npos; };
    using Run = std::function<SFigure(SEditorSession&)>;
    const std::vector<std::pair<const char*, Run>> onStress = {
        {"城市修改", CitiesEverywhere},
        {"武将修改 武力", GeneralAttribute},
        {"武将修改 skill", GeneralSkillBit},
        {"paste", PasteGeneral},
        {"队伍修改", TeamMember},
        {"国家修改", NationRuler},
        {"从表格导入修改", [](SEditorSession& session) { return TableImport(session, session.profile.path()); }},
    };
    std::vector<SFigure> figures;
    std::pair<double, double> repaint{-1, -1};
    {
        SEditorSession session(QStringLiteral("stress.sav"));
        if (!session.ok) {
            std::fprintf(stderr, "bench_edit_frames: stress.sav could not be opened (run tarnedit-mkdemo first)\n");
            return 1;
        }
        for (const auto& [key, run] : onStress) {
            if (!wanted(key))
                continue;
            figures.push_back(run(session));
            Print(figures.back());
        }
        if (wanted("repaint"))
            repaint = FullRepaintMs(session);
    }
    if (wanted("增加")) {
        SEditorSession session(QStringLiteral("generals.sav"));
        figures.push_back(session.ok ? AddGeneral(session) : SFigure{"增加", {}, {}, {}, true});
        Print(figures.back());
    }
    if (repaint.first >= 0)
        std::printf("repaint of the general page's screen, all rows selected: %.1f ms; in a bare QTableView: %.1f ms "
                    "(the least an edit of every shown row costs)\n",
                    repaint.first, repaint.second);
    return std::any_of(figures.begin(), figures.end(), [](const SFigure& f) { return f.failed; }) ? 1 : 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: menu 128, the accelerators, toolbar and status bar, the recent files, and
// the routing of every command id to its handler and enable rule.

#include <QHash>
#include <QMainWindow>
#include <functional>

class QAction;
class QDockWidget;
class QLabel;
class QMenu;
class QToolBar;
class QUndoView;
class CRecentFileList;
class CTarnEditDoc;
class CTarnEditView;
struct SLockKeyState;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    using Handler = std::function<void()>;
    using Rule = std::function<bool()>;

    CMainFrame(CTarnEditDoc& document, CRecentFileList& recentFiles, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CTarnEditView* View() const { return view_; }
    QDockWidget* HistoryPanel() const { return history_; }

    // The action of a command id (menu item, toolbar button or key), or null.
    QAction* Action(int id) const { return actions_.value(id); }
    // A command runs only with a handler, and only while its enable rule (if any) allows it; a
    // command without a handler is disabled, wherever it is offered.
    void SetCommandHandler(int id, Handler handler, Rule enabled = {});
    bool HasCommandHandler(int id) const { return handlers_.contains(id); }
    // A check mark shown while the rule holds.
    void SetCheckRule(int id, Rule checked);
    // Evaluates every enable and check rule again.
    void UpdateCommandUI();
    // Runs a command as its menu item would.
    void RunCommand(int id);

    // Called with the chosen recent-file path.
    void SetRecentFileHandler(std::function<void(const QString&)> handler) { openRecent_ = std::move(handler); }
    // Called with a file dropped on the window.
    void SetDropHandler(std::function<void(const QString&)> handler) { openDropped_ = std::move(handler); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* MakeAction(int id);
    // The text of a command's menu item (or, for a command only keys send, its name).
    static QString CommandText(int id);
    // Every text of the window in the UI's language: at creation and at each change of language.
    void RetranslateUi();
    void UpdateUndoTexts();
    void CreateMenus();
    void CreateAccelerators();
    void CreateToolBar();
    // 撤销 and 重做 follow the document's undo stack: enabled when there is a step, named after it.
    void CreateUndoCommands();
    // 编辑 → 历史记录: a dock listing every step of the undo stack; closed at first, its
    // visibility remembered in the user's configuration.
    void CreateHistoryPanel();
    void CreateStatusBar();
    void RebuildRecentFileMenu();
    void UpdateTitle();
    void ShowLockKeys(const SLockKeyState& state);

    CTarnEditDoc& document_;
    CRecentFileList& recentFiles_;
    CTarnEditView* view_ = nullptr;
    QDockWidget* history_ = nullptr;
    QHash<int, QAction*> actions_;
    QHash<int, Handler> handlers_;
    QHash<int, Rule> enableRules_;
    QHash<int, Rule> checkRules_;
    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QUndoView* historySteps_ = nullptr;
    QLabel* idleMessage_ = nullptr;
    QAction* recentSeparator_ = nullptr;  // the separator after the recent files
    QList<QAction*> recentActions_;
    std::function<void(const QString&)> openRecent_;
    std::function<void(const QString&)> openDropped_;
    QLabel* rowCounts_ = nullptr;  // the current page's counts, before the lock keys
    QLabel* capIndicator_ = nullptr;
    QLabel* numIndicator_ = nullptr;
    QLabel* scrollIndicator_ = nullptr;
    bool activatedBefore_ = false;  // the first activation is the start, not a coming back
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CMainFrame.h"

#include <utility>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>
#include <QUndoView>

#include "app/AppIcons.h"
#include "app/AppIds.h"
#include "app/AppStrings.h"
#include "app/CRecentFileList.h"
#include "app/CTarnEditDoc.h"
#include "app/CTarnEditView.h"
#include "app/LockKeyState.h"
#include "app/UiLanguage.h"
#include "edits/EditOperation.h"

namespace {

QLabel* MakeIndicator(int id)
{
    auto* label = new QLabel(AppStrings::CommandString(id));
    label->setObjectName(QString::number(id));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
    label->setEnabled(false);
    return label;
}

// Where the history panel's visibility is remembered.
const QString kHistoryVisibleKey = QStringLiteral("History/Visible");
QSettings HistorySetting() { return QSettings(QStringLiteral("Orvane"), QStringLiteral("TarnEdit")); }

// The first local file among dropped items, or an empty string.
QString DroppedFile(const QMimeData* data)
{
    if (!data)
        return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

}  // namespace

CMainFrame::CMainFrame(CTarnEditDoc& document, CRecentFileList& recentFiles, QWidget* parent)
    : QMainWindow(parent), document_(document), recentFiles_(recentFiles)
{
    setObjectName(QString::number(IDR_MAINFRAME));
    setWindowIcon(AppIcons::ApplicationIcon());
    setAcceptDrops(true);

    view_ = new CTarnEditView(document_.Data(), this);
    setCentralWidget(view_);
    view_->SetEditSink([this](std::unique_ptr<SEditOperation> operation) {
        return document_.Execute(std::move(operation));
    });
    document_.SetMessageParent(this);

    CreateMenus();
    CreateAccelerators();
    CreateToolBar();
    CreateStatusBar();
    CreateUndoCommands();
    CreateHistoryPanel();
    RetranslateUi();

    connect(&document_, &CTarnEditDoc::TitleChanged, this, &CMainFrame::UpdateTitle);
    connect(&document_, &CTarnEditDoc::TitleChanged, this, &CMainFrame::UpdateCommandUI);
    connect(&recentFiles_, &CRecentFileList::Changed, this, &CMainFrame::RebuildRecentFileMenu);
    connect(view_, &CTarnEditView::CommandStateChanged, this, &CMainFrame::UpdateCommandUI);
    connect(&document_, &CTarnEditDoc::Opened, view_, &CTarnEditView::OnDocumentOpened);
    connect(&document_, &CTarnEditDoc::DataChanged, view_, &CTarnEditView::OnDataChanged);
    connect(&document_, &CTarnEditDoc::StepRecordsChanged, view_, &CTarnEditView::ShowRecords);
    qApp->installEventFilter(this);

    UpdateTitle();
    UpdateCommandUI();
    resize(1000, 650);
}

CMainFrame::~CMainFrame()
{
    qApp->removeEventFilter(this);
    document_.SetMessageParent(nullptr);
}

QAction* CMainFrame::MakeAction(int id)
{
    auto* action = new QAction(this);
    action->setObjectName(QString::number(id));
    action->setData(id);
    action->setIcon(AppIcons::CommandIcon(id));
    action->setIconVisibleInMenu(false);
    // Every command is reachable by its keys even while the toolbar is hidden.
    addAction(action);
    actions_.insert(id, action);
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    return action;
}

void CMainFrame::CreateMenus()
{
    fileMenu_ = menuBar()->addMenu(QString());
    fileMenu_->addAction(MakeAction(ID_FILE_OPEN));
    fileMenu_->addAction(MakeAction(ID_FILE_SAVE));
    fileMenu_->addAction(MakeAction(ID_FILE_SAVE_AS));
    fileMenu_->addSeparator();
    fileMenu_->addAction(MakeAction(ID_IMPORT_TABLE));
    fileMenu_->addSeparator();
    recentSeparator_ = fileMenu_->addSeparator();
    fileMenu_->addAction(MakeAction(ID_APP_EXIT));

    editMenu_ = menuBar()->addMenu(QString());
    editMenu_->addAction(MakeAction(ID_EDIT_UNDO));
    editMenu_->addAction(MakeAction(ID_EDIT_REDO));
    editMenu_->addSeparator();
    editMenu_->addAction(MakeAction(ID_EDIT_COPY));
    editMenu_->addAction(MakeAction(ID_EDIT_PASTE));
    editMenu_->addAction(MakeAction(ID_IMPORT_GENERALS));
    editMenu_->addSeparator();
    editMenu_->addAction(MakeAction(ID_VIEW_HISTORY));

    viewMenu_ = menuBar()->addMenu(QString());
    viewMenu_->addAction(MakeAction(ID_VIEW_TOOLBAR));
    viewMenu_->addAction(MakeAction(ID_VIEW_STATUS_BAR));
    viewMenu_->addAction(MakeAction(ID_TRADITIONAL));
    viewMenu_->addAction(MakeAction(ID_EXPORT));
    viewMenu_->addSeparator();
    viewMenu_->addAction(MakeAction(ID_GAME_FOLDER));
    // The languages, each named in its own script, so that a player finds his whatever the
    // menus speak now.
    languageMenu_ = viewMenu_->addMenu(QString());
    languageMenu_->menuAction()->setObjectName(QString::number(ID_VIEW_LANGUAGE));
    languageMenu_->menuAction()->setData(ID_VIEW_LANGUAGE);
    handlers_.insert(ID_VIEW_LANGUAGE, [] {});  // a submenu: it opens by itself
    auto* languages = new QActionGroup(this);
    for (int id = ID_LANGUAGE_FIRST; id < ID_LANGUAGE_FIRST + kLanguageCount; ++id) {
        QAction* action = MakeAction(id);
        action->setCheckable(true);
        languages->addAction(action);
        languageMenu_->addAction(action);
    }

    helpMenu_ = menuBar()->addMenu(QString());
    helpMenu_->addAction(MakeAction(ID_APP_ABOUT));

    for (QMenu* menu : {fileMenu_, editMenu_, viewMenu_, languageMenu_, helpMenu_})
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);

    for (int id : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_TRADITIONAL, ID_VIEW_HISTORY})
        actions_.value(id)->setCheckable(true);
}

QString CMainFrame::CommandText(int id)
{
    switch (id) {
    case ID_FILE_OPEN: return tr("打开(&O)...\tCtrl+O");
    case ID_FILE_SAVE: return tr("保存(&S)\tCtrl+S");
    case ID_FILE_SAVE_AS: return tr("另存为(&A)...");
    case ID_IMPORT_TABLE: return tr("从表格导入修改(&I)...");
    case ID_APP_EXIT: return tr("退出(&X)");
    case ID_EDIT_COPY: return tr("复制(&C)\tCtrl+C");
    case ID_EDIT_PASTE: return tr("粘贴(&P)\tCtrl+V");
    case ID_IMPORT_GENERALS: return tr("导入新武将(&I)");
    case ID_VIEW_HISTORY: return tr("历史记录(&H)");
    case ID_VIEW_TOOLBAR: return tr("工具栏(&T)");
    case ID_VIEW_STATUS_BAR: return tr("状态栏(&S)");
    case ID_TRADITIONAL: return tr("繁体版(&F)");
    case ID_EXPORT: return tr("输出(&O)\tCtrl+Shift+E");
    case ID_GAME_FOLDER: return tr("游戏目录(&G)...");
    case ID_APP_ABOUT: return tr("关于 TarnEdit(&A)...");
    case ID_EDIT_CUT: return tr("剪切");
    case ID_FILE_PRINT: return tr("打印");
    case ID_NEXT_PANE: return tr("下一窗格");
    case ID_PREV_PANE: return tr("上一窗格");
    case ID_MODIFY: return tr("修改");
    case ID_ADD_GENERAL: return tr("增加");
    default: break;
    }
    if (id >= ID_LANGUAGE_FIRST && id < ID_LANGUAGE_FIRST + kLanguageCount)
        return LanguageName(kUiLanguages[id - ID_LANGUAGE_FIRST]);
    return {};
}

void CMainFrame::RetranslateUi()
{
    fileMenu_->setTitle(tr("文件(&F)"));
    editMenu_->setTitle(tr("编辑(&E)"));
    viewMenu_->setTitle(tr("视图(&V)"));
    // Also in English, for a player who cannot read the language shown.
    languageMenu_->setTitle(tr("语言/Language(&L)"));
    helpMenu_->setTitle(tr("帮助(&H)"));
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
        const int id = it.key();
        QAction* action = it.value();
        if (id != ID_EDIT_UNDO && id != ID_EDIT_REDO)
            action->setText(CommandText(id));
        action->setStatusTip(AppStrings::StatusTip(id));
        action->setToolTip(AppStrings::ToolTip(id));  // none: the action's text
    }
    document_.RetranslateSteps();
    UpdateUndoTexts();
    RebuildRecentFileMenu();
    toolBar_->setWindowTitle(tr("工具栏"));
    idleMessage_->setText(AppStrings::IdleText());
    history_->setWindowTitle(tr("历史记录"));
    historySteps_->setEmptyLabel(tr("<打开时>"));
    historySteps_->setAccessibleName(history_->windowTitle());
    historySteps_->viewport()->update();
    UpdateTitle();
}

void CMainFrame::CreateAccelerators()
{
    // Commands that only the accelerator table or the toolbar sends.
    for (int id : {ID_EDIT_CUT, ID_FILE_PRINT, ID_NEXT_PANE, ID_PREV_PANE, ID_MODIFY, ID_ADD_GENERAL})
        MakeAction(id);

    const struct {
        int id;
        QList<QKeySequence> keys;
    } table[] = {
        {ID_EDIT_COPY, {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
        {ID_EDIT_CUT, {QKeySequence(Qt::SHIFT | Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_X)}},
        {ID_EDIT_PASTE, {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}},
        {ID_EDIT_UNDO, {QKeySequence(Qt::ALT | Qt::Key_Backspace), QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {ID_EDIT_REDO, {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
        {ID_MODIFY, {QKeySequence(Qt::CTRL | Qt::Key_E)}},
        {ID_ADD_GENERAL, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {ID_EXPORT, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)}},
        {ID_FILE_OPEN, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {ID_FILE_SAVE, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {ID_NEXT_PANE, {QKeySequence(Qt::Key_F6)}},
        {ID_PREV_PANE, {QKeySequence(Qt::SHIFT | Qt::Key_F6)}},
    };
    for (const auto& entry : table)
        actions_.value(entry.id)->setShortcuts(entry.keys);
}

void CMainFrame::CreateUndoCommands()
{
    QUndoStack& stack = document_.UndoStack();
    SetCommandHandler(ID_EDIT_UNDO, [&stack] { stack.undo(); }, [&stack] { return stack.canUndo(); });
    SetCommandHandler(ID_EDIT_REDO, [&stack] { stack.redo(); }, [&stack] { return stack.canRedo(); });
    connect(&stack, &QUndoStack::indexChanged, this, &CMainFrame::UpdateUndoTexts);
    connect(&stack, &QUndoStack::cleanChanged, this, &CMainFrame::UpdateUndoTexts);
}

void CMainFrame::UpdateUndoTexts()
{
    const QUndoStack& stack = document_.UndoStack();
    // The verb, the step when there is one ("撤销 修改 12 座城市"), the key.
    const QString undo = stack.undoText(), redo = stack.redoText();
    actions_.value(ID_EDIT_UNDO)
        ->setText(undo.isEmpty() ? tr("撤销(&U)\tCtrl+Z") : tr("撤销 %1(&U)\tCtrl+Z").arg(undo));
    actions_.value(ID_EDIT_REDO)
        ->setText(redo.isEmpty() ? tr("重做(&R)\tCtrl+Y") : tr("重做 %1(&R)\tCtrl+Y").arg(redo));
    UpdateCommandUI();
}

void CMainFrame::CreateHistoryPanel()
{
    history_ = new QDockWidget(this);
    history_->setObjectName(QStringLiteral("history"));
    historySteps_ = new QUndoView(&document_.UndoStack(), history_);
    QUndoView* steps = historySteps_;
    steps->setObjectName(QStringLiteral("historySteps"));
    // The state last opened or saved.
    steps->setCleanIcon(AppIcons::CommandIcon(ID_FILE_SAVE));
    history_->setWidget(steps);
    addDockWidget(Qt::RightDockWidgetArea, history_);
    // Its own title-bar menu entry would be a second, unnamed way to show it.
    history_->toggleViewAction()->setVisible(false);

    // Docked only: closed by its own button or by the menu, which both remember it.
    history_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    history_->setVisible(HistorySetting().value(kHistoryVisibleKey, false).toBool());
    SetCommandHandler(ID_VIEW_HISTORY, [this] {
        history_->setVisible(history_->isHidden());
        HistorySetting().setValue(kHistoryVisibleKey, !history_->isHidden());
    });
    SetCheckRule(ID_VIEW_HISTORY, [this] { return !history_->isHidden(); });
}

void CMainFrame::CreateToolBar()
{
    QToolBar* toolBar = addToolBar(QString());
    toolBar_ = toolBar;
    toolBar->setObjectName(QString::number(ID_VIEW_TOOLBAR));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(16, 16));
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const int buttons[] = {ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0, ID_FILE_PRINT,
                           ID_APP_ABOUT};
    for (int id : buttons) {
        if (id == 0)
            toolBar->addSeparator();
        else
            toolBar->addAction(actions_.value(id));
    }
    // The toolbar's own context menu would offer a second, unnamed way to hide it.
    toolBar->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);

    SetCommandHandler(ID_VIEW_TOOLBAR, [toolBar] { toolBar->setVisible(toolBar->isHidden()); });
    SetCheckRule(ID_VIEW_TOOLBAR, [toolBar] { return !toolBar->isHidden(); });
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QString::number(ID_VIEW_STATUS_BAR));
    idleMessage_ = new QLabel;
    idleMessage_->setObjectName(QStringLiteral("0"));
    bar->addWidget(idleMessage_, 1);
    rowCounts_ = new QLabel;
    rowCounts_->setObjectName(QStringLiteral("rowCounts"));
    rowCounts_->setContentsMargins(6, 0, 6, 0);
    bar->addPermanentWidget(rowCounts_);
    connect(view_, &CTarnEditView::RowCountsChanged, this,
            [this] { rowCounts_->setText(view_->RowCountsText()); });
    rowCounts_->setText(view_->RowCountsText());
    capIndicator_ = MakeIndicator(ID_INDICATOR_CAP);
    numIndicator_ = MakeIndicator(ID_INDICATOR_NUM);
    scrollIndicator_ = MakeIndicator(ID_INDICATOR_SCRL);
    bar->addPermanentWidget(capIndicator_);
    bar->addPermanentWidget(numIndicator_);
    bar->addPermanentWidget(scrollIndicator_);
    ShowLockKeys(QueryLockKeys());

    SetCommandHandler(ID_VIEW_STATUS_BAR, [bar] { bar->setVisible(bar->isHidden()); });
    SetCheckRule(ID_VIEW_STATUS_BAR, [bar] { return !bar->isHidden(); });
}

void CMainFrame::ShowLockKeys(const SLockKeyState& state)
{
    if (state.caps)
        capIndicator_->setEnabled(*state.caps);
    if (state.num)
        numIndicator_->setEnabled(*state.num);
    if (state.scroll)
        scrollIndicator_->setEnabled(*state.scroll);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == history_ && event->type() == QEvent::Close)
        HistorySetting().setValue(kHistoryVisibleKey, false);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        SLockKeyState state = QueryLockKeys();
        if (!state.caps && !state.num)
            state = LockKeysFromEvent(*static_cast<QKeyEvent*>(event));
        ShowLockKeys(state);
        break;
    }
    case QEvent::ApplicationActivate: ShowLockKeys(QueryLockKeys()); break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::RebuildRecentFileMenu()
{
    for (QAction* action : std::as_const(recentActions_)) {
        fileMenu_->removeAction(action);
        delete action;
    }
    recentActions_.clear();

    const QStringList& files = recentFiles_.Files();
    if (files.isEmpty()) {
        auto* placeholder = new QAction(tr("最近的文件"), this);
        placeholder->setObjectName(QString::number(ID_FILE_MRU_FILE1));
        placeholder->setData(ID_FILE_MRU_FILE1);
        placeholder->setEnabled(false);
        recentActions_.append(placeholder);
    }
    for (int i = 0; i < files.size(); ++i) {
        const int id = ID_FILE_MRU_FILE1 + i;
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(files.at(i))), this);
        action->setObjectName(QString::number(id));
        action->setData(id);
        action->setStatusTip(AppStrings::StatusTip(id));
        const QString path = files.at(i);
        connect(action, &QAction::triggered, this, [this, path] {
            if (openRecent_)
                openRecent_(path);
            UpdateCommandUI();
        });
        recentActions_.append(action);
    }
    fileMenu_->insertActions(recentSeparator_, recentActions_);
}

void CMainFrame::SetCommandHandler(int id, Handler handler, Rule enabled)
{
    handlers_.insert(id, std::move(handler));
    if (enabled)
        enableRules_.insert(id, std::move(enabled));
    else
        enableRules_.remove(id);
    UpdateCommandUI();
}

void CMainFrame::SetCheckRule(int id, Rule checked)
{
    checkRules_.insert(id, std::move(checked));
    UpdateCommandUI();
}

void CMainFrame::UpdateCommandUI()
{
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
        const int id = it.key();
        const auto rule = enableRules_.constFind(id);
        const bool enabled = handlers_.contains(id) && (rule == enableRules_.cend() || (*rule)());
        it.value()->setEnabled(enabled);
        const auto check = checkRules_.constFind(id);
        if (check != checkRules_.cend())
            it.value()->setChecked((*check)());
    }
}

void CMainFrame::RunCommand(int id)
{
    const auto handler = handlers_.constFind(id);
    if (handler == handlers_.cend())
        return;
    const auto rule = enableRules_.constFind(id);
    if (rule != enableRules_.cend() && !(*rule)())
        return;
    // A copy: the handler may replace the table (a command that rebuilds the window).
    const Handler run = *handler;
    run();
    UpdateCommandUI();
}

void CMainFrame::UpdateTitle()
{
    // "[*]" marks where Qt puts the modified star; a name that holds those characters is escaped.
    QString name = document_.GetTitle();
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(name + QStringLiteral("[*] - ") + AppStrings::AppTitle());
    setWindowModified(document_.IsModified());
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (document_.SaveModified())
        event->accept();
    else
        event->ignore();
}

void CMainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // Coming back to the editor, the file on disk is compared with what was read or written. At
    // the first activation the file has only just been read.
    if (std::exchange(activatedBefore_, true))
        // Once the activation is over: the question may open a window of its own.
        QMetaObject::invokeMethod(&document_, &CTarnEditDoc::CheckFileOnDisk, Qt::QueuedConnection);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty() || !openDropped_)
        return;
    event->acceptProposedAction();
    // Not inside the drop: the program the file came from waits until the drop returns, and
    // opening may ask whether to save first.
    QMetaObject::invokeMethod(this, [this, path] {
        openDropped_(path);
        UpdateCommandUI();
    }, Qt::QueuedConnection);
}

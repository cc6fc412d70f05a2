// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppStrings.h"

#include <QCoreApplication>

#include "app/AppIds.h"

namespace AppStrings {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("AppStrings", text); }

}  // namespace

QString AppTitle() { return QStringLiteral("TarnEdit"); }
QString IdleText() { return Tr(QT_TRANSLATE_NOOP("AppStrings", "就绪")); }
QString Untitled() { return Tr(QT_TRANSLATE_NOOP("AppStrings", "无标题")); }
QString FileFilter() { return Tr(QT_TRANSLATE_NOOP("AppStrings", "TarnEdit 存档文件 (*.sav)")); }
QString AllFilesFilter() { return Tr(QT_TRANSLATE_NOOP("AppStrings", "所有文件 (*.*)")); }
QString ImportFilter() { return Tr(QT_TRANSLATE_NOOP("AppStrings", "存档文件(*.sav)")); }
QString ImportTitle() { return Tr(QT_TRANSLATE_NOOP("AppStrings", "打开Tarn存档文件或自建武将文件")); }

QString CommandString(int id)
{
    const char* text = nullptr;
    switch (id) {
    case ID_FILE_NEW: text = QT_TRANSLATE_NOOP("AppStrings", "创建新文档\n新建"); break;
    case ID_FILE_OPEN: text = QT_TRANSLATE_NOOP("AppStrings", "打开现有文档\n打开"); break;
    case ID_FILE_SAVE: text = QT_TRANSLATE_NOOP("AppStrings", "保存活动文档\n保存"); break;
    case ID_FILE_SAVE_AS: text = QT_TRANSLATE_NOOP("AppStrings", "用新名称保存活动文档\n另存为"); break;
    case ID_FILE_PRINT: text = QT_TRANSLATE_NOOP("AppStrings", "打印活动文档\n打印"); break;
    case ID_EDIT_COPY: text = QT_TRANSLATE_NOOP("AppStrings", "复制选定内容并将其放到剪贴板上\n复制"); break;
    case ID_EDIT_CUT: text = QT_TRANSLATE_NOOP("AppStrings", "剪切选定内容并将其放到剪贴板上\n剪切"); break;
    case ID_EDIT_PASTE: text = QT_TRANSLATE_NOOP("AppStrings", "插入剪贴板内容\n粘贴"); break;
    case ID_EDIT_UNDO: text = QT_TRANSLATE_NOOP("AppStrings", "撤消上一操作\n撤消"); break;
    case ID_EDIT_REDO: text = QT_TRANSLATE_NOOP("AppStrings", "恢复上次撤消的操作\n重做"); break;
    case ID_APP_ABOUT: text = QT_TRANSLATE_NOOP("AppStrings", "显示程序信息、版本号和版权\n关于"); break;
    case ID_APP_EXIT: text = QT_TRANSLATE_NOOP("AppStrings", "退出应用程序；提示保存文档\n退出"); break;
    case ID_NEXT_PANE: text = QT_TRANSLATE_NOOP("AppStrings", "切换到下一个窗口窗格\n下一窗格"); break;
    case ID_PREV_PANE: text = QT_TRANSLATE_NOOP("AppStrings", "切换回上一个窗口窗格\n上一窗格"); break;
    case ID_VIEW_TOOLBAR: text = QT_TRANSLATE_NOOP("AppStrings", "显示或隐藏工具栏\n切换工具栏"); break;
    case ID_VIEW_STATUS_BAR: text = QT_TRANSLATE_NOOP("AppStrings", "显示或隐藏状态栏\n切换状态栏"); break;
    case ID_IMPORT_TABLE:
        text = QT_TRANSLATE_NOOP("AppStrings",
                                 "把在电子表格中修改过的 CSV 文件或 .xlsx 工作簿导入到打开的文件\n从表格导入修改");
        break;
    case ID_VIEW_HISTORY:
        text = QT_TRANSLATE_NOOP("AppStrings", "显示或隐藏历史记录：单击一步即回到那一步\n历史记录");
        break;
    case ID_GAME_FOLDER:
        text = QT_TRANSLATE_NOOP("AppStrings", "选择游戏的安装文件夹，从中读取名称表\n游戏目录");
        break;
    case ID_INDICATOR_CAP: return QStringLiteral("CAP");
    case ID_INDICATOR_NUM: return QStringLiteral("NUM");
    case ID_INDICATOR_SCRL: return QStringLiteral("SCRL");
    default: break;
    }
    if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + 16)
        text = QT_TRANSLATE_NOOP("AppStrings", "打开此文档");
    return text ? Tr(text) : QString();
}

QString StatusTip(int id)
{
    const QString text = CommandString(id);
    return text.section(QLatin1Char('\n'), 0, 0);
}

QString ToolTip(int id)
{
    const QString text = CommandString(id);
    const qsizetype lineFeed = text.indexOf(QLatin1Char('\n'));
    return lineFeed < 0 ? QString() : text.mid(lineFeed + 1);
}

}  // namespace AppStrings

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppStrings.h"

#include "app/AppIds.h"

namespace AppStrings {

QString CommandString(int id)
{
    switch (id) {
    case ID_FILE_NEW: return QStringLiteral("创建新文档\n新建");
    case ID_FILE_OPEN: return QStringLiteral("打开现有文档\n打开");
    case ID_FILE_SAVE: return QStringLiteral("保存活动文档\n保存");
    case ID_FILE_SAVE_AS: return QStringLiteral("用新名称保存活动文档\n另存为");
    case ID_FILE_PRINT: return QStringLiteral("打印活动文档\n打印");
    case ID_EDIT_COPY: return QStringLiteral("复制选定内容并将其放到剪贴板上\n复制");
    case ID_EDIT_CUT: return QStringLiteral("剪切选定内容并将其放到剪贴板上\n剪切");
    case ID_EDIT_PASTE: return QStringLiteral("插入剪贴板内容\n粘贴");
    case ID_EDIT_UNDO: return QStringLiteral("撤消上一操作\n撤消");
    case ID_EDIT_REDO: return QStringLiteral("恢复上次撤消的操作\n重做");
    case ID_APP_ABOUT: return QStringLiteral("显示程序信息、版本号和版权\n关于");
    case ID_APP_EXIT: return QStringLiteral("退出应用程序；提示保存文档\n退出");
    case ID_NEXT_PANE: return QStringLiteral("切换到下一个窗口窗格\n下一窗格");
    case ID_PREV_PANE: return QStringLiteral("切换回上一个窗口窗格\n上一窗格");
    case ID_VIEW_TOOLBAR: return QStringLiteral("显示或隐藏工具栏\n切换工具栏");
    case ID_VIEW_STATUS_BAR: return QStringLiteral("显示或隐藏状态栏\n切换状态栏");
    case ID_IMPORT_TABLE:
        return QStringLiteral("把在电子表格中修改过的 CSV 文件或 .xlsx 工作簿导入到打开的文件\n从表格导入修改");
    case ID_VIEW_HISTORY: return QStringLiteral("显示或隐藏历史记录：单击一步即回到那一步\n历史记录");
    case ID_GAME_FOLDER: return QStringLiteral("选择游戏的安装文件夹，从中读取名称表\n游戏目录");
    case ID_INDICATOR_CAP: return QStringLiteral("CAP");
    case ID_INDICATOR_NUM: return QStringLiteral("NUM");
    case ID_INDICATOR_SCRL: return QStringLiteral("SCRL");
    default: break;
    }
    if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + 16)
        return QStringLiteral("打开此文档");
    return {};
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

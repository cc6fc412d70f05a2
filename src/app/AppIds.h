// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command, string and control ids shared by the menus, toolbar, keys and windows of the editor.

enum : int {
    // Commands
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT = 57607,
    ID_FILE_MRU_FILE1 = 57616,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    ID_MODIFY = 32772,
    ID_EXPORT = 32774,
    ID_TRADITIONAL = 32777,
    ID_ADD_GENERAL = 32787,
    ID_IMPORT_GENERALS = 32789,
    ID_GAME_FOLDER = 32795,
    ID_IMPORT_TABLE = 32796,
    ID_VIEW_HISTORY = 32797,
    ID_VIEW_LANGUAGE = 32798,   // the 语言 submenu
    ID_LANGUAGE_FIRST = 32799,  // 简体中文, 繁體中文, English, in EUiLanguage's order

    // Status-bar panes
    ID_INDICATOR_CAP = 59137,
    ID_INDICATOR_NUM = 59138,
    ID_INDICATOR_SCRL = 59139,

    // Resources and controls
    IDD_ABOUTBOX = 100,
    IDR_MAINFRAME = 128,
    IDOK_BUTTON = 1,
    IDC_TAB_CONTAINER = 1000,
    kRecentFileCount = 8,
    kLanguageCount = 3,
};

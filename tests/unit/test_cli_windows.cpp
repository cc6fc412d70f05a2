// SPDX-License-Identifier: GPL-3.0-or-later
// tarnedit-cli on a player's Windows: a save another program holds for a moment, the copy of a
// save the game really reads (VirtualStore), a save deep in long folders, and Chinese text on a
// console whatever its code page.

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>

#include "CliRunner.h"
#include "DeepFolders.h"
#include "FakeGameFolder.h"
#include "FileHolder.h"
#include "SaveFixtures.h"
#include "savedata/FileBackup.h"
#include "tables/WidePath.h"

namespace {

namespace fs = std::filesystem;
using fixtures::Bytes;

std::string Utf8(const fs::path& path) { return Utf8Path(path.wstring()); }

// NAME in the sandbox's folder. (SCliSandbox::Path would widen a narrow name in the ANSI code page.)
std::string InBox(const SCliSandbox& box, const std::string& name)
{
    return Utf8(box.TablesDir().parent_path()) + "\\" + name;
}

Bytes Contents(const std::string& path)
{
    const std::string text = ReadFileText(fs::path(WidePath(path)));
    return Bytes(text.begin(), text.end());
}

void Put(const std::string& path, const Bytes& bytes) { WriteFileBytes(fs::path(WidePath(path)), bytes); }

std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (!entry.path().filename().wstring().starts_with(L".std"))  // the sandbox's own output files
            names.push_back(Utf8(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

// A set of one city's money, in place: the save replaced, the file as it was kept as NAME.bak.
std::vector<std::string> SetMoney(const std::string& file, int money)
{
    return {"set", file, "cities", "21", "金钱=" + std::to_string(money)};
}

TEST(CliOnWindows, SetWaitsForAProgramHoldingTheSaveAndRefusesOnceItHoldsItTooLong)
{
    SCliSandbox box;
    const std::string save = InBox(box, "第一关.sav");
    const Bytes original = fixtures::SmallSaveBytes();
    Put(save, original);
    {
        const SFileHolder holder(save, 300);
        ASSERT_TRUE(holder.Holding());
        const SCliResult result = box.Run(SetMoney(save, 12345));
        EXPECT_EQ(result.status, 0) << result.err;
    }
    const Bytes saved = Contents(save);
    EXPECT_NE(saved, original);
    EXPECT_EQ(Contents(BackupPath(save)), original);

    // This one shares deletion, which still keeps the save from being replaced.
    const SFileHolder holder(save, 10000, EHolderSharing::All);
    ASSERT_TRUE(holder.Holding());
    const SCliResult result = box.Run(SetMoney(save, 777));
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(LineCount(result.err), 1) << result.err;
    EXPECT_NE(result.err.find(save), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("正被其他程序使用（例如游戏、杀毒软件或同步软件）"), std::string::npos) << result.err;
    // The save as it was; its backup, written first, complete; nothing else left.
    EXPECT_EQ(Contents(save), saved);
    EXPECT_EQ(Contents(BackupPath(save)), saved);
    EXPECT_EQ(Names(box.TablesDir().parent_path()),
              (std::vector<std::string>{"tables", "第一关.sav", "第一关.sav.bak"}));
}

TEST(CliOnWindows, ReadingASaveTheGameKeepsACopyOfNamesTheCopy)
{
    const SFakeGameFolder game;
    ASSERT_TRUE(game.Ready());
    SCliSandbox box;
    // The original is a save, the game's copy a custom-general file: `info` tells which was read.
    Put(game.Original("第一关.sav"), fixtures::SmallSaveBytes());
    Put(game.Copy("第一关.sav"), fixtures::SmallGeneralsBytes());
    Put(game.Original("第二关.sav"), fixtures::SmallSaveBytes());

    const SCliResult original = box.Run({"info", game.Original("第一关.sav")});
    EXPECT_EQ(original.status, 0) << original.err;
    EXPECT_NE(original.out.find("\"kind\":7"), std::string::npos) << original.out;
    EXPECT_EQ(LineCount(original.err), 1) << original.err;
    EXPECT_NE(original.err.find("note:"), std::string::npos) << original.err;
    EXPECT_NE(original.err.find(game.Copy("第一关.sav")), std::string::npos) << original.err;

    for (const std::string& quiet : {game.Copy("第一关.sav"), game.Original("第二关.sav")}) {
        SCOPED_TRACE(quiet);
        const SCliResult result = box.Run({"info", quiet});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
    }

    // Where the player may not write, the refusal says why and where the game's copy is.
    const std::string readOnly = game.Original("第一关.sav");
    ASSERT_TRUE(::SetFileAttributesW(WidePath(readOnly).c_str(), FILE_ATTRIBUTE_READONLY));
    const SCliResult refused = box.Run(SetMoney(readOnly, 5));
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("需要管理员权限"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("副本“" + game.Copy("第一关.sav") + "”"), std::string::npos) << refused.err;
    EXPECT_EQ(Contents(readOnly), fixtures::SmallSaveBytes());
}

TEST(CliOnWindows, SaveDeepInLongFoldersIsSetBackedUpAndExported)
{
    SCliSandbox box;
    const std::string save = MakeDeepFolders(Utf8(box.TablesDir().parent_path()), "第一关.sav", 300);
    ASSERT_EQ(PathLength(save), 300u);
    const std::string folder = save.substr(0, save.rfind('\\'));
    Put(save, fixtures::SmallSaveBytes());

    const SCliResult set = box.Run(SetMoney(save, 4242));
    EXPECT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(Contents(BackupPath(save)), fixtures::SmallSaveBytes());
    const SCliResult exported = box.Run({"export", save, "cities", "-o", folder + "\\城市.txt"});
    EXPECT_EQ(exported.status, 0) << exported.err;
    const Bytes text = Contents(folder + "\\城市.txt");
    EXPECT_NE(std::string(text.begin(), text.end()).find("4242"), std::string::npos);
}

// What a console of its own, on code page 936 as on a Chinese Windows, shows while tarnedit-cli
// runs there with `args` (tests/helpers/console_reader_windows.cpp), its rows joined.
std::string ShownOnConsole(const SCliSandbox& box, const std::vector<std::string>& args, int& status)
{
    const std::wstring bin = WidePath(TARNEDIT_BIN_DIR);
    const std::wstring reader = bin + L"\\console_reader.exe";
    const std::wstring shown = box.Path("shown.txt").wstring();
    std::wstring commandLine = L"console_reader \"" + shown + L"\" \"" + bin + L"\\tarnedit-cli.exe\"";
    for (const std::string& arg : args)
        commandLine += L" \"" + WidePath(arg) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    status = -1;
    if (!::CreateProcessW(reader.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr,
                          nullptr, &startup, &process))
        return {};
    DWORD code = 0;
    if (::WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0 &&
        ::GetExitCodeProcess(process.hProcess, &code))
        status = static_cast<int>(code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    const std::string utf16 = ReadFileText(shown);
    std::wstring text(reinterpret_cast<const wchar_t*>(utf16.data()), utf16.size() / 2);
    // A line longer than the console is wide goes on in the next row: joined again.
    std::erase(text, L'\r');
    std::erase(text, L'\n');
    return Utf8Path(text);
}

TEST(CliOnWindows, AConsoleShowsChineseAsTheSameCharacters)
{
    SCliSandbox box;
    const std::string generals = InBox(box, "新武将.sav");
    Put(generals, fixtures::SmallGeneralsBytes());
    const std::string readOnly = InBox(box, "只读.sav");
    Put(readOnly, fixtures::SmallSaveBytes());
    ASSERT_TRUE(::SetFileAttributesW(WidePath(readOnly).c_str(), FILE_ATTRIBUTE_READONLY));
    const std::string tables = Utf8(box.TablesDir());

    struct SCase {
        std::vector<std::string> args;
        int status;
        std::string shown;  // as the characters it is
    };
    const SCase cases[] = {
        // An exported page is GBK: its names.
        {{"--tables", tables, "export", generals, "generals"}, 0, "姓名0"},
        // diff's lines on stdout, UTF-8.
        {{"--tables", tables, "set", "--dry-run", generals, "generals", "1", "姓名=诸葛亮"}, 0, "诸葛亮"},
        // A message on stderr.
        {{"--tables", tables, "set", readOnly, "cities", "21", "金钱=1"}, 2, "文件是只读的（没有写入权限）"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.shown);
        int status = -1;
        const std::string shown = ShownOnConsole(box, c.args, status);
        EXPECT_EQ(status, c.status) << shown;
        EXPECT_NE(shown.find(c.shown), std::string::npos) << shown;
    }
    ::SetFileAttributesW(WidePath(readOnly).c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace

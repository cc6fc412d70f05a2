// SPDX-License-Identifier: GPL-3.0-or-later
// Saving on Windows, where file modes, fork and kill, FIFOs and file-size limits do not exist:
// paths in Chinese end to end, the backup, bytes kept exactly, a read-only file refused, the
// temporary files of killed saves cleared, the file's identity, noticing another program's change,
// another program holding the save for a moment, and paths longer than 260 characters.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "DeepFolders.h"
#include "FileHolder.h"
#include "OpenAsEditor.h"
#include "SaveFixtures.h"
#include "ScratchDirectory.h"
#include "savedata/FileBackup.h"
#include "savedata/FileIO.h"
#include "savedata/FileIdentity.h"
#include "savedata/FilePlatform.h"
#include "savedata/OpenedFile.h"
#include "savedata/SaveReader.h"
#include "tables/LocalFiles.h"
#include "tables/WidePath.h"

using namespace fixtures;
namespace fs = std::filesystem;

namespace {

fs::path Native(const std::string& utf8) { return fs::path(WidePath(utf8)); }

Bytes Contents(const std::string& path)
{
    std::ifstream in(Native(path), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void Put(const std::string& path, const Bytes& bytes)
{
    std::ofstream(Native(path), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

SFileContent Image(const Bytes& bytes)
{
    return [&bytes](const SByteSink& write) { return write(bytes.data(), bytes.size()); };
}

struct WindowsFileSafetyTest : ::testing::Test {
    SScratchDirectory scratch{"tarnedit-safety"};
    // D:\游戏\三国存档 as a player has it.
    const std::string dir = Utf8Path(scratch.Path().wstring()) + "\\游戏\\三国存档";
    const Bytes older = [] {
        Bytes bytes = SmallSaveBytes();
        // Bytes a text-mode write would turn or cut: CR LF, a lone LF and the old end-of-file mark.
        const uint8_t kTricky[] = {0x0D, 0x0A, 0x0A, 0x1A, 0x00};
        std::copy(std::begin(kTricky), std::end(kTricky), bytes.begin() + 100);
        return bytes;
    }();
    const Bytes newer = [this] {
        Bytes bytes = older;
        bytes[120] ^= 0xFF;
        return bytes;
    }();

    void SetUp() override { fs::create_directories(Native(dir)); }

    std::string Path(const std::string& name) const { return dir + "\\" + name; }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(Native(dir)))
            names.push_back(Utf8Path(entry.path().filename().wstring()));
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(WindowsFileSafetyTest, ChinesePathsOpenSaveAndBackUpWithEveryByteKept)
{
    const std::string path = Path("第一关.sav");
    Put(path, older);
    SOpenedFile file;
    OpenAsEditor(file, path);
    std::string error;
    ASSERT_TRUE(file.Save(path, Image(newer), &error)) << error;
    EXPECT_EQ(Contents(path), newer);
    EXPECT_EQ(Contents(BackupPath(path)), older);
    EXPECT_EQ(Names(), (std::vector<std::string>{"第一关.sav", "第一关.sav.bak"}));  // no temporary left
    EXPECT_EQ(file.DiskState(), EDiskState::Unchanged);

    // A later save leaves the backup alone.
    ASSERT_TRUE(file.Save(path, Image(older), &error)) << error;
    EXPECT_EQ(Contents(path), older);
    EXPECT_EQ(Contents(BackupPath(path)), older);
}

TEST_F(WindowsFileSafetyTest, FailedSavesSayWhyAndLeaveTheFileAlone)
{
    const std::string readOnly = Path("只读.sav");
    Put(readOnly, older);
    ASSERT_TRUE(::SetFileAttributesW(WidePath(readOnly).c_str(), FILE_ATTRIBUTE_READONLY));
    fs::create_directory(Native(Path("文件夹.sav")));
    const struct {
        std::string target;
        const char* reason;
    } cases[] = {
        {readOnly, "只读"},
        {Path("文件夹.sav"), "目录"},
        {Path("没有的文件夹\\新.sav"), "临时文件"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        std::string error;
        EXPECT_FALSE(WriteFileReplacing(c.target, newer.data(), newer.size(), &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    EXPECT_EQ(Contents(readOnly), older);
    EXPECT_EQ(Names(), (std::vector<std::string>{"只读.sav", "文件夹.sav"}));
    ::SetFileAttributesW(WidePath(readOnly).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WindowsFileSafetyTest, SaveRemovesOnlyTheTemporaryFilesNoRunningSaveHolds)
{
    Put(Path(".tarnedit-Stale1"), older);     // left by a save that was killed
    Put(Path(".tarnedit-notes.txt"), older);  // not a name a save makes
    fs::create_directory(Native(Path(".tarnedit-Dir333")));
    // Another save, still writing its temporary file, while this one clears the folder.
    FilePlatform::STemporaryFile running;
    ASSERT_EQ(FilePlatform::CreateTemporary(dir, false, running), 0);
    ASSERT_EQ(FilePlatform::WriteAll(running.file, older.data(), older.size()), 0);

    ASSERT_TRUE(WriteFileReplacing(Path("第一关.sav"), newer.data(), newer.size(), nullptr));

    // The other save's file is still there, not marked for deletion, and can still be put in place.
    EXPECT_TRUE(IsReadableFile(running.path));
    EXPECT_EQ(FilePlatform::ReplaceByRename(running.path, Path("第二关.sav")), 0);
    FilePlatform::Close(running.file);
    EXPECT_EQ(Names(),
              (std::vector<std::string>{".tarnedit-Dir333", ".tarnedit-notes.txt", "第一关.sav", "第二关.sav"}));
    EXPECT_EQ(Contents(Path("第二关.sav")), older);
}

TEST_F(WindowsFileSafetyTest, ReadingRefusesWhatIsNoSaveWithTheReason)
{
    fs::create_directory(Native(Path("文件夹")));
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {Path("不存在.sav"), "No such file or directory"},
        {Path("文件夹"), "not a regular file"},
        {"NUL", "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        SFileBytes bytes;
        SReadError error;
        EXPECT_FALSE(ReadWholeFile(c.path, bytes, &error));
        EXPECT_NE(error.message.find(c.reason), std::string::npos) << error.message;
        EXPECT_NE(error.messageZh.find(c.path), std::string::npos) << error.messageZh;
    }
}

TEST_F(WindowsFileSafetyTest, IdentityFollowsTheFileNotTheWayItIsSpelled)
{
    const std::string path = Path("第一关.sav");
    Put(path, older);
    Put(Path("第二关.sav"), older);
    std::string forward = path;
    std::replace(forward.begin(), forward.end(), '\\', '/');
    EXPECT_TRUE(IsSameFile(path, forward));
    EXPECT_FALSE(IsSameFile(path, Path("第二关.sav")));
    EXPECT_FALSE(IsSameFile(path, Path("不存在.sav")));
    EXPECT_TRUE(IsWritableDirectory(dir));
    EXPECT_FALSE(IsWritableDirectory(Path("不存在")));

    // A save's own identity is the one a later read gives.
    SFileIdentity written;
    ASSERT_TRUE(WriteFileReplacing(path, newer.data(), newer.size(), nullptr, &written));
    EXPECT_EQ(written, ReadFileIdentity(path));
}

TEST_F(WindowsFileSafetyTest, ChangeOnDiskIsNoticed)
{
    const std::string path = Path("第一关.sav");
    Put(path, older);
    SOpenedFile file;
    OpenAsEditor(file, path);
    EXPECT_EQ(file.DiskState(), EDiskState::Unchanged);
    Put(path, newer);
    EXPECT_EQ(file.DiskState(), EDiskState::Changed);
    fs::remove(Native(path));
    EXPECT_EQ(file.DiskState(), EDiskState::Missing);
}

// An antivirus scanner, the indexer, a sync client or the game holding the save for a moment
// (without sharing it for deletion) only delays the save.
TEST_F(WindowsFileSafetyTest, SaveWaitsForAProgramHoldingTheFileForAMoment)
{
    const std::string path = Path("第一关.sav");
    Put(path, older);
    SOpenedFile file;
    OpenAsEditor(file, path);
    const SFileHolder holder(path, 300);
    ASSERT_TRUE(holder.Holding());
    std::string error;
    bool inUse = true;
    ASSERT_TRUE(file.Save(path, Image(newer), &error, &inUse)) << error;
    EXPECT_FALSE(inUse);
    EXPECT_EQ(Contents(path), newer);
    EXPECT_EQ(Contents(BackupPath(path)), older);
    EXPECT_EQ(Names(), (std::vector<std::string>{"第一关.sav", "第一关.sav.bak"}));
}

// Held past the retries (about two seconds), the save or its backup is refused with the reason,
// and both are whole: the save as it was, the backup complete or as it was, no temporary left. A
// program that shares deletion still keeps the file from being replaced; Windows then says only
// "access denied", which is no missing right here.
TEST_F(WindowsFileSafetyTest, FileHeldPastTheRetriesIsRefusedAndLeftWhole)
{
    const Bytes oldBackup = SmallGeneralsBytes();
    const struct {
        const char* held;
        EHolderSharing sharing;
        Bytes backupAfter;
    } cases[] = {
        {"第一关.sav", EHolderSharing::ReadWrite, older},          // the backup is written first, complete
        {"第一关.sav.bak", EHolderSharing::ReadWrite, oldBackup},  // nothing is written
        {"第一关.sav", EHolderSharing::All, older},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.held) + (c.sharing == EHolderSharing::All ? ", sharing deletion" : ""));
        const std::string path = Path("第一关.sav");
        Put(path, older);
        Put(BackupPath(path), oldBackup);
        SOpenedFile file;
        OpenAsEditor(file, path);
        const SFileHolder holder(Path(c.held), 10000, c.sharing);
        ASSERT_TRUE(holder.Holding());
        std::string error;
        bool inUse = false;
        EXPECT_FALSE(file.Save(path, Image(newer), &error, &inUse));
        EXPECT_TRUE(inUse);
        EXPECT_NE(error.find("正被其他程序使用（例如游戏、杀毒软件或同步软件）"), std::string::npos) << error;
        EXPECT_NE(error.find(Path(c.held)), std::string::npos) << error;
        EXPECT_EQ(Contents(path), older);
        EXPECT_EQ(Contents(BackupPath(path)), c.backupAfter);
        EXPECT_EQ(Names(), (std::vector<std::string>{"第一关.sav", "第一关.sav.bak"}));
    }
}

// A rename that fails for another reason is not taken for a held file: it keeps its own reason.
TEST_F(WindowsFileSafetyTest, OtherRenameFailuresAreNotTakenForAHeldFile)
{
    fs::create_directory(Native(Path("文件夹")));
    Put(Path("新.sav"), newer);
    EXPECT_EQ(FilePlatform::ReplaceByRename(Path("新.sav"), Path("文件夹")), EACCES);
    EXPECT_EQ(FilePlatform::ReplaceByRename(Path("没有.sav"), Path("第一关.sav")), ENOENT);
}

// The editor's own reads share reading, writing and deletion: while TarnEdit reads the save, the
// game may open it to write, rename or delete it (an open asking for that access fails with a
// sharing violation unless every handle already open shares it).
TEST_F(WindowsFileSafetyTest, ReadingASaveNeverBlocksTheGame)
{
    const std::string path = Path("第一关.sav");
    Put(path, older);
    SFileReader reader;
    ASSERT_TRUE(reader.Open(path, nullptr));
    const HANDLE game = ::CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(game, INVALID_HANDLE_VALUE) << ::GetLastError();
    ::CloseHandle(game);
}

// Past 260 characters a path takes the "\\?\" form; shorter ones stay as they are.
TEST_F(WindowsFileSafetyTest, LongPathsTakeTheFormWithoutLimit)
{
    const std::wstring shortPath = L"C:\\游戏\\存档\\第一关.sav";
    EXPECT_EQ(WidePath(Utf8Path(shortPath)), shortPath);
    const std::wstring folder(280, L'长');
    const struct {
        std::wstring given;
        std::wstring expected;
    } cases[] = {
        {L"C:\\" + folder + L"\\第一关.sav", L"\\\\?\\C:\\" + folder + L"\\第一关.sav"},
        {L"C:/" + folder + L"/./存档/../第一关.sav", L"\\\\?\\C:\\" + folder + L"\\第一关.sav"},
        {L"\\\\server\\share\\" + folder, L"\\\\?\\UNC\\server\\share\\" + folder},
        {L"\\\\?\\C:\\" + folder, L"\\\\?\\C:\\" + folder},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WidePath(Utf8Path(c.given)), c.expected);
}

// A save whose whole path is 300 characters, in folders with Chinese names: read, saved with its
// backup, and found again by its identity.
TEST_F(WindowsFileSafetyTest, SaveDeepInLongFoldersOpensSavesAndBacksUp)
{
    const std::string path = MakeDeepFolders(dir, "第一关.sav", 300);
    ASSERT_EQ(PathLength(path), 300u);
    Put(path, older);
    SOpenedFile file;
    OpenAsEditor(file, path);
    std::string error;
    ASSERT_TRUE(file.Save(path, Image(newer), &error)) << error;
    EXPECT_EQ(Contents(path), newer);
    EXPECT_EQ(Contents(BackupPath(path)), older);
    EXPECT_EQ(file.DiskState(), EDiskState::Unchanged);
}

}  // namespace

// Nothing a player has is lost by saving: the backup of the file as opened, a save killed at any
// moment, a save that cannot be written, and noticing that another program changed the file.

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>

#include "SaveFixtures.h"
#include "savedata/FileBackup.h"
#include "savedata/FileIO.h"
#include "savedata/OpenedFile.h"
#include "savedata/SaveReader.h"

using namespace fixtures;

namespace {

struct FileSafetyTest : ::testing::Test {
    SFileKindGuard guard{FILE_KIND_SAVE};
    std::string dir;
    const Bytes older = SmallSaveBytes();
    const Bytes newer = [] {
        Bytes bytes = SmallSaveBytes();
        bytes[100] ^= 0xFF;  // a byte of the kept head: still a valid save, a different one
        return bytes;
    }();

    void SetUp() override
    {
        char pattern[] = "/tmp/tarnedit-safety-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        chmod(dir.c_str(), 0700);
        std::system(("rm -rf '" + dir + "'").c_str());
    }

    std::string Path(const std::string& name) const { return dir + "/" + name; }

    static Bytes Contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    static void Put(const std::string& path, const Bytes& bytes)
    {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        if (DIR* d = opendir(dir.c_str())) {
            while (dirent* entry = readdir(d))
                if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                    names.push_back(entry->d_name);
            closedir(d);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Opens `path` as the editor does: the bytes and identity as read.
    void Open(SOpenedFile& file, const std::string& path) const
    {
        SFileBytes bytes;
        SFileIdentity identity;
        ASSERT_TRUE(ReadWholeFile(path, bytes, nullptr, &identity));
        file.Opened(path, std::move(bytes), identity);
    }
};

using Strings = std::vector<std::string>;

TEST_F(FileSafetyTest, FirstSaveKeepsTheFileAsOpenedAndLaterSavesLeaveTheBackup)
{
    const std::string path = Path("game.sav");
    Put(path, older);
    SOpenedFile file;
    Open(file, path);
    Put(path, newer);  // the game wrote meanwhile; the backup is still the file as opened

    std::string error;
    ASSERT_TRUE(file.Save(path, newer, &error)) << error;
    EXPECT_EQ(Contents(BackupPath(path)), older);
    EXPECT_EQ(Contents(path), newer);

    Put(BackupPath(path), Bytes{'m', 'a', 'r', 'k'});
    ASSERT_TRUE(file.Save(path, older, &error)) << error;
    EXPECT_EQ(Contents(BackupPath(path)), (Bytes{'m', 'a', 'r', 'k'}));
    EXPECT_EQ(Contents(path), older);
    EXPECT_EQ(Names(), (Strings{"game.sav", "game.sav.bak"}));
}

TEST_F(FileSafetyTest, SavesToOtherFilesOrOverAMissingFileMakeNoBackup)
{
    const std::string path = Path("game.sav");
    const std::string other = Path("other.sav");
    Put(path, older);
    Put(other, older);
    SOpenedFile file;
    Open(file, path);
    ASSERT_TRUE(file.Save(other, newer, nullptr));
    ASSERT_TRUE(file.Save(other, newer, nullptr));
    EXPECT_EQ(Names(), (Strings{"game.sav", "other.sav"}));

    Open(file, path);
    unlink(path.c_str());
    ASSERT_TRUE(file.Save(path, newer, nullptr));
    EXPECT_EQ(Names(), (Strings{"game.sav", "other.sav"}));

    SOpenedFile untitled;
    ASSERT_TRUE(untitled.Save(Path("new.sav"), newer, nullptr));
    EXPECT_EQ(Names(), (Strings{"game.sav", "new.sav", "other.sav"}));
}

TEST_F(FileSafetyTest, BackupThatCannotBeWrittenStopsTheSave)
{
    const std::string path = Path("game.sav");
    Put(path, older);
    SOpenedFile file;
    Open(file, path);
    ASSERT_EQ(mkdir(BackupPath(path).c_str(), 0755), 0);

    std::string error;
    EXPECT_FALSE(file.Save(path, newer, &error));
    EXPECT_NE(error.find("备份文件"), std::string::npos) << error;
    EXPECT_NE(error.find("目录"), std::string::npos) << error;
    EXPECT_EQ(Contents(path), older);
    EXPECT_EQ(Names(), (Strings{"game.sav", "game.sav.bak"}));

    // Once the way is clear the next save still keeps the file as opened.
    rmdir(BackupPath(path).c_str());
    ASSERT_TRUE(file.Save(path, newer, &error)) << error;
    EXPECT_EQ(Contents(BackupPath(path)), older);
}

int g_killAtStep = -1;

void KillAtStep(ESaveStep step)
{
    if (static_cast<int>(step) == g_killAtStep)
        ::kill(::getpid(), SIGKILL);
}

// A save killed at each of its steps leaves the old file or the new one, complete, and (with the
// unnamed temporary file) nothing else; the named fallback at least never leaves a mix.
TEST_F(FileSafetyTest, SaveKilledAtAnyStepLeavesTheOldOrTheNewFile)
{
    const std::string path = Path("game.sav");
    for (const bool namedOnly : {false, true}) {
        for (const ESaveStep step : {ESaveStep::TemporaryCreated, ESaveStep::TemporaryHalfWritten,
                                     ESaveStep::TemporaryComplete, ESaveStep::Replaced}) {
            SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(step) << (namedOnly ? " named" : ""));
            Put(path, older);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                g_killAtStep = static_cast<int>(step);
                SetSaveTestHooks({KillAtStep, namedOnly});
                WriteFileReplacing(path, newer.data(), newer.size(), nullptr);
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

            const Bytes now = Contents(path);
            EXPECT_EQ(now, step == ESaveStep::Replaced ? newer : older);
            SSaveData back;
            ASSERT_TRUE(ReadSave(back, path, false));
            EXPECT_EQ(SerializeSave(back), now);
            if (!namedOnly) {
                EXPECT_EQ(Names(), Strings{"game.sav"});
            }
            std::system(("rm -f '" + dir + "'/.tarnedit-*").c_str());
        }
    }
}

TEST_F(FileSafetyTest, BothTemporaryKindsWriteTheSameFile)
{
    for (const bool namedOnly : {false, true}) {
        SetSaveTestHooks({nullptr, namedOnly});
        const std::string path = Path(namedOnly ? "named.sav" : "unnamed.sav");
        Put(path, older);
        chmod(path.c_str(), 0604);
        SFileIdentity written;
        std::string error;
        ASSERT_TRUE(WriteFileReplacing(path, newer.data(), newer.size(), &error, &written)) << error;
        SetSaveTestHooks({});
        EXPECT_EQ(Contents(path), newer);
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0604u);
        EXPECT_EQ(written, ReadFileIdentity(path));
    }
    EXPECT_EQ(Names(), (Strings{"named.sav", "unnamed.sav"}));
}

// A file produced piece by piece, in pieces that do not fall on the hash's steps, is
// the same file with the identity a later read of it gives.
TEST_F(FileSafetyTest, StreamedSaveHasTheIdentityOfTheFileOnDisk)
{
    const std::string path = Path("streamed.sav");
    for (const size_t piece : {size_t{1}, size_t{3}, size_t{13}, size_t{4096}}) {
        SCOPED_TRACE(piece);
        Put(path, older);
        SFileIdentity written;
        std::string error;
        const bool saved = WriteFileReplacing(
            path,
            [&](const SByteSink& write) {
                for (size_t at = 0; at < newer.size(); at += piece)
                    if (!write(newer.data() + at, std::min(piece, newer.size() - at)))
                        return false;
                return true;
            },
            &error, &written);
        ASSERT_TRUE(saved) << error;
        EXPECT_EQ(Contents(path), newer);
        EXPECT_EQ(written, ReadFileIdentity(path));
    }
    EXPECT_EQ(Names(), Strings{"streamed.sav"});
}

TEST_F(FileSafetyTest, SaveBeyondTheFileSizeLimitFailsWithTheReason)
{
    const std::string path = Path("game.sav");
    Put(path, older);
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 4096;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    Bytes large = newer;
    large.resize(64 * 1024);
    const bool written = WriteFileReplacing(path, large.data(), large.size(), &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("文件超出大小限制"), std::string::npos) << error;
    EXPECT_EQ(Contents(path), older);
    EXPECT_EQ(Names(), Strings{"game.sav"});
}

// Run in a child that is not root (root writes anywhere): status 0 when the save failed with the
// reason, 1 when it succeeded, 2 when the reason was missing, 3 when the folder looked writable.
TEST_F(FileSafetyTest, SaveIntoAReadOnlyFolderFailsWithTheReason)
{
    const std::string path = Path("game.sav");
    Put(path, older);
    chmod(path.c_str(), 0644);
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(4);
        if (IsWritableDirectory(dir))
            _exit(3);
        std::string error;
        if (WriteFileReplacing(path, newer.data(), newer.size(), &error))
            _exit(1);
        _exit(error.find("没有权限") != std::string::npos ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Contents(path), older);
    EXPECT_EQ(Names(), Strings{"game.sav"});
}

void SetModified(const std::string& path, const timespec& when)
{
    const timespec times[2] = {when, when};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST_F(FileSafetyTest, ChangeOnDiskIsNoticedBySizeTimeOrContent)
{
    const std::string path = Path("game.sav");
    const timespec opened {1700000000, 123456789};
    const struct {
        const char* name;
        void (*change)(const std::string& path, const Bytes& older, const Bytes& newer, const timespec& opened);
        EDiskState expected;
    } cases[] = {
        {"untouched", [](const std::string&, const Bytes&, const Bytes&, const timespec&) {}, EDiskState::Unchanged},
        {"same bytes written again, time kept",
         [](const std::string& p, const Bytes& o, const Bytes&, const timespec& t) { Put(p, o); SetModified(p, t); },
         EDiskState::Unchanged},
        {"size", [](const std::string& p, const Bytes& o, const Bytes&, const timespec& t) {
             Bytes longer = o;
             longer.push_back(0);
             Put(p, longer);
             SetModified(p, t);
         }, EDiskState::Changed},
        {"time", [](const std::string& p, const Bytes&, const Bytes&, const timespec& t) {
             SetModified(p, timespec{t.tv_sec, t.tv_nsec + 1});
         }, EDiskState::Changed},
        {"content, size and time kept",
         [](const std::string& p, const Bytes&, const Bytes& n, const timespec& t) { Put(p, n); SetModified(p, t); },
         EDiskState::Changed},
        {"deleted", [](const std::string& p, const Bytes&, const Bytes&, const timespec&) { unlink(p.c_str()); },
         EDiskState::Missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put(path, older);
        SetModified(path, opened);
        SOpenedFile file;
        Open(file, path);
        c.change(path, older, newer, opened);
        SFileIdentity now;
        EXPECT_EQ(file.DiskState(&now), c.expected);
        EXPECT_EQ(now.exists, c.expected != EDiskState::Missing);
    }
}

TEST_F(FileSafetyTest, OwnSaveIsNotMistakenForAnotherProgramsChange)
{
    const std::string path = Path("game.sav");
    Put(path, older);
    SOpenedFile file;
    Open(file, path);
    ASSERT_TRUE(file.Save(path, newer, nullptr));
    EXPECT_EQ(file.DiskState(), EDiskState::Unchanged);
    ASSERT_TRUE(file.Save(Path("copy.sav"), older, nullptr));
    EXPECT_EQ(file.Path(), Path("copy.sav"));
    EXPECT_EQ(file.DiskState(), EDiskState::Unchanged);
    Put(Path("copy.sav"), newer);
    EXPECT_EQ(file.DiskState(), EDiskState::Changed);
}

}  // namespace

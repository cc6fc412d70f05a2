// SPDX-License-Identifier: GPL-3.0-or-later
// Saving to disk: a temporary file beside the target renamed over it, so that a failed save
// leaves the old file as it was and says why.

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "SaveFixtures.h"
#include "savedata/SaveReader.h"

using namespace fixtures;

namespace {

// Each test gets a fresh directory from mkdtemp and a small save from BuildSmallSave; TearDown
// deletes the directory with everything in it.
struct WriterFileTest : ::testing::Test {
    std::string dir;
    SSaveData data;

    void SetUp() override
    {
        char pattern[] = "/tmp/tarnedit-writer-XXXXXX";
        // mkdtemp rewrites the XXXXXX in place, so pattern holds the created path afterwards.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        BuildSmallSave(data);
    }
    // The path is single-quoted for the shell; rm -rf also removes anything a failed save left
    // behind.
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

    std::string Path(const std::string& name) const { return dir + "/" + name; }

    static Bytes Contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        // Reads the whole file as bytes; a missing file gives an empty result.
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    static void Put(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

    // Names in the directory other than the ones a test made itself: leftovers of a save.
    std::vector<std::string> Leftovers() const
    {
        std::vector<std::string> names;
        // Only names that start with ".tarnedit-" count (rfind at position 0), so files a test
        // creates itself, such as plain or real.sav, are never reported.
        if (DIR* d = opendir(dir.c_str())) {
            while (dirent* entry = readdir(d))
                if (std::string(entry->d_name).rfind(".tarnedit-", 0) == 0)
                    names.push_back(entry->d_name);
            closedir(d);
        }
        return names;
    }

    static mode_t Mode(const std::string& path)
    {
        struct stat info {};
        // If stat fails, info stays zeroed and the mode reads as 0.
        stat(path.c_str(), &info);
        // The mask keeps the permission bits plus setuid, setgid and sticky, and drops the
        // file-type bits.
        return info.st_mode & 07777;
    }
};

TEST_F(WriterFileTest, NewFileHoldsTheImageAndReadsBack)
{
    const std::string path = Path("new.sav");
    std::string error;
    ASSERT_TRUE(WriteSave(data, path, &error)) << error;
    const Bytes written = Contents(path);
    EXPECT_EQ(written, SerializeSave(data));
    // The umask can only be read by setting it, so it is set to 0 and put straight back. A new
    // file should get 0666 minus that mask: mask 022 gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(Mode(path), 0666 & ~mask);
    EXPECT_TRUE(Leftovers().empty());

    SSaveData back;
    // Reading the file back and serializing it again must give the same bytes.
    ASSERT_TRUE(ReadSave(back, path, false));
    EXPECT_EQ(SerializeSave(back), written);
}

TEST_F(WriterFileTest, ExistingFileIsReplacedAndKeepsItsPermissions)
{
    const std::string path = Path("old.sav");
    Put(path, "old contents");
    // 0640 is set explicitly, so the check below shows the mode came from the old file and not
    // from the umask.
    chmod(path.c_str(), 0640);
    std::string error;
    ASSERT_TRUE(WriteSave(data, path, &error)) << error;
    EXPECT_EQ(Contents(path), SerializeSave(data));
    EXPECT_EQ(Mode(path), 0640u);
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(WriterFileTest, SymbolicLinkKeepsPointingAtTheSavedFile)
{
    const std::string real = Path("real.sav");
    const std::string link = Path("link.sav");
    Put(real, "old");
    // Saving through link.sav must update real.sav and leave link.sav a symbolic link, not turn it
    // into a plain file.
    ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
    ASSERT_TRUE(WriteSave(data, link));
    struct stat info {};
    // lstat, unlike stat, reports the link itself.
    ASSERT_EQ(lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(Contents(real), SerializeSave(data));
}

TEST_F(WriterFileTest, TargetThatIsADirectoryFails)
{
    const std::string target = Path("folder.sav");
    ASSERT_EQ(mkdir(target.c_str(), 0755), 0);
    std::string error;
    EXPECT_FALSE(WriteSave(data, target, &error));
    EXPECT_NE(error.find("目录"), std::string::npos) << error;
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(WriterFileTest, DirectoryThatIsAFileFails)
{
    const std::string notADirectory = Path("plain");
    Put(notADirectory, "x");
    std::string error;
    // The parent path is a plain file, so the save cannot be made at all. The file must keep its
    // one byte.
    EXPECT_FALSE(WriteSave(data, notADirectory + "/game.sav", &error));
    EXPECT_NE(error.find("不是目录"), std::string::npos) << error;
    EXPECT_EQ(Contents(notADirectory), (Bytes{'x'}));
}

// A write that fails halfway (here: the file-size limit) leaves the old file and no temporary.
TEST_F(WriterFileTest, FailedWriteLeavesTheOldFile)
{
    const std::string path = Path("kept.sav");
    Put(path, "old contents");
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // 4096 bytes is taken to be less than the serialized save, so the write reaches the limit
    // partway.
    small.rlim_cur = 4096;
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. With it
    // ignored, the write fails with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool written = WriteSave(data, path, &error);
    // The old limit and handler are put back before any checks run.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("写入临时文件失败"), std::string::npos) << error;
    const std::string old = "old contents";
    EXPECT_EQ(Contents(path), Bytes(old.begin(), old.end()));
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(WriterFileTest, CustomGeneralFileRoundTripsThroughTheDisk)
{
    SSaveData generals;
    BuildSmallGenerals(generals);
    const std::string path = Path("generals.sav");
    ASSERT_TRUE(WriteSave(generals, path));
    SSaveData back;
    SReadError error;
    ASSERT_TRUE(ReadSave(back, path, false, &error)) << error.message;
    // An SReadError is passed so that a failed read prints its message. The image read back must
    // serialize to exactly the bytes on disk.
    EXPECT_EQ(SerializeSave(back), Contents(path));
}

}  // namespace

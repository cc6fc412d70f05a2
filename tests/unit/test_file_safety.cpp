// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing a player has is lost by saving: the backup of the file as opened, a save killed at any
// moment, a save that cannot be written, and noticing that another program changed the file.

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/file.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>

#include "NonRootUser.h"
#include "OpenAsEditor.h"
#include "SaveFixtures.h"
#include "savedata/FileBackup.h"
#include "savedata/FileIO.h"
#include "savedata/OpenedFile.h"
#include "savedata/SaveReader.h"

using namespace fixtures;

namespace {

struct FileSafetyTest : ::testing::Test {
    std::string dir;
    // Each test gets its own fresh folder from SetUp. older and newer are two saves of the same
    // size that differ in one byte, so only a comparison of content can tell them apart once size
    // and time are made equal. Contents, Put and Names read, write and list that folder.
    const Bytes older = SmallSaveBytes();
    // Byte 100 is XORed with 0xFF, which flips every bit of it. For example, 0x12 becomes 0xED.
    // The length stays as SmallSaveBytes gave it.
    const Bytes newer = [] {
        Bytes bytes = SmallSaveBytes();
        bytes[100] ^= 0xFF;  // a byte of the kept head: still a valid save, a different one
        return bytes;
    }();

    void SetUp() override
    {
        // mkdtemp rewrites the six X's in place, so the pattern must be a writable array and not a
        // pointer to a string literal; dir takes the rewritten name.
        char pattern[] = "/tmp/tarnedit-safety-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        // One test leaves the folder at 0555. Without write permission on the folder, rm -rf could
        // not unlink its entries, and they would stay behind in /tmp.
        chmod(dir.c_str(), 0700);
        // The path is wrapped in single quotes for the shell. It comes from the mkdtemp pattern,
        // whose generated letters are alphanumeric, so no quote can appear inside it.
        std::system(("rm -rf '" + dir + "'").c_str());
    }

    std::string Path(const std::string& name) const { return dir + "/" + name; }

    // If the file is missing or cannot be opened, the stream yields nothing and this returns an
    // empty Bytes. Expectations about content then fail instead of throwing.
    static Bytes Contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    static void Put(const std::string& path, const Bytes& bytes)
    {
        // The unnamed ofstream is destroyed at the end of this statement, which flushes and closes
        // it, so the file is complete before the caller's next step.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }

    // The list includes hidden entries such as leftover .tarnedit- files, but not "." and "..". It
    // is sorted so it can be compared with the sorted Strings literals in the tests. If the folder
    // cannot be opened, the list is empty.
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
};

using Strings = std::vector<std::string>;

SFileContent Image(const Bytes& bytes)
{
    // The content is handed to the sink in a single call, and the sink's result becomes the
    // content's result. bytes is captured by reference, so the buffer must outlive the Save call
    // that runs this.
    return [&bytes](const SByteSink& write) { return write(bytes.data(), bytes.size()); };
}

// Runs `body` in a child process and returns what it reports: empty when all went well. The child
// is killed after 10 seconds, so that a call that hangs fails instead of stopping the tests.
// asUser: the child drops root's privileges first (root may write any file).
std::string InChild(bool asUser, const std::function<std::string()>& body)
{
    // The child sends its report to the parent through this pipe. channel[0] is the read end and
    // channel[1] the write end.
    int channel[2];
    if (pipe(channel) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child < 0)
        return "no fork";
    if (child == 0) {
        close(channel[0]);
        // The default action of SIGALRM ends the process. A body that hangs therefore shows up in
        // the parent as WIFSIGNALED with SIGALRM.
        alarm(10);
        std::string report;
        if (asUser && !LeaveRoot())
            report = "cannot drop root's privileges";
        else
            report = body();
        (void)!write(channel[1], report.data(), report.size());
        // _exit skips atexit handlers and static destructors. The child's copy of the test
        // framework and its stdio buffers therefore do not run or flush a second time.
        _exit(0);
    }
    // The parent must close its copy of the write end. Otherwise read never sees end-of-file, and
    // the loop below would block even after the child has exited.
    close(channel[1]);
    std::string report;
    char buffer[512];
    // The loop reads until end-of-file, which comes when the child exits or closes the write end.
    // A read error also stops it, with whatever was read so far.
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(got));
    close(channel[0]);
    int status = 0;
    // The parent reaps the child only after draining the pipe. If the child is killed, what it
    // already wrote is kept, and the cause is appended, e.g. "" + "hung" for a body that waited
    // forever.
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return report + (WTERMSIG(status) == SIGALRM ? "hung" : "killed by a signal");
    return report;
}

// Collects what went wrong in a child, for InChild's report.
struct SChildChecks {
    std::string failures;
    // One line is added per failed check. An empty failures string therefore means every check
    // held, which is the success value InChild expects from a body.
    void operator()(bool holds, const std::string& what)
    {
        if (!holds)
            failures += what + "\n";
    }
};

bool IsLink(const std::string& path)
{
    struct stat info {};
    // lstat does not follow the link, so this is true only for the link itself. A link to a
    // regular file stays a link here.
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

struct stat StatOf(const std::string& path)
{
    struct stat info {};
    // A failed stat is ignored, and the struct stays zero-filled. Mode and owner checks on a
    // missing file then fail instead of reading garbage.
    stat(path.c_str(), &info);
    return info;
}

TEST_F(FileSafetyTest, FirstSaveKeepsTheFileAsOpenedAndLaterSavesLeaveTheBackup)
{
    const std::string path = Path("game.sav");
    Put(path, older);
    SOpenedFile file;
    OpenAsEditor(file, path);
    // The file on disk changes after opening. The backup must still hold the bytes seen when the
    // file was opened, not what is on disk at save time.
    Put(path, newer);  // the game wrote meanwhile; the backup is still the file as opened

    std::string error;
    ASSERT_TRUE(file.Save(path, Image(newer), &error)) << error;
    EXPECT_EQ(Contents(BackupPath(path)), older);
    EXPECT_EQ(Contents(path), newer);

    // The backup is overwritten with a marker. If the second save made a backup again, the marker
    // would be gone, so this shows that only the first save writes it.
    Put(BackupPath(path), Bytes{'m', 'a', 'r', 'k'});
    ASSERT_TRUE(file.Save(path, Image(older), &error)) << error;
    EXPECT_EQ(Contents(BackupPath(path)), (Bytes{'m', 'a', 'r', 'k'}));
    EXPECT_EQ(Contents(path), older);
    // The listing also shows that no temporary file was left next to the save.
    EXPECT_EQ(Names(), (Strings{"game.sav", "game.sav.bak"}));
}

TEST_F(FileSafetyTest, BackupThatCannotBeWrittenStopsTheSave)
{
    const std::string path = Path("game.sav");
    Put(path, older);
    SOpenedFile file;
    OpenAsEditor(file, path);
    // A directory stands where the backup file must go, so the backup cannot be written. The save
    // must then stop before touching game.sav.
    ASSERT_EQ(mkdir(BackupPath(path).c_str(), 0755), 0);

    std::string error;
    EXPECT_FALSE(file.Save(path, Image(newer), &error));
    // The message must contain both expected phrases, one for the backup and one for the directory
    // in its way.
    EXPECT_NE(error.find("备份文件"), std::string::npos) << error;
    EXPECT_NE(error.find("目录"), std::string::npos) << error;
    EXPECT_EQ(Contents(path), older);
    EXPECT_EQ(Names(), (Strings{"game.sav", "game.sav.bak"}));

    // Once the way is clear the next save still keeps the file as opened.
    rmdir(BackupPath(path).c_str());
    // The failed attempt did not use up the first-save backup: once the directory is removed, the
    // backup is still made from the bytes as opened.
    ASSERT_TRUE(file.Save(path, Image(newer), &error)) << error;
    EXPECT_EQ(Contents(BackupPath(path)), older);
}

// Set only inside the forked child. -1 matches no step, so the parent and other tests are never
// killed.
int g_killAtStep = -1;

// Installed as the save's step hook. SIGKILL cannot be caught or ignored, so the process dies at
// exactly that step, as in a crash.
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
    // With namedOnly false, the save uses the unnamed temporary file; with true, it uses the named
    // fallback. Every step is tried with both.
    for (const bool namedOnly : {false, true}) {
        for (const ESaveStep step : {ESaveStep::TemporaryCreated, ESaveStep::TemporaryHalfWritten,
                                     ESaveStep::TemporaryComplete, ESaveStep::Replaced}) {
            SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(step) << (namedOnly ? " named" : ""));
            // The old content is restored before each run, since a run killed at Replaced leaves
            // newer in place.
            Put(path, older);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                g_killAtStep = static_cast<int>(step);
                SetSaveTestHooks({KillAtStep, namedOnly});
                // For every step listed, the hook should kill the child inside this call. _exit is
                // reached only if a step is never reported, and the check of the signal below then
                // fails.
                WriteFileReplacing(path, newer.data(), newer.size(), nullptr);
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            // A normal exit here means the hook was never called for this step. In that case the
            // test did not simulate the crash it names.
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

            const Bytes now = Contents(path);
            // Only a kill after the Replaced step may show the new bytes. Before that point, the
            // old file must be unchanged on disk.
            EXPECT_EQ(now, step == ESaveStep::Replaced ? newer : older);
            SSaveData back;
            // Reading and serializing the save back to the same bytes shows that the file on disk
            // is a complete save, not a truncated one.
            ASSERT_TRUE(ReadSave(back, path, false));
            EXPECT_EQ(SerializeSave(back), now);
            // The named fallback may leave its temporary file behind when killed, so the exact
            // listing is checked only for the unnamed kind.
            if (!namedOnly) {
                EXPECT_EQ(Names(), Strings{"game.sav"});
            }
            // Whatever the killed save left, the next save into the folder removes.
            ASSERT_TRUE(WriteFileReplacing(Path("next.sav"), older.data(), older.size(), nullptr));
            EXPECT_EQ(Names(), (Strings{"game.sav", "next.sav"}));
            unlink(Path("next.sav").c_str());
        }
    }
}

TEST_F(FileSafetyTest, BothTemporaryKindsWriteTheSameFile)
{
    for (const bool namedOnly : {false, true}) {
        // No step callback is set, only the choice of temporary file kind.
        SetSaveTestHooks({nullptr, namedOnly});
        const std::string path = Path(namedOnly ? "named.sav" : "unnamed.sav");
        Put(path, older);
        // Mode 0604 is unlikely to be a default, so a replacement that did not carry the old
        // file's permission bits would fail the check below.
        chmod(path.c_str(), 0604);
        SFileIdentity written;
        std::string error;
        ASSERT_TRUE(WriteFileReplacing(path, newer.data(), newer.size(), &error, &written)) << error;
        // The default hooks are restored so that later code uses the normal path.
        SetSaveTestHooks({});
        EXPECT_EQ(Contents(path), newer);
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0604u);
        // The identity the write reports must equal one read from disk afterwards. Otherwise the
        // editor would later mistake its own save for a change by another program.
        EXPECT_EQ(written, ReadFileIdentity(path));
    }
    EXPECT_EQ(Names(), (Strings{"named.sav", "unnamed.sav"}));
}

// A file produced piece by piece, in pieces that do not fall on the hash's steps, is
// the same file with the identity a later read of it gives.
TEST_F(FileSafetyTest, StreamedSaveHasTheIdentityOfTheFileOnDisk)
{
    const std::string path = Path("streamed.sav");
    // Pieces of 1, 3 and 13 bytes split the content at many offsets. 4096 may cover a small save
    // in one piece.
    for (const size_t piece : {size_t{1}, size_t{3}, size_t{13}, size_t{4096}}) {
        SCOPED_TRACE(piece);
        Put(path, older);
        SFileIdentity written;
        std::string error;
        const bool saved = WriteFileReplacing(
            path,
            [&](const SByteSink& write) {
                // at advances by piece, and min trims the last piece. For example, with piece 13
                // and 100 bytes, the pieces are seven of 13 and one of 9. A false from the sink
                // ends the content with false, so a failed write reaches the save.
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
    // The current limits are kept, so they can be restored right after the write.
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered, to 4096 bytes. The 64 KiB content below cannot fit, so
    // writing the temporary file must fail.
    small.rlim_cur = 4096;
    // By default, going over RLIMIT_FSIZE sends SIGXFSZ, which would end the test process. While
    // it is ignored, the write fails with EFBIG instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    Bytes large = newer;
    large.resize(64 * 1024);
    const bool written = WriteFileReplacing(path, large.data(), large.size(), &error);
    // The limit and the handler are restored before the expectations, so a failed expectation
    // leaves neither in place for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    // The reason for the size limit must reach the message, and the old file must stay whole, with
    // no temporary file left.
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
    // Mode 0666 makes sure a refusal comes from the folder, not from the file's own mode.
    chmod(path.c_str(), 0666);  // the file may be written; the folder is what stops the save
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A root child switches to uid and gid 65534 first, since root could write into the 0555
        // folder. setgid comes before setuid, because after setuid a non-root process may not
        // change its group.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(4);
        // If the folder still counts as writable, the permission case cannot be tested here, and
        // the child reports this as 3.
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
    // Only status 0 passes: the save failed, and the message held the expected permission phrase.
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Contents(path), older);
    EXPECT_EQ(Names(), Strings{"game.sav"});
}

void SetModified(const std::string& path, const timespec& when)
{
    // Both the access time and the modification time get the same value. Flags 0 follow a link.
    const timespec times[2] = {when, when};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST_F(FileSafetyTest, ChangeOnDiskIsNoticedBySizeTimeOrContent)
{
    const std::string path = Path("game.sav");
    // The time has a nonzero nanosecond part, so the one-nanosecond change in the "time" case is a
    // real difference on disk.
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
             // For example, 123456789 becomes 123456790 nanoseconds, which is still below one
             // second, so the timespec stays valid.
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
        // Every case starts from the same bytes and the same time, and opens the file anew. A
        // change made in one case does not carry into the next.
        Put(path, older);
        SetModified(path, opened);
        SOpenedFile file;
        OpenAsEditor(file, path);
        c.change(path, older, newer, opened);
        SFileIdentity now;
        EXPECT_EQ(file.DiskState(&now), c.expected);
        // now must say whether the file still exists: false only for the deleted case.
        EXPECT_EQ(now.exists, c.expected != EDiskState::Missing);
    }
}

TEST_F(FileSafetyTest, OwnSaveIsNotMistakenForAnotherProgramsChange)
{
    const std::string path = Path("game.sav");
    Put(path, older);
    SOpenedFile file;
    OpenAsEditor(file, path);
    ASSERT_TRUE(file.Save(path, Image(newer), nullptr));
    // After its own save, the editor must consider the disk unchanged, so Save has to record the
    // identity it wrote.
    EXPECT_EQ(file.DiskState(), EDiskState::Unchanged);
    ASSERT_TRUE(file.Save(Path("copy.sav"), Image(older), nullptr));
    // Saving under another name moves the file the editor follows to that path.
    EXPECT_EQ(file.Path(), Path("copy.sav"));
    EXPECT_EQ(file.DiskState(), EDiskState::Unchanged);
    Put(Path("copy.sav"), newer);
    // Only copy.sav is now followed, so a change to it counts as Changed, while game.sav is no
    // longer checked.
    EXPECT_EQ(file.DiskState(), EDiskState::Changed);
}

// Each case was a way a save, its backup or a read surprised a player. Its body runs in a child
// process (that fails when it hangs), as a user other than root where permissions matter, and
// reports what went wrong.
// No file is replaced without a backup: the first time the editor replaces a file after opening,
// the file opened as it was opened, any other file as it is on disk; a file it wrote since is its
// own save and is not backed up again; a new file needs none.
TEST_F(FileSafetyTest, EveryFileIsKeptBeforeItsFirstReplacement)
{
    // theirs stands for bytes written by another program. Each backup check compares against it.
    const Bytes theirs{'t', 'h', 'e', 'i', 'r', 's'};
    const struct {
        const char* name;
        bool asUser;
        std::function<std::string(FileSafetyTest&, const Bytes&)> body;
    } cases[] = {
        {"another existing file is kept as it is on disk, at its first replacement only", false,
         [](FileSafetyTest& t, const Bytes& theirs) {
             SChildChecks check;
             Put(t.Path("game.sav"), t.older);
             Put(t.Path("other.sav"), theirs);
             SOpenedFile file;
             OpenAsEditor(file, t.Path("game.sav"));
             // other.sav already exists and the editor never wrote it, so this first replacement
             // must back it up as it is on disk.
             check(file.Save(t.Path("other.sav"), Image(t.newer), nullptr), "first save as other.sav");
             check(Contents(BackupPath(t.Path("other.sav"))) == theirs, "other.sav.bak holds other.sav as it was");
             check(file.Save(t.Path("other.sav"), Image(t.older), nullptr), "second save");
             check(Contents(BackupPath(t.Path("other.sav"))) == theirs, "the second save leaves the backup");
             check(Contents(t.Path("other.sav")) == t.older, "other.sav holds the second save");
             // Back over the file opened, and elsewhere again: each kept once.
             check(file.Save(t.Path("game.sav"), Image(t.newer), nullptr), "save over game.sav");
             check(file.Save(t.Path("other.sav"), Image(t.newer), nullptr), "save as other.sav again");
             check(Contents(BackupPath(t.Path("game.sav"))) == t.older, "game.sav.bak holds it as opened");
             check(Contents(BackupPath(t.Path("other.sav"))) == theirs, "other.sav.bak still holds theirs");
             check(t.Names() == Strings{"game.sav", "game.sav.bak", "other.sav", "other.sav.bak"}, "nothing else");
             return check.failures;
         }},
        {"a file that was not there, or the file opened gone meanwhile, needs no backup", false,
         [](FileSafetyTest& t, const Bytes&) {
             SChildChecks check;
             Put(t.Path("game.sav"), t.older);
             SOpenedFile file;
             OpenAsEditor(file, t.Path("game.sav"));
             // new.sav did not exist, so no backup is needed. After the first save, new.sav is the
             // editor's own file, so the second save needs none either.
             check(file.Save(t.Path("new.sav"), Image(t.newer), nullptr), "save as new.sav");
             check(file.Save(t.Path("new.sav"), Image(t.older), nullptr), "save new.sav again");
             unlink(t.Path("game.sav").c_str());
             check(file.Save(t.Path("game.sav"), Image(t.newer), nullptr), "save over the missing game.sav");
             check(t.Names() == Strings{"game.sav", "new.sav"}, "no backup");
             return check.failures;
         }},
        {"without a file opened, an existing file is kept all the same", false,
         [](FileSafetyTest& t, const Bytes& theirs) {
             SChildChecks check;
             Put(t.Path("other.sav"), theirs);
             // A default SOpenedFile has no file opened. Its first replacement of an existing file
             // is still backed up.
             SOpenedFile untitled;
             check(untitled.Save(t.Path("other.sav"), Image(t.newer), nullptr), "the save");
             check(Contents(BackupPath(t.Path("other.sav"))) == theirs, "other.sav.bak holds theirs");
             return check.failures;
         }},
        {"a file opened anew starts afresh: what the editor wrote before is kept now", false,
         [](FileSafetyTest& t, const Bytes& theirs) {
             SChildChecks check;
             Put(t.Path("game.sav"), t.older);
             Put(t.Path("other.sav"), theirs);
             SOpenedFile file;
             OpenAsEditor(file, t.Path("game.sav"));
             check(file.Save(t.Path("other.sav"), Image(t.newer), nullptr), "first save as other.sav");
             // Opening again clears the editor's record of files it wrote. other.sav, written by
             // the editor before, now counts as another file and is backed up with newer.
             OpenAsEditor(file, t.Path("game.sav"));
             check(file.Save(t.Path("other.sav"), Image(t.older), nullptr), "after the second opening");
             check(Contents(BackupPath(t.Path("other.sav"))) == t.newer, "other.sav.bak holds the earlier save");
             return check.failures;
         }},
        {"one file by two names (a link) is kept once", false,
         [](FileSafetyTest& t, const Bytes& theirs) {
             SChildChecks check;
             Put(t.Path("game.sav"), t.older);
             Put(t.Path("other.sav"), theirs);
             // The link target is relative, so it resolves inside the test folder to other.sav.
             symlink("other.sav", t.Path("link.sav").c_str());
             SOpenedFile file;
             OpenAsEditor(file, t.Path("game.sav"));
             check(file.Save(t.Path("link.sav"), Image(t.newer), nullptr), "save through the link");
             check(file.Save(t.Path("other.sav"), Image(t.older), nullptr), "save by its own name");
             check(IsLink(t.Path("link.sav")) && Contents(t.Path("other.sav")) == t.older, "the link kept");
             // The backup is named after the path saved to (link.sav.bak). The later save by its
             // own name sees the same file and makes no second backup.
             check(Contents(BackupPath(t.Path("link.sav"))) == theirs, "link.sav.bak holds theirs");
             check(!FileExists(BackupPath(t.Path("other.sav"))), "no second backup");
             return check.failures;
         }},
        {"another file's backup that cannot be written stops the save, then is made", false,
         [](FileSafetyTest& t, const Bytes& theirs) {
             SChildChecks check;
             Put(t.Path("game.sav"), t.older);
             Put(t.Path("other.sav"), theirs);
             // A directory at other.sav.bak blocks that backup, just as in the test for the file
             // opened.
             mkdir(BackupPath(t.Path("other.sav")).c_str(), 0755);
             SOpenedFile file;
             OpenAsEditor(file, t.Path("game.sav"));
             std::string error;
             check(!file.Save(t.Path("other.sav"), Image(t.newer), &error), "the save is refused");
             check(error.find("备份文件") != std::string::npos, "the reason: " + error);
             check(Contents(t.Path("other.sav")) == theirs, "other.sav is as it was");
             rmdir(BackupPath(t.Path("other.sav")).c_str());
             check(file.Save(t.Path("other.sav"), Image(t.newer), &error), "then the save: " + error);
             check(Contents(BackupPath(t.Path("other.sav"))) == theirs, "with its backup");
             return check.failures;
         }},
        {"another file's backup keeps its permissions; one that cannot be read stops the save", true,
         [](FileSafetyTest& t, const Bytes& theirs) {
             SChildChecks check;
             Put(t.Path("game.sav"), t.older);
             Put(t.Path("private.sav"), theirs);
             // Mode 0600 on the original must reappear on its backup.
             chmod(t.Path("private.sav").c_str(), 0600);
             Put(t.Path("unreadable.sav"), theirs);
             // Mode 0200 allows writing but not reading, so no backup can be read from it. This
             // case runs as a non-root user, since root can read any file.
             chmod(t.Path("unreadable.sav").c_str(), 0200);
             SOpenedFile file;
             OpenAsEditor(file, t.Path("game.sav"));
             check(file.Save(t.Path("private.sav"), Image(t.newer), nullptr), "save as private.sav");
             check((StatOf(BackupPath(t.Path("private.sav"))).st_mode & 07777) == 0600, "its backup's mode is 0600");
             std::string error;
             check(!file.Save(t.Path("unreadable.sav"), Image(t.newer), &error), "save as unreadable.sav refused");
             check(error.find("无法读取") != std::string::npos && error.find("备份") != std::string::npos,
                   "the reason: " + error);
             check(!FileExists(BackupPath(t.Path("unreadable.sav"))), "no half backup");
             // Read permission is given back only so the test can compare the content.
             chmod(t.Path("unreadable.sav").c_str(), 0600);
             check(Contents(t.Path("unreadable.sav")) == theirs, "unreadable.sav is as it was");
             return check.failures;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.asUser && geteuid() == 0) {
            // As root, the folder is handed to kNobody so the child, after LeaveRoot, can create
            // files in it.
            ASSERT_EQ(chown(dir.c_str(), kNobody, kNoGroup), 0);
        }
        EXPECT_EQ(InChild(c.asUser, [&] { return c.body(*this, theirs); }), "");
        // The shell glob * skips names starting with a dot, so leftover .tarnedit- files are
        // listed separately. The next case then starts from an empty folder.
        std::system(("rm -rf '" + dir + "'/* '" + dir + "'/.tarnedit-*").c_str());
    }
}

TEST_F(FileSafetyTest, FilesAreOnlyReadAndReplacedAsThePlayerExpects)
{
    const struct {
        const char* name;
        bool asUser;
        std::function<std::string(FileSafetyTest&)> body;
    } cases[] = {
        {"save as elsewhere, then over the file as opened: the backup is still made", false,
         [](FileSafetyTest& t) {
             SChildChecks check;
             Put(t.Path("a.sav"), t.older);
             SOpenedFile file;
             OpenAsEditor(file, t.Path("a.sav"));
             check(file.Save(t.Path("b.sav"), Image(t.newer), nullptr), "save as b.sav");
             // a.sav is replaced for the first time since opening, so it is backed up as opened.
             // b.sav did not exist before the first save and gets no backup.
             check(file.Save(t.Path("a.sav"), Image(t.newer), nullptr), "save as a.sav");
             check(Contents(BackupPath(t.Path("a.sav"))) == t.older, "a.sav.bak holds a.sav as opened");
             check(!FileExists(BackupPath(t.Path("b.sav"))), "no b.sav.bak");
             return check.failures;
         }},
        {"a file the user may not write is not replaced, and no backup is made for it", true,
         [](FileSafetyTest& t) {
             SChildChecks check;
             const std::string path = t.Path("ro.sav");
             Put(path, t.older);
             // Mode 0444 protects the file only from non-root users, which is why this case runs
             // as a user.
             chmod(path.c_str(), 0444);
             SOpenedFile file;
             OpenAsEditor(file, path);
             std::string error;
             check(IsWriteProtected(path), "seen as write-protected");
             check(!file.Save(path, Image(t.newer), &error), "the save is refused");
             check(error.find("只读") != std::string::npos, "the reason: " + error);
             // Writing directly, without the opened-file logic, must refuse too, and leave no
             // temporary file.
             check(!WriteFileReplacing(path, t.newer.data(), t.newer.size(), &error), "refused without backup too");
             check(Contents(path) == t.older, "the file is as it was");
             check(t.Names() == Strings{"ro.sav"}, "no backup, no temporary file");
             return check.failures;
         }},
        {"a .bak that is a link is replaced itself, never written through", false,
         [](FileSafetyTest& t) {
             SChildChecks check;
             Put(t.Path("y.sav"), t.older);
             Put(t.Path("other.sav"), Bytes{'o', 't', 'h', 'e', 'r'});
             // y.sav.bak is a link to other.sav. Writing the backup through it would overwrite
             // other.sav, so the link itself must be replaced by a file.
             symlink("other.sav", BackupPath(t.Path("y.sav")).c_str());
             SOpenedFile file;
             OpenAsEditor(file, t.Path("y.sav"));
             check(file.Save(t.Path("y.sav"), Image(t.newer), nullptr), "the save succeeds");
             check(Contents(t.Path("other.sav")) == Bytes{'o', 't', 'h', 'e', 'r'}, "other.sav is untouched");
             check(!IsLink(BackupPath(t.Path("y.sav"))), "y.sav.bak is a file now");
             check(Contents(BackupPath(t.Path("y.sav"))) == t.older, "y.sav.bak holds y.sav as opened");
             return check.failures;
         }},
        {"a .bak that is a FIFO stops the save; nothing waits on it", false,
         [](FileSafetyTest& t) {
             SChildChecks check;
             Put(t.Path("y.sav"), t.older);
             // Opening a FIFO for writing blocks until a reader opens it. A save that waited here
             // would be cut off by InChild's alarm and reported as hung.
             mkfifo(BackupPath(t.Path("y.sav")).c_str(), 0644);
             SOpenedFile file;
             OpenAsEditor(file, t.Path("y.sav"));
             std::string error;
             check(!file.Save(t.Path("y.sav"), Image(t.newer), &error), "the save is refused");
             check(error.find("不是普通文件") != std::string::npos, "the reason: " + error);
             check(Contents(t.Path("y.sav")) == t.older, "y.sav is as it was");
             return check.failures;
         }},
        {"only regular files are read: a FIFO is refused at once, at open and at save", false,
         [](FileSafetyTest& t) {
             SChildChecks check;
             const std::string path = t.Path("f.sav");
             mkfifo(path.c_str(), 0644);
             SFileBytes bytes;
             SReadError error;
             // Both messages, the English and the Chinese, must carry the reason.
             check(!ReadWholeFile(path, bytes, &error), "the read fails");
             check(error.message.find("not a regular file") != std::string::npos, "the reason: " + error.message);
             check(error.messageZh.find("不是普通文件") != std::string::npos, "the reason: " + error.messageZh);
             check(!ReadFileIdentity(path).exists, "no identity");

             // The file opened became a FIFO: the check of the disk and the save do not wait.
             Put(t.Path("g.sav"), t.older);
             SOpenedFile file;
             OpenAsEditor(file, t.Path("g.sav"));
             unlink(t.Path("g.sav").c_str());
             // The file opened is swapped for a FIFO at the same path, so the disk check and the
             // save both meet a FIFO where a regular file stood.
             mkfifo(t.Path("g.sav").c_str(), 0644);
             check(file.DiskState() == EDiskState::Missing, "the file counts as gone");
             std::string saveError;
             check(!file.Save(t.Path("g.sav"), Image(t.newer), &saveError), "the save is refused");
             check(saveError.find("不是普通文件") != std::string::npos, "the reason: " + saveError);
             check(t.Names() == Strings{"f.sav", "g.sav"}, "no backup, nothing replaced");
             return check.failures;
         }},
        {"the backup keeps the save's permissions and owner", false,
         [](FileSafetyTest& t) {
             SChildChecks check;
             const std::string path = t.Path("p.sav");
             Put(path, t.older);
             chmod(path.c_str(), 0600);
             // Only root can give the file to another owner, so the owner is checked only when
             // running as root.
             const bool root = geteuid() == 0;
             if (root)
                 check(chown(path.c_str(), kNobody, kNoGroup) == 0, "chown");
             SOpenedFile file;
             OpenAsEditor(file, path);
             check(file.Save(path, Image(t.newer), nullptr), "the save succeeds");
             const struct stat backup = StatOf(BackupPath(path));
             check((backup.st_mode & 07777) == 0600, "the backup's mode is 0600");
             if (root)
                 check(backup.st_uid == kNobody && backup.st_gid == kNoGroup, "the backup's owner is the save's");
             return check.failures;
         }},
        {"a save removes the temporary files no running save holds, and nothing else", false,
         [](FileSafetyTest& t) {
             SChildChecks check;
             // Of the four entries starting with .tarnedit-, the expected listing shows that only
             // .tarnedit-Stale1, unlocked and a regular file, may be removed.
             Put(t.Path(".tarnedit-Stale1"), t.older);
             Put(t.Path(".tarnedit-Held22"), t.older);
             Put(t.Path(".tarnedit-notes.txt"), t.older);
             symlink("game.sav", t.Path(".tarnedit-Link33").c_str());
             // A save still running (here: this process) holds the lock on its temporary file.
             const int held = open(t.Path(".tarnedit-Held22").c_str(), O_RDONLY);
             check(flock(held, LOCK_EX) == 0, "lock");
             check(WriteFileReplacing(t.Path("game.sav"), t.newer.data(), t.newer.size(), nullptr), "the save");
             check(t.Names() == Strings{".tarnedit-Held22", ".tarnedit-Link33", ".tarnedit-notes.txt", "game.sav"},
                   "only the stale temporary file is gone");
             // Closing the descriptor releases the lock.
             close(held);
             return check.failures;
         }},
        {"a link whose target is missing stays a link; its target is created beside it", false,
         [](FileSafetyTest& t) {
             SChildChecks check;
             mkdir(t.Path("sub").c_str(), 0755);
             symlink("missing.sav", t.Path("dangling.sav").c_str());
             // A relative target resolves against the folder of the link, so the file must be made
             // as sub/t.sav, not as t.sav in the test folder.
             symlink("t.sav", t.Path("sub/link.sav").c_str());      // relative to sub/
             // chain.sav leads through two links. Both must be kept, with only the final target
             // replaced.
             symlink("sub/link.sav", t.Path("chain.sav").c_str());  // a link to that link
             // loop.sav points to itself, so no target can be reached. The save must fail with a
             // message and keep the link.
             symlink("loop.sav", t.Path("loop.sav").c_str());
             check(WriteFileReplacing(t.Path("dangling.sav"), t.newer.data(), t.newer.size(), nullptr), "save 1");
             check(IsLink(t.Path("dangling.sav")) && Contents(t.Path("missing.sav")) == t.newer, "missing.sav made");
             check(WriteFileReplacing(t.Path("chain.sav"), t.older.data(), t.older.size(), nullptr), "save 2");
             check(IsLink(t.Path("chain.sav")) && IsLink(t.Path("sub/link.sav")), "both links kept");
             check(Contents(t.Path("sub/t.sav")) == t.older && !FileExists(t.Path("t.sav")), "sub/t.sav made");
             std::string error;
             check(!WriteFileReplacing(t.Path("loop.sav"), t.older.data(), t.older.size(), &error), "loop refused");
             check(IsLink(t.Path("loop.sav")) && !error.empty(), "the loop is kept, with a reason: " + error);
             return check.failures;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.asUser && geteuid() == 0) {
            ASSERT_EQ(chown(dir.c_str(), kNobody, kNoGroup), 0);
        }
        // Each case runs in its own child process. An empty report is the only passing result.
        EXPECT_EQ(InChild(c.asUser, [&] { return c.body(*this); }), "");
        // The cleanup is the same as in the table above: the next case sees an empty folder.
        std::system(("rm -rf '" + dir + "'/* '" + dir + "'/.tarnedit-*").c_str());
    }
}

}  // namespace

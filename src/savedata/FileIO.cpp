#include "savedata/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

#include "savedata/FileIdentity.h"
#include "savedata/FormatText.h"
#include "savedata/SaveReader.h"

namespace {

// No save the game writes comes near this; it keeps a wrong file from exhausting memory.
constexpr off_t kMaxFileSize = off_t{1} << 30;

bool ReadFailed(SReadError* error, const std::string& path, const char* what, const char* whatZh, int err)
{
    if (error) {
        error->message = FormatText("%s %s: %s", what, path.c_str(), std::strerror(err));
        error->messageZh = FormatText("%s“%s”：%s", whatZh, path.c_str(), ErrnoTextZh(err).c_str());
    }
    return false;
}

bool WriteFailed(std::string* error, std::string message)
{
    if (error)
        *error = std::move(message);
    return false;
}

std::string DirectoryOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, const uint8_t* bytes, size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, bytes, length);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes += written;
        length -= static_cast<size_t>(written);
    }
    return true;
}

void SyncDirectory(const std::string& directory)
{
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}


SSaveTestHooks g_saveTestHooks;

void Reached(ESaveStep step)
{
    if (g_saveTestHooks.onStep)
        g_saveTestHooks.onStep(step);
}

int64_t ModifiedNs(const struct stat& info)
{
    return static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

std::string InDirectory(const std::string& directory, const std::string& name)
{
    return directory + (directory == "/" ? "" : "/") + name;
}

std::string RandomTemporaryName()
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string name = ".tarnedit-";
    for (int i = 0; i < 6; ++i)
        name += kLetters[random() % (sizeof(kLetters) - 1)];
    return name;
}

// The file a save is written into before it takes the target's name. An unnamed one (O_TMPFILE)
// gets a name only when it is complete, just before the rename.
struct STemporaryFile {
    int fd = -1;
    std::string name;  // empty while unnamed

    // Drops the file: an unnamed one vanishes with its descriptor, a named one is removed.
    void Discard()
    {
        if (fd >= 0)
            ::close(fd);
        if (!name.empty())
            ::unlink(name.c_str());
        fd = -1;
    }
};

// Gives the complete unnamed file a fresh name in `directory`. 0 or the errno of the failure.
int LinkUnnamed(STemporaryFile& file, const std::string& directory)
{
    const std::string self = "/proc/self/fd/" + std::to_string(file.fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = InDirectory(directory, RandomTemporaryName());
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            file.name = name;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

enum class EReplaceResult { Done, Failed, UnnamedUnavailable };

// One attempt at the replacement, with an unnamed temporary file or a named one.
EReplaceResult Replace(const std::string& path, const std::string& target, const struct stat* existing,
                       const SFileContent& content, bool unnamed, std::string* error, SFileIdentity* written)
{
    const std::string directory = DirectoryOf(target);
    STemporaryFile file;
    if (unnamed) {
        file.fd = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (file.fd < 0)
            return EReplaceResult::UnnamedUnavailable;
    } else {
        file.name = InDirectory(directory, ".tarnedit-XXXXXX");
        file.fd = ::mkostemp(file.name.data(), O_CLOEXEC);
        if (file.fd < 0) {
            file.name.clear();
            WriteFailed(error, FormatText("无法在目录“%s”中创建临时文件：%s", directory.c_str(),
                                          ErrnoTextZh(errno).c_str()));
            return EReplaceResult::Failed;
        }
    }
    Reached(ESaveStep::TemporaryCreated);

    auto fail = [&](const char* what, int err) {
        file.Discard();
        WriteFailed(error, FormatText("%s：%s", what, ErrnoTextZh(err).c_str()));
        return EReplaceResult::Failed;
    };

    if (existing) {
        if (::fchown(file.fd, existing->st_uid, existing->st_gid) != 0) {
            // Only the owner's group or root may hand a file over; the permissions still apply.
        }
        if (::fchmod(file.fd, existing->st_mode & 07777) != 0)
            return fail("无法设置临时文件的权限", errno);
    } else if (::fchmod(file.fd, NewFileMode()) != 0) {
        return fail("无法设置临时文件的权限", errno);
    }
    // The pieces go to the file and into the hash as they come; "half written" is reported in
    // the middle of the first piece (of the whole image when it comes in one).
    SByteHash hash;
    bool halfReported = false;
    int writeError = 0;
    const bool complete = content([&](const uint8_t* bytes, size_t length) {
        size_t half = 0;
        if (!halfReported) {
            half = length / 2;
            if (!WriteAll(file.fd, bytes, half)) {
                writeError = errno;
                return false;
            }
            halfReported = true;
            Reached(ESaveStep::TemporaryHalfWritten);
        }
        if (!WriteAll(file.fd, bytes + half, length - half)) {
            writeError = errno;
            return false;
        }
        hash.Add(bytes, length);
        return true;
    });
    if (!complete)
        return fail("写入临时文件失败", writeError != 0 ? writeError : EIO);
    if (!halfReported)
        Reached(ESaveStep::TemporaryHalfWritten);
    if (::fsync(file.fd) != 0)
        return fail("无法把临时文件写入磁盘", errno);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        return fail("无法读取临时文件的信息", errno);
    Reached(ESaveStep::TemporaryComplete);

    if (unnamed && LinkUnnamed(file, directory) != 0) {
        // No /proc, or a file system that cannot name such a file: the named way instead.
        file.Discard();
        return EReplaceResult::UnnamedUnavailable;
    }
    if (::rename(file.name.c_str(), target.c_str()) != 0) {
        const int err = errno;
        file.Discard();
        WriteFailed(error, FormatText("无法用新文件替换“%s”：%s", path.c_str(), ErrnoTextZh(err).c_str()));
        return EReplaceResult::Failed;
    }
    Reached(ESaveStep::Replaced);
    file.name.clear();
    if (::close(file.fd) != 0) {
        // Everything is on disk already (fsync above); a late close error changes nothing.
    }
    SyncDirectory(directory);
    if (written)
        *written = SFileIdentity{true, static_cast<int64_t>(info.st_size), ModifiedNs(info), hash.Finish()};
    return EReplaceResult::Done;
}

}  // namespace

bool ReadWholeFile(const std::string& path, SFileBytes& bytes, SReadError* error, SFileIdentity* identity)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return ReadFailed(error, path, "cannot open", "无法打开文件", errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int err = errno;
        ::close(fd);
        return ReadFailed(error, path, "cannot read", "无法读取文件", err);
    }
    if (!S_ISREG(info.st_mode) || info.st_size > kMaxFileSize) {
        ::close(fd);
        const bool regular = S_ISREG(info.st_mode);
        if (error) {
            error->message = FormatText("%s: %s", path.c_str(), regular ? "file too large" : "not a regular file");
            error->messageZh = FormatText("“%s”%s", path.c_str(), regular ? "太大，不是存档文件" : "不是普通文件");
        }
        return false;
    }
    bytes.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            return ReadFailed(error, path, "cannot read", "无法读取文件", err);
        }
        if (got == 0)
            break;  // the file shrank meanwhile; take what is there
        done += static_cast<size_t>(got);
    }
    bytes.resize(done);
    ::close(fd);
    if (identity)
        *identity = SFileIdentity{true, static_cast<int64_t>(done), ModifiedNs(info), HashBytes(bytes.data(), done)};
    return true;
}

bool WriteFileReplacing(const std::string& path, const uint8_t* bytes, size_t length, std::string* error,
                        SFileIdentity* written)
{
    return WriteFileReplacing(
        path, [&](const SByteSink& write) { return write(bytes, length); }, error, written);
}

bool WriteFileReplacing(const std::string& path, const SFileContent& content, std::string* error,
                        SFileIdentity* written)
{
    std::string target = path;
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode))
        return WriteFailed(error, FormatText("无法保存“%s”：目标是一个目录", path.c_str()));
    const struct stat* existing = exists && S_ISREG(info.st_mode) ? &info : nullptr;

    EReplaceResult result = EReplaceResult::UnnamedUnavailable;
    if (!g_saveTestHooks.namedTemporaryOnly)
        result = Replace(path, target, existing, content, true, error, written);
    if (result == EReplaceResult::UnnamedUnavailable)
        result = Replace(path, target, existing, content, false, error, written);
    return result == EReplaceResult::Done;
}

void SetSaveTestHooks(const SSaveTestHooks& hooks) { g_saveTestHooks = hooks; }

bool ProduceThroughScratchFile(const std::function<bool(const std::string& path)>& produce, std::string& bytes,
                               std::string* error)
{
    const char* folder = std::getenv("TMPDIR");
    std::string path = std::string(folder && *folder ? folder : "/tmp") + "/tarnedit-XXXXXX";
    const int fd = ::mkstemp(path.data());
    if (fd < 0)
        return WriteFailed(error, FormatText("无法创建临时文件：%s", ErrnoTextZh(errno).c_str()));
    ::close(fd);
    const bool produced = produce(path);
    SFileBytes read;
    SReadError readError;
    const bool readBack = produced && ReadWholeFile(path, read, &readError);
    ::unlink(path.c_str());
    if (!produced)
        return WriteFailed(error, "无法写入临时文件。");
    if (!readBack)
        return WriteFailed(error, readError.messageZh);
    bytes.assign(read.begin(), read.end());
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// FilePlatform on Linux (and other POSIX systems where O_TMPFILE is missing: the named way).

#include "savedata/FilePlatform.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace FilePlatform {
namespace {

// The 62 letters random temporary names are drawn from; IsTemporaryName accepts only suffixes made
// of them. The sizeof counts the closing NUL, hence the minus one wherever the count is taken.
constexpr char kNameLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// A FileHandle on POSIX carries the file descriptor itself, so turning it back is a plain cast.
int Descriptor(FileHandle file) { return static_cast<int>(file); }

// Returns 0 on success, otherwise errno as the failed call left it. The call must be the argument,
// so that nothing can change errno in between.
int ErrorOr(bool ok) { return ok ? 0 : errno; }

SFileInfo InfoOf(const struct stat& status)
{
    SFileInfo info;
    info.type = S_ISREG(status.st_mode)   ? EFileType::Regular
                : S_ISDIR(status.st_mode) ? EFileType::Directory
                : S_ISLNK(status.st_mode) ? EFileType::SymbolicLink
                                          : EFileType::Other;
    info.size = static_cast<int64_t>(status.st_size);
    // The seconds are widened to 64 bits before scaling. For example, 2 s and 5 ns give
    // 2000000005.
    info.modifiedNs = static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    // Device and inode together name one file, whatever path reached it.
    info.device = static_cast<uint64_t>(status.st_dev);
    info.fileId = static_cast<uint64_t>(status.st_ino);
    return info;
}

std::string InDirectory(const std::string& directory, const std::string& name)
{
    // Root keeps its single slash: "/" and "a" give "/a", while "/save" and "a" give "/save/a".
    return directory + (directory == "/" ? "" : "/") + name;
}

std::string RandomTemporaryName()
{
    std::random_device random;
    std::string name = kTemporaryPrefix;
    for (int i = 0; i < 6; ++i)
        name += kNameLetters[random() % (sizeof(kNameLetters) - 1)];
    return name;
}

bool IsTemporaryName(const char* name)
{
    const size_t prefix = sizeof kTemporaryPrefix - 1;
    // strspn counts the leading characters found in kNameLetters. A name matches only if it has
    // exactly kTemporaryNameLength characters, starts with the prefix, and every character after
    // the prefix is one of those letters.
    return std::strlen(name) == kTemporaryNameLength && std::strncmp(name, kTemporaryPrefix, prefix) == 0 &&
           std::strspn(name + prefix, kNameLetters) == kTemporaryNameLength - prefix;
}

mode_t NewFileMode()
{
    // umask can only be read by setting it, so it is set to 0 and put back. With a mask of 022 the
    // result is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The lock a save holds on its temporary file. A file system without locks gives none: its
// temporary files are then never taken for stale.
void Lock(int fd)
{
    // Retries only when a signal interrupted the wait. Any other failure leaves the file unlocked.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

// Removes `name` if it is a stale temporary file: a regular file (not a link) whose lock can be
// taken now, still the same file under that name once locked.
void RemoveIfStale(int directory, const char* name)
{
    // O_NOFOLLOW makes a link under the name fail to open. O_NONBLOCK keeps a FIFO under the name
    // from blocking.
    const int fd = ::openat(directory, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened {};
    struct stat named {};
    // The order matters. A failed non-blocking lock means a live save still holds the file. The
    // name is stat'ed again after locking, and the file is removed only if it still names the same
    // device and inode.
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(directory, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino)
        ::unlinkat(directory, name, 0);
    ::close(fd);
}

}  // namespace

std::string DirectoryOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // For example, "save.sav" gives ".", "/save.sav" gives "/", and "/a/b.sav" gives "/a".
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool IsAbsolutePath(const std::string& path) { return path.starts_with('/'); }

int Inspect(const std::string& path, bool followLink, SFileInfo& info)
{
    struct stat status {};
    const int result = followLink ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status);
    if (result != 0) {
        info = {};
        // A missing path is no error: it returns 0 with the info cleared, so callers learn of the
        // absence from info.
        return errno == ENOENT ? 0 : errno;
    }
    info = InfoOf(status);
    return 0;
}

int ReadLink(const std::string& path, std::string& target)
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0)
            return errno;
        // readlink truncates silently and adds no NUL. A result that fills the whole buffer may be
        // cut short, so the buffer doubles (256, 512, …) until the text fits.
        if (static_cast<size_t>(length) < buffer.size()) {
            target.assign(buffer.data(), static_cast<size_t>(length));
            return 0;
        }
        buffer.resize(buffer.size() * 2);
    }
}

int OpenForReading(const std::string& path, FileHandle& file, SFileInfo& info)
{
    // O_NONBLOCK keeps the open of a FIFO without a writer from waiting for one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat status {};
    // O_NONBLOCK is cleared once the file is open, so later reads wait for data as usual.
    if (::fstat(fd, &status) != 0 || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        // errno is saved first, because close may overwrite it.
        const int error = errno;
        ::close(fd);
        return error;
    }
    file = fd;
    info = InfoOf(status);
    return 0;
}

int64_t ReadSome(FileHandle file, uint8_t* bytes, size_t length)
{
    for (;;) {
        // Returns the byte count, 0 at end of file, or a negative errno. Interrupted reads are
        // retried.
        const ssize_t got = ::read(Descriptor(file), bytes, length);
        if (got >= 0)
            return got;
        if (errno != EINTR)
            return -errno;
    }
}

void Close(FileHandle file)
{
    if (file != kNoFile)
        ::close(Descriptor(file));
}

int CheckWritable(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return errno;
    // Creating an entry in a directory needs both write and search rights. AT_EACCESS checks the
    // effective user and group.
    const int access = S_ISDIR(status.st_mode) ? W_OK | X_OK : W_OK;
    return ErrorOr(::faccessat(AT_FDCWD, path.c_str(), access, AT_EACCESS) == 0);
}

int CreateTemporary(const std::string& directory, bool unnamed, STemporaryFile& temporary)
{
    temporary = {};
    if (unnamed) {
        // O_TMPFILE makes a file with no name in that directory. NameTemporary later links it in.
        const int fd = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0)
            return errno;
        Lock(fd);
        temporary.file = fd;
        return 0;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string path = InDirectory(directory, std::string(kTemporaryPrefix) + "XXXXXX");
        // mkostemp fills in the XXXXXX of path in place and fails with errno once it finds no free
        // name.
        const int fd = ::mkostemp(path.data(), O_CLOEXEC);
        if (fd < 0)
            return errno;
        // Between the name and the lock another save may have found the file unlocked and
        // removed it: then the file has no name any more, and a new one is made.
        Lock(fd);
        struct stat status {};
        // A link count of 0 means RemoveIfStale unlinked the file between its creation and the
        // lock. After 100 such losses the result is EEXIST.
        if (::fstat(fd, &status) == 0 && status.st_nlink > 0) {
            temporary.file = fd;
            temporary.path = std::move(path);
            return 0;
        }
        ::close(fd);
    }
    return EEXIST;
}

std::string TemporaryFolder()
{
    const char* folder = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to "/tmp".
    return folder && *folder ? folder : "/tmp";
}

void OpenTemporaryToOthers(STemporaryFile&) {}

int NameTemporary(const std::string& directory, STemporaryFile& temporary)
{
    // Linking /proc/self/fd/N with AT_SYMLINK_FOLLOW gives the unnamed O_TMPFILE file a name. A
    // taken name (EEXIST) is retried with a new random one, up to 100 times.
    const std::string self = "/proc/self/fd/" + std::to_string(Descriptor(temporary.file));
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string path = InDirectory(directory, RandomTemporaryName());
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporary.path = std::move(path);
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

void DiscardTemporary(STemporaryFile& temporary)
{
    if (!temporary.path.empty())
        ::unlink(temporary.path.c_str());
    Close(temporary.file);
    temporary = {};
}

void RemoveStaleTemporaries(const std::string& directory)
{
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR* listing = ::fdopendir(fd);
    if (!listing) {
        ::close(fd);
        return;
    }
    // All names are gathered first and removed afterwards. Whether readdir still reports entries
    // unlinked during the listing is unspecified.
    std::vector<std::string> candidates;
    while (const dirent* entry = ::readdir(listing))
        if (IsTemporaryName(entry->d_name))
            candidates.emplace_back(entry->d_name);
    for (const std::string& name : candidates)
        RemoveIfStale(::dirfd(listing), name.c_str());
    ::closedir(listing);
}

int WriteAll(FileHandle file, const uint8_t* bytes, size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(Descriptor(file), bytes, length);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes += written;
        // write may take fewer bytes than asked, so the loop advances past what it took and goes
        // on.
        length -= static_cast<size_t>(written);
    }
    return 0;
}

int FlushToDisk(FileHandle file) { return ErrorOr(::fsync(Descriptor(file)) == 0); }

int InspectOpen(FileHandle file, SFileInfo& info)
{
    struct stat status {};
    if (::fstat(Descriptor(file), &status) != 0)
        return errno;
    info = InfoOf(status);
    return 0;
}

int SetPermissions(FileHandle file, const std::string& like)
{
    const int fd = Descriptor(file);
    struct stat status {};
    if (like.empty() || ::stat(like.c_str(), &status) != 0)
        return ErrorOr(::fchmod(fd, NewFileMode()) == 0);
    // fchown runs before fchmod because a change of owner can clear the setuid and setgid bits.
    // Those bits, with the sticky bit, are then restored from the 07777 mask.
    if (::fchown(fd, status.st_uid, status.st_gid) != 0) {
        // Only root may give a file away, and only to a group of one's own otherwise: the file
        // stays this user's, with the same permission bits.
    }
    return ErrorOr(::fchmod(fd, status.st_mode & 07777) == 0);
}

int ReplaceByRename(const std::string& from, const std::string& to)
{
    // rename replaces `to` atomically, but only within one file system (EXDEV otherwise).
    return ErrorOr(::rename(from.c_str(), to.c_str()) == 0);
}

void FlushDirectory(const std::string& directory)
{
    // Syncing the directory makes the new name durable. Failures are ignored.
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace FilePlatform

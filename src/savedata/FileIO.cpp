#include "savedata/FileIO.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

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

// Opens `path` for reading and makes sure it is a regular file of a size a save can have.
// Returns the descriptor, or -1 with the reason in `error`.
int OpenRegularFile(const std::string& path, size_t& size, SReadError* error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return ReadFailed(error, path, "cannot open", "无法打开文件", errno), -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int err = errno;
        ::close(fd);
        return ReadFailed(error, path, "cannot read", "无法读取文件", err), -1;
    }
    if (!S_ISREG(info.st_mode) || info.st_size > kMaxFileSize) {
        ::close(fd);
        const bool regular = S_ISREG(info.st_mode);
        if (error) {
            error->message = FormatText("%s: %s", path.c_str(), regular ? "file too large" : "not a regular file");
            error->messageZh = FormatText("“%s”%s", path.c_str(), regular ? "太大，不是存档文件" : "不是普通文件");
        }
        return -1;
    }
    size = static_cast<size_t>(info.st_size);
    return fd;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, SReadError* error)
{
    size_t size = 0;
    const int fd = OpenRegularFile(path, size, error);
    if (fd < 0)
        return false;
    bytes.resize(size);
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
    return true;
}

SMappedFile::~SMappedFile()
{
    if (bytes_)
        ::munmap(const_cast<uint8_t*>(bytes_), size_);
}

bool SMappedFile::Open(const std::string& path, SReadError* error)
{
    size_t size = 0;
    const int fd = OpenRegularFile(path, size, error);
    if (fd < 0)
        return false;
    if (size == 0) {  // nothing to map
        ::close(fd);
        return true;
    }
    // MAP_POPULATE maps the whole file in one go instead of one page fault per page.
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    const int err = errno;
    ::close(fd);
    if (mapped == MAP_FAILED)
        return ReadFailed(error, path, "cannot read", "无法读取文件", err);
    bytes_ = static_cast<const uint8_t*>(mapped);
    size_ = size;
    return true;
}

bool WriteFileReplacing(const std::string& path, const uint8_t* bytes, size_t length, std::string* error)
{
    return WriteFileReplacing(path, [&](const SByteSink& write) { return write(bytes, length); }, error);
}

bool WriteFileReplacing(const std::string& path, const SFileContent& content, std::string* error)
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

    const std::string directory = DirectoryOf(target);
    std::string temp = directory + (directory == "/" ? "" : "/") + ".tarnedit-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return WriteFailed(error, FormatText("无法在目录“%s”中创建临时文件：%s", directory.c_str(),
                                             ErrnoTextZh(errno).c_str()));

    auto fail = [&](const char* what, int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        return WriteFailed(error, FormatText("%s“%s”：%s", what, temp.c_str(), ErrnoTextZh(err).c_str()));
    };

    if (exists && S_ISREG(info.st_mode)) {
        if (::fchown(fd, info.st_uid, info.st_gid) != 0) {
            // Only the owner's group or root may hand a file over; the permissions still apply.
        }
        if (::fchmod(fd, info.st_mode & 07777) != 0)
            return fail("无法设置临时文件的权限", errno);
    } else if (::fchmod(fd, NewFileMode()) != 0) {
        return fail("无法设置临时文件的权限", errno);
    }
    int writeError = 0;
    const bool written = content([&](const uint8_t* bytes, size_t length) {
        if (WriteAll(fd, bytes, length))
            return true;
        writeError = errno;
        return false;
    });
    if (!written)
        return fail("写入临时文件失败", writeError != 0 ? writeError : EIO);
    if (::fsync(fd) != 0)
        return fail("无法把临时文件写入磁盘", errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return WriteFailed(error, FormatText("关闭临时文件“%s”失败：%s", temp.c_str(), ErrnoTextZh(err).c_str()));
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return WriteFailed(error, FormatText("无法用新文件替换“%s”：%s", path.c_str(), ErrnoTextZh(err).c_str()));
    }
    SyncDirectory(directory);
    return true;
}

#include "cli/CliCommon.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "savedata/SaveData.h"
#include "savedata/SaveReader.h"
#include "tables/NameTables.h"

namespace {

// Far above the largest file the model can hold; keeps a device or a huge file from eating memory.
constexpr size_t kMaxFileSize = 512u * 1024u * 1024u;

std::string ErrnoText() { return std::strerror(errno); }

class SFileDescriptor {
public:
    explicit SFileDescriptor(int fd) : fd_(fd) {}
    ~SFileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    SFileDescriptor(const SFileDescriptor&) = delete;
    SFileDescriptor& operator=(const SFileDescriptor&) = delete;
    int Get() const { return fd_; }
    int Release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

}  // namespace

SNameTables& SCliContext::Tables()
{
    if (!tables_)
        tables_ = std::make_shared<SNameTables>(tablesDir);
    return *tables_;
}

const char* UsageText()
{
    return "usage: tarnedit-cli [--tables DIR] [--traditional] COMMAND ARGS\n"
           "\n"
           "commands:\n"
           "  info FILE          print what the file holds as one JSON object\n"
           "  roundtrip IN OUT   read IN and write it to OUT\n"
           "  verify FILE        read and re-serialise FILE in memory; print \"identical\"\n"
           "                     or \"differs at offset N\"\n"
           "  export FILE PAGE [-o OUT] [--click COL]... [--nation ID]\n"
           "                     write a page's cells as the editor's export does (GBK, TAB\n"
           "                     after every cell, CR LF after every row) to OUT or stdout\n"
           "                     PAGE: nations, cities, generals, teams, corps, items\n"
           "                     --click COL   one header click on column COL (from 0), in order\n"
           "                     --nation ID   the nation whose treasury the items page counts\n"
           "  diff A B           print the field-level differences between two files\n"
           "\n"
           "options:\n"
           "  --tables DIR       directory of the game's text tables (default: the directory\n"
           "                     of this program)\n"
           "  --traditional      the file's names are Big5 (the game's Traditional edition)\n"
           "  -h, --help         print this text\n"
           "\n"
           "exit status: 0 success, 1 verify or diff found a difference, 2 a file cannot be\n"
           "read, is rejected or cannot be written, 64 usage error\n";
}

int UsageError(const std::string& reason)
{
    std::fprintf(stderr, "tarnedit-cli: %s\n\n%s", reason.c_str(), UsageText());
    return CLI_USAGE;
}

int FileError(const std::string& path, const std::string& reason)
{
    std::fprintf(stderr, "tarnedit-cli: %s: %s\n", path.c_str(), reason.c_str());
    return CLI_FILE_ERROR;
}

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& reason)
{
    SFileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        reason = "cannot open: " + ErrnoText();
        return false;
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        reason = "cannot read: " + ErrnoText();
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        reason = "is a directory";
        return false;
    }
    bytes.clear();
    if (S_ISREG(info.st_mode) && static_cast<uint64_t>(info.st_size) <= kMaxFileSize)
        bytes.reserve(static_cast<size_t>(info.st_size));
    uint8_t chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            reason = "cannot read: " + ErrnoText();
            return false;
        }
        if (got == 0)
            break;
        if (bytes.size() + static_cast<size_t>(got) > kMaxFileSize) {
            reason = "file too large";
            return false;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return true;
}

bool WriteFileReplacing(const std::string& path, const std::string& bytes, std::string& reason)
{
    std::string temp = path + ".XXXXXX";
    SFileDescriptor file(::mkstemp(temp.data()));
    if (file.Get() < 0) {
        reason = "cannot create: " + ErrnoText();
        return false;
    }
    // mkstemp makes the file private; give it the permissions a plainly created file would get.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(file.Get(), 0666 & ~mask);

    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(file.Get(), bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            reason = "cannot write: " + ErrnoText();
            ::unlink(temp.c_str());
            return false;
        }
        done += static_cast<size_t>(put);
    }
    if (::close(file.Release()) != 0) {
        reason = "cannot write: " + ErrnoText();
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        reason = "cannot replace: " + ErrnoText();
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool LoadSave(SCliContext& context, SSaveData& data, const std::string& path, std::vector<uint8_t>* bytes)
{
    std::vector<uint8_t> local;
    std::vector<uint8_t>& image = bytes ? *bytes : local;
    std::string reason;
    if (!ReadFileBytes(path, image, reason)) {
        FileError(path, reason);
        return false;
    }
    data.nameTables = &context.Tables();
    SReadError error;
    if (!ReadSaveBytes(data, image.data(), image.size(), false, &error)) {
        FileError(path, error.message.empty() ? "rejected" : error.message);
        return false;
    }
    return true;
}

bool ParseInt32(const std::string& text, int32_t& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, code] = std::from_chars(first, last, value);
    return !text.empty() && code == std::errc() && end == last;
}

void WriteStdout(const std::string& bytes)
{
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

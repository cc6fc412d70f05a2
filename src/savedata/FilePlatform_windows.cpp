// SPDX-License-Identifier: GPL-3.0-or-later
// FilePlatform on Windows: the UTF-16 file functions, reached from the program's UTF-8 paths, so
// that a save in D:\游戏\三国存档\第一关.sav opens, saves and backs up like any other, at any depth
// (WidePath gives long paths the "\\?\" form). Windows has no unnamed files: the named temporary
// file is always used, locked by a byte-range lock. Replacing a file that another program holds for
// a moment is tried again for a while (ReplaceByRename).

#include "savedata/FilePlatform.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <random>

#include "tables/WidePath.h"

namespace FilePlatform {
namespace {

constexpr wchar_t kNameLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE Handle(FileHandle file) { return reinterpret_cast<HANDLE>(file); }

// The errno value that says the same as a Windows error, so that messages read as on Linux.
int ErrnoOf(DWORD error)
{
    switch (error) {
    case ERROR_SUCCESS: return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_NETWORK_ACCESS_DENIED: return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_NOT_SAME_DEVICE: return EXDEV;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_FILE_TOO_LARGE: return EFBIG;
    case ERROR_CANT_RESOLVE_FILENAME: return ELOOP;
    default: return EIO;
    }
}

int LastError() { return ErrnoOf(::GetLastError()); }

bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// What replacing a file meets while another program holds it for a moment without sharing it for
// deletion: an antivirus scanner or the search indexer reading a file just written, a sync client
// uploading it, the game itself. They let go within tens of milliseconds, seldom a second.
bool IsHeldError(DWORD error)
{
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

// The waits between attempts while a file is held: front-loaded, about two seconds in all.
constexpr DWORD kHeldRetryWaitsMs[] = {10, 25, 50, 100, 200, 400, 600, 600};

// Runs `attempt` (a call that sets the last error when it returns false) until it succeeds, fails
// with an error that is not one of a held file, or the waits are used up; ERROR_SUCCESS or the
// last error.
template <class Attempt>
DWORD RetryWhileHeld(const Attempt& attempt)
{
    for (const DWORD wait : kHeldRetryWaitsMs) {
        if (attempt())
            return ERROR_SUCCESS;
        if (const DWORD error = ::GetLastError(); !IsHeldError(error))
            return error;
        ::Sleep(wait);
    }
    return attempt() ? ERROR_SUCCESS : ::GetLastError();
}

// Whether another program has the file at `path` open without sharing it for deletion: opening
// it for deletion then fails with a sharing violation.
bool IsHeldAgainstDeletion(const std::wstring& path)
{
    const HANDLE file = ::CreateFileW(path.c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
        return false;
    }
    return ::GetLastError() == ERROR_SHARING_VIOLATION;
}

// Whether "access denied" on replacing the regular file at `target` came from another program
// holding it rather than from a missing right. One that shares deletion still keeps a file from
// being replaced while it is open, yet lets us open it for deletion; a read-only file would be
// refused the same way and is no held file.
bool IsTargetHeld(const std::wstring& target)
{
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_REPARSE_POINT)))
        return false;
    const HANDLE file =
        ::CreateFileW(target.c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_SHARING_VIOLATION;
    ::CloseHandle(file);
    return true;
}

// File times count 100 ns steps since 1601.
int64_t Nanoseconds(const FILETIME& time)
{
    constexpr int64_t kFrom1601To1970 = 116444736000000000;
    const auto ticks = static_cast<int64_t>((uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime);
    return (ticks - kFrom1601To1970) * 100;
}

bool IsSymbolicLink(HANDLE file)
{
    FILE_ATTRIBUTE_TAG_INFO tag{};
    return ::GetFileInformationByHandleEx(file, FileAttributeTagInfo, &tag, sizeof tag) &&
           (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && tag.ReparseTag == IO_REPARSE_TAG_SYMLINK;
}

int InfoOf(HANDLE file, bool followed, SFileInfo& info)
{
    info = {};
    // A device (NUL, CON, a serial port) or a pipe has no file information to ask for.
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        info.type = EFileType::Other;
        return 0;
    }
    BY_HANDLE_FILE_INFORMATION status{};
    if (!::GetFileInformationByHandle(file, &status))
        return LastError();
    if (!followed && IsSymbolicLink(file))
        info.type = EFileType::SymbolicLink;
    else if (status.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        info.type = EFileType::Directory;
    else
        info.type = EFileType::Regular;
    info.size = static_cast<int64_t>((uint64_t{status.nFileSizeHigh} << 32) | status.nFileSizeLow);
    info.modifiedNs = Nanoseconds(status.ftLastWriteTime);
    info.device = status.dwVolumeSerialNumber;
    info.fileId = (uint64_t{status.nFileIndexHigh} << 32) | status.nFileIndexLow;
    return 0;
}

// A handle that reads no data: enough for what a file is, folders and links included.
HANDLE OpenToInspect(const std::wstring& path, bool followLink)
{
    return ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS | (followLink ? 0 : FILE_FLAG_OPEN_REPARSE_POINT), nullptr);
}

// The lock a save holds on its temporary file: one byte far past any save's end.
bool LockTemporary(HANDLE file, DWORD flags)
{
    OVERLAPPED at{};
    at.OffsetHigh = 0x7FFFFFFF;
    return ::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | flags, 0, 1, 0, &at);
}

std::wstring InDirectory(const std::wstring& directory, const std::wstring& name)
{
    const bool separated = !directory.empty() && (directory.back() == L'\\' || directory.back() == L'/');
    return LongPathReady(directory + (separated ? L"" : L"\\") + name);
}

std::wstring RandomTemporaryName()
{
    std::random_device random;
    std::wstring name = WidePath(kTemporaryPrefix);
    for (int i = 0; i < 6; ++i)
        name += kNameLetters[random() % (std::size(kNameLetters) - 1)];
    return name;
}

bool IsTemporaryName(const std::wstring& name)
{
    const std::wstring prefix = WidePath(kTemporaryPrefix);
    return name.size() == kTemporaryNameLength && name.starts_with(prefix) &&
           name.find_first_not_of(kNameLetters, prefix.size()) == std::wstring::npos;
}

// The final path of an open file, without the "\\?\" Windows puts before it.
std::string FinalPathOf(HANDLE file)
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()), 0);
    if (length >= path.size()) {
        path.resize(length);
        length = ::GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()), 0);
    }
    if (length == 0 || length >= path.size())
        return {};
    path.resize(length);
    if (path.starts_with(L"\\\\?\\UNC\\"))
        path = L"\\\\" + path.substr(8);
    else if (path.starts_with(L"\\\\?\\"))
        path = path.substr(4);
    return Utf8Path(path);
}

}  // namespace

std::string DirectoryOf(const std::string& path)
{
    const size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos)
        return path.size() == 2 && path[1] == ':' ? path : ".";
    // "C:\save.sav" lives in "C:\", "\save.sav" in "\".
    if (separator == 0 || (separator == 2 && path[1] == ':'))
        return path.substr(0, separator + 1);
    return path.substr(0, separator);
}

bool IsAbsolutePath(const std::string& path)
{
    return path.starts_with('\\') || path.starts_with('/') ||
           (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/'));
}

int Inspect(const std::string& path, bool followLink, SFileInfo& info)
{
    info = {};
    const HANDLE file = OpenToInspect(WidePath(path), followLink);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        return IsMissing(error) ? 0 : ErrnoOf(error);
    }
    const int result = InfoOf(file, followLink, info);
    ::CloseHandle(file);
    return result;
}

int ReadLink(const std::string& path, std::string& target)
{
    SFileInfo info;
    if (const int error = Inspect(path, false, info); error != 0)
        return error;
    if (info.type == EFileType::Missing)
        return ENOENT;
    if (info.type != EFileType::SymbolicLink)
        return EINVAL;
    // Where the link leads in the end, as an absolute path (the link's own text would need the
    // reparse data read by hand).
    const HANDLE file = OpenToInspect(WidePath(path), true);
    if (file == INVALID_HANDLE_VALUE)
        return LastError();
    target = FinalPathOf(file);
    ::CloseHandle(file);
    return target.empty() ? EIO : 0;
}

int OpenForReading(const std::string& path, FileHandle& file, SFileInfo& info)
{
    const std::wstring wide = WidePath(path);
    HANDLE handle = ::CreateFileW(wide.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // A folder opens only for what it is; the caller then refuses it as no regular file.
        const DWORD error = ::GetLastError();
        handle = error == ERROR_ACCESS_DENIED ? OpenToInspect(wide, true) : INVALID_HANDLE_VALUE;
        if (handle == INVALID_HANDLE_VALUE)
            return ErrnoOf(error);
    }
    if (const int error = InfoOf(handle, true, info); error != 0) {
        ::CloseHandle(handle);
        return error;
    }
    file = reinterpret_cast<FileHandle>(handle);
    return 0;
}

int64_t ReadSome(FileHandle file, uint8_t* bytes, size_t length)
{
    DWORD got = 0;
    const DWORD asked = static_cast<DWORD>(std::min<size_t>(length, DWORD{1} << 30));
    if (::ReadFile(Handle(file), bytes, asked, &got, nullptr))
        return got;
    const DWORD error = ::GetLastError();
    return error == ERROR_HANDLE_EOF || error == ERROR_BROKEN_PIPE ? 0 : -ErrnoOf(error);
}

void Close(FileHandle file)
{
    if (file != kNoFile)
        ::CloseHandle(Handle(file));
}

int CheckWritable(const std::string& path)
{
    const std::wstring wide = WidePath(path);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return LastError();
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        // Whether a file can be made there: the folder's ACL and a read-only medium decide.
        const HANDLE probe = ::CreateFileW(InDirectory(wide, RandomTemporaryName()).c_str(), GENERIC_WRITE, 0, nullptr,
                                           CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (probe == INVALID_HANDLE_VALUE)
            return LastError();
        ::CloseHandle(probe);
        return 0;
    }
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return EACCES;
    const HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
        return 0;
    }
    // Open elsewhere without sharing (the game): the rename decides, and says why if it fails.
    const DWORD error = ::GetLastError();
    return error == ERROR_SHARING_VIOLATION ? 0 : ErrnoOf(error);
}

int CreateTemporary(const std::string& directory, bool unnamed, STemporaryFile& temporary)
{
    temporary = {};
    if (unnamed)
        return ENOSYS;
    const std::wstring folder = WidePath(directory);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring path = InDirectory(folder, RandomTemporaryName());
        // Shared for deleting, so that it can be renamed over the target while still open.
        const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            if (::GetLastError() == ERROR_FILE_EXISTS)
                continue;
            return LastError();
        }
        LockTemporary(file, 0);
        temporary.file = reinterpret_cast<FileHandle>(file);
        temporary.path = Utf8Path(path);
        return 0;
    }
    return EEXIST;
}

std::string TemporaryFolder()
{
    std::wstring folder(MAX_PATH + 1, L'\0');
    const DWORD length = ::GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
    if (length == 0 || length > folder.size())
        return ".";
    folder.resize(length);
    return Utf8Path(folder);
}

void OpenTemporaryToOthers(STemporaryFile& temporary)
{
    Close(temporary.file);
    temporary.file = kNoFile;
}

int NameTemporary(const std::string&, STemporaryFile&) { return ENOSYS; }

void DiscardTemporary(STemporaryFile& temporary)
{
    if (!temporary.path.empty())
        ::DeleteFileW(WidePath(temporary.path).c_str());  // gone once the handle below is closed
    Close(temporary.file);
    temporary = {};
}

void RemoveStaleTemporaries(const std::string& directory)
{
    const std::wstring folder = WidePath(directory);
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(InDirectory(folder, WidePath(kTemporaryPrefix) + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        if (!IsTemporaryName(found.cFileName) ||
            (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
            continue;
        const HANDLE file = ::CreateFileW(InDirectory(folder, found.cFileName).c_str(), GENERIC_READ | DELETE, kShareAll,
                                          nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            continue;
        // A save still writing it holds the lock.
        SFileInfo info;
        if (InfoOf(file, false, info) == 0 && info.type == EFileType::Regular && LockTemporary(file, LOCKFILE_FAIL_IMMEDIATELY)) {
            FILE_DISPOSITION_INFO remove{TRUE};
            ::SetFileInformationByHandle(file, FileDispositionInfo, &remove, sizeof remove);
        }
        ::CloseHandle(file);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

int WriteAll(FileHandle file, const uint8_t* bytes, size_t length)
{
    while (length > 0) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(length, DWORD{1} << 30));
        if (!::WriteFile(Handle(file), bytes, chunk, &written, nullptr))
            return LastError();
        bytes += written;
        length -= written;
    }
    return 0;
}

int FlushToDisk(FileHandle file) { return ::FlushFileBuffers(Handle(file)) ? 0 : LastError(); }

int InspectOpen(FileHandle file, SFileInfo& info) { return InfoOf(Handle(file), true, info); }

// Windows files have no mode bits: the new file takes the folder's inherited ACL, as any file
// made there does. A read-only target was refused before anything was written.
int SetPermissions(FileHandle, const std::string&) { return 0; }

int ReplaceByRename(const std::string& from, const std::string& to)
{
    const std::wstring source = WidePath(from);
    const std::wstring target = WidePath(to);
    const DWORD error = RetryWhileHeld([&] {
        return ::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    });
    if (error == ERROR_SUCCESS)
        return 0;
    const bool held = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
                      (error == ERROR_ACCESS_DENIED && (IsTargetHeld(target) || IsHeldAgainstDeletion(source)));
    return held ? EBUSY : ErrnoOf(error);
}

// MOVEFILE_WRITE_THROUGH has made the rename durable already.
void FlushDirectory(const std::string&) {}

}  // namespace FilePlatform

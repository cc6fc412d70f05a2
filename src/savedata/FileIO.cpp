// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/FileIO.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "savedata/FileIdentity.h"
#include "savedata/FilePlatform.h"
#include "savedata/FormatText.h"
#include "savedata/SaveReader.h"
#include "savedata/UiText.h"
#include "savedata/VirtualStore.h"

using namespace FilePlatform;

namespace {

// No save the game writes comes near this; it keeps a wrong file from exhausting memory.
constexpr int64_t kMaxFileSize = int64_t{1} << 30;
// As many links in a row as the kernel follows.
constexpr int kMaxLinks = 40;

// whatZh: a text with %1 for the path and %2 for the reason.
bool ReadFailed(SReadError* error, const std::string& path, const char* what, const std::string& whatZh, int err)
{
    if (error) {
        error->message = FormatText("%s %s: %s", what, path.c_str(), std::strerror(err));
        error->messageZh = FillText(whatZh, {path, ErrnoTextZh(err)});
    }
    return false;
}

// "无法保存“PATH”：REASON"
std::string CannotSave(const std::string& path, const std::string& reason)
{
    return FillText(UiText("FileIO", "无法保存“%1”：%2"), {path, reason});
}

bool WriteFailed(std::string* error, std::string message)
{
    if (error)
        *error = std::move(message);
    return false;
}

SSaveTestHooks g_saveTestHooks;

void Reached(ESaveStep step)
{
    if (g_saveTestHooks.onStep)
        g_saveTestHooks.onStep(step);
}

// The file a save at `path` replaces: `path` itself, or what its chain of symbolic links names in
// the end, each link read relative to its own folder, whether that file exists or not (a dangling
// link's file is created and the link kept). 0 or the error (ELOOP for a loop of links).
int ResolveLinks(const std::string& path, std::string& target)
{
    target = path;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        std::string next;
        if (ReadLink(target, next) != 0)
            return 0;  // not a link (or nothing there): this is the file
        target = IsAbsolutePath(next) ? next : DirectoryOf(target).append("/").append(next);
    }
    return ELOOP;
}

// Why `path` may not be written when the system says "no right": `usual`, or, in a folder only
// administrators may change (Program Files), that, and where the game keeps its own copy.
std::string NoRightText(const std::string& path, std::string usual)
{
    if (!IsInVirtualizedFolder(path))
        return usual;
    std::string text = UiText("FileIO", "它所在的文件夹（例如 Program Files）需要管理员权限才能修改");
    if (const std::string copy = VirtualStoreCopy(path); !copy.empty())
        text += FillText(UiText("FileIO", "；游戏读写的是 Windows 为它保存的副本“%1”"), {copy});
    return text;
}

// What is at `target` (not followed) when it may be replaced, or false with the reason.
bool CheckTarget(const std::string& path, const std::string& target, const SReplaceOptions& options, SFileInfo& info,
                 std::string* error)
{
    if (const int err = Inspect(target, false, info); err != 0)
        return WriteFailed(error, CannotSave(path, ErrnoTextZh(err)));
    switch (info.type) {
    case EFileType::Missing: return true;
    case EFileType::Directory: return WriteFailed(error, CannotSave(path, UiText("FileIO", "目标是一个目录")));
    case EFileType::SymbolicLink:
        if (options.replaceLink)
            return true;
        [[fallthrough]];  // a link that could not be read
    case EFileType::Other:
        return WriteFailed(error, CannotSave(path, UiText("FileIO", "它不是普通文件（例如管道或设备），不能替换")));
    case EFileType::Regular: break;
    }
    if (const int err = CheckWritable(target); err != 0)
        return WriteFailed(error,
                           FillText(UiText("FileIO", "无法覆盖“%1”：%2"),
                                    {path, err == EACCES || err == EPERM
                                               ? NoRightText(target, UiText("FileIO", "文件是只读的（没有写入权限）"))
                                               : ErrnoTextZh(err)}));
    return true;
}

bool ResolveAndCheck(const std::string& path, const SReplaceOptions& options, std::string& target, SFileInfo& info,
                     std::string* error)
{
    target = path;
    if (!options.replaceLink) {
        if (const int err = ResolveLinks(path, target); err != 0)
            return WriteFailed(error, CannotSave(path, ErrnoTextZh(err)));
    }
    return CheckTarget(path, target, options, info, error);
}

enum class EReplaceResult { Done, Failed, UnnamedUnavailable };

// One attempt at the replacement of `target`, with an unnamed temporary file or a named one.
EReplaceResult Replace(const std::string& path, const std::string& target, const std::string& permissionsOf,
                       const SFileContent& content, bool unnamed, std::string* error, SFileIdentity* written,
                       bool& inUse)
{
    const std::string directory = DirectoryOf(target);
    STemporaryFile file;
    if (const int err = CreateTemporary(directory, unnamed, file); err != 0) {
        if (unnamed)
            return EReplaceResult::UnnamedUnavailable;
        const std::string reason =
            err == EACCES || err == EPERM ? NoRightText(target, UiText("FileIO", "没有权限")) : ErrnoTextZh(err);
        WriteFailed(error, FillText(UiText("FileIO", "无法在目录“%1”中创建临时文件：%2"), {directory, reason}));
        return EReplaceResult::Failed;
    }
    Reached(ESaveStep::TemporaryCreated);

    auto fail = [&](const std::string& what, int err) {
        DiscardTemporary(file);
        WriteFailed(error, what + "：" + ErrnoTextZh(err));
        return EReplaceResult::Failed;
    };

    if (const int err = SetPermissions(file.file, permissionsOf); err != 0)
        return fail(UiText("FileIO", "无法设置临时文件的权限"), err);
    // The pieces go to the file and into the hash as they come; "half written" is reported in
    // the middle of the first piece (of the whole image when it comes in one).
    SByteHash hash;
    bool halfReported = false;
    int writeError = 0;
    const bool complete = content([&](const uint8_t* bytes, size_t length) {
        size_t half = 0;
        if (!halfReported) {
            half = length / 2;
            if ((writeError = WriteAll(file.file, bytes, half)) != 0)
                return false;
            halfReported = true;
            Reached(ESaveStep::TemporaryHalfWritten);
        }
        if ((writeError = WriteAll(file.file, bytes + half, length - half)) != 0)
            return false;
        hash.Add(bytes, length);
        return true;
    });
    if (!complete)
        return fail(UiText("FileIO", "写入临时文件失败"), writeError != 0 ? writeError : EIO);
    if (!halfReported)
        Reached(ESaveStep::TemporaryHalfWritten);
    if (const int err = FlushToDisk(file.file); err != 0)
        return fail(UiText("FileIO", "无法把临时文件写入磁盘"), err);
    SFileInfo info;
    if (const int err = InspectOpen(file.file, info); err != 0)
        return fail(UiText("FileIO", "无法读取临时文件的信息"), err);
    Reached(ESaveStep::TemporaryComplete);

    if (unnamed && NameTemporary(directory, file) != 0) {
        // No /proc, or a file system that cannot name such a file: the named way instead.
        DiscardTemporary(file);
        return EReplaceResult::UnnamedUnavailable;
    }
    if (const int err = ReplaceByRename(file.path, target); err != 0) {
        DiscardTemporary(file);
        inUse = err == EBUSY;
        WriteFailed(error, FillText(UiText("FileIO", "无法用新文件替换“%1”：%2"), {path, ErrnoTextZh(err)}));
        return EReplaceResult::Failed;
    }
    Reached(ESaveStep::Replaced);
    // The name is the target's now; closing the handle ends the lock. Everything is on disk
    // already (flushed above), so a late close error changes nothing.
    file.path.clear();
    DiscardTemporary(file);
    FlushDirectory(directory);
    if (written)
        *written = SFileIdentity{true, info.size, info.modifiedNs, hash.Finish()};
    return EReplaceResult::Done;
}

}  // namespace

SFileReader::~SFileReader()
{
    if (file_ != kNoFile)
        Close(file_);
}

bool SFileReader::Open(const std::string& path, SReadError* error)
{
    path_ = path;
    SFileInfo info;
    if (const int err = OpenForReading(path, file_, info); err != 0)
        return ReadFailed(error, path, "cannot open", UiText("FileIO", "无法打开文件“%1”：%2"), err);
    if (info.type != EFileType::Regular) {
        Close(std::exchange(file_, kNoFile));
        if (error) {
            error->message = FormatText("%s: not a regular file", path.c_str());
            error->messageZh =
                FillText(UiText("FileIO", "“%1”不是普通文件（而是管道、设备或文件夹），不能读取"), {path});
        }
        return false;
    }
    size_ = info.size;
    modifiedNs_ = info.modifiedNs;
    return true;
}

int64_t SFileReader::Read(uint8_t* bytes, size_t length, SReadError* error)
{
    const int64_t got = ReadSome(file_, bytes, length);
    if (got < 0)
        ReadFailed(error, path_, "cannot read", UiText("FileIO", "无法读取文件“%1”：%2"), static_cast<int>(-got));
    return got < 0 ? -1 : got;
}

bool ReadWholeFile(const std::string& path, SFileBytes& bytes, SReadError* error, SFileIdentity* identity)
{
    SFileReader reader;
    if (!reader.Open(path, error))
        return false;
    if (reader.Size() > kMaxFileSize) {
        if (error) {
            error->message = FormatText("%s: file too large", path.c_str());
            error->messageZh = FillText(UiText("FileIO", "“%1”太大，不是存档文件"), {path});
        }
        return false;
    }
    bytes.resize(static_cast<size_t>(reader.Size()));
    size_t done = 0;
    while (done < bytes.size()) {
        const int64_t got = reader.Read(bytes.data() + done, bytes.size() - done, error);
        if (got < 0)
            return false;
        if (got == 0)
            break;  // the file shrank meanwhile; take what is there
        done += static_cast<size_t>(got);
    }
    bytes.resize(done);
    if (identity)
        *identity = SFileIdentity{true, static_cast<int64_t>(done), reader.ModifiedNs(), HashBytes(bytes.data(), done)};
    return true;
}

bool CheckReplaceable(const std::string& path, std::string* error, const SReplaceOptions& options)
{
    std::string target;
    SFileInfo info;
    return ResolveAndCheck(path, options, target, info, error);
}

bool IsWriteProtected(const std::string& path)
{
    SFileInfo info;
    return Inspect(path, true, info) == 0 && info.type == EFileType::Regular && CheckWritable(path) != 0;
}

bool FileExists(const std::string& path)
{
    SFileInfo info;
    return Inspect(path, true, info) == 0 && info.type != EFileType::Missing;
}

bool WriteFileReplacing(const std::string& path, const uint8_t* bytes, size_t length, std::string* error,
                        SFileIdentity* written)
{
    return WriteFileReplacing(
        path, [&](const SByteSink& write) { return write(bytes, length); }, error, written);
}

bool WriteFileReplacing(const std::string& path, const SFileContent& content, std::string* error,
                        SFileIdentity* written, const SReplaceOptions& options, bool* inUse)
{
    bool held = false;
    if (inUse)
        *inUse = false;
    std::string target;
    SFileInfo info;
    if (!ResolveAndCheck(path, options, target, info, error))
        return false;
    RemoveStaleTemporaries(DirectoryOf(target));
    // A new file, or a link replaced, gets a new file's permissions unless told otherwise.
    const std::string permissionsOf = !options.permissionsOf.empty()    ? options.permissionsOf
                                      : info.type == EFileType::Regular ? target
                                                                        : "";

    EReplaceResult result = EReplaceResult::UnnamedUnavailable;
    if (!g_saveTestHooks.namedTemporaryOnly)
        result = Replace(path, target, permissionsOf, content, true, error, written, held);
    if (result == EReplaceResult::UnnamedUnavailable)
        result = Replace(path, target, permissionsOf, content, false, error, written, held);
    if (inUse)
        *inUse = held;
    return result == EReplaceResult::Done;
}

void SetSaveTestHooks(const SSaveTestHooks& hooks) { g_saveTestHooks = hooks; }

bool ProduceThroughScratchFile(const std::function<bool(const std::string& path)>& produce, std::string& bytes,
                               std::string* error)
{
    STemporaryFile file;
    if (const int err = CreateTemporary(TemporaryFolder(), false, file); err != 0)
        return WriteFailed(error, FillText(UiText("FileIO", "无法创建临时文件：%1"), {ErrnoTextZh(err)}));
    OpenTemporaryToOthers(file);
    const bool produced = produce(file.path);
    SFileBytes read;
    SReadError readError;
    const bool readBack = produced && ReadWholeFile(file.path, read, &readError);
    DiscardTemporary(file);
    if (!produced)
        return WriteFailed(error, UiText("FileIO", "无法写入临时文件。"));
    if (!readBack)
        return WriteFailed(error, readError.messageZh);
    bytes.assign(read.begin(), read.end());
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/FormatText.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "savedata/UiText.h"

std::string FormatText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // The first vsnprintf only measures, on a copy, because it consumes the va_list.
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    // An empty result or an encoding error (a negative count) yields an empty string.
    if (needed > 0) {
        // One extra byte for the NUL that vsnprintf writes, dropped again afterwards.
        text.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<size_t>(needed));
    }
    va_end(args);
    return text;
}

// Maps common errno values to localized Chinese text through UiText. EACCES and EPERM share one
// message.
std::string ErrnoTextZh(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return UiText("FileIO", "没有权限");
    case ENOENT: return UiText("FileIO", "文件或目录不存在");
    case ENOTDIR: return UiText("FileIO", "路径中有一项不是目录");
    case EISDIR: return UiText("FileIO", "目标是一个目录");
    case ENOSPC: return UiText("FileIO", "磁盘空间不足");
#ifdef EDQUOT  // not on Windows
    case EDQUOT: return UiText("FileIO", "超出磁盘配额");
#endif
    case EROFS: return UiText("FileIO", "文件系统只读");
    case ENAMETOOLONG: return UiText("FileIO", "路径太长");
    case EIO: return UiText("FileIO", "输入输出错误");
    case EFBIG: return UiText("FileIO", "文件超出大小限制");
    case EXDEV: return UiText("FileIO", "不能跨文件系统改名");
    case EBUSY: return UiText("FileIO", "文件正被其他程序使用（例如游戏、杀毒软件或同步软件），请稍后重试");
    // Any other code falls back to the C library's own text.
    default: return std::strerror(error);
    }
}

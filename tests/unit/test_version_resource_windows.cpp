// SPDX-License-Identifier: GPL-3.0-or-later
// What Windows reads from both programs: the version information Explorer shows among a file's
// properties, read back as Explorer reads it, and the manifest the system starts them by.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Version.h"

namespace {

// One program under test: the file name looked for beside the test binary, and the FileDescription
// it must carry. originalName is checked as both OriginalFilename and InternalName.
struct SProgram {
    const wchar_t* file;
    const wchar_t* description;
    const wchar_t* originalName;
};

// Both tests loop over these entries, so a program added here gets both the version and the
// manifest checks.
const SProgram kPrograms[] = {
    {L"tarnedit.exe", L"TarnEdit 存档编辑器", L"TarnEdit.exe"},
    {L"tarnedit-cli.exe", L"TarnEdit 命令行工具", L"tarnedit-cli.exe"},
};

// The programs lie beside the test programs, in the build's bin folder.
std::wstring BesideThisProgram(const wchar_t* file)
{
    // GetModuleFileNameW with a null module gives this test executable's own path. The buffer
    // starts at MAX_PATH characters and is then cut to the length the call returns.
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    // Keeps everything up to and including the last backslash or slash. If there is neither,
    // find_last_of gives npos, npos + 1 wraps to 0, and only the bare file name is returned.
    return path.substr(0, path.find_last_of(L"\\/") + 1) + file;
}

std::wstring Widen(const char* ascii)
{
    // Copies each char into one wchar_t, which is enough for an ASCII version string: "2.0.0"
    // becomes L"2.0.0".
    return std::wstring(ascii, ascii + std::char_traits<char>::length(ascii));
}

// Holds a file's whole version resource in memory and answers queries into it. An empty block
// means the file had none or it could not be read; every getter then returns "(none)".
class CVersionInfo {
public:
    explicit CVersionInfo(const std::wstring& path)
    {
        DWORD ignored = 0;
        // The size is 0 when the file has no version resource, which leaves the block empty. The
        // second argument is one the API requires.
        m_block.resize(GetFileVersionInfoSizeW(path.c_str(), &ignored));
        // If filling the sized block fails, the block is cleared so that Found() reports false.
        if (!m_block.empty() && !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(m_block.size()),
                                                     m_block.data()))
            m_block.clear();
    }

    bool Found() const { return !m_block.empty(); }

    // "2.0.0.0", from the numbers Explorer shows as 文件版本.
    std::wstring FixedFileVersion() const
    {
        // The root key "\\" yields the VS_FIXEDFILEINFO structure. Its signature is checked, so a
        // malformed block gives "(none)".
        const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(Query(L"\\"));
        if (!fixed || fixed->dwSignature != VS_FFI_SIGNATURE)
            return L"(none)";
        wchar_t text[64];
        std::swprintf(text, 64, L"%u.%u.%u.%u", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                      HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));
        return text;
    }

    // The first translation: language and code page, "0804 936".
    std::wstring Translation() const
    {
        // The Translation value is an array of WORD pairs (language, code page); only the first
        // pair is read.
        const auto* pair = static_cast<const WORD*>(Query(L"\\VarFileInfo\\Translation"));
        if (!pair)
            return L"(none)";
        wchar_t text[32];
        // The language is printed as four hex digits and the code page in decimal, the form the
        // test compares against.
        std::swprintf(text, 32, L"%04x %u", pair[0], pair[1]);
        return text;
    }

    // A value of the translation's strings, as Explorer finds it.
    std::wstring Text(const wchar_t* name) const
    {
        // The string key is built from the first translation, so strings stored under any other
        // language block are never found.
        const auto* pair = static_cast<const WORD*>(Query(L"\\VarFileInfo\\Translation"));
        if (!pair)
            return L"(none)";
        wchar_t key[128];
        // Language 0x0804 and code page 936 (0x03a8) give the key
        // \StringFileInfo\080403a8\ProductName.
        std::swprintf(key, 128, L"\\StringFileInfo\\%04x%04x\\%ls", pair[0], pair[1], name);
        const auto* text = static_cast<const wchar_t*>(Query(key));
        return text ? std::wstring(text) : L"(none)";
    }

private:
    // Returns null when there is no block, no such key or an empty value, so callers need only one
    // null check. The pointer points into m_block and is valid only while this object lives.
    const void* Query(const wchar_t* key) const
    {
        void* value = nullptr;
        UINT length = 0;
        if (!Found() || !VerQueryValueW(m_block.data(), key, &value, &length) || length == 0)
            return nullptr;
        return value;
    }

    std::vector<char> m_block;
};

std::string ManifestOf(const std::wstring& path)
{
    // The executable is loaded only as data and an image resource, so none of its code runs and
    // its resources can be read by id.
    HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return {};
    std::string manifest;
    // Only resource id 1 of type RT_MANIFEST is looked at.
    if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST)) {
        const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
        if (bytes)
            manifest.assign(bytes, SizeofResource(module, found));
    }
    // The string already holds its own copy of the bytes when the module is freed.
    FreeLibrary(module);
    return manifest;
}

}  // namespace

TEST(VersionResource, BothProgramsShowTheProjectsVersionProductAndLicence)
{
    const std::wstring version = Widen(TARNEDIT_VERSION);
    for (const SProgram& program : kPrograms) {
        // Puts the program's name into every failure message of this iteration.
        SCOPED_TRACE(testing::Message() << program.file);
        const CVersionInfo info(BesideThisProgram(program.file));
        // An ASSERT failure returns from the whole test function, not only from this iteration.
        ASSERT_TRUE(info.Found()) << "no version information";
        EXPECT_EQ(info.FixedFileVersion(), version + L".0");
        EXPECT_EQ(info.Translation(), L"0804 936");  // Chinese (PRC), code page 936
        EXPECT_EQ(info.Text(L"ProductName"), L"TarnEdit");
        EXPECT_EQ(info.Text(L"ProductVersion"), version);
        EXPECT_EQ(info.Text(L"FileVersion"), version);
        EXPECT_EQ(info.Text(L"FileDescription"), program.description);
        EXPECT_EQ(info.Text(L"OriginalFilename"), program.originalName);
        EXPECT_EQ(info.Text(L"InternalName"), program.originalName);
        EXPECT_EQ(info.Text(L"CompanyName"), L"Orvane");
        const std::wstring copyright = info.Text(L"LegalCopyright");
        EXPECT_NE(copyright.find(L"Copyright ©"), std::wstring::npos);
        EXPECT_NE(copyright.find(L"GPL-3.0-or-later"), std::wstring::npos);
    }
}

TEST(VersionResource, BothProgramsStartAsInvokerOnWindows7To11WithLongPaths)
{
    // Each entry must occur verbatim somewhere in the manifest text; the GUIDs are the
    // supported-OS ids named beside them.
    const char* const kDeclarations[] = {
        R"(level="asInvoker")",
        "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // Windows 7
        "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // Windows 8
        "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // Windows 8.1
        "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // Windows 10 and 11
        ">true</longPathAware>",
    };
    for (const SProgram& program : kPrograms) {
        SCOPED_TRACE(testing::Message() << program.file);
        const std::string manifest = ManifestOf(BesideThisProgram(program.file));
        ASSERT_FALSE(manifest.empty()) << "no manifest";
        for (const char* declaration : kDeclarations)
            EXPECT_NE(manifest.find(declaration), std::string::npos) << declaration;
        // The text "dpiAware" must not occur anywhere in the manifest.
        EXPECT_EQ(manifest.find("dpiAware"), std::string::npos) << "Qt sets the DPI awareness itself";
    }
}

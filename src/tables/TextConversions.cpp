// SPDX-License-Identifier: GPL-3.0-or-later
// Code-page conversions (GBK = Windows code page 936, Big5 = code page 950) and the
// Traditional/Simplified character mapping, through ICU. The converters and transliterators are
// created on first use and kept for the life of the process; per-character results are memoised,
// since the same few thousand characters come back on every redraw. An ICU converter keeps state
// between calls and the memos grow, so every public function holds one lock while it uses them: a
// table is compared off the window's thread while the window draws. (Objects per thread would need
// no lock, but their destructors run at thread and process exit in an order that mingw-w64's
// runtime does not keep safe with ICU's own.)

#include "tables/NameTables.h"

#include "tables/IcuData.h"

#include <unicode/translit.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <memory>
#include <mutex>
#include <unordered_map>

namespace {

// Held by every public function below while it converts.
std::mutex& ConversionLock()
{
    static std::mutex lock;
    return lock;
}

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

ConverterPtr OpenConverter(const char* name)
{
    PrepareIcuData();
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr converter(ucnv_open(name, &status));
    return U_SUCCESS(status) ? std::move(converter) : nullptr;
}

// Both are the exact Windows tables; ICU's "cp950" alias is a different (IBM) table.
UConverter* GbkConverter()
{
    static ConverterPtr converter = OpenConverter("windows-936-2000");
    return converter.get();
}

UConverter* Big5Converter()
{
    static ConverterPtr converter = OpenConverter("windows-950-2000");
    return converter.get();
}

std::unique_ptr<icu::Transliterator> OpenTransliterator(const char* id)
{
    PrepareIcuData();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> transliterator(
        icu::Transliterator::createInstance(id, UTRANS_FORWARD, status));
    return U_SUCCESS(status) ? std::move(transliterator) : nullptr;
}

icu::Transliterator* TraditionalToSimplified()
{
    static auto transliterator = OpenTransliterator("Traditional-Simplified");
    return transliterator.get();
}

icu::Transliterator* SimplifiedToTraditional()
{
    static auto transliterator = OpenTransliterator("Simplified-Traditional");
    return transliterator.get();
}

// Bytes -> UTF-16. Bytes that form no character of the code page become '?'.
icu::UnicodeString Decode(UConverter* converter, std::string_view bytes)
{
    icu::UnicodeString text;
    if (bytes.empty())
        return text;
    const int32_t length = static_cast<int32_t>(bytes.size());
    int32_t capacity = length + 1;
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        UChar* buffer = text.getBuffer(capacity);
        const int32_t produced = ucnv_toUChars(converter, buffer, capacity, bytes.data(), length, &status);
        text.releaseBuffer(U_SUCCESS(status) ? produced : 0);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            capacity = produced + 1;
            continue;
        }
        break;
    }
    text.findAndReplace(icu::UnicodeString(static_cast<UChar32>(0xFFFD)), icu::UnicodeString(u'?'));
    return text;
}

// UTF-16 -> bytes. Characters the code page lacks become its substitution character ('?' for
// both code pages used here).
std::string Encode(UConverter* converter, const icu::UnicodeString& text)
{
    std::string bytes;
    if (text.isEmpty())
        return bytes;
    int32_t capacity = text.length() * 2 + 1;
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        bytes.resize(static_cast<size_t>(capacity));
        const int32_t produced = ucnv_fromUChars(converter, bytes.data(), capacity, text.getBuffer(),
                                                 text.length(), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            capacity = produced + 1;
            continue;
        }
        bytes.resize(U_SUCCESS(status) ? static_cast<size_t>(produced) : 0);
        break;
    }
    return bytes;
}

// The one-character image of `c` under `transliterator`, or `c` itself when there is none.
UChar32 MapCharacter(icu::Transliterator* transliterator, UChar32 c)
{
    if (!transliterator)
        return c;
    icu::UnicodeString text(c);
    transliterator->transliterate(text);
    return text.countChar32() == 1 ? text.char32At(0) : c;
}

// GBK bytes of `c`, or nothing when GBK lacks it.
std::string GbkOfCharacter(UChar32 c)
{
    std::string bytes = Encode(GbkConverter(), icu::UnicodeString(c));
    if (bytes == "?" && c != u'?')
        bytes.clear();
    return bytes;
}

// Display form of one character decoded from Big5: its GBK bytes, with a Traditional character
// replaced by its Simplified form when that has the same GBK byte length.
const std::string& SimplifiedGbkOf(UChar32 c)
{
    static std::unordered_map<UChar32, std::string> memo;
    auto found = memo.find(c);
    if (found != memo.end())
        return found->second;
    std::string bytes = GbkOfCharacter(c);
    if (bytes.empty()) {
        bytes.assign(1, '?');
    } else {
        const UChar32 simplified = MapCharacter(TraditionalToSimplified(), c);
        if (simplified != c) {
            std::string mapped = GbkOfCharacter(simplified);
            if (mapped.size() == bytes.size())
                bytes = std::move(mapped);
        }
    }
    return memo.emplace(c, std::move(bytes)).first->second;
}

// Storage form of one character decoded from GBK: its Traditional form (when GBK has that form
// too) in Big5 bytes.
const std::string& TraditionalBig5Of(UChar32 c)
{
    static std::unordered_map<UChar32, std::string> memo;
    auto found = memo.find(c);
    if (found != memo.end())
        return found->second;
    UChar32 traditional = MapCharacter(SimplifiedToTraditional(), c);
    if (traditional != c && GbkOfCharacter(traditional).empty())
        traditional = c;
    return memo.emplace(c, Encode(Big5Converter(), icu::UnicodeString(traditional))).first->second;
}

template <typename PerCharacter>
std::string ConvertEachCharacter(const icu::UnicodeString& text, PerCharacter perCharacter)
{
    std::string result;
    result.reserve(static_cast<size_t>(text.length()) * 2);
    for (int32_t i = 0; i < text.length();) {
        UChar32 c;
        U16_NEXT(text.getBuffer(), i, text.length(), c);
        result += perCharacter(c);
    }
    return result;
}

}  // namespace

std::string SNameTables::ToSimplified(const std::string& text) const
{
    return traditional ? Big5ToSimplifiedGbk(text) : text;
}

std::string SNameTables::ToTraditional(const std::string& text) const
{
    const std::lock_guard<std::mutex> held(ConversionLock());
    if (!traditional || text.empty() || !Big5Converter() || !GbkConverter())
        return text;
    return ConvertEachCharacter(Decode(GbkConverter(), text), TraditionalBig5Of);
}

std::string Big5ToSimplifiedGbk(const std::string& big5)
{
    const std::lock_guard<std::mutex> held(ConversionLock());
    if (big5.empty() || !Big5Converter() || !GbkConverter())
        return big5;
    return ConvertEachCharacter(Decode(Big5Converter(), big5), SimplifiedGbkOf);
}

std::string Utf8ToGbk(std::string_view utf8)
{
    const std::lock_guard<std::mutex> held(ConversionLock());
    if (!GbkConverter())
        return std::string(utf8);
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    return Encode(GbkConverter(), text);
}

std::string GbkToUtf8(std::string_view gbk)
{
    const std::lock_guard<std::mutex> held(ConversionLock());
    if (!GbkConverter())
        return std::string(gbk);
    std::string utf8;
    Decode(GbkConverter(), gbk).toUTF8String(utf8);
    return utf8;
}

SStoredText StoreTypedText(std::string_view utf8, bool traditional)
{
    const std::lock_guard<std::mutex> held(ConversionLock());
    SStoredText result;
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            result.utf8 = false;
            return result;
        }
        std::string stored;
        if (traditional) {
            // The Big5 converter marks a character it lacks with '?'.
            stored = Big5Converter() ? TraditionalBig5Of(c) : std::string();
            if (stored == "?" && c != u'?')
                stored.clear();
        } else {
            stored = GbkConverter() ? GbkOfCharacter(c) : std::string();
        }
        if (stored.empty()) {
            result.unstorable = static_cast<char32_t>(c);
            return result;
        }
        result.bytes += stored;
    }
    return result;
}

const char* StoredCodePageName(bool traditional) { return traditional ? "Big5" : "GBK"; }

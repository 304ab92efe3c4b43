/*
 * Provides UTF-8 text helpers built on ICU: validation, NFC normalisation, canonical equality,
 * hashing and ordering through a shared NFC key, grapheme cluster splitting, UTF-16 length, and
 * FoldedText, a case- and accent-folded copy with a map back to original byte ranges. Pure ASCII
 * input takes shortcuts that skip ICU wherever normalisation cannot change it. Text that is not
 * valid UTF-8 is compared by its raw bytes, counted as one unit per bad sequence, or folded as
 * U+FFFD.
 */
#include "Foundation/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace foundation::unicode {

namespace {

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

const icu::Normalizer2& nfc()
{
    UErrorCode status = U_ZERO_ERROR;
    // Fetched once per process; ICU owns the instance, so it is never deleted. A null result
    // throws on every call.
    static const icu::Normalizer2* instance = icu::Normalizer2::getNFCInstance(status);
    if (!instance)
        throw std::runtime_error("ICU NFC data is unavailable");
    return *instance;
}

const icu::Normalizer2& nfd()
{
    UErrorCode status = U_ZERO_ERROR;
    static const icu::Normalizer2* instance = icu::Normalizer2::getNFDInstance(status);
    if (!instance)
        throw std::runtime_error("ICU NFD data is unavailable");
    return *instance;
}

bool isNFC(std::string_view validText)
{
    // Normalisation never changes ASCII, so ICU is skipped.
    if (isAscii(validText))
        return true;
    UErrorCode status = U_ZERO_ERROR;
    const bool normalized = nfc().isNormalizedUTF8(
        icu::StringPiece(validText.data(), static_cast<int32_t>(validText.size())), status);
    return U_SUCCESS(status) && normalized;
}

std::string toNFC(std::string_view validText)
{
    std::string out;
    // Expects valid UTF-8; the input size is only a starting capacity for the output.
    icu::StringByteSink<std::string> sink(&out, static_cast<int32_t>(validText.size()));
    UErrorCode status = U_ZERO_ERROR;
    nfc().normalizeUTF8(0, icu::StringPiece(validText.data(), static_cast<int32_t>(validText.size())), sink,
                        nullptr, status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("NFC normalisation failed: ") + u_errorName(status));
    return out;
}

// The text canonical equality and order are defined on: the NFC form of valid UTF-8, the raw
// bytes otherwise. Raw bytes of invalid UTF-8 never equal a valid NFC form, so the key is faithful.
// `storage` holds the normalised copy when one is needed.
std::string_view canonicalKey(std::string_view text, std::string& storage)
{
    // Invalid UTF-8 and text already in NFC are returned without copying, and storage stays
    // untouched.
    if (!isValidUtf8(text) || isNFC(text))
        return text;
    storage = toNFC(text);
    return storage;
}

// Letters whose mark is drawn through them and so has no canonical decomposition.
UChar32 withoutStroke(UChar32 c)
{
    switch (c) {
    case 0x00F8: return u'o'; // ø
    case 0x0111: return u'd'; // đ
    case 0x0127: return u'h'; // ħ
    case 0x0142: return u'l'; // ł
    case 0x0167: return u't'; // ŧ
    default: return c;
    }
}

icu::UnicodeString withoutMarks(const icu::UnicodeString& text)
{
    icu::UnicodeString out;
    // Steps by code point; U16_LENGTH is 2 for a character outside the Basic Multilingual Plane.
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK)
            out.append(withoutStroke(c));
        i += U16_LENGTH(c);
    }
    return out;
}

void appendFolded(UChar32 c, std::string& out)
{
    // ASCII is only lower-cased; everything else goes through decomposition, mark removal and case
    // folding, so U+00E9 becomes "e" and U+00F8, which has no decomposition, becomes "o" via
    // withoutStroke. A lone combining mark appends nothing at all, which FoldedText relies on.
    if (c < 0x80) {
        out.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
        return;
    }
    icu::UnicodeString text;
    // getDecomposition returns false when the character has none, and then the character stands
    // for itself.
    if (!nfd().getDecomposition(c, text))
        text = icu::UnicodeString(c);
    text = withoutMarks(text);
    text.foldCase(U_FOLD_CASE_DEFAULT);
    // Folding can bring marks back (İ folds to i + combining dot above).
    UErrorCode status = U_ZERO_ERROR;
    text = withoutMarks(nfd().normalize(text, status));
    text.toUTF8String(out);
}

} // namespace

bool isValidUtf8(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    // ASCII bytes are skipped without the macro; U8_NEXT advances past a sequence and sets c
    // negative when it is ill-formed.
    for (int32_t i = 0; i < length;) {
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        if (c < 0)
            return false;
    }
    return true;
}

std::string printable(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    std::string out;
    out.reserve(text.size());
    for (int32_t i = 0; i < length;) {
        const int32_t start = i;
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        // C0 controls, DEL, C1 controls and every byte of an invalid sequence are written as
        // backslash-x with two hex digits, so a tab becomes "\x09"; everything else is copied byte
        // for byte.
        const bool control = c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);  // c < 0: not UTF-8
        for (int32_t at = start; at < i; ++at) {
            if (control)
                out.append({'\\', 'x', hex[bytes[at] >> 4], hex[bytes[at] & 0xF]});
            else
                out.push_back(static_cast<char>(bytes[at]));
        }
    }
    return out;
}

std::string normalizedNFC(std::string_view text)
{
    // Returns a copy: unchanged for invalid UTF-8 or text already in NFC, normalised otherwise.
    if (!isValidUtf8(text) || isNFC(text))
        return std::string(text);
    return toNFC(text);
}

bool canonicallyEqual(std::string_view a, std::string_view b)
{
    if (a == b)
        return true;
    // Two different ASCII texts can never become equal under normalisation.
    if (isAscii(a) && isAscii(b))
        return false;
    std::string storageA, storageB;
    return canonicalKey(a, storageA) == canonicalKey(b, storageB);
}

std::size_t canonicalHash(std::string_view text)
{
    std::string storage;
    // Hashes the same key canonicallyEqual compares, so equal texts hash alike.
    return std::hash<std::string_view>{}(canonicalKey(text, storage));
}

std::weak_ordering canonicalCompare(std::string_view a, std::string_view b)
{
    if (a == b)
        return std::weak_ordering::equivalent;
    std::string storageA, storageB;
    // UTF-8 byte order is code-point order.
    const int result = canonicalKey(a, storageA).compare(canonicalKey(b, storageB));
    return result < 0 ? std::weak_ordering::less
         : result > 0 ? std::weak_ordering::greater
                      : std::weak_ordering::equivalent;
}

std::vector<std::string> graphemeClusters(std::string_view text)
{
    std::vector<std::string> clusters;
    // Each ASCII byte is its own cluster except CR followed by LF: "a\r\nb" gives "a", "\r\n",
    // "b".
    if (isAscii(text)) {
        clusters.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            const std::size_t length = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
            clusters.emplace_back(text.substr(i, length));
            i += length - 1;
        }
        return clusters;
    }

    // Creating a break iterator loads rules; keep one per thread.
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> created(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status) || !created)
            throw std::runtime_error("ICU character break data is unavailable");
        return created;
    }();

    UErrorCode status = U_ZERO_ERROR;
    // The UText reads the caller's bytes without copying, so the iterator's positions are byte
    // offsets that can be passed straight to substr.
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("cannot read text: ") + u_errorName(status));
    iterator->setText(utext, status);
    if (U_SUCCESS(status)) {
        int32_t start = iterator->first();
        for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE; start = end, end = iterator->next())
            clusters.emplace_back(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
    }
    // Closed whether or not setText succeeded, before any error is thrown.
    utext_close(utext);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("grapheme split failed: ") + u_errorName(status));
    return clusters;
}

std::size_t utf16Length(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    std::size_t units = 0;
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        // Characters above U+FFFF take two UTF-16 units; an invalid sequence counts as one, as its
        // replacement character would.
        units += c < 0 ? 1 : U16_LENGTH(c);
    }
    return units;
}

// Each original character becomes a unit holding its original byte range, and unitOfByte_ gives
// the unit for each folded byte. For "e", U+0301, "x" (bytes 0, 1-2, 3) the mark folds to nothing
// and widens the first unit to [0, 3), so folded "ex" maps bytes 0 and 1 to units {0,3} and {3,4}.
// A mark with no character before it belongs to no unit.
FoldedText::FoldedText(std::string_view original) : originalSize_(original.size())
{
    folded_.reserve(original.size());
    unitOfByte_.reserve(original.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(original.data());
    const auto length = static_cast<int32_t>(original.size());
    for (int32_t i = 0; i < length;) {
        const auto start = static_cast<std::size_t>(i);
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        const auto end = static_cast<std::size_t>(i);
        const std::size_t before = folded_.size();
        appendFolded(c < 0 ? 0xFFFD : c, folded_);
        if (folded_.size() == before) {
            // A combining mark: it belongs to the character before it.
            if (!units_.empty())
                units_.back().end = end;
            continue;
        }
        units_.push_back({start, end});
        // Every folded byte this character produced is tagged with the index of its unit.
        unitOfByte_.resize(folded_.size(), units_.size() - 1);
    }
}

FoldedText::Range FoldedText::originalRange(std::size_t foldedBegin, std::size_t foldedEnd) const
{
    // Throws unless 0 <= foldedBegin <= foldedEnd <= the folded size.
    if (foldedBegin > foldedEnd || foldedEnd > folded_.size())
        throw std::out_of_range("folded range outside the folded text");
    if (foldedBegin == foldedEnd) {
        // An empty range maps to the start of the character at that offset, or to the end of the
        // original when it sits at the end of the folded text.
        const std::size_t at = foldedBegin < folded_.size() ? units_[unitOfByte_[foldedBegin]].begin : originalSize_;
        return {at, at};
    }
    // Widens to whole characters: with the example above, folded [0, 1) gives original [0, 3),
    // mark included.
    return {units_[unitOfByte_[foldedBegin]].begin, units_[unitOfByte_[foldedEnd - 1]].end};
}

bool FoldedText::isCharacterBoundary(std::size_t foldedOffset) const
{
    if (foldedOffset > folded_.size())
        throw std::out_of_range("folded offset outside the folded text");
    // An offset falls between characters when the bytes on either side come from different units;
    // inside the "ss" that U+00DF folds to, offset 1 is not a boundary.
    return foldedOffset == 0 || foldedOffset == folded_.size()
        || unitOfByte_[foldedOffset] != unitOfByte_[foldedOffset - 1];
}

} // namespace foundation::unicode

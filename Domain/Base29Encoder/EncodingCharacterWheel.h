#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace domain {

// Writes a non-negative integer as text.
class EncoderType {
public:
    virtual ~EncoderType() = default;
    virtual std::string encode(std::int64_t value, std::int64_t minimumLength) = 0;
};

// Reads text back into an integer.
class DecoderType {
public:
    virtual ~DecoderType() = default;
    virtual std::int64_t decode(std::string_view text) = 0;
};

// A weighted sum of the positions of a text's characters.
class ChecksumType {
public:
    virtual ~ChecksumType() = default;
    virtual std::int64_t checksum(std::string_view text) = 0;
};

// A positional numeral system over a configured alphabet whose digit characters rotate: every
// character written, and every character read with rotation, moves the alphabet one place on, so
// a second call continues where the first stopped. Characters are grapheme clusters.
// Not safe to share between threads: even reading changes the rotation.
class EncodingCharacterWheel : public EncoderType, public DecoderType, public ChecksumType {
public:
    class Error : public std::exception {
    public:
        enum class Case {
            unexpected,        // a character that is not in the alphabet
            alphabetTooShort,  // too few characters to count in
            negativeValue,     // only non-negative values can be written
            outOfRange,        // beyond the 64-bit signed range
        };

        static Error unexpected(std::string character);
        static Error alphabetTooShort();
        static Error negativeValue();
        static Error outOfRange();

        Case errorCase() const noexcept { return case_; }
        // The offending character of unexpected; empty for the other cases.
        const std::string& character() const noexcept { return character_; }
        const char* what() const noexcept override { return message_.c_str(); }

        friend bool operator==(const Error& a, const Error& b) {
            return a.case_ == b.case_ && a.character_ == b.character_;
        }

    private:
        Error(Case errorCase, std::string character, std::string message);

        Case case_;
        std::string character_;
        std::string message_;
    };

    explicit EncodingCharacterWheel(std::string_view alphabet);

    // The number of characters of the alphabet.
    std::int64_t base() const noexcept { return static_cast<std::int64_t>(encoding_.size()); }

    // The alphabet character for `index` at the current rotation; advances the rotation.
    virtual std::string character(std::int64_t index);
    // The index of `character` relative to the current rotation, in [0, base); advances the
    // rotation when `rotate` is true.
    virtual std::int64_t position(const std::string& character, bool rotate = true);

    // Least significant digit last; padded at the front with zero digits up to minimumLength.
    std::string encode(std::int64_t value, std::int64_t minimumLength) final;
    // The inverse of encode on a wheel at the same rotation.
    std::int64_t decode(std::string_view text) final;
    // Positions at the current rotation, weighted 1, 2, 1, 2, ...; never rotates.
    std::int64_t checksum(std::string_view text) final;

private:
    struct CanonicalHash {
        std::size_t operator()(const std::string& text) const;
    };
    struct CanonicalEqual {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    using DecodingMap = std::unordered_map<std::string, std::int64_t, CanonicalHash, CanonicalEqual>;

    const DecodingMap& decoding();

    std::vector<std::string> encoding_;
    std::optional<DecodingMap> decoding_;  // built on first lookup; the last occurrence wins
    std::int64_t rotation_ = 0;
};

}  // namespace domain

#pragma once

#include "Foundation/Data.h"
#include "Foundation/Date.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace foundation {

// Why a property list could not be had.
class PropertyListError : public std::runtime_error {
public:
    enum class Code { fileNotFound, unreadable, malformed, notADictionary };

    PropertyListError(Code code, const std::string& detail);
    Code code() const { return code_; }

private:
    Code code_;
};

// A value or the reason there is none.
template <typename T>
class PropertyListResult {
public:
    PropertyListResult(T value) : state_(std::move(value)) {}
    PropertyListResult(PropertyListError error) : state_(std::move(error)) {}

    bool hasValue() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return hasValue(); }

    // Throws the error when there is no value.
    const T& value() const&
    {
        if (const auto* error = std::get_if<PropertyListError>(&state_))
            throw *error;
        return std::get<T>(state_);
    }
    T&& value() &&
    {
        if (const auto* error = std::get_if<PropertyListError>(&state_))
            throw *error;
        return std::get<T>(std::move(state_));
    }
    const T* operator->() const { return &value(); }
    const T& operator*() const& { return value(); }

    // Only when there is no value.
    const PropertyListError& error() const { return std::get<PropertyListError>(state_); }

private:
    std::variant<T, PropertyListError> state_;
};

// One property-list value: Boolean, integer, real, text, date, data, array or dictionary.
class PropertyList {
public:
    using Array = std::vector<PropertyList>;
    using Dictionary = std::map<std::string, PropertyList, std::less<>>;
    using Value = std::variant<bool, std::int64_t, double, std::string, Date, Data, Array, Dictionary>;

    PropertyList() : value_(Dictionary{}) {}
    PropertyList(bool value) : value_(value) {}
    PropertyList(int value) : value_(std::int64_t{value}) {}
    PropertyList(std::int64_t value) : value_(value) {}
    PropertyList(double value) : value_(value) {}
    PropertyList(std::string value) : value_(std::move(value)) {}
    PropertyList(const char* value) : value_(std::string(value)) {}
    PropertyList(Date value) : value_(value) {}
    PropertyList(Data value) : value_(std::move(value)) {}
    PropertyList(Array value) : value_(std::move(value)) {}
    PropertyList(const std::vector<std::string>& texts) : value_(Array(texts.begin(), texts.end())) {}
    PropertyList(Dictionary value) : value_(std::move(value)) {}

    const Value& value() const { return value_; }
    // The value when it is of type T, else nullptr.
    template <typename T>
    const T* get() const { return std::get_if<T>(&value_); }

    // Reads XML or binary property-list bytes, whatever the root. A text that holds a NUL or is
    // not UTF-8 makes the list malformed.
    static PropertyListResult<PropertyList> fromData(const Data& data);
    // Reads a file whose root must be a dictionary.
    static PropertyListResult<Dictionary> readDictionary(const std::filesystem::path& path);

    // Dates must lie within about 68 years of 2001 (the library keeps whole seconds in 32 bits);
    // others throw std::out_of_range. Texts and keys must be UTF-8 without NUL characters; others
    // throw std::invalid_argument. The XML form keeps dates to the whole second.
    Data xmlData() const;
    Data binaryData() const;

    friend bool operator==(const PropertyList&, const PropertyList&) = default;

private:
    Value value_;
};

} // namespace foundation

#include "External/Repository/PasswordHash.h"

#include <charconv>
#include <optional>

namespace external {

namespace {

// A decimal without sign or leading zero, so that it reads as libsodium reads it.
std::optional<unsigned long long> parameter(std::string_view& text, std::string_view name)
{
    if (!text.starts_with(name))
        return std::nullopt;
    text.remove_prefix(name.size());
    if (text.empty() || text.front() == '0')
        return std::nullopt;
    unsigned long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc())
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

} // namespace

bool isAcceptedPasswordHash(std::string_view hash)
{
    if (!hash.starts_with("$argon2id$v=19$"))
        return false;
    hash.remove_prefix(std::string_view("$argon2id$v=19$").size());
    const auto kibibytes = parameter(hash, "m=");
    const auto passes = parameter(hash, ",t=");
    const auto lanes = parameter(hash, ",p=");
    return kibibytes && passes && lanes && hash.starts_with('$') && *kibibytes <= passwordHashMemory / 1024 &&
           *passes <= passwordHashPasses && *lanes == 1;
}

} // namespace external

#pragma once

#include <cstddef>
#include <string_view>

namespace external {

// The cost of every member's password hash: argon2id with 19 MiB and two passes, a common
// interactive setting that keeps a sign-in well under a second. external_hash_password writes
// hashes with exactly this cost.
inline constexpr unsigned long long passwordHashPasses = 2;
inline constexpr std::size_t passwordHashMemory = std::size_t(19) * 1024 * 1024;

// Whether `hash` is an argon2id hash in libsodium's text form (version 19, one lane) whose cost
// is at most the one above. A data source decides what a sign-in costs through its hashes, so a
// costlier one is never run.
bool isAcceptedPasswordHash(std::string_view hash);

} // namespace external

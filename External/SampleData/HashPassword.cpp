// Reads "username<TAB>password" lines on standard input and prints a JSON object mapping each
// user name to a salted argon2id hash of its password. The generator reads that object from
// member_hashes.json, so no password ever appears in the repository's code or data.
#include "External/Repository/PasswordHash.h"

#include <sodium.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

std::string jsonEscaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

int main()
{
    if (sodium_init() < 0) {
        std::cerr << "hash_password: libsodium could not be initialised\n";
        return 1;
    }
    std::string line;
    bool first = true;
    std::cout << "{\n";
    while (std::getline(std::cin, line)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) {
            std::cerr << "hash_password: expected \"username<TAB>password\" on every line\n";
            return 1;
        }
        const std::string username = line.substr(0, tab);
        std::string password = line.substr(tab + 1);
        char hash[crypto_pwhash_STRBYTES];
        if (crypto_pwhash_str(hash, password.data(), password.size(), external::passwordHashPasses,
                              external::passwordHashMemory) != 0) {
            std::cerr << "hash_password: out of memory while hashing\n";
            return 1;
        }
        sodium_memzero(line.data(), line.size());
        sodium_memzero(password.data(), password.size());
        std::cout << (first ? "" : ",\n") << "  \"" << jsonEscaped(username) << "\": \"" << hash << "\"";
        first = false;
    }
    std::cout << "\n}\n";
    return 0;
}

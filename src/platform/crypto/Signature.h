#pragma once

#include <string>
#include <string_view>

namespace crypto {

// Signatures of texts that one side issues and another checks with its own copy of the key.
class Signature {
public:
    // The hex HMAC-SHA256 of `text` under `key`; "" when the digest cannot be made.
    static std::string HmacSha256Hex(std::string_view text, const std::string& key);
    // The hex SHA-256 digest of `text`; "" when it cannot be made.
    static std::string Sha256Hex(std::string_view text);
    // Whether `given` is the signature of `text` under `key`, compared in constant time.
    static bool Matches(std::string_view text, std::string_view given, const std::string& key);
};

}  // namespace crypto

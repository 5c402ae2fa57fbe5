/*
 * Makes lower-case hex digests with OpenSSL and checks a given signature by computing the wanted
 * one afresh.
 */
#include "platform/crypto/Signature.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace crypto {

namespace {

std::string Hex(const unsigned char* digest, unsigned int size) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // High half first, two digits a byte: 0xAF gives 10 and 15, so "af". A 32-byte SHA-256
        // digest becomes 64 characters.
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return hex;
}

}  // namespace

std::string Signature::HmacSha256Hex(std::string_view text, const std::string& key) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &size))
        return {};
    return Hex(digest, size);
}

std::string Signature::Sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr)) return {};
    return Hex(digest, size);
}

bool Signature::Matches(std::string_view text, std::string_view given, const std::string& key) {
    const std::string wanted = HmacSha256Hex(text, key);
    // A failed digest is "", which would equal an empty `given`, so it is refused first. The sizes
    // must agree before CRYPTO_memcmp, which reads the same count from both.
    return !wanted.empty() && given.size() == wanted.size() &&
           CRYPTO_memcmp(given.data(), wanted.data(), wanted.size()) == 0;
}

}  // namespace crypto

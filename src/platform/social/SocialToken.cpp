#include "platform/social/SocialToken.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <string_view>

namespace social {

namespace {

constexpr std::string_view kPrefix = "fb-token:";

std::string Signature(std::string_view signedText, const std::string& secret) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
              reinterpret_cast<const unsigned char*>(signedText.data()), signedText.size(), digest, &size))
        return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return hex;
}

}  // namespace

std::string SocialToken::Issue(const std::string& appId, const std::string& userId,
                               const std::string& secret) {
    const std::string signedText = std::string(kPrefix) + appId + ":" + userId;
    return signedText + ":" + Signature(signedText, secret);
}

SocialToken::Checked SocialToken::Verify(const std::string& token, const std::string& appId,
                                         const std::string& secret) {
    const std::string appPrefix = std::string(kPrefix) + appId + ":";
    if (!token.starts_with(kPrefix)) return {false, {}, "the access token is not valid"};
    if (!token.starts_with(appPrefix)) return {false, {}, "the access token was not issued for this app"};
    const size_t cut = token.rfind(':');
    if (cut <= appPrefix.size()) return {false, {}, "the access token has no user or no signature"};
    const std::string_view signedText = std::string_view(token).substr(0, cut);
    const std::string_view given = std::string_view(token).substr(cut + 1);
    const std::string wanted = Signature(signedText, secret);
    if (wanted.empty() || given.size() != wanted.size() ||
        CRYPTO_memcmp(given.data(), wanted.data(), wanted.size()) != 0)
        return {false, {}, "the access token's signature does not match"};
    return {true, std::string(signedText.substr(appPrefix.size())), {}};
}

}  // namespace social

/*
 * Issues and checks access tokens whose signature covers the prefix, the app id and the user id
 * together, so changing one of them breaks the match.
 */
#include "platform/social/SocialToken.h"

#include <string_view>

#include "platform/crypto/Signature.h"

namespace social {

namespace {

constexpr std::string_view kPrefix = "fb-token:";

}  // namespace

std::string SocialToken::Issue(const std::string& appId, const std::string& userId,
                               const std::string& secret) {
    const std::string signedText = std::string(kPrefix) + appId + ":" + userId;
    return signedText + ":" + crypto::Signature::HmacSha256Hex(signedText, secret);
}

SocialToken::Checked SocialToken::Verify(const std::string& token, const std::string& appId,
                                         const std::string& secret) {
    // The closing colon makes the app id match whole: a token for "arena2" does not pass for
    // "arena".
    const std::string appPrefix = std::string(kPrefix) + appId + ":";
    if (!token.starts_with(kPrefix)) return {false, {}, "the access token is not valid"};
    if (!token.starts_with(appPrefix)) return {false, {}, "the access token was not issued for this app"};
    const size_t cut = token.rfind(':');
    // For app "a" the prefix is 11 long. "fb-token:a:7:" plus a signature cuts at 12 and goes on;
    // an empty user cuts at 11 and a missing signature at 10, so both are refused.
    if (cut <= appPrefix.size()) return {false, {}, "the access token has no user or no signature"};
    const std::string_view signedText = std::string_view(token).substr(0, cut);
    const std::string_view given = std::string_view(token).substr(cut + 1);
    if (!crypto::Signature::Matches(signedText, given, secret))
        return {false, {}, "the access token's signature does not match"};
    return {true, std::string(signedText.substr(appPrefix.size())), {}};
}

}  // namespace social

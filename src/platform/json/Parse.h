#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "platform/json/TokenConversion.h"

// Reading a tree from outside text or bytes (downloads, other devices, files a damaged disk may have
// changed). The tree is built without recursion and stops at the first thing beyond its limits, so a
// hostile input can neither overflow the stack nor make the read slow: repeated keys are found through an
// index, never by scanning the object.
namespace json {

struct ParseLimits {
    std::size_t depth;   // nested lists and objects
    std::size_t values;  // values of every level together
    std::size_t text;    // bytes of one text or key
    bool repeatedKeys;   // true: the last of a repeated key wins (as JSON readers do); false: refused
};

// JSON texts: records, bundles, shipped lists, preferences. The deepest text the game ships is 6 levels;
// 64 leaves room for any real file and keeps every later walk of the tree (copies, dumps, error texts)
// far from the stack's end. Values and texts are bounded by the text's own length.
inline constexpr std::size_t kMaxTextDepth = 64;
inline constexpr ParseLimits kTextLimits{kMaxTextDepth, std::numeric_limits<std::size_t>::max(),
                                         std::numeric_limits<std::size_t>::max(), true};

// A whole JSON text (comments allowed, nothing after the value); false with the reason in `problem`.
bool ParseText(std::string_view text, detail::Json& out, std::string& problem,
               const ParseLimits& limits = kTextLimits);
// A whole MessagePack value; false with the reason in `problem`.
bool ParseMessagePack(std::span<const std::uint8_t> bytes, detail::Json& out, std::string& problem,
                      const ParseLimits& limits);

}  // namespace json

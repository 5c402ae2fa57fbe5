// Preferences files as a damaged disk may leave them: any text reads, entries out of shape or range named.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/engine/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::Preferences::Contents read = engine::Preferences::Read(text);
    if (!read.readable && (read.problems.empty() || !read.values.empty())) std::abort();
    return 0;
}

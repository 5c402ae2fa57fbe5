// JSON records (title data, downloads, bundle texts): any text reads as an error or as a record that writes
// back the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "TestRecords.h"
#include "platform/json/Json.h"

namespace {

template <class T>
void ReadAndRoundTrip(std::string_view text) {
    const auto read = json::Deserialize<T>(text);
    if (!read.ok()) {
        if (read.error().empty()) std::abort();
        return;
    }
    const std::string written = json::Serialize(read.value());
    const auto back = json::Deserialize<T>(written);
    if (!back.ok() || json::Serialize(back.value()) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace json_test;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAndRoundTrip<Inventory>(text);
    ReadAndRoundTrip<Converted>(text);
    ReadAndRoundTrip<Plain>(text);
    return 0;
}

// JSON records (title data, downloads, bundle texts): any text reads as an error or as a record that writes
// back the same.
#include <cstdint>
#include <string_view>

#include "RoundTrip.h"
#include "TestRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace json_test;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzzcheck::JsonRoundTrip<Inventory>(text);
    fuzzcheck::JsonRoundTrip<Converted>(text);
    fuzzcheck::JsonRoundTrip<Plain>(text);
    return 0;
}

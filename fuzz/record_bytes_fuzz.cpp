// Byte-array records from other devices: any bytes read as none or as a record that writes back the same.
#include <cstdint>
#include <span>

#include "RoundTrip.h"
#include "TestRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace json_test;
    const std::span<const std::uint8_t> bytes(data, size);
    json::RecordNameOfBytes(bytes);
    const auto read = json::FromBytesAnyOf<Inventory, Converted, Plain, Settings, RewardData>(bytes);
    if (read) std::visit([size](const auto& record) { fuzzcheck::BytesRoundTrip(record, size); }, *read);
    return 0;
}

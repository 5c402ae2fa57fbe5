// Byte-array records from other devices: any bytes read as none or as a record that writes back the same.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "TestRecords.h"
#include "platform/json/Bytes.h"

namespace {

// A record read writes bytes that read back to it. Only a write larger than the read may fall outside the
// limits (a null shared record is written whole).
template <class T>
void RoundTrip(const T& record, std::size_t readSize) {
    const json::Bytes bytes = json::ToBytes(record);
    const auto back = json::FromBytes<T>(bytes);
    if (!back) {
        if (bytes.size() <= readSize) std::abort();
        return;
    }
    if (json::Serialize(*back) != json::Serialize(record)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace json_test;
    const std::span<const std::uint8_t> bytes(data, size);
    json::RecordNameOfBytes(bytes);
    const auto read = json::FromBytesAnyOf<Inventory, Converted, Plain, Settings, RewardData>(bytes);
    if (read) std::visit([size](const auto& record) { RoundTrip(record, size); }, *read);
    return 0;
}

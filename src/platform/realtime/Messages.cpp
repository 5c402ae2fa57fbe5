/*
 * Gives messages their names by using the variant's index as a position in a table. Tables and
 * variants grow from the same lists in Messages.h.
 */
#include "platform/realtime/Messages.h"

namespace realtime {

namespace {
#define REALTIME_MESSAGE_NAME(name) , #name
constexpr std::string_view kDeviceNames[] = {"none" REALTIME_DEVICE_MESSAGES(REALTIME_MESSAGE_NAME)};
constexpr std::string_view kServiceNames[] = {"none" REALTIME_SERVICE_MESSAGES(REALTIME_MESSAGE_NAME)};
#undef REALTIME_MESSAGE_NAME
// Slot 0 stands for the monostate, which puts Hello at index 1 in both table and variant.
static_assert(std::size(kDeviceNames) == std::variant_size_v<DeviceMessage>);
static_assert(std::size(kServiceNames) == std::variant_size_v<ServiceMessage>);
}  // namespace

std::string_view MessageName(const DeviceMessage& m) {
    return kDeviceNames[m.index()];
}
std::string_view MessageName(const ServiceMessage& m) {
    return kServiceNames[m.index()];
}
// Takes a bare number, so it checks the range: 11 gives "Stream", 12 and above give "none".
std::string_view DeviceMessageName(std::size_t index) {
    return index < std::size(kDeviceNames) ? kDeviceNames[index] : "none";
}

}  // namespace realtime

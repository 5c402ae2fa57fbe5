/*
 * Draws words from the system's random device and writes their bytes as upper-case hex.
 */
#include "platform/backend/RandomId.h"

namespace backend {

RandomId::RandomId() {
    try {
        device_ = std::make_unique<std::random_device>("/dev/urandom");
    } catch (const std::exception&) {
        device_ = std::make_unique<std::random_device>();
    }
}

std::string RandomId::Next(int bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string id;
    id.reserve(static_cast<std::size_t>(bytes) * 2);
    for (int i = 0; i < bytes; i += 4) {
        unsigned int word = (*device_)();
        // A word yields up to four bytes, lowest first: Next(6) draws two words and drops the
        // upper half of the second.
        for (int b = 0; b < 4 && i + b < bytes; ++b, word >>= 8) {
            id += digits[(word >> 4) & 0xF];
            id += digits[word & 0xF];
        }
    }
    return id;
}

}  // namespace backend

#pragma once

#include <memory>
#include <random>
#include <string>

namespace backend {

// Unguessable ids from the system's entropy source: session tickets, account and item-instance ids.
class RandomId {
public:
    RandomId();
    // `bytes` random bytes as upper-case hex.
    std::string Next(int bytes);

private:
    std::unique_ptr<std::random_device> device_;
};

}  // namespace backend

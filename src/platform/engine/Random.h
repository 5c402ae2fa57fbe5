#pragma once

#include <cstdint>
#include <random>

namespace engine {

// A seedable generator. Ints from a to b exclude b; floats from a to b include both ends.
class Random {
public:
    explicit Random(uint32_t seed = 5489u) : gen_(seed) {}
    void Seed(uint32_t seed) { gen_.seed(seed); }

    int Range(int a, int b) {
        if (b <= a) return a;
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
        return static_cast<int>(a + static_cast<int64_t>((static_cast<uint64_t>(gen_()) * span) >> 32));
    }
    float Range(float a, float b) { return a + (b - a) * value(); }
    // [0, 1], both ends possible.
    float value() { return static_cast<float>(static_cast<double>(gen_()) / 4294967295.0); }
    // [0, 1), the upper end excluded.
    double NextDouble() { return static_cast<double>(gen_()) / 4294967296.0; }
    uint32_t NextUInt() { return gen_(); }

private:
    std::mt19937 gen_;
};

}  // namespace engine

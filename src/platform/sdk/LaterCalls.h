#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class World;
}

namespace sdk {

// The answers of a stand-in SDK: each runs in the completions pass of a later frame than its call, once
// its delay of the world's real time has passed (so an SDK still answers while the time scale is 0), in
// order of due time and then of scheduling.
class LaterCalls {
public:
    explicit LaterCalls(engine::World& world);
    LaterCalls(const LaterCalls&) = delete;
    LaterCalls& operator=(const LaterCalls&) = delete;

    void Schedule(float delaySeconds, std::function<void()> run);

private:
    struct Pending {
        double due;
        std::int64_t frame;
        std::uint64_t seq;
        std::function<void()> run;
    };
    void Poll();

    engine::World& world_;
    std::vector<Pending> pending_;
    std::uint64_t nextSeq_ = 0;
};

}  // namespace sdk

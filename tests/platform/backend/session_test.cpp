// Session tickets end after a period without use, and the service lock serves requests in arrival order.
#include <atomic>
#include <thread>
#include <vector>

#include "BackendTest.h"
#include "platform/backend/FairLock.h"

namespace {

class SessionTest : public BackendTest {
protected:
    void SetUp() override {
        settings.sessionIdleSeconds = 600;
        Open();
    }
};

TEST_F(SessionTest, TicketsEndAfterThePeriodWithoutUseAndANewLoginLeavesOthersAlone) {
    const Player phone = Login("device-1");
    const Player tablet{Ok("LoginWithCustomID", "", {{"CustomId", "device-1"}})["SessionTicket"], phone.id};
    ASSERT_NE(phone.ticket, tablet.ticket);

    // Each use starts the period again; the other ticket of the account lives on meanwhile.
    for (int i = 0; i < 3; ++i) {
        now += std::chrono::seconds(500);
        Ok("GetTime", phone.ticket);
    }
    const auto expired = Call("GetTime", tablet.ticket);
    EXPECT_EQ(expired.error, "NotLoggedIn");
    EXPECT_NE(expired.errorMessage.find("ends after 600 s without use; log in again"), std::string::npos)
        << expired.errorMessage;

    now += std::chrono::seconds(600);
    Ok("GetTime", Login("device-2").ticket);  // a new login: the phone is still inside its period
    Ok("GetTime", phone.ticket);
    now += std::chrono::seconds(601);
    EXPECT_EQ(Error("GetTime", phone.ticket), "NotLoggedIn");
    Ok("GetTime", Login("device-1").ticket);
}

// Three lockers arrive one after the other while the lock is held; they get it in that order.
TEST(FairLockTest, LockersAreServedInArrivalOrder) {
    backend::FairLock lock;
    std::vector<int> order;
    std::mutex orderMutex;
    lock.lock();
    std::vector<std::thread> lockers;
    for (int i = 0; i < 3; ++i) {
        lockers.emplace_back([&, i] {
            lock.lock();
            {
                std::lock_guard guard(orderMutex);
                order.push_back(i);
            }
            lock.unlock();
        });
        // Each takes its number before the next one starts.
        while (lock.waiting() != static_cast<std::uint64_t>(i + 1)) std::this_thread::yield();
    }
    lock.unlock();
    for (auto& locker : lockers) locker.join();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(lock.waiting(), 0u);
}

// 64 devices saving at once on one service: every save is carried out, none is lost to another.
TEST_F(SessionTest, SixtyFourDevicesSavingAtOnceAreAllServed) {
    constexpr int kDevices = 64;
    constexpr int kSaves = 20;
    std::vector<Player> devices;
    for (int i = 0; i < kDevices; ++i) devices.push_back(Login("device-" + std::to_string(i)));
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kDevices; ++i) {
        threads.emplace_back([&, i] {
            for (int n = 0; n < kSaves; ++n) {
                const json body = {{"Data", {{"Count", std::to_string(n)}}}};
                if (!service().Call({"UpdateUserData", devices[static_cast<std::size_t>(i)].ticket, body}).ok)
                    ++failures;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 0);
    for (const auto& device : devices) {
        EXPECT_EQ(Ok("GetUserData", device.ticket)["Data"]["Count"]["Value"], std::to_string(kSaves - 1));
    }
}

}  // namespace

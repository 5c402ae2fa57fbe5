/*
 * Plays the shared two-device script with both devices connected to one in-process service,
 * stepping by frames.
 */
#include "Exchange.h"

TEST(RealtimeInProcess, TwoDevicesCreateListJoinCallStreamLeaveAndHandOver) {
    auto service = rt::LocalService::Make();
    Devices net;
    Device& a = net.Add([service] { return service->Connect(); });
    Device& b = net.Add([service] { return service->Connect(); });
    PlayTwoDeviceExchange(net, a, b);
}

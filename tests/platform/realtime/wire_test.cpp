/*
 * Checks the codec between realtime messages and packet bytes, both for what devices send and for
 * what the service sends. Two builders supply sample messages; the tests encode them and decode
 * them whole, cut short or mutated, and add packets written by hand byte by byte. Messages are
 * compared through their re-encoded bytes, and a decode result is judged by its optional message.
 * The last test holds the service's own check of outgoing messages against the device's reader, so
 * that the two keep to the same limits.
 */
#include <gtest/gtest.h>

#include <random>

#include "RealtimeTest.h"
#include "platform/realtime/Wire.h"

namespace w = realtime::wire;

namespace {

// The arguments mix scalars, vectors, bytes and an empty value with a list inside a list. They
// travel in both a call and an instantiate, so a slip in how a value is written shows in two
// message kinds.
std::vector<rt::DeviceMessage> DeviceSamples() {
    rt::RoomOptions options = GameRoomOptions(10, "pw");
    rt::Args args = {
        rt::Value(int32_t{-5}),
        rt::Value(2.5f),
        rt::Value("t"),
        rt::Value(false),
        rt::Value(engine::Vector3{1, 2, 3}),
        rt::Value(engine::Quaternion{0, 1, 0, 0}),
        rt::Value(rt::Enum{3}),
        rt::Value(json::Bytes{1, 2, 3}),
        rt::Value(rt::Value::List{rt::Value("a"), rt::Value(rt::Value::List{rt::Value(int32_t{1})})}),
        rt::Value()};
    return {rt::msg::Hello{"1"},
            rt::msg::CreateRoom{
                "1234", options, {{46, "", rt::Right::AnyMember}, {0, "Dead", rt::Right::AnyMember}}},
            rt::msg::JoinRoom{"1234", "pw"},
            rt::msg::LeaveRoom{},
            rt::msg::SetRoomProperties{{{"Status", "Over"}}},
            rt::msg::SetPlayerProperties{{2, {{"PlayerID", "p"}, {"Status", "Playing"}}}},
            rt::msg::SetMaster{3},
            rt::msg::Call{123, "SpawnItem", rt::Target::Others, args},
            rt::msg::Instantiate{{2001, 2, "CharacterInMatchOnline", {1, 0, 1}, {}, 0, args}},
            rt::msg::Destroy{2001},
            rt::msg::Stream{2001, {rt::Value(engine::Vector3{4, 5, 6})}}};
}

// The room list comes twice, once with a room and once without rooms but with its second field
// set. The call carries 300 bytes, a count too large for a single group of seven bits.
std::vector<rt::ServiceMessage> ServiceSamples() {
    return {rt::msg::Welcome{},
            rt::msg::RoomList{{{"1234", 2, 10, true, {{"Password", "*"}}}}},
            rt::msg::RoomListChanged{{{"1235", 1, 10, true, {}}}, {"1234"}},
            rt::msg::Joined{{"1234", 10, true, true, {{"MapID", "Map_City"}}, {"MapID"}},
                            {{1, {}}, {2, {{"a", "b"}}}},
                            1,
                            2,
                            {}},
            rt::msg::JoinFailed{32001, "full"},
            rt::msg::CreateFailed{32003, "taken"},
            rt::msg::Left{},
            rt::msg::PlayerJoined{{3, {}}},
            rt::msg::PlayerLeft{3},
            rt::msg::SetMaster{2},
            rt::msg::SetRoomProperties{{{"Status", "Over"}}},
            rt::msg::SetPlayerProperties{{2, {{"Status", "LostFocus"}}}},
            rt::msg::CallArrived{2, 46, "PlayerJoinedRoom", {rt::Value(json::Bytes(300, 7))}},
            rt::msg::Instantiate{{2001, 2, "CharacterAIInMatchOnline", {}, {}, 0, {}}},
            rt::msg::Destroy{2001},
            rt::msg::StreamArrived{2, 2001, {rt::Value(engine::Quaternion{})}},
            rt::msg::RoomList{{}, 12},
            rt::msg::Refused{"SetRoomProperties", "only the master writes room properties"}};
}

}  // namespace

TEST(RealtimeWire, EveryKindReadsBackEqualInItsDirectionOnly) {
    for (const rt::DeviceMessage& m : DeviceSamples()) {
        json::Bytes bytes = w::Encode(m);
        auto back = w::DecodeDeviceMessage(bytes);
        // This has to be an ASSERT: the lines below dereference the message, which is empty when
        // decoding failed.
        ASSERT_TRUE(back.message) << rt::MessageName(m) << ": " << back.error;
        EXPECT_EQ(w::Encode(*back.message), bytes) << rt::MessageName(m);
        EXPECT_EQ(m.index(), back.message->index());
    }
    for (const rt::ServiceMessage& m : ServiceSamples()) {
        json::Bytes bytes = w::Encode(m);
        auto back = w::DecodeServiceMessage(bytes);
        ASSERT_TRUE(back.message) << rt::MessageName(m) << ": " << back.error;
        EXPECT_EQ(w::Encode(*back.message), bytes) << rt::MessageName(m);
    }
    // A kind the service sends is no message a device may send, past the device kinds' range.
    json::Bytes stream = w::Encode(rt::ServiceMessage(rt::msg::StreamArrived{}));
    EXPECT_FALSE(w::DecodeDeviceMessage(stream).message);
}

TEST(RealtimeWire, TruncatedPacketsAreRefusedAtEveryLength) {
    for (const rt::DeviceMessage& m : DeviceSamples()) {
        json::Bytes bytes = w::Encode(m);
        // Runs from the empty packet up to one byte short of the whole. The span's length marks
        // the packet's end, so a reader that took a missing field for its default would let some
        // cut pass.
        for (size_t n = 0; n < bytes.size(); ++n) {
            auto d = w::DecodeDeviceMessage(std::span(bytes.data(), n));
            EXPECT_FALSE(d.message) << rt::MessageName(m) << " cut at " << n;
            EXPECT_FALSE(d.error.empty());
        }
        // The opposite case: the message is complete at its old length, so the reader must also
        // insist that nothing follows it.
        bytes.push_back(0);
        EXPECT_FALSE(w::DecodeDeviceMessage(bytes).message) << "a byte left over";
    }
    for (const rt::ServiceMessage& m : ServiceSamples()) {
        json::Bytes bytes = w::Encode(m);
        for (size_t n = 0; n < bytes.size(); ++n)
            EXPECT_FALSE(w::DecodeServiceMessage(std::span(bytes.data(), n)).message) << rt::MessageName(m);
    }
}

TEST(RealtimeWire, RandomAndMutatedPacketsNeverCrashTheReader) {
    // The fixed seed gives the same packets on every run, so a failure can be repeated.
    std::mt19937 rng(20);
    auto samples = DeviceSamples();
    for (int i = 0; i < 20000; ++i) {
        json::Bytes bytes;
        // Odd rounds overwrite one to four bytes of a good packet, which gets past the kind byte
        // into the fields; even rounds are pure noise of 0 to 63 bytes.
        if (i % 2) {
            bytes = w::Encode(samples[rng() % samples.size()]);
            for (int flips = 1 + rng() % 4; flips > 0; --flips)
                bytes[rng() % bytes.size()] = static_cast<uint8_t>(rng());
        } else {
            bytes.resize(rng() % 64);
            for (auto& b : bytes) b = static_cast<uint8_t>(rng());
        }
        auto d = w::DecodeDeviceMessage(bytes);
        if (d.message) {
            // What reads is a whole message: written again, it reads back the same.
            json::Bytes again = w::Encode(*d.message);
            // The two encodings are compared rather than the values, because a random float may be
            // NaN, which is unequal even to itself.
            auto twice = w::DecodeDeviceMessage(again);
            ASSERT_TRUE(twice.message);
            EXPECT_EQ(again, w::Encode(*twice.message));
        }
        (void)w::DecodeServiceMessage(bytes);
    }
}

TEST(RealtimeWire, LimitsHoldAgainstHugeCountsAndDeepLists) {
    struct Case {
        const char* what;
        json::Bytes bytes;
    };
    // Kind 8 is a call: view, method, target, then the arguments.
    json::Bytes deep = {8, 2, 1, 'x', 0, 1};
    // Each pair opens a list of one entry, and the loop runs kMaxValueDepth + 1 times, one level
    // more than allowed. The 0 added after it is the innermost list's entry, so the packet is
    // refused for its depth and not for being cut short.
    for (size_t i = 0; i <= w::kMaxValueDepth; ++i) deep.insert(deep.end(), {9, 1});
    deep.push_back(0);
    // Counts are written seven bits a byte, lowest group first, with the top bit set on all but
    // the last byte. So 0xff 0x7f is 127 + 127 * 128 = 16383, with one letter behind it, and 0x81
    // 0x80 0x01 is 1 + 16384 = 16385. The overlong number takes eleven bytes, though ten are
    // enough for 64 bits.
    const Case cases[] = {
        {"a list of a billion", {8, 2, 1, 'x', 0, 0x80, 0x94, 0xeb, 0xdc, 0x03}},
        {"a text longer than the packet", {1, 0xff, 0x7f, 'a'}},
        {"a text over the limit", {1, 0x81, 0x80, 0x01}},
        {"lists nested too deep", deep},
        {"a bad target", {8, 2, 1, 'x', 7, 0}},
        {"an overlong number", {10, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}},
        {"an unknown kind", {99}},
        {"no kind", {0}},
        {"a repeated property", {5, 2, 1, 'k', 0, 1, 'k', 0}},
    };
    for (const Case& k : cases) EXPECT_FALSE(w::DecodeDeviceMessage(k.bytes).message) << k.what;
    EXPECT_FALSE(w::DecodeDeviceMessage(json::Bytes(w::kMaxMessageBytes + 1, 1)).message);
}

TEST(RealtimeWire, TheServiceKnowsWhichMessagesADeviceWouldRefuse) {
    for (const rt::ServiceMessage& m : ServiceSamples()) EXPECT_EQ("", w::Refusal(m)) << rt::MessageName(m);

    // Three of these put 300000 bytes of arguments into one call.
    const json::Bytes part(100000, 1);
    rt::Value deep(int32_t{1});
    // Wraps the number in kMaxValueDepth + 1 lists, the same one level too many as in the
    // hand-written packet.
    for (size_t i = 0; i <= w::kMaxValueDepth; ++i) deep = rt::Value(rt::Value::List{deep});
    rt::msg::RoomList many;
    many.rooms.resize(w::kMaxListEntries + 1);
    struct Case {
        const char* what;
        rt::ServiceMessage message;
        const char* why;
    };
    const Case cases[] = {
        {"a call of three byte arrays of 100 KB",
         rt::msg::CallArrived{2, 46, "m", {rt::Value(part), rt::Value(part), rt::Value(part)}},
         "over the limit"},
        {"a byte array over its limit",
         rt::msg::CallArrived{2, 46, "m", {rt::Value(json::Bytes(w::kMaxBytesArgument + 1))}},
         "a byte array of"},
        {"a room list of 1025", many, "a list of 1025 entries"},
        {"a text over the limit", rt::msg::SetRoomProperties{{{"k", std::string(w::kMaxTextBytes + 1, 'x')}}},
         "a text of"},
        {"lists nested too deep", rt::msg::CallArrived{2, 46, "m", {deep}}, "nested too deep"},
    };
    // The expected text is only a part of the reason, so the wording around it may change. Encode
    // still writes an oversized message; decoding its bytes proves that Refusal and the reader
    // agree.
    for (const Case& c : cases) {
        const std::string why = w::Refusal(c.message);
        EXPECT_NE(std::string::npos, why.find(c.why)) << c.what << ": " << why;
        EXPECT_FALSE(w::DecodeServiceMessage(w::Encode(c.message)).message) << c.what << " is refused indeed";
    }
}

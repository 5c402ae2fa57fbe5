/*
 * Drives a RoomService directly, with no client, world or socket, to check the limits it enforces.
 * Requests go in through Receive; what the service sends, drops and logs comes back through the
 * callbacks set in Start, which append to sent, dropped and log for the tests to read. Time is a
 * plain number moved by Advance, so rates, deadlines and waits can be checked exactly. While
 * checking is on, outgoing messages are also encoded and decoded, and failures are gathered in
 * undecodable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RealtimeTest.h"
#include "platform/realtime/Errors.h"
#include "platform/realtime/RoomService.h"
#include "platform/realtime/Wire.h"

namespace {

using PeerId = rt::RoomService::PeerId;

// The room service alone on a stepped clock, with hostile peers that send it messages directly. Every
// message it sends goes through the wire and must read back on the device's side.
class ServiceGuards : public ::testing::Test {
protected:
    // One entry per recipient: a message to three peers becomes three entries, so the size of sent
    // counts deliveries, not messages.
    struct Sent {
        PeerId to;
        rt::ServiceMessage message;
    };
    std::vector<Sent> sent;
    std::vector<PeerId> dropped;
    std::vector<std::string> log;
    std::vector<std::string> undecodable;
    bool checking = true;  // off while a test fills the service, where decoding every list would be slow
    std::unique_ptr<rt::RoomService> service;
    // Starts at 1 because Open returns 0 for a refused connection.
    PeerId nextPeer = 1;
    double now = 0;

    // Replaces the service but keeps sent, log, the clock and nextPeer. Peers opened afterwards
    // have new ids, so To does not mix their messages with those of the earlier service.
    void Start(rt::RoomLimits limits = {}) {
        service = std::make_unique<rt::RoomService>(
            [this](std::span<const PeerId> ids, const rt::ServiceMessage& m) {
                if (checking) {
                    auto back = rt::wire::DecodeServiceMessage(rt::wire::Encode(m));
                    // A failure is noted, not asserted, so a test that cares has to check that
                    // undecodable is empty.
                    if (!back.message)
                        undecodable.push_back(std::string(rt::MessageName(m)) + ": " + back.error);
                }
                for (PeerId id : ids) sent.push_back({id, m});
            },
            [this](PeerId id) { dropped.push_back(id); }, [this](const std::string& l) { log.push_back(l); },
            limits);
    }
    void SetUp() override { Start(); }

    // The one place where the fixture passes time to the service. Between two calls the clock
    // stands still, however many requests are made.
    void Advance(double seconds) {
        now += seconds;
        service->Tick(now);
    }
    // A refused connection uses up its id too, so ids are not reused within a test.
    PeerId Open(const std::string& address) {
        PeerId id = nextPeer++;
        return service->Open(id, address) ? id : 0;
    }
    // The version selects the lobby: the default "1" is the one that tests read with
    // LobbyList("1").
    PeerId Greeted(const std::string& address, const std::string& version = "1") {
        PeerId id = Open(address);
        if (id) service->Receive(id, rt::msg::Hello{version});
        return id;
    }
    static std::string Address(int i) {
        return "10.0." + std::to_string(i / 250) + "." + std::to_string(i % 250);
    }
    // The returned id says that the peer connected, not that the room was made: a refused creation
    // shows as CreateFailed among its messages. Joiner works the same way, with JoinFailed.
    PeerId InRoom(const std::string& address, const std::string& room, rt::RoomOptions options) {
        PeerId id = Greeted(address);
        service->Receive(id, rt::msg::CreateRoom{room, std::move(options), {}});
        return id;
    }
    PeerId Joiner(const std::string& address, const std::string& room, const std::string& password = "") {
        PeerId id = Greeted(address);
        service->Receive(id, rt::msg::JoinRoom{room, password});
        return id;
    }

    // Returns copies in the order of sending, counted from the last time the test cleared sent.
    template <class M>
    std::vector<M> To(PeerId id) const {
        std::vector<M> out;
        for (const Sent& s : sent)
            if (s.to == id)
                if (const M* m = std::get_if<M>(&s.message)) out.push_back(*m);
        return out;
    }
    // Looks for a part of a line anywhere in the log. Clearing sent leaves the log alone, so lines
    // from earlier phases still match.
    bool Logged(const std::string& fragment) const {
        for (const std::string& l : log)
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }
    static std::string Code(rt::ErrorCode c) { return std::to_string(static_cast<int32_t>(c)); }
    // Searches from the newest message back and skips those to other peers or of other types. The
    // result is "Joined", the failure code as text in the form that Code gives, or an empty string
    // if there was no answer since sent was last cleared.
    std::string LastJoinAnswer(PeerId id) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            if (it->to != id) continue;
            if (std::holds_alternative<rt::msg::Joined>(it->message)) return "Joined";
            if (const auto* f = std::get_if<rt::msg::JoinFailed>(&it->message))
                return std::to_string(f->code);
        }
        return "";
    }
};

// Gives each pair bytes / keys bytes, key included: Filled(1200, 12000) makes pairs of 10, a key
// such as "k1000" and 5 bytes of value. The division rounds down, so Filled(17, 200) makes pairs
// of 11 and 187 bytes in total. The share must be at least the key's length, or the unsigned
// subtraction wraps to a huge size. Starting at 1000 keeps the keys equally long for up to 9000 of
// them.
rt::Properties Filled(std::size_t keys, std::size_t bytes, const std::string& prefix = "k") {
    rt::Properties p;
    for (std::size_t i = 0; i < keys; ++i) {
        std::string key = prefix + std::to_string(1000 + i);
        p[key] = std::string(bytes / keys - key.size(), 'v');
    }
    return p;
}

}  // namespace

TEST_F(ServiceGuards, APeerThatNeverGreetsIsDroppedAfterFiveSeconds) {
    const PeerId silent = Open("10.0.0.1");
    const PeerId device = Greeted("10.0.0.2");
    Advance(4.9);
    EXPECT_TRUE(dropped.empty());
    // The clock goes from 4.9 to 5.1, just past the limit, so the two checks close in on it from
    // both sides.
    Advance(0.2);
    EXPECT_EQ((std::vector<PeerId>{silent}), dropped);
    EXPECT_TRUE(Logged("no greeting within 5 s"));
    EXPECT_EQ(1u, service->peerCount()) << "the greeted device stays";
    EXPECT_EQ(1u, To<rt::msg::Welcome>(device).size());
}

TEST_F(ServiceGuards, OneAddressHoldsAtMostSixteenConnections) {
    std::vector<PeerId> mine;
    for (int i = 0; i < 16; ++i) mine.push_back(Greeted("10.0.0.1"));
    EXPECT_EQ(0u, Open("10.0.0.1")) << "the seventeenth is refused";
    EXPECT_TRUE(Logged("refused a connection from 10.0.0.1"));
    EXPECT_NE(0u, Greeted("10.0.0.2")) << "another address still connects";
    service->Close(mine[0]);
    EXPECT_NE(0u, Open("10.0.0.1")) << "a closed connection frees its place";
}

TEST_F(ServiceGuards, RequestsOverTheRateAreDroppedWithALogLine) {
    const PeerId a = InRoom("10.0.0.1", "r", GameRoomOptions(4));
    const PeerId b = Joiner("10.0.0.2", "r");
    sent.clear();
    // No time passes in this loop, so no allowance comes back and the calls that get through are
    // what the peer had saved up.
    for (int i = 0; i < 2000; ++i) service->Receive(a, rt::msg::Call{46, "Spam", rt::Target::Others, {}});
    const std::size_t passed = To<rt::msg::CallArrived>(b).size();
    EXPECT_GT(passed, 700u);
    EXPECT_LT(passed, 800u) << "the burst, less what the greeting and the creation took";
    EXPECT_TRUE(Logged("requests of peer 1 over the rate of 400 a second"));
    // The loop above used up the allowance, so one second at 400 a second brings back exactly 400,
    // and 600 of the next 1000 calls are dropped.
    Advance(1.0);
    sent.clear();
    for (int i = 0; i < 1000; ++i) service->Receive(a, rt::msg::Call{46, "Spam", rt::Target::Others, {}});
    EXPECT_EQ(400u, To<rt::msg::CallArrived>(b).size()) << "a second's worth after a second";
}

TEST_F(ServiceGuards, OnlyTheMasterWritesRoomProperties) {
    const PeerId master = InRoom("10.0.0.1", "1234", GameRoomOptions(10));
    const PeerId other = Joiner("10.0.0.2", "1234");
    sent.clear();
    service->Receive(other, rt::msg::SetRoomProperties{
                                {{"Status", "Over"}, {"MaxPlayers", "2"}, {"CurrentPlayers", "99"}}});
    service->FlushLobbies();
    EXPECT_TRUE(To<rt::msg::SetRoomProperties>(master).empty());
    ASSERT_EQ(1u, To<rt::msg::Refused>(other).size());
    EXPECT_EQ("SetRoomProperties", To<rt::msg::Refused>(other)[0].operation);
    EXPECT_TRUE(Logged("refused SetRoomProperties from actor 2 of room \"1234\": only the master"));
    // Still the value from the creation although two members are in the room: the service does not
    // count this property up, the master has to write it.
    EXPECT_EQ("0", service->LobbyList("1")[0].properties.at("CurrentPlayers"));
    EXPECT_EQ("Playing", service->LobbyList("1")[0].properties.at("Status"));

    service->Receive(master, rt::msg::SetRoomProperties{{{"CurrentPlayers", "2"}}});
    EXPECT_EQ(1u, To<rt::msg::SetRoomProperties>(other).size());
    EXPECT_EQ("2", service->LobbyList("1")[0].properties.at("CurrentPlayers"));
}

TEST_F(ServiceGuards, PropertiesOverTheLimitsAreRefusedToTheirSender) {
    const rt::RoomLimits l = service->limits();
    struct Case {
        const char* what;
        rt::Properties properties;
        bool room;
    };
    // Many small entries test the number of keys, a few large ones the bytes: 1200 keys share
    // 12000 bytes at 10 each, while 4 keys share 20000 at 5000 each. The flag room picks which of
    // the two requests carries the case.
    const Case cases[] = {
        {"1200 room properties", Filled(1200, 12000), true},
        {"room properties of 20 KB", Filled(4, 20000), true},
        {"a listed property of 16 KB", {{"MapID", std::string(16000, 'x')}}, true},
        {"player properties of 17 keys", Filled(l.playerPropertyKeys + 1, 200), false},
        {"player properties of 3 KB", Filled(2, 3000), false},
    };
    const PeerId master = InRoom("10.0.0.1", "r", GameRoomOptions(10));
    const PeerId other = Joiner("10.0.0.2", "r");
    for (const Case& c : cases) {
        sent.clear();
        if (c.room)
            service->Receive(master, rt::msg::SetRoomProperties{c.properties});
        else
            service->Receive(master, rt::msg::SetPlayerProperties{{1, c.properties}});
        EXPECT_EQ(1u, To<rt::msg::Refused>(master).size()) << c.what;
        // As sent has one entry per recipient, a size of 1 means that the refusal to the master
        // was the sole delivery and the other member got nothing.
        EXPECT_TRUE(sent.size() == 1) << c.what << ": nothing reaches the others";
    }
    EXPECT_EQ("Map_City", service->LobbyList("1")[0].properties.at("MapID"));
    // The seven keys that GameRoomOptions lists; no refused write has added to them.
    EXPECT_EQ(7u, service->LobbyList("1")[0].properties.size());
    (void)other;

    // The same at creation: the room is never made.
    rt::RoomOptions big = GameRoomOptions(10);
    big.properties = Filled(1200, 12000);
    const PeerId creator = InRoom("10.0.0.3", "big", big);
    ASSERT_EQ(1u, To<rt::msg::CreateFailed>(creator).size());
    EXPECT_EQ(static_cast<int32_t>(rt::ErrorCode::OverLimits), To<rt::msg::CreateFailed>(creator)[0].code);
    // Just the room "r" from above.
    EXPECT_EQ(1u, service->roomCount());
}

TEST_F(ServiceGuards, TheLargestRoomAndLobbyStillDecode) {
    const rt::RoomLimits l = service->limits();
    // Rooms whose listed properties take all they may, more than one list holds.
    rt::RoomOptions listed = GameRoomOptions(0);
    // Stays 40 bytes under the limit for listed properties. Naming all eight keys in lobbyKeys
    // below makes the whole amount count as listed.
    listed.properties = Filled(8, l.listedPropertyBytes - 40, "L");
    listed.lobbyKeys.clear();
    for (const auto& [k, v] : listed.properties) listed.lobbyKeys.push_back(k);
    checking = false;
    // All greet first, so that none is sent a long list on its way in.
    std::vector<PeerId> creators;
    for (int i = 0; i < 1100; ++i) creators.push_back(Greeted(Address(i)));
    // Each creator has its own address and sends one request, so neither the connection limit nor
    // the rate limit gets in the way.
    for (int i = 0; i < 1100; ++i)
        service->Receive(creators[i], rt::msg::CreateRoom{"room" + std::to_string(i), listed, {}});
    EXPECT_EQ(1100u, service->roomCount());

    // The largest room: every property it may hold, every member with every player property.
    rt::RoomOptions largest = listed;
    // Brings the room to exactly roomPropertyKeys keys. In bytes it stays a little more than
    // listedPropertyBytes below the room's limit, since twice that amount is taken off and the
    // listed properties use not quite one of them. The prefix "X" keeps the new keys apart from
    // the "L" keys, which insert would otherwise leave out.
    rt::Properties extra = Filled(l.roomPropertyKeys - listed.properties.size(),
                                  l.roomPropertyBytes - 2 * l.listedPropertyBytes, "X");
    largest.properties.insert(extra.begin(), extra.end());
    const PeerId master = InRoom(Address(2000), "largest", largest);
    ASSERT_EQ(1u, To<rt::msg::Joined>(master).size()) << (log.empty() ? "" : log.back());
    std::vector<PeerId> members{master};
    // Starts at 1 because the master already takes one place. The options were made with a
    // maxPlayers of 0, and the room fills up to the service's own limit.
    for (std::size_t i = 1; i < l.membersPerRoom; ++i) {
        PeerId m = Joiner(Address(2001 + static_cast<int>(i)), "largest");
        ASSERT_EQ("Joined", LastJoinAnswer(m)) << i;
        members.push_back(m);
    }
    // Actor numbers follow the order of entry from 1, so members[i] is actor i + 1 and each member
    // writes its own properties.
    for (std::size_t i = 0; i < members.size(); ++i)
        service->Receive(members[i], rt::msg::SetPlayerProperties{
                                         {static_cast<int32_t>(i + 1),
                                          Filled(l.playerPropertyKeys, l.playerPropertyBytes - 20, "P")}});
    checking = true;
    const PeerId late = Joiner(Address(3000), "largest");
    EXPECT_EQ(Code(rt::ErrorCode::RoomFull), LastJoinAnswer(late)) << "the room holds its limit of members";

    const PeerId browser = Greeted(Address(3001));
    service->FlushLobbies();
    ASSERT_EQ(1u, To<rt::msg::RoomList>(browser).size());
    const rt::msg::RoomList list = To<rt::msg::RoomList>(browser)[0];
    EXPECT_GT(list.rooms.size(), 200u);
    // The 1100 rooms and "largest" make 1101: a room is either in the list or counted in leftOut.
    EXPECT_EQ(1101, static_cast<int32_t>(list.rooms.size()) + list.leftOut) << "the rest is counted";
    EXPECT_TRUE(undecodable.empty()) << undecodable.front();

    // A new room per page's worth of changes: each change message decodes too.
    checking = false;
    creators.clear();
    for (int i = 0; i < 600; ++i) creators.push_back(Greeted(Address(4000 + i)));
    for (int i = 0; i < 600; ++i)
        service->Receive(creators[i], rt::msg::CreateRoom{"new" + std::to_string(i), listed, {}});
    // Checking must be on again before the flush, because the flush sends the gathered changes to
    // the browser. The 600 new rooms need more than one message.
    checking = true;
    service->FlushLobbies();
    EXPECT_GT(To<rt::msg::RoomListChanged>(browser).size(), 1u);
    EXPECT_TRUE(undecodable.empty()) << undecodable.front();
}

// Each member carries 8 pairs of 1875 bytes, 15000 in all. The eighteenth member still joins, with
// 17 * 15000 = 255000 bytes of properties in its answer; the next one would need 18 * 15000 =
// 270000, which is over what one message may hold.
TEST_F(ServiceGuards, AJoinAnswerThatCannotFitRefusesTheJoin) {
    rt::RoomLimits loose;
    loose.playerPropertyBytes = 16 * 1024;  // a deployment's limits that let members outgrow one message
    loose.playerPropertyKeys = 64;
    Start(loose);
    const PeerId master = InRoom("10.0.0.1", "r", GameRoomOptions(0));
    int32_t actor = 1;
    for (int i = 0; i < 18; ++i) {
        PeerId m = i == 0 ? master : Joiner("10.0.1." + std::to_string(i), "r");
        // The service assigns the actor number, so it is read from the join answer. A refused join
        // would make at(0) throw and end the test here.
        if (i > 0) actor = To<rt::msg::Joined>(m).at(0).actor;
        service->Receive(m, rt::msg::SetPlayerProperties{{actor, Filled(8, 15000)}});
    }
    const PeerId late = Joiner("10.0.2.1", "r");
    EXPECT_EQ(Code(rt::ErrorCode::RoomTooLarge), LastJoinAnswer(late));
    EXPECT_TRUE(Logged("its join answer would not fit one message"));
    EXPECT_TRUE(undecodable.empty()) << undecodable.front();
}

TEST_F(ServiceGuards, AMessageOverTheLimitIsLoggedAndNotSent) {
    const PeerId a = InRoom("10.0.0.1", "r", GameRoomOptions(4));
    const PeerId b = Joiner("10.0.0.2", "r");
    sent.clear();
    // Three byte arrays of 100 KB: each within its own limit, together over the message's.
    const rt::Value part(json::Bytes(100000, 1));
    service->Receive(a, rt::msg::Call{46, "Big", rt::Target::Others, {part, part, part}});
    EXPECT_TRUE(To<rt::msg::CallArrived>(b).empty());
    EXPECT_TRUE(Logged("did not send CallArrived: a message of"));
    EXPECT_TRUE(undecodable.empty());
}

TEST_F(ServiceGuards, NetworkedObjectsPerMemberAreBounded) {
    const rt::RoomLimits l = service->limits();
    const PeerId a = InRoom("10.0.0.1", "r", GameRoomOptions(4));
    // The id is 1000 plus the serial, so Destroy{1001} below names the object with serial 1. The
    // byte array sets how much data the object counts for.
    auto object = [](int32_t serial, std::size_t bytes) {
        return rt::msg::Instantiate{
            {1000 + serial, 0, "Fighter", {}, {}, 0, {rt::Value(json::Bytes(bytes, 3))}}};
    };
    // At 100 bytes each the data stays small, so it is the number of objects that reaches its
    // limit.
    for (int32_t i = 1; i <= 70; ++i) service->Receive(a, object(i, 100));
    EXPECT_EQ(70u - l.objectsPerActor, To<rt::msg::Refused>(a).size());

    // Bytes: a few objects of the largest data fill the share.
    Start();
    const PeerId b = InRoom("10.0.0.1", "r", GameRoomOptions(4));
    // The objects are equally large and two are refused, so 1001 and 1002 live. Destroying 1001
    // makes room for 1005, which leaves 1002 and 1005 for the late joiner.
    for (int32_t i = 1; i <= 4; ++i) service->Receive(b, object(i, rt::wire::kMaxBytesArgument - 100));
    EXPECT_EQ(2u, To<rt::msg::Refused>(b).size());
    service->Receive(b, rt::msg::Destroy{1001});
    service->Receive(b, object(5, rt::wire::kMaxBytesArgument - 100));
    EXPECT_EQ(2u, To<rt::msg::Refused>(b).size()) << "a destroyed object frees its share";

    // A late joiner gets the two that live.
    const PeerId late = Joiner("10.0.0.2", "r");
    EXPECT_EQ(2u, To<rt::msg::Instantiate>(late).size());
}

TEST_F(ServiceGuards, VersionsWithoutPlayersLeaveTheLobbyTable) {
    for (int i = 0; i < 500; ++i) {
        PeerId p = Greeted(Address(i), "version " + std::to_string(i));
        service->Close(p);
    }
    const PeerId stays = Greeted(Address(900), "1");
    // Each of the 500 versions had one peer, and its lobby went when that peer closed, so just the
    // one for "1" is left.
    EXPECT_EQ(1u, service->lobbyCount());
    service->Receive(stays, rt::msg::CreateRoom{"r", GameRoomOptions(4), {}});
    EXPECT_EQ(0u, service->lobbyCount()) << "a peer in a room is in no lobby";
}

TEST_F(ServiceGuards, GuessingARoomPasswordTakesHoursNotSeconds) {
    InRoom("10.0.0.1", "1234", GameRoomOptions(10, "4321"));
    const std::string attacker = "10.0.0.66";
    PeerId peer = Greeted(attacker);
    int wrong = 0;
    int guess = 0;
    // One guess a second, a fresh connection every hundred.
    while (wrong < 10000 && now < 24 * 3600.0) {
        if (guess % 100 == 99) {
            service->Close(peer);
            peer = Greeted(attacker);
        }
        service->Receive(peer, rt::msg::JoinRoom{"1234", std::to_string(guess++)});
        if (LastJoinAnswer(peer) == Code(rt::ErrorCode::WrongPassword)) ++wrong;
        // Clearing after each guess makes LastJoinAnswer read the answer to the current guess and
        // keeps sent from growing over the day.
        sent.clear();
        Advance(1.0);
    }
    EXPECT_LT(wrong, 50) << "in a day";
    EXPECT_TRUE(Logged("5 wrong passwords for room \"1234\" from 10.0.0.66; it waits 1 s"));
    EXPECT_TRUE(Logged("it waits 3600 s"));

    // The right password also waits; another address is not held up.
    service->Receive(peer, rt::msg::JoinRoom{"1234", "wrong"});
    service->Receive(peer, rt::msg::JoinRoom{"1234", "4321"});
    EXPECT_EQ(Code(rt::ErrorCode::TooManyGuesses), LastJoinAnswer(peer));
    const PeerId friendly = Joiner("10.0.0.7", "1234", "4321");
    EXPECT_EQ("Joined", LastJoinAnswer(friendly));
    // An hour is the longest wait looked for in the log above, so the address may try again and
    // the right password is accepted.
    Advance(3600);
    service->Receive(peer, rt::msg::JoinRoom{"1234", "4321"});
    EXPECT_EQ("Joined", LastJoinAnswer(peer));
}

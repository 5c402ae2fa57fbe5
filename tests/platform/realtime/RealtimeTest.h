/*
 * Simulates several devices in one process so that a test can play a session between them. A
 * Device builds a world, installs a client in it and gathers what arrives: connection and room
 * events in its Recorder, view calls in calls and lastArgs, streamed positions in the Probe of a
 * networked object. Devices owns them and steps their worlds in turn. A test acts inside Do, which
 * makes that device's world the current one while the action lasts, then waits with RunUntil until
 * the gathered state shows the effect.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/Callbacks.h"
#include "platform/realtime/Client.h"
#include "platform/realtime/LocalService.h"
#include "platform/realtime/View.h"
#include "support/TestWorld.h"

namespace rt = realtime;

// Writes every event as a line: "JoinedRoom", "JoinRoomFailed 32001", "PlayerLeft 2 PlayerID=p2".
class Recorder : public rt::Callbacks {
    ENGINE_CLASS(Recorder, rt::Callbacks)
public:
    std::vector<std::string> events;

    void OnConnectedToMaster() override { events.push_back("ConnectedToMaster"); }
    void OnJoinedLobby() override { events.push_back("JoinedLobby"); }
    void OnRoomListUpdate() override { events.push_back("RoomListUpdate"); }
    void OnFailedToConnect(rt::DisconnectCause c) override {
        events.push_back("FailedToConnect " + std::string(rt::CauseName(c)));
    }
    void OnDisconnected(rt::DisconnectCause c) override {
        events.push_back("Disconnected " + std::string(rt::CauseName(c)));
    }
    void OnJoinedRoom() override { events.push_back("JoinedRoom"); }
    void OnJoinRoomFailed(int32_t code, const std::string&) override {
        events.push_back("JoinRoomFailed " + std::to_string(code));
    }
    void OnCreateRoomFailed(int32_t code, const std::string&) override {
        events.push_back("CreateRoomFailed " + std::to_string(code));
    }
    void OnLeftRoom() override { events.push_back("LeftRoom"); }
    // Properties are appended in the container's iteration order, so a player 2 with PlayerID p2
    // and Status Playing gives "PlayerLeft 2 PlayerID=p2 Status=Playing", and a player without
    // properties gives just "PlayerLeft 2".
    void OnPlayerLeftRoom(const rt::Player& p) override {
        std::string line = "PlayerLeft " + std::to_string(p.actorNumber);
        for (const auto& [k, v] : p.properties) line += " " + k + "=" + v;
        events.push_back(line);
    }
    void OnMasterClientSwitched(const rt::Player& p) override {
        events.push_back("MasterSwitched " + std::to_string(p.actorNumber));
    }

    // The events but the lobby's list updates, which come whenever any room changes.
    std::vector<std::string> RoomEvents() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e != "RoomListUpdate") out.push_back(e);
        return out;
    }
    // Compares whole lines, so "PlayerLeft 2" does not match a line that goes on with properties.
    // The events are not cleared between phases, so an earlier occurrence satisfies this at once;
    // wait on Count when the same event is due a second time.
    bool Saw(const std::string& e) const {
        return std::find(events.begin(), events.end(), e) != events.end();
    }
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
};

// The networked object of the tests: reads its instantiation data in its creation step, streams its
// position from the owner.
class Probe : public engine::Component {
    ENGINE_CLASS(Probe, engine::Component)
public:
    rt::Args dataAtCreation;
    bool mineAtCreation = false;
    std::vector<engine::Vector3> received;

protected:
    // Uses the view without a null check, so the view has to be on the object before the Probe is
    // added. Data and ownership are copied here to show what a component can already read at its
    // creation, before any later update.
    void Awake() override {
        rt::View* view = gameObject()->GetComponent<rt::View>();
        dataAtCreation = view->instantiationData();
        mineAtCreation = view->isMine();
        // One handler serves both directions: the writing side sends its position and returns, the
        // reading side takes the next value.
        view->onSerialize = [this](rt::Stream& s) {
            if (s.isWriting()) {
                s.SendNext(transform()->position());
                return;
            }
            // A missing value, or one of another kind, is skipped, so received holds just the
            // positions that really arrived.
            if (const rt::Value* v = s.ReceiveNext())
                if (const auto* p = v->Get<engine::Vector3>()) received.push_back(*p);
        };
    }
};

// One device: a world with its client and a recorder kept across scene changes.
struct Device {
    // tw is the first member and so is built before this body runs. The scope then makes the new
    // world current while the client, the recorder object and the template are set up.
    explicit Device(rt::Client::Connector connector, uint32_t seed, rt::ClientSettings settings = {})
        : tw(Settings(seed)) {
        engine::WorldScope scope(tw.world());
        client = &rt::Client::Install(tw.world(), std::move(connector), settings);
        engine::GameObject* go = tw->CreateGameObject("Recorder");
        tw->DontDestroyOnLoad(go);
        recorder = go->AddComponent<Recorder>();
        tw->resources().RegisterTemplate("Fighter", [](engine::World& w) {
            engine::GameObject* f = w.CreateGameObject("Fighter");
            // The view goes on before the Probe, whose Awake looks it up.
            f->AddComponent<rt::View>();
            f->AddComponent<Probe>();
            return f;
        });
    }

    // Derives both seeds from one number, so a device's random sequences repeat from run to run.
    // Seed 100 gives seed 100 and systemSeed 101.
    static engine::WorldSettings Settings(uint32_t seed) {
        engine::WorldSettings s;
        s.seed = seed;
        s.systemSeed = seed + 1;
        return s;
    }

    // Runs `f` with this world current.
    template <class F>
    auto Do(F&& f) {
        engine::WorldScope scope(tw.world());
        return f();
    }

    // A scene view with a fixed id that records its calls as "<method> from <sender>: <args>".
    rt::View* SceneView(int32_t id, const std::vector<std::string>& methods) {
        return Do([&] {
            engine::GameObject* go = tw->CreateGameObject("View" + std::to_string(id));
            tw->DontDestroyOnLoad(go);
            rt::View* view = go->AddComponent<rt::View>();
            view->set_viewID(id);
            for (const std::string& m : methods)
                view->OnCall(m, [this, m](const rt::Args& args, const rt::CallInfo& info) {
                    // The line holds the method and the sender; the arguments go to lastArgs,
                    // which the next call overwrites. A test has to check them before it lets
                    // another call arrive.
                    calls.push_back(m + " from " + std::to_string(info.sender));
                    lastArgs = args;
                });
            return view;
        });
    }

    std::vector<Probe*> Probes() {
        return Do([&] { return tw->FindObjectsOfType<Probe>(); });
    }

    testsupport::TestWorld tw;
    // Neither pointer owns its target; both are set in the constructor.
    rt::Client* client = nullptr;
    Recorder* recorder = nullptr;
    std::vector<std::string> calls;
    rt::Args lastArgs;
};

// Several devices stepped in turn with the fixed frame time; over the network, frames also wait a little
// for the sockets, within a real-time deadline.
class Devices {
public:
    bool realTime = false;
    // Held by pointer so that a Device keeps its address when the vector grows: the references
    // returned by Add and the this captured in view handlers depend on that.
    std::vector<std::unique_ptr<Device>> all;

    Device& Add(rt::Client::Connector c, rt::ClientSettings s = {}) {
        // The size is read before the new device is added, so the first gets seed 100 and the
        // second 101.
        all.push_back(std::make_unique<Device>(std::move(c), 100 + static_cast<uint32_t>(all.size()), s));
        return *all.back();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            for (auto& d : all) d->tw.Step();
            // One pause per round of devices, not one per device, gives the sockets time to
            // deliver between frames.
            if (realTime) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // The condition is tested before the first step, so one that already holds costs no frame.
    // With realTime off the limit is frameBudget steps; with it on the budget is ignored and ten
    // seconds of wall time count instead.
    bool RunUntil(const std::function<bool()>& condition, int frameBudget = 600) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int i = 0; realTime ? std::chrono::steady_clock::now() < deadline : i < frameBudget; ++i) {
            if (condition()) return true;
            Step();
        }
        // The last step may have met the condition after its last test in the loop, so it is
        // tested once more.
        return condition();
    }
};

// Room options as the game's rooms carry them.
inline rt::RoomOptions GameRoomOptions(int maxPlayers, const std::string& password = "") {
    rt::RoomOptions o;
    o.maxPlayers = maxPlayers;
    o.properties = {{"RoomName", "1234"},   {"Status", "Playing"},
                    {"MapID", "Map_City"},  {"GameMode", "FreeKilling"},
                    {"Password", password}, {"MaxPlayers", std::to_string(maxPlayers)},
                    {"CurrentPlayers", "0"}};
    o.lobbyKeys = {"RoomName", "MapID", "GameMode", "Status", "Password", "MaxPlayers", "CurrentPlayers"};
    o.password = password;
    return o;
}

// The sender rights the game registers: calls on the four scene views come from any member, "Dead" too.
inline void RegisterGameRights(rt::Client& c) {
    for (int32_t id : {46, 47, 123, 124}) c.senderRules().Allow(id, "", rt::Right::AnyMember);
    c.senderRules().Allow(0, "Dead", rt::Right::AnyMember);
}

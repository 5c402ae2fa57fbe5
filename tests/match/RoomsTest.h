/*
 * Builds a lobby that tests can script around the player's device. SetUp leaves that device in the
 * Menu scene, prepared but not connected; List then puts rooms up and ConnectMe brings the player
 * to the lobby, unless a test connects through the game's own manager. Code that touches a
 * device's world or singletons runs inside Do, or Me for the player. Requests are answered while
 * net is stepped, so a test awaits a result with RunUntil before checking it.
 */
#pragma once

#include <memory>
#include <string>

#include "core/framework/Extension.h"
#include "core/framework/LoadScene.h"
#include "core/framework/Master.h"
#include "core/ui/ConfirmAlertDialog.h"
#include "core/ui/LoadingAlertDialog.h"
#include "core/ui/UiResources.h"
#include "match/controller/MatchController.h"
#include "match/realtime/MatchMatchingManager.h"
#include "match/realtime/RealtimeConventions.h"
#include "match/realtime/RealtimeNetworkManager.h"
#include "match/realtime/RoomManager.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/localization/LanguageSource.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/realtime/RealtimeTest.h"
#include "platform/ui/Text.h"
#include "progression/CharacterDataController.h"
#include "progression/MatchDataController.h"
#include "shell/startup/LoadSceneTemplate.h"

// The player's device with the game's realtime managers, beside a scripted lobby: one device per listed room,
// each holding its room through its own client, over the in-process service.
class RoomsTest : public ::testing::Test {
protected:
    // Declaration order matters: me is added to net and its connector copies service, so both must
    // be built before it.
    std::shared_ptr<rt::LocalService> service = rt::LocalService::Make();
    Devices net;
    Device& me = net.Add([s = service] { return s->Connect(); });

    struct Listed {
        std::string name;
        std::string map = "Map_City";
        std::string mode = "FreeKilling";
        std::string password = "";
        // Goes only into the advertised CurrentPlayers property; it puts no further players into
        // the room, where the host is alone at first.
        int current = 0;
        int max = 10;
        std::string status = "Playing";
        int serviceLimit = 0;  // the player limit the service enforces; 0: `max`
    };

    void SetUp() override {
        // A function-local static is initialised once per process, so the shared registry in
        // Resources::Global() is filled by the first test and reused by the later ones.
        static const bool resources = [] {
            RegisterUiResources();
            engine::LoadResourceFolder(engine::Resources::Global(), engine::DefaultResourceFolder());
            RegisterLoadSceneTemplate();
            return true;
        }();
        (void)resources;
        Prepare(me, "me-1", "Me");
        me.tw->console().capacity = 100000;
        net.Step();  // the menu is in place
    }

    // A device of the game: map scenes, the match table, the texts, the own record and the two managers.
    static void Prepare(Device& d, const std::string& id, const std::string& name) {
        d.Do([&] {
            engine::Resources& res = d.tw->resources();
            // The scene callback copies the map name, since it may run long after the loop
            // variable is gone.
            for (const char* map : {"Map_City", "Map_Desert", "Map_Forest"})
                res.RegisterScene(
                    map, [map](engine::World& w) { w.CreateGameObject(std::string("Scene ") + map); });
            res.RegisterScene("Login", [](engine::World& w) { w.CreateGameObject("LoginThing"); });
            res.RegisterScene("Menu", [](engine::World& w) { w.CreateGameObject("MenuThing"); });
            d.tw->LoadScene("Menu");

            auto& table = MatchDataController::Instance()->baseData;
            table.listMap.clear();
            // Only the first element spells out std::pair: the list's type is deduced from it, and
            // the bare braces after it convert to that type.
            for (auto [entryID, entryName] : {std::pair{"Random", "Random"},
                                              {"Map_City", "City"},
                                              {"Map_Desert", "Desert"},
                                              {"Map_Forest", "Forest"}})
                table.listMap.push_back(std::make_shared<MatchDataController::MapBaseData>(
                    MatchDataController::MapBaseData{entryID, entryName}));
            table.listGameMode.clear();
            for (auto [entryID, entryName] : {std::pair{"Random", "Random"},
                                              {"FreeKilling", "Free Killing"},
                                              {"TeamDeathmatch", "Team Deathmatch"}})
                table.listGameMode.push_back(std::make_shared<MatchDataController::GameModeBaseData>(
                    MatchDataController::GameModeBaseData{entryID, entryName}));
            table.MaxPlayers = 10;

            auto source = std::make_shared<localization::LanguageSource>();
            source->AddLanguageText(R"({"code":"en","terms":{
                "AlertDialog/Connect fail":"Connection failed",
                "AlertDialog/Connect fail content":"No connection",
                "AlertDialog/Can not join match":"Can not join",
                "AlertDialog/Can not find match ID":"No such match",
                "AlertDialog/Wrong password content":"Wrong password",
                "AlertDialog/Full players content":"Room full",
                "AlertDialog/Can not join match content":"Refused",
                "Finding Match":"Finding","Joining Match":"Joining","Creating Match":"Creating",
                "Maps/City":"City Streets","Gamemodes/Free Killing":"Every fighter alone",
                "Gamemodes/Team Deathmatch":"Two teams"}})",
                                    "English.json", "English");
            localization::LocalizationManager::Of(d.tw.world()).UseSource(source);

            auto& own = CharacterDataController::Instance()->currentCharacterDataInMatch;
            own->ID = id;
            own->Name = name;
            // Called only for their effect: both managers have to exist on this device before a
            // test starts to use the service.
            RealtimeNetworkManager::Instance();
            RoomManager::Instance();
        });
    }

    // A room of the lobby, held by a device of its own that stays in it.
    Device& List(const Listed& room) {
        Device& host = net.Add([s = service] { return s->Connect(); });
        RegisterGameRights(*host.client);
        // Prepare is not run on the host, so it has no RoomManager. A scene view with 46, the
        // RoomManager's view id, gives the two calls named here a receiver on this device.
        host.SceneView(46, {"PlayerJoinedRoom", "PlayerLeftRoom"});
        host.Do([&] { return host.client->ConnectUsingSettings(); });
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns
        // a reference.
        EXPECT_TRUE(net.RunUntil([&] { return host.client->connected(); }));
        rt::RoomOptions o;
        // The service's limit can be lower than the advertised one. With serviceLimit 1 and max 10
        // the list offers ten places, while the host alone already fills the room and a join is
        // refused.
        o.maxPlayers = room.serviceLimit ? room.serviceLimit : room.max;
        o.properties = {{"RoomName", room.name},
                        {"Status", room.status},
                        {"MapID", room.map},
                        {"GameMode", room.mode},
                        {"Password", room.password},
                        {"MaxPlayers", std::to_string(room.max)},
                        {"CurrentPlayers", std::to_string(room.current)}};
        // A property has to be named here as well to be part of the room list that the lobby gives
        // out.
        o.lobbyKeys = {"RoomName", "MapID", "GameMode", "Status", "Password", "MaxPlayers", "CurrentPlayers"};
        host.Do([&] { return host.client->CreateRoom(room.name, o); });
        EXPECT_TRUE(net.RunUntil([&] { return host.client->inRoom(); }));
        return host;
    }

    void ConnectMe() {
        me.Do([&] { me.client->ConnectUsingSettings(); });
        ASSERT_TRUE(net.RunUntil([&] { return me.client->inLobby(); }));
        net.Step(3);  // the room list follows
    }

    template <class F>
    auto Me(F&& f) {
        return me.Do(std::forward<F>(f));
    }
    std::string Scene() { return me.tw->activeSceneName(); }
    bool RunUntilScene(const std::string& name) {
        return net.RunUntil([&] { return Scene() == name; }, 2000);
    }
    ConfirmAlertDialog* Alert() {
        return Me([&]() -> ConfirmAlertDialog* {
            // The dialog object can exist while hidden, so finding it is not enough: a hidden one
            // counts as no alert and gives null.
            auto* a = me.tw->FindObjectOfType<ConfirmAlertDialog>();
            return a && a->isShowing ? a : nullptr;
        });
    }
    LoadingAlertDialog* Loading() {
        return Me([&]() -> LoadingAlertDialog* {
            auto* a = me.tw->FindObjectOfType<LoadingAlertDialog>();
            return a && a->isShowing ? a : nullptr;
        });
    }
    std::string AlertContent() {
        ConfirmAlertDialog* a = Alert();
        // The marker text makes a missing alert show up as a readable mismatch instead of a null
        // dereference; Property does the same for a missing room or key.
        return a ? a->assignObjects.content->text() : "(no alert)";
    }
    std::string Property(const std::string& key) {
        const auto* room = me.client->room();
        if (!room) return "(no room)";
        auto it = room->properties.find(key);
        return it == room->properties.end() ? "(none)" : it->second;
    }
    template <class T>
    T Local(engine::WorldLocal<T>& field) {
        // A WorldLocal has a separate value for each world, so it is read inside Me, as the
        // player's device; the result is a copy.
        return Me([&] { return *field; });
    }
};

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/framework/Extension.h"
#include "core/framework/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldLocal.h"
#include "platform/json/Bytes.h"
#include "platform/json/Json.h"

// The app-wide object: the game info from title data, the current game mode, the frame cap, the connection
// probe, the periodic asset unloading and the re-login; and the record utilities the whole game uses.
class Master : public Singleton<Master> {
    ENGINE_CLASS_METHODS(Master, Singleton<Master>, ENGINE_METHOD(UnloadUnusedAssets))

    enum class GameMode { Classic = 0, Training = 1, Zombie = 2 };
    enum class Platform { Android = 0, iOS = 1 };

    // Title data "GameInfoData".
    struct GameInfo {
        std::string linkWebsite;
        std::string linkGooglePlay;
        std::string linkAppStore;
        std::string linkGooglePlayDeveloperStore;
        std::string linkAppsStoreDeveloperStore;
        std::string facebookFanpage;
        std::string deepLink;
        std::string bannerImageLink;
        std::string linkToManualTopUpUsingMobile;
        int timesLevelCompleteToShowRatingDialog = 0;
        bool showFirstTopUpDialog = true;
        int minTimesToShowTopUpDialog = 3;
        int timesToShowTopUpDialog = 1;

        JSON_RECORD(GameInfo, JSON_FIELD(linkWebsite, ToString), JSON_FIELD(linkGooglePlay, ToString),
                    JSON_FIELD(linkAppStore, ToString), JSON_FIELD(linkGooglePlayDeveloperStore, ToString),
                    JSON_FIELD(linkAppsStoreDeveloperStore, ToString), JSON_FIELD(facebookFanpage, ToString),
                    JSON_FIELD(deepLink, ToString), JSON_FIELD(bannerImageLink, ToString),
                    JSON_FIELD(linkToManualTopUpUsingMobile, ToString),
                    JSON_FIELD(timesLevelCompleteToShowRatingDialog, ToInt),
                    JSON_FIELD(showFirstTopUpDialog, ToBool), JSON_FIELD(minTimesToShowTopUpDialog, ToInt),
                    JSON_FIELD(timesToShowTopUpDialog, ToInt))
    };

    GameInfo gameInfo;
    static engine::WorldLocal<GameMode> currentGameMode;
    static engine::WorldLocal<Platform> platform;
    static inline const std::string KEYBASEDATAONSERVER = "GameInfoData";
    // The address the connection probe asks every few seconds; empty: no probe.
    static engine::WorldLocal<std::string> connectionProbeAddress;

    // Reads one title-data key: its text, or a failure with the reason. The start-up wiring points it at the
    // game backend, which the framework does not know; while none is set every read fails.
    using TitleDataReader =
        std::function<void(const std::string& key, std::function<void(const std::string&)> onText,
                           std::function<void(const std::string&)> onFail)>;
    static TitleDataReader titleDataReader;
    // Takes the re-login's reconnect flag to the login screen, which the framework does not know; the
    // start-up wiring sets it.
    using ReconnectFlagWriter = std::function<void(bool isReconnect)>;
    static ReconnectFlagWriter reconnectFlagWriter;

    void GetBaseDataOnServer(std::function<void()> onComplete, std::function<void()> onFail);
    // The login screen's reconnect flag, then back to "Login" at once; this object goes away.
    void ReLogin(bool isReconnect);
    void GoToGameOnStore();
    void GoToDeveloperStore();
    void UnloadUnusedAssets();
    bool isInternetConnected();
    void CheckShowRatingDialog(std::function<void()> actionAfterClose);

    template <json::Record T>
    static T CloneObject(const T& other) {
        return Extension::CloneObject(other);
    }
    // The byte-array form that realtime messages carry (json/Bytes.h): empty bytes for no record; none for
    // bytes that do not hold a T.
    template <json::Record T>
    static json::Bytes ObjectToByteArray(const T& obj) {
        return Extension::ObjectToByteArray(obj);
    }
    template <json::Record T>
    static json::Bytes ObjectToByteArray(const T* obj) {
        return Extension::ObjectToByteArray(obj);
    }
    template <json::Record T>
    static json::Bytes ObjectToByteArray(const std::shared_ptr<T>& obj) {
        return Extension::ObjectToByteArray(obj);
    }
    template <json::Record T>
    static std::optional<T> ByteArrayToObject(std::span<const std::uint8_t> arrBytes) {
        return Extension::ByteArrayToObject<T>(arrBytes);
    }
    // A list of records, each in its byte-array form, in one byte array; it reads back as the same list.
    static json::Bytes ObjectToByteArray(std::span<const json::Bytes> list) {
        return json::ToBytesList(list);
    }
    static std::optional<std::vector<json::Bytes>> ByteArrayToList(std::span<const std::uint8_t> arrBytes) {
        return json::FromBytesList(arrBytes);
    }

    static std::string ConvertSecondsToMinutes(int seconds);
    static std::string ConvertSecondsToHours(int seconds);
    static float IncreaseValues(float val, int times, float increaseVal, bool isPercent);
    static void LookAt2D(engine::Transform* body, engine::Transform* target);
    static engine::Vector2 GetMousePosition2D();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine ConnectionProbe();

    bool duplicate_ = false;
};

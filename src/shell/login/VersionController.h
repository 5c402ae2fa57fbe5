#pragma once

#include <functional>
#include <string>

#include "core/framework/Singleton.h"
#include "platform/json/Json.h"

// Compares the app's version with the one published in title data "Version"; a newer one stops the login
// road at an alert that sends the player to the store.
class VersionController : public Singleton<VersionController> {
    ENGINE_CLASS(VersionController, Singleton<VersionController>)

    struct Version {
        std::string CurrentVersion;  // major.minor.patch
        JSON_RECORD(Version, JSON_FIELD(CurrentVersion, ToString))
    };

    static inline const std::string KEYBASEDATAONSERVER = "Version";

    Version versionOnServer;
    bool hasNewVersion = false;

    // onComplete(hasNewVersion); a missing or unreadable "Version" gives false and onFail.
    void CheckVersion(std::function<void(bool)> onComplete, std::function<void()> onFail);
    // The published version is newer than the app's; a text that is not three numbers is never newer.
    bool checkVersionNumber();
    // The same rule on two texts.
    static bool IsNewer(const std::string& published, const std::string& own);
};

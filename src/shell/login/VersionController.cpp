/*
 * Asks title data for the published version, compares it with the app's own number by number, and
 * offers the store when the published one is higher. CheckVersion starts the request; its answer
 * is stored in versionOnServer, and checkVersionNumber hands that record and the device's version
 * to IsNewer, which parses both with ReadParts. The outcome stays in hasNewVersion, which is false
 * after a failed request, an unreadable record or a version that cannot be parsed.
 */
#include "shell/login/VersionController.h"

#include <array>
#include <optional>
#include <utility>

#include "core/backend/BackendManager.h"
#include "core/framework/Extension.h"
#include "core/framework/Master.h"
#include "core/ui/DialogController.h"
#include "platform/engine/Console.h"
#include "platform/engine/Culture.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"

namespace {

// Major, minor and patch; parts after the third are not compared.
constexpr size_t kComparedParts = 3;
using Parts = std::array<int, kComparedParts>;

// Gives nullopt when one of the three parts is missing or is not an integer. "1.4" fails at the
// third part: no dot follows the 4, so start becomes 4, past the text's size of 3.
std::optional<Parts> ReadParts(const std::string& text) {
    Parts parts{};
    size_t start = 0;
    for (size_t i = 0; i < kComparedParts; ++i) {
        if (start > text.size()) return std::nullopt;
        const size_t dot = text.find('.', start);
        const std::string part =
            text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        const std::optional<std::int32_t> value = engine::Culture::ParseInt(part);
        if (!value) return std::nullopt;
        parts[i] = *value;
        // One past the end means that no part is left. After a trailing dot start equals the size
        // instead, where substr is still valid and gives an empty part.
        start = dot == std::string::npos ? text.size() + 1 : dot + 1;
    }
    return parts;
}

}  // namespace

bool VersionController::IsNewer(const std::string& published, const std::string& own) {
    const std::optional<Parts> server = ReadParts(published);
    const std::optional<Parts> app = ReadParts(own);
    if (!server || !app) {
        engine::Debug::LogWarning("VersionController: the version \"" + (server ? own : published) +
                                  "\" is not three numbers joined by dots; it is not taken as newer");
        return false;
    }
    // std::array compares from the first element on, so the major number decides first: 1.10.0 is
    // newer than 1.9.5, which a comparison of the texts would turn round.
    return *server > *app;
}

bool VersionController::checkVersionNumber() {
    return IsNewer(versionOnServer.CurrentVersion, world().device().appVersion);
}

void VersionController::CheckVersion(std::function<void(bool)> onComplete, std::function<void()> onFail) {
    // Holds onFail by value, so it can still be called if the answer comes after CheckVersion has
    // returned.
    auto failed = [this, onFail](const std::string& why) {
        engine::Debug::LogError("VersionController: " + why);
        hasNewVersion = false;
        if (onFail) onFail();
    };
    BackendManager::Instance()->GetTitleData(
        KEYBASEDATAONSERVER,
        [this, onComplete, failed](const std::string& text) {
            json::Result<Version> read = Extension::DeserializeObject<Version>(text);
            if (!read.ok()) {
                failed("cannot read \"" + KEYBASEDATAONSERVER + "\": " + read.error());
                return;
            }
            versionOnServer = std::move(read).value();
            hasNewVersion = checkVersionNumber();
            if (hasNewVersion) {
                auto term = localization::LocalizationManager::GetTermTranslation;
                DialogController::ShowConfirmAlertDialog(
                    term("AlertDialog/New version"), term("AlertDialog/New version content"), true, false,
                    [] { Master::Instance()->GoToGameOnStore(); }, nullptr, "OK", "No");
            }
            // Does not wait for the player's choice in the alert; it follows as soon as the dialog
            // has been asked for.
            if (onComplete) onComplete(hasNewVersion);
        },
        [failed](const std::string& error) { failed("no \"" + KEYBASEDATAONSERVER + "\" (" + error + ")"); });
}

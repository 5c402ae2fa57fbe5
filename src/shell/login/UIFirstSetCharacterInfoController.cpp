/*
 * Checks a typed nick name on the device, sends it to the backend and, once it is accepted, writes
 * the character's public details before leaving the scene. GoButtonOnClick starts the request, and
 * its answer comes back through NameAccepted or NameRefused. A refusal keeps the player here to
 * try another name, while a failed write leads to the connection alert.
 */
#include "shell/login/UIFirstSetCharacterInfoController.h"

#include "core/framework/Extension.h"

#include "core/backend/BackendManager.h"
#include "core/framework/AudioController.h"
#include "core/ui/DialogController.h"
#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"
#include "platform/localization/LocalizationManager.h"
#include "progression/CharacterDataController.h"
#include "shell/login/LoginRoad.h"

namespace {

// UTF-16 code units: one per UTF-8 sequence, two for the four-byte ones outside the basic plane.
size_t Utf16Length(const std::string& text) {
    size_t units = 0;
    // Bytes of the form 10xxxxxx continue a sequence and are skipped, so only lead bytes count.
    // "José" is five bytes but 4 units; an emoji led by 0xF0 gives 2. The unsigned type matters,
    // since a signed char could never reach 0xF0.
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace

void UIFirstSetCharacterInfoController::Start() {
    if (txt_alert) txt_alert->set_text("");
    AudioController::Instance()->PlayBackgroundMusic(BACKGROUNDMUSIC, volume);
}

void UIFirstSetCharacterInfoController::Alert(const std::string& term) {
    if (txt_alert)
        txt_alert->set_text(term.empty() ? "" : localization::LocalizationManager::GetTermTranslation(term));
}

void UIFirstSetCharacterInfoController::GoButtonOnClick() {
    const std::string name = if_nickName ? if_nickName->text() : "";
    if (Extension::IsBlank(name)) {
        Alert("Enter your nick name");
        return;
    }
    // Exactly 15 units still pass: seven emoji make 14 and fit, eight make 16 and do not.
    if (Utf16Length(name) > kMaxNickNameLength) {
        DialogController::CloseAllDialogs();
        Alert("Too long nick name");
        return;
    }
    Alert("");
    DialogController::ShowLoadingAlertDialog(localization::LocalizationManager::GetTermTranslation("Loading"),
                                             false);
    BackendManager::Instance()->UpdateDisplayName(
        name,
        engine::WhileAlive(this,
                           [name](UIFirstSetCharacterInfoController* self) { self->NameAccepted(name); }),
        engine::WhileAlive(this, [](UIFirstSetCharacterInfoController* self, const std::string& error) {
            self->NameRefused(error);
        }));
}

void UIFirstSetCharacterInfoController::NameAccepted(const std::string& name) {
    engine::Debug::Log("UpdateDisplayName Succesfull!");
    auto& profile = BackendManager::Instance()->playerProfile;
    // The profile may not have been loaded, so an empty one is made to hold the name. The local
    // copy then agrees with the backend before the character data is written.
    if (!profile) profile.emplace();
    profile->displayName = name;
    CharacterDataController* character = CharacterDataController::Instance();
    character->SetData(true);
    character->SetPublisherData(
        [] { LoginRoad::OpenNextScene(false); },
        engine::WhileAlive(this, [](UIFirstSetCharacterInfoController* self) { self->WriteFailed(); }));
}

void UIFirstSetCharacterInfoController::NameRefused(const std::string& error) {
    DialogController::CloseAllDialogs();
    Alert(error == "TAKEN" ? "Nick name already taken"
                           : "Only lowercase letters (a-z) and numbers are allowed.");
}

void UIFirstSetCharacterInfoController::WriteFailed() {
    LoginRoad::ShowConnectFail();
}

#pragma once

#include <string>

#include "core/framework/Singleton.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

// The first-name scene: the player types a nick name, which becomes the backend display name before the
// road goes on to the training level or the menu.
class UIFirstSetCharacterInfoController : public Singleton<UIFirstSetCharacterInfoController> {
    ENGINE_CLASS_METHODS(UIFirstSetCharacterInfoController, Singleton<UIFirstSetCharacterInfoController>,
                         ENGINE_METHOD(GoButtonOnClick))

    // The longest name in UTF-16 code units, as the phone's keyboard counts.
    static constexpr size_t kMaxNickNameLength = 15;
    static inline const std::string BACKGROUNDMUSIC = "msc_menu";

    engine::Ref<ui::InputField> if_nickName;
    engine::Ref<ui::Text> txt_alert;
    // The background music's volume; -1 is the audio controller's own.
    float volume = -1;

    void GoButtonOnClick();

protected:
    void Start() override;

private:
    void Alert(const std::string& term);
    void NameAccepted(const std::string& name);
    void NameRefused(const std::string& error);
    // The public details could not be written after the name was accepted.
    void WriteFailed();
};

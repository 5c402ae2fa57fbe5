#pragma once

#include <string>

#include "core/ui/DialogController.h"
#include "platform/engine/Color.h"
#include "platform/ui/InputField.h"

// Joins a room by its match id and password. It keeps what was typed between showings; a blank match id
// is refused on the spot by tinting the field and saying what to type.
class JoinMatchDialog : public DialogController {
    ENGINE_CLASS_METHODS(JoinMatchDialog, DialogController, ENGINE_METHOD(Join),
                         ENGINE_METHOD(OnMatchIDInputTextChanged))

    class AssignObjects {
    public:
        engine::Ref<ui::InputField> matchID;
        engine::Ref<ui::InputField> password;
        // Shown while a blank match id was refused.
        engine::Ref<engine::GameObject> blankMatchIDHint;
    };

    static constexpr engine::Color kBlankMatchIDTint{1, 193 / 255.0f, 193 / 255.0f, 1};
    static constexpr const char* kBlankMatchIDHint = "Type the match id of the room to join";

    AssignObjects assignObjects;

    // Both texts go to matchmaking exactly as typed.
    void Join();
    void OnMatchIDInputTextChanged();

private:
    void MarkBlankMatchID(bool blank);
};

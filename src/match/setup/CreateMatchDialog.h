#pragma once

#include <optional>
#include <string>

#include "core/ui/DialogController.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

// Creates a room on the battle dialog's map and mode with a player limit and an optional password, which
// makes the room private. It only gathers the input; matchmaking does the rest.
class CreateMatchDialog : public DialogController {
    ENGINE_CLASS_METHODS(CreateMatchDialog, DialogController, ENGINE_METHOD(IncreaseMaxPlayers),
                         ENGINE_METHOD(DescreaseMaxPlayers), ENGINE_METHOD(MaxPlayerInputChanged),
                         ENGINE_METHOD(Create))

    class AssignObjects {
    public:
        engine::Ref<ui::Text> gameMode;
        engine::Ref<ui::Text> map;
        engine::Ref<ui::InputField> password;
        engine::Ref<ui::InputField> maxPlayers;
        engine::Ref<ui::Image> increaseMaxPlayersButton;
        engine::Ref<ui::Image> decreaseMaxPlayersButton;
    };

    // A match needs two players at least.
    static constexpr int kMinPlayers = 2;

    AssignObjects assignObjects;
    int currentMaxPlayers = 0;

    // The table's largest room, an empty password and the names of the current mode and map.
    void OnShowDialog() override;
    void IncreaseMaxPlayers();
    void DescreaseMaxPlayers();
    // The typed limit, bounded; a text that is no whole number stays as typed and changes nothing.
    void MaxPlayerInputChanged();
    void Create();

    // Between 2 and the match table's MaxPlayers, the upper bound tested first.
    static int BoundMaxPlayers(int candidate, int tableMaxPlayers);

private:
    void SetMaxPlayers(int candidate);
};

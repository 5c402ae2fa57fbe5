#pragma once

#include <optional>
#include <vector>

#include "core/ui/CongratulationDialogType.h"
#include "core/ui/DialogController.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Signal.h"
#include "platform/engine/WorldLocal.h"
#include "platform/ui/Text.h"
#include "progression/RewardDataController.h"

class FragsIcon;
class GemstoneInDetailController;

// The dialog that celebrates a gain: rewards, a new character level, a new VIP level, weapon frags or a
// gemstone. Set fills one of its five panels and shows the dialog in real time, so that it also shows
// while the game is paused.
class CongratulationDialog : public DialogController {
    ENGINE_CLASS(CongratulationDialog, DialogController)

    using Type = CongratulationDialogType;

    // The VIP level-up panel is shown: the VIP data writes the player's level into its text.
    static engine::WorldLocal<engine::Signal<ui::Text*>> vipLevelUpShown;

    class AssignObjects {
    public:
        struct RewardPanel {
            engine::Ref<engine::GameObject> root;
            engine::Ref<engine::GameObject> listRewardRoot;
            engine::TemplatePtr rewardItem;
        };
        struct FragsPanel {
            engine::Ref<engine::GameObject> root;
            engine::Ref<FragsIcon> fragsIcon;
        };
        struct GemstonePanel {
            engine::Ref<engine::GameObject> root;
            engine::Ref<GemstoneInDetailController> gemstoneInDetail;
        };
        struct LevelUpPanel {
            engine::Ref<engine::GameObject> root;
            engine::Ref<ui::Text> level;
        };
        RewardPanel rewardPanel;
        FragsPanel fragsPanel;
        GemstonePanel gemstonePanel;
        LevelUpPanel levelUpPanel;
        LevelUpPanel vipLevelUpPanel;
    };

    AssignObjects assignObjects;
    Type type = Type::GotReward;
    std::optional<std::vector<RewardDataController::RewardData>> listReward;

    // The frags and gemstone kinds show the first reward only; without one they show their panel empty.
    void Set(Type type,
             std::optional<std::vector<RewardDataController::RewardData>> listReward = std::nullopt);

    void OnAwake() override;
    // Set starts the show instead.
    void ShowDialog() override {}

private:
    engine::Routine ShowInRealTime(float delay);
    engine::Routine OpenCompleteInRealTime(float seconds);
};

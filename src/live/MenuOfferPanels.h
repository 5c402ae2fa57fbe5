#pragma once

#include <vector>

#include "platform/engine/Resources.h"
#include "progression/RewardDataController.h"

// What the menu's offer panels (today's pack, the first top-up) share: their animator and their cells.
class MenuOfferPanels {
public:
    static constexpr float kCellScale = 1.2f;

    static void Play(engine::Component* panel, const std::string& state);
    static void FillRewards(engine::GameObject* root, const engine::TemplatePtr& cell,
                            const std::vector<RewardDataController::RewardData>& rewards, bool showDetails);
};

/*
 * Lets offer panels play an animator state and rebuild their reward cells from a template; without
 * an animator or a root the call does nothing.
 */
#include "live/MenuOfferPanels.h"

#include "core/framework/Extension.h"
#include "core/ui/RewardItem.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"

void MenuOfferPanels::Play(engine::Component* panel, const std::string& state) {
    if (auto* a = panel->gameObject()->GetComponent<engine::Animator>()) a->Play(state);
}

void MenuOfferPanels::FillRewards(engine::GameObject* root, const engine::TemplatePtr& cell,
                                  const std::vector<RewardDataController::RewardData>& rewards,
                                  bool showDetails) {
    if (!root) return;
    // Old cells go first, so a refill replaces the row instead of adding to it.
    Extension::ClearAllChilds(root);
    for (const auto& reward : rewards) {
        engine::GameObject* go = Extension::AddChild(root, cell, kCellScale);
        if (auto* item = go ? go->GetComponent<RewardItem>() : nullptr)
            item->Set(reward, showDetails, showDetails);
    }
}

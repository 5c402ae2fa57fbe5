/*
 * Fills the cell through the base Set, then lays the day number and the claim state over it.
 */
#include "core/ui/RewardItemInDailyLogin.h"

#include "platform/engine/GameObject.h"

void RewardItemInDailyLogin::Set(const RewardDataController::RewardData& reward, int day, bool isClaimed,
                                 bool isCanClaim) {
    RewardItem::Set(reward, true, true);
    if (ui::Text* t = txtDay.get()) t->set_text(std::to_string(day));
    // Must follow the base call, which has just switched `bg` on; a claimed day shows `bgClaimed`
    // in its place.
    if (ui::Image* b = bg.get()) b->gameObject()->SetActive(!isClaimed);
    if (ui::Image* b = bgClaimed.get()) b->gameObject()->SetActive(isClaimed);
    if (ui::Image* b = bgIsCanClaim.get()) b->gameObject()->SetActive(isCanClaim);
    if (engine::GameObject* tick = tickIcon.get()) tick->SetActive(isClaimed);
}

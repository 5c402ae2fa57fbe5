/*
 * Connects a card to a fighter and draws it. Set looks the fighter up and keeps a pointer to its
 * record; SetInfo then redraws the changing values from that record without another lookup.
 */
#include "zombie/PlayerInfoInZombieMatch.h"

#include "combat/fighter/CharacterControllerInMatch.h"
#include "match/screens/PlayerRows.h"
#include "zombie/ZombieMatchController.h"

namespace {
// A maximum of 0 gives an empty bar instead of a division by zero; 30 of 120 gives 0.25.
float HealthShare(const CharacterDataController::CharacterDataInMatch& data) {
    return data.MaxHealth > 0 ? data.CurrentHealth / data.MaxHealth : 0;
}
}  // namespace

void PlayerInfoInZombieMatch::Set(const std::string& id) {
    playerID = id;
    ZombieMatchController* match = ZombieMatchController::Find();
    CharacterControllerInMatch* fighter = match ? match->GetPlayerByID(id) : nullptr;
    // The record is shared with the fighter, so later health changes show at the next SetInfo. If
    // the fighter gets another record object, Set has to run again.
    playerData = fighter ? fighter->data : nullptr;
    if (!playerData) return;
    if (assignObjects.playerIcon) assignObjects.playerIcon->set_sprite(PlayerRowLook::SkinIcon(*playerData));
    if (assignObjects.playerName) assignObjects.playerName->set_text(playerData->Name);
    if (assignObjects.healthBar) assignObjects.healthBar->set_fillAmount(HealthShare(*playerData));
    SetInfo();
}

void PlayerInfoInZombieMatch::SetInfo() {
    if (!playerData) return;
    const int score = playerData->Stats ? playerData->Stats->Score : 0;
    if (assignObjects.healthBar) assignObjects.healthBar->set_fillAmount(HealthShare(*playerData));
    if (assignObjects.playerScore) assignObjects.playerScore->set_text(std::to_string(score));
    if (assignObjects.dead) assignObjects.dead->gameObject()->SetActive(playerData->CurrentHealth <= 0);
    ZombieMatchController* match = ZombieMatchController::Find();
    // Used as the sprite list when no match is found.
    const std::vector<ui::Sprite> none;
    PlayerRowLook::SetMedal(assignObjects.rank ? assignObjects.rank->gameObject() : nullptr,
                            assignObjects.rank.get(), match ? match->rankSprites : none, score,
                            playerData->RankPosition);
}

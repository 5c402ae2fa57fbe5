/*
 * Fills one row of the results: Set stores the record, draws what stays fixed and ends in SetInfo,
 * which adds the score and the badge, while SetNoPlayer shows the empty look. The place is asked
 * from the running match, so the rank handed to Set is ignored.
 */
#include "zombie/ListPlayerInZombieMatchItem.h"

#include "match/screens/PlayerRows.h"
#include "zombie/ZombieMatchController.h"

void ListPlayerInZombieMatchItem::Set(const CharacterDataController::CharacterDataInMatch& record,
                                      PlayerRole role, int /*rank*/) {
    characterData = record;
    if (characterIcon) characterIcon->set_sprite(PlayerRowLook::SkinIcon(record));
    if (playerName) {
        playerName->set_text(record.Name);
        playerName->set_color(MatchController::PlayerRoleColors[static_cast<size_t>(role)]);
    }
    if (noPlayer) noPlayer->gameObject()->SetActive(false);
    if (mainRoot) mainRoot->SetActive(true);
    if (achievementRankIcon) achievementRankIcon->set_sprite(PlayerRowLook::AchievementRankIcon(record));
    if (countryIcon) countryIcon->set_sprite(PlayerRowLook::CountryFlag(record));
    SetInfo();
}

void ListPlayerInZombieMatchItem::SetInfo() {
    // A record without Stats counts as 0 points, which also rules out a badge.
    const int points = characterData.Stats ? characterData.Stats->Score : 0;
    if (score) score->set_text(std::to_string(points));
    ZombieMatchController* match = ZombieMatchController::Find();
    // Place 0 stands for no match and never earns a badge.
    const int place = match ? match->GetPlayerRank(characterData.ID) : 0;
    const bool badge = points > 0 && (place == 1 || place == 2);
    if (rankRoot) rankRoot->SetActive(badge);
    // Place 2 loads rank_2_icon; place 3 leaves the badge hidden.
    if (badge && rankIcon) rankIcon->set_sprite(ui::Sprite::Load("rank_" + std::to_string(place) + "_icon"));
}

void ListPlayerInZombieMatchItem::SetNoPlayer() {
    if (mainRoot) mainRoot->SetActive(false);
    if (noPlayer) noPlayer->gameObject()->SetActive(true);
    if (bg) {
        engine::Color color = bg->color();
        color.a = kEmptyAlpha;
        bg->set_color(color);
    }
}

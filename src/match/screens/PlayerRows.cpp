/*
 * Fills interface rows and pop-ups from the fighters' match records, with the picture names and
 * the medal rule shared through PlayerRowLook. The scoreboard row looks its fighter up by id in
 * MatchController, so Set has to come before SetInfo, which can then be called again to refresh
 * kills and medal. The ready and results row is handed its record and keeps a copy instead. The
 * setters skip a widget that is not assigned, so a template may leave parts out.
 */
#include "match/screens/PlayerRows.h"

#include <algorithm>
#include <cctype>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "match/controller/MatchController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Console.h"
#include "platform/engine/World.h"
#include "progression/DataControllerSupport.h"

using Record = CharacterDataController::CharacterDataInMatch;

// The look shared by the rows.

ui::Sprite PlayerRowLook::SkinIcon(const CharacterDataController::CharacterData& data) {
    return ui::Sprite::Load(data.CharacterSkinID + "_Icon");
}

ui::Sprite PlayerRowLook::AchievementRankIcon(const CharacterDataController::CharacterData& data) {
    return ui::Sprite::Load("achievement_rank_" + std::to_string(data.AchievementRank) + "_icon");
}

ui::Sprite PlayerRowLook::CountryFlag(const CharacterDataController::CharacterData& data) {
    std::string code = data.CountryCode;
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold. "US" becomes "us".
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ui::Sprite::Load(code);
}

void PlayerRowLook::SetMedal(engine::GameObject* rankRoot, ui::Image* rankIcon,
                             const std::vector<ui::Sprite>& rankSprites, int kills, int place) {
    // Without the kills condition, a fighter ranked first or second with no kills yet would
    // already show a medal.
    const bool medal = kills >= 1 && (place == 1 || place == 2);
    if (rankRoot) rankRoot->SetActive(medal);
    if (!medal || !rankIcon) return;
    // Place 1 takes sprite 0 and place 2 sprite 1. If the list is too short, the icon keeps the
    // sprite it had.
    const size_t index = static_cast<size_t>(place - 1);
    if (index < rankSprites.size()) rankIcon->set_sprite(rankSprites[index]);
}

int PlayerRowLook::KillsOf(const Record& data) {
    // A record without Stats counts as zero kills, so callers need no check of their own.
    return data.Stats ? data.Stats->Kills : 0;
}

// The scoreboard row.

std::shared_ptr<Record> ListPlayerInGameMatchItem::ReadRecord() const {
    // Gives null when there is no match, when the id is unknown to it, or when the fighter has no
    // record. The returned pointer shares ownership, so the row can go on reading the record after
    // the fighter lets go of it.
    MatchController* match = MatchController::Instance();
    CharacterControllerInMatch* fighter = match ? match->GetPlayerById(playerID) : nullptr;
    return fighter ? fighter->data : nullptr;
}

void ListPlayerInGameMatchItem::Set(const std::string& id, PlayerRole role, int sideOfRow) {
    playerRole = role;
    side = sideOfRow;
    // The id must be stored before ReadRecord, which searches by playerID and not by the argument.
    playerID = id;
    characterData = ReadRecord();
    if (!characterData) {
        engine::Debug::LogWarning("ListPlayerInGameMatchItem: no fighter " + id +
                                  " in the match; the row stays empty");
        return;
    }
    if (imgcharacterIcon) imgcharacterIcon->set_sprite(PlayerRowLook::SkinIcon(*characterData));
    // The row has a name and a rank icon for both columns. One pair is filled and the other
    // hidden, and the chosen pair is switched on again in case an earlier Set for the other side
    // hid it.
    const bool left = side == 1;
    ui::Text* name = left ? txtCharacterNameLeft.get() : txtCharacterNameRight.get();
    ui::Text* otherName = left ? txtCharacterNameRight.get() : txtCharacterNameLeft.get();
    ui::Image* rank = left ? achievementRankLeftIcon.get() : achievementRankRightIcon.get();
    ui::Image* otherRank = left ? achievementRankRightIcon.get() : achievementRankLeftIcon.get();
    if (otherName) otherName->gameObject()->SetActive(false);
    if (otherRank) otherRank->gameObject()->SetActive(false);
    if (name) {
        name->gameObject()->SetActive(true);
        name->set_text(characterData->Name);
        name->set_color(MatchController::PlayerRoleColors[static_cast<size_t>(playerRole)]);
    }
    if (rank) {
        rank->gameObject()->SetActive(true);
        rank->set_sprite(PlayerRowLook::AchievementRankIcon(*characterData));
    }
    // Comes last because it needs playerID and characterData, and fills in the parts that change
    // during the match.
    SetInfo();
}

void ListPlayerInGameMatchItem::SetInfo() {
    // A full-state update replaces the fighter's record; read it again.
    if (auto record = ReadRecord()) characterData = record;
    // If the lookup above found nothing, the record held so far stays in use; a row that never had
    // one is left untouched.
    if (!characterData) return;
    MatchController* match = MatchController::Instance();
    const int place = match ? match->GetPlayerRank(playerID, true) : 1;
    const int kills = PlayerRowLook::KillsOf(*characterData);
    PlayerRowLook::SetMedal(rankRoot.get(), rankIcon.get(), rankSprites, kills, place);
    if (txtKilledCount) txtKilledCount->set_text(std::to_string(kills));
}

// The ready and results row.

void ListPlayerInMatchOverItem::Set(const Record& record, PlayerRole role) {
    // This is a copy, so later changes to the fighter's record do not reach the row until Set is
    // called again.
    characterData = record;
    MatchController* match = MatchController::Instance();
    const int place = match ? match->GetPlayerRank(record.ID, true) : 1;
    const int kills = PlayerRowLook::KillsOf(record);
    PlayerRowLook::SetMedal(rankRoot.get(), rankIcon.get(), rankSprites, kills, place);
    if (characterIcon) characterIcon->set_sprite(PlayerRowLook::SkinIcon(record));
    if (playerName) {
        playerName->set_text(record.Name);
        playerName->set_color(MatchController::PlayerRoleColors[static_cast<size_t>(role)]);
    }
    if (killCount) killCount->set_text(std::to_string(kills));
    // Reverses what SetNoPlayer did, so one row can go from empty to filled and back.
    if (noPlayer) noPlayer->gameObject()->SetActive(false);
    if (mainRoot) mainRoot->SetActive(true);
    SetBackgroundAlpha(kFilledAlpha);
    if (achievementRankIcon) achievementRankIcon->set_sprite(PlayerRowLook::AchievementRankIcon(record));
    if (countryIcon) countryIcon->set_sprite(PlayerRowLook::CountryFlag(record));
}

void ListPlayerInMatchOverItem::SetNoPlayer() {
    if (mainRoot) mainRoot->SetActive(false);
    if (noPlayer) noPlayer->gameObject()->SetActive(true);
    SetBackgroundAlpha(kEmptyAlpha);
}

void ListPlayerInMatchOverItem::SetBackgroundAlpha(float alpha) {
    if (!bg) return;
    // Reads the current colour first so that only the opacity changes and the template's tint is
    // kept.
    engine::Color c = bg->color();
    c.a = alpha;
    bg->set_color(c);
}

// The pop-up.

void KilledEnemyAndDeadAlert::SetKilledEnemy(const std::string& enemyName, float expEarned, int goldEarned) {
    // Experience is a float and is formatted by the device's culture, while gold is a plain
    // integer. The texts are written before the animation starts.
    if (assignObjects.enemyName) assignObjects.enemyName->set_text(enemyName);
    if (assignObjects.expEarn)
        assignObjects.expEarn->set_text(DataControllerSupport::DeviceCulture().FormatFloat(expEarned));
    if (assignObjects.goldEarn) assignObjects.goldEarn->set_text(std::to_string(goldEarned));
    PlayAndDestroy();
}

void KilledEnemyAndDeadAlert::SetDead(const std::string& enemyName) {
    if (assignObjects.enemyName) assignObjects.enemyName->set_text(enemyName);
    PlayAndDestroy();
}

void KilledEnemyAndDeadAlert::PlayAndDestroy() {
    if (auto* animation = gameObject()->GetComponent<engine::Animator>()) {
        const std::string state = animation->currentStateName();
        // Plays the state the animator is in, or "Show" when it reports none, so a template may
        // name its state freely.
        animation->Play(state.empty() ? "Show" : state, 0);
    }
    // The delayed destruction is scheduled even without an animator, so the pop-up removes itself
    // after kSecondsShown in either case. Callers should not hold on to it beyond that time.
    world().Destroy(gameObject(), kSecondsShown);
}

// The rows nothing creates.

void ListPlayerInRoomItem::Set(const CharacterDataController::CharacterData& data, engine::Color nameColor) {
    if (txtPlayerName) {
        txtPlayerName->set_text(data.Name);
        txtPlayerName->set_color(nameColor);
    }
    if (characterIcon) characterIcon->set_sprite(PlayerRowLook::SkinIcon(data));
}

void ListPlayersItemInGameplay::Set(CharacterControllerInMatch* fighter, int /*position*/,
                                    const std::string& /*kda*/) {
    characterController = fighter;
    // The row is first filled kFirstRefresh seconds after this call, not at once, and then
    // refreshed every kRefreshPeriod seconds.
    InvokeRepeating("SetInfo", kFirstRefresh, kRefreshPeriod);
}

void ListPlayersItemInGameplay::SetInfo() {
    // A tick without a fighter or a record changes nothing, so the row keeps its last values.
    if (!characterController || !characterController->data) return;
    const Record& data = *characterController->data;
    if (playerIconImg) playerIconImg->set_sprite(ui::Sprite::Load("CharacterIcons/1"));
    if (playerNameTxt) playerNameTxt->set_text(data.Name);
    // A maximum of zero or less gives an empty bar instead of a division by zero.
    if (healthBarImg)
        healthBarImg->set_fillAmount(data.MaxHealth > 0 ? data.CurrentHealth / data.MaxHealth : 0);
    if (positionTxt) positionTxt->set_text("1");
    const int dead = data.Stats ? data.Stats->Dead : 0;
    // Kills come first, then deaths: 5 and 2 read "5/2".
    if (KDATxt) KDATxt->set_text(std::to_string(PlayerRowLook::KillsOf(data)) + "/" + std::to_string(dead));
}

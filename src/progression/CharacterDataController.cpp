/*
 * Turns the stored character record and the design table into the numbers the game plays with, and
 * writes changes back. SetData is the centre: it rebuilds currentCharacterData from scratch, adds
 * the bonuses of the equipment and the rank, then copies the result into the shared match record
 * and adds the buff items there. Methods that spend a point, grant EXP or switch the weapon change
 * dataOnServer first and then call SetData, so the computed records follow the stored one. Bots
 * and the public details are built from those computed records, so they show whatever the last
 * SetData call left.
 */
#include "progression/CharacterDataController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "core/backend/BackendManager.h"
#include "core/framework/Extension.h"
#include "core/framework/Master.h"
#include "core/services/GeoDataController.h"
#include "core/ui/CongratulationDialog.h"
#include "match/controller/MatchController.h"
#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "progression/AchievementDataController.h"
#include "progression/CharacterSkinDataController.h"
#include "progression/DataControllerSupport.h"
#include "progression/GemstoneDataController.h"
#include "progression/GunDataController.h"
#include "progression/SecondWeaponDataController.h"

engine::WorldLocal<engine::Signal<>> CharacterDataController::baseInfoChanged;

namespace {

// The player's own fighter of the running match, if it has entered it.
CharacterControllerInMatch* OwnFighterInMatch() {
    MatchController* match = MatchController::Instance();
    return match ? match->characterController.get() : nullptr;
}

using Support = DataControllerSupport;

// One decimal, halves to the even digit.
float RoundToTenth(float value) {
    // The default rounding mode sends 7.25 to 7.2 (72.5 becomes 72), while 7.35 and its like
    // depend on how the float is held.
    return std::nearbyint(value * 10.0f) / 10.0f;
}

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// value + percent / 100 × value.
void RaiseByPercent(float& value, float percent) {
    // Repeated raises compound: two raises of 10 take 100 to 110 and then to 121, not to 120.
    value = value + percent / 100 * value;
}

// An id with a two-digit number: "Gun_0" + k below 10, "Gun_" + k from 10 on.
std::string NumberedID(const std::string& kind, int k) {
    return kind + (k < 10 ? "_0" : "_") + std::to_string(k);
}

// A uniform draw from [low, high], both ends included.
int DrawBetween(int low, int high) {
    // Range leaves its upper end out, hence the + 1.
    return DataControllerSupport::Draws().Range(low, high + 1);
}

// A bot weapon's number: from the best owned number moved by range[0], range[1] wide. The range stays
// within 1..highest, and its low end never passes its high end.
int DrawWeaponNumber(const std::vector<int>& range, int bestOwned, int highest) {
    // A missing entry counts as 0, so an empty range gives the best owned number itself, held
    // within 1..highest.
    const int offset = range.size() >= 1 ? range[0] : 0;
    const int width = range.size() >= 2 ? range[1] : 0;
    // With range {-2, 4}, bestOwned 5 and highest 10 the draw runs from 3 to 7; with bestOwned 1
    // the low end is lifted from -1 to 1 and the draw runs from 1 to 5. highest must be at least
    // 1, because std::clamp needs ordered bounds.
    const int low = std::clamp(bestOwned + offset, 1, highest);
    return DrawBetween(low, std::clamp(low + width, low, highest));
}

}  // namespace

void CharacterDataController::GetDataOnServer(Action onComplete, Action onFail) {
    Pattern::GetDataOnServer(
        engine::WhileAlive(this,
                           [onComplete](CharacterDataController* self) {
                               // This runs before the achievement controller and onComplete, so
                               // both see a level of at least 1. The correction is made in memory
                               // and is not saved by this method.
                               if (self->dataOnServer.Level == 0) self->dataOnServer.Level = 1;
                               AchievementDataController::Instance()->SetLevelAchievement(
                                   self->dataOnServer.Level);
                               Support::Call(onComplete);
                           }),
        std::move(onFail));
}

void CharacterDataController::SaveDataOnServer(Action onComplete, Action onFail) {
    Pattern::SaveDataOnServer(std::move(onComplete), Support::AlertThen(std::move(onFail)));
}

// The order matters: stored values, equipment ids, percent bonuses, rounding, copy to the match
// record, buff items. Each later step reads what an earlier one wrote into the two member records.
void CharacterDataController::SetData(bool isFromBegining) {
    const BaseData& b = baseData;
    const DataOnServer& r = dataOnServer;
    // Starting from a fresh record keeps bonuses of an earlier call from piling up. c refers to
    // the member itself, so the SetBonus methods called below work on the same numbers.
    currentCharacterData = CharacterData{};
    CharacterData& c = currentCharacterData;

    const BackendManager* backend = BackendManager::Instance();
    // Without a profile the ID and name stay at the defaults of CharacterData.
    if (backend->playerProfile) {
        c.ID = backend->playerProfile->playerId;
        c.Name = backend->playerProfile->displayName.value_or("");
    }
    c.Level = r.Level;
    c.CurrentEXP = r.EXP;
    c.MaxEXP = GetMaxEXPAtLevel(r.Level);
    c.CurrentEnergy = 0;
    c.MaxEnergyToPowerUp = b.MaxEnergyToPowerUpInMatch;
    // The design health and armor count twice: with no point spent each is its design value doubled.
    c.MaxHealth = b.Health +
                  Master::IncreaseValues(b.Health, r.UpgradedHealth, b.IncreasePercentHealthPerUpgrade, true);
    c.Armor =
        b.Armor + Master::IncreaseValues(b.Armor, r.UpgradedArmor, b.IncreasePercentArmorPerUpgrade, true);
    // Dodge and move speed grow by a fixed amount per point, not by a percent: a design dodge of 2
    // with 3 points at 1 each gives 5.
    c.Dodge = b.Dodge + b.IncreaseDodgePerUpgrade * static_cast<float>(r.UpgradedDodge);
    c.MoveSpeed = b.MoveSpeed + b.IncreaseMoveSpeedPerUpgrade * static_cast<float>(r.UpgradedMoveSpeed);

    c.AchievementRank = AchievementDataController::Instance()->dataOnServer.CurrentAchievementRank;
    // The ids must be in place before the bonuses, since the skin lookup and the two weapon
    // methods read them back from this record.
    c.CharacterSkinID = CharacterSkinDataController::Instance()->dataOnServer.UsedCharacterSkinID;
    c.EquippedGunID = GunDataController::Instance()->dataOnServer.EquippedGunID;
    c.EquippedSecondWeaponID = SecondWeaponDataController::Instance()->dataOnServer.EquippedSecondWeaponID;
    c.DefaultWeapon = r.DefaultWeapon;
    c.CountryCode = GeoDataController::Instance()->geoData.countryCode;

    // Bonuses compound in a fixed order: skin, gun, second weapon, gemstones, achievement rank.
    if (const auto skin = CharacterSkinDataController::Instance()->GetDataByID(c.CharacterSkinID, false)) {
        // Only positive values are applied, so a zero or negative bonus in the table changes
        // nothing.
        if (skin->BonusHeatlh > 0) RaiseByPercent(c.MaxHealth, skin->BonusHeatlh);
        if (skin->BonusArmor > 0) RaiseByPercent(c.Armor, skin->BonusArmor);
        if (skin->BonusMoveSpeed > 0) RaiseByPercent(c.MoveSpeed, skin->BonusMoveSpeed);
        if (skin->BonusDodge > 0) RaiseByPercent(c.Dodge, skin->BonusDodge);
    }
    SetBonusByGun();
    SetBonusBySecondWeapon();
    SetBonusByGemstone();
    const auto& rank = AchievementDataController::Instance()->baseData.BonusBaseData;
    if (rank.Health.FinalValue > 0) RaiseByPercent(c.MaxHealth, rank.Health.FinalValue);
    if (rank.Armor.FinalValue > 0) RaiseByPercent(c.Armor, rank.Armor.FinalValue);
    if (rank.MoveSpeed.FinalValue > 0) RaiseByPercent(c.MoveSpeed, rank.MoveSpeed.FinalValue);
    if (rank.Dodge.FinalValue > 0) RaiseByPercent(c.Dodge, rank.Dodge.FinalValue);

    // The weapon switch of a running match updates the own fighter's record in place.
    CharacterControllerInMatch* fighter = OwnFighterInMatch();
    // In every other case the pointer is kept and the object it holds is overwritten, so whoever
    // shares that object sees the new values too.
    if (!isFromBegining && fighter && fighter->data) currentCharacterDataInMatch = fighter->data;

    // Rounding waits until the bonuses are in, so no rounding error is multiplied by a later
    // percent. Current health is taken from the rounded maximum, which keeps a full character
    // exactly full.
    c.MaxHealth = RoundToTenth(c.MaxHealth);
    c.Armor = RoundToTenth(c.Armor);
    c.MoveSpeed = RoundToTenth(c.MoveSpeed);
    c.Dodge = RoundToTenth(c.Dodge);
    c.CurrentHealth = c.MaxHealth;

    // These copies replace the stats that buff items raised in an earlier call. That is what lets
    // the buff step below run again after a weapon switch without raising the same stat twice.
    CharacterDataInMatch& m = *currentCharacterDataInMatch;
    m.ID = c.ID;
    m.Name = c.Name;
    m.Level = c.Level;
    m.CurrentEXP = c.CurrentEXP;
    m.MaxEXP = c.MaxEXP;
    m.CurrentEnergy = c.CurrentEnergy;
    m.MaxEnergyToPowerUp = c.MaxEnergyToPowerUp;
    m.MaxHealth = c.MaxHealth;
    m.Armor = c.Armor;
    m.Dodge = c.Dodge;
    m.MoveSpeed = c.MoveSpeed;
    m.AchievementRank = c.AchievementRank;
    m.CharacterSkinID = c.CharacterSkinID;
    m.EquippedGunID = c.EquippedGunID;
    m.EquippedSecondWeaponID = c.EquippedSecondWeaponID;
    m.DefaultWeapon = c.DefaultWeapon;
    m.CountryCode = c.CountryCode;
    // A weapon switch in a running match skips this block, so the fighter keeps its remaining
    // health, its items and its counts.
    if (isFromBegining) {
        m.CurrentHealth = c.CurrentHealth;
        ItemDataController* items = ItemDataController::Instance();
        m.BuffItemsUsing = items->listBuffItemUsing;
        // The buff list and the statistics are shared with their controllers, but the items are
        // copied deeply, so changes to the match's list leave the owned list as it was.
        m.ItemsHaving = json::DeepCopy(items->listItem);
        m.Stats = StatsDataController::Instance()->statsInMatch;
    }
    // Buff items touch the match record alone, after the rounding, so its stats may carry more
    // than one decimal while currentCharacterData stays without them.
    SetCharacterDataInMatchByItem(isFromBegining);
    // This also hands the record to a fighter that had none or held another one.
    if (fighter) fighter->data = currentCharacterDataInMatch;
    isSetData = true;
}

// Parts and parameters are paired by position. With parameters {10, 5}, a first part naming health
// raises it by 10 percent and a second part naming dodge raises that by 5. A part that names no
// stat still uses up its parameter, and a part that names two raises both by the same one.
void CharacterDataController::AddAbilityBonuses(const std::string& ability,
                                                const std::shared_ptr<std::vector<float>>& parameters) {
    CharacterData& c = currentCharacterData;
    const size_t given = parameters ? parameters->size() : 0;
    size_t i = 0;
    size_t start = 0;
    while (start <= ability.size()) {
        // For the last part find gives npos, which min turns into the text's length; start then
        // lands one past it and ends the loop.
        const size_t end = std::min(ability.find(',', start), ability.size());
        const std::string part = Extension::ToLower(ability.substr(start, end - start));
        // Bonuses of earlier parts stay applied when the parameters run out here.
        if (i >= given) {
            // A part without its parameter gives nothing; the rest of the text has none either.
            engine::Debug::LogWarning("CharacterDataController: the ability \"" + ability + "\" has " +
                                      std::to_string(given) + " parameters for more parts");
            return;
        }
        const float p = (*parameters)[i];
        // The part is in lower case by now, so these words must be too. Move speed is spelled with
        // a space here, unlike in the gemstone and buff ids.
        if (Contains(part, "health")) RaiseByPercent(c.MaxHealth, p);
        if (Contains(part, "armor")) RaiseByPercent(c.Armor, p);
        if (Contains(part, "move speed")) RaiseByPercent(c.MoveSpeed, p);
        if (Contains(part, "dodge")) RaiseByPercent(c.Dodge, p);
        ++i;
        start = end + 1;
    }
}

void CharacterDataController::SetBonusByGun() {
    const auto row =
        GunDataController::Instance()->GetBaseDataByID(currentCharacterData.EquippedGunID, false);
    if (!row) return;
    // A gun's ability counts only if its text holds this literal marker; the second weapon's
    // ability is applied without such a check.
    if (row->Ability == "None" || !Contains(row->Ability, "[BonusValue]")) return;
    // Logs the number of comma parts, which is how many parameters the ability needs.
    engine::Debug::Log(std::to_string(std::count(row->Ability.begin(), row->Ability.end(), ',') + 1));
    AddAbilityBonuses(row->Ability, row->OtherParameters);
}

void CharacterDataController::SetBonusBySecondWeapon() {
    const auto row = SecondWeaponDataController::Instance()->GetBaseDataByID(
        currentCharacterData.EquippedSecondWeaponID, false);
    // An unknown id or the ability "None" leaves the stats as they are.
    if (!row || row->Ability == "None") return;
    AddAbilityBonuses(row->Ability, row->OtherParameters);
}

void CharacterDataController::SetBonusByGemstone() {
    // Without a gemstone controller nothing is slotted; asking for one here would build it in the middle of
    // this computation.
    const GemstoneDataController* gemstones = GemstoneDataController::Find();
    if (!gemstones) return;
    CharacterData& c = currentCharacterData;
    // Each gemstone works on the value the previous one left, so two of the same kind compound.
    for (const auto& gemstone : gemstones->listGemstoneSet) {
        if (Contains(gemstone->BaseID, "Health"))
            c.MaxHealth = c.MaxHealth + c.MaxHealth * gemstone->Value / 100;
        if (Contains(gemstone->BaseID, "Armor")) c.Armor = c.Armor + c.Armor * gemstone->Value / 100;
        if (Contains(gemstone->BaseID, "MoveSpeed"))
            c.MoveSpeed = c.MoveSpeed + c.MoveSpeed * gemstone->Value / 100;
        // Dodge takes the value as plain points, not as a percent: 5 with a value of 3 becomes 8.
        if (Contains(gemstone->BaseID, "Dodge")) c.Dodge = c.Dodge + gemstone->Value;
    }
}

// Raises the match record in place, so it has to follow the copy from currentCharacterData in
// SetData; a second call on its own would raise the stats again.
void CharacterDataController::SetCharacterDataInMatchByItem(bool isFromBegining) {
    const auto& using_ = *ItemDataController::Instance()->listBuffItemUsing;
    CharacterDataInMatch& m = *currentCharacterDataInMatch;
    for (const auto& buff : using_) {
        // Only the first parameter is used, and a buff without one is skipped.
        if (!buff->Parameters || buff->Parameters->empty()) continue;
        const float p = buff->Parameters->front();
        // The first word found decides: one buff raises one stat, even if its id held two of these
        // words.
        if (Contains(buff->ID, "Health")) {
            RaiseByPercent(m.MaxHealth, p);
            // At the start the fighter begins full at the raised maximum. On a weapon switch the
            // health stays put, otherwise switching would heal.
            if (isFromBegining) m.CurrentHealth = m.MaxHealth;
        } else if (Contains(buff->ID, "Armor")) {
            RaiseByPercent(m.Armor, p);
        } else if (Contains(buff->ID, "MoveSpeed")) {
            RaiseByPercent(m.MoveSpeed, p);
        } else if (Contains(buff->ID, "Dodge")) {
            RaiseByPercent(m.Dodge, p);
        }
    }
}

void CharacterDataController::ChangeDefaultWeaponTo(WeaponTypes weaponType, bool isSaveOnServer,
                                                    bool isFromBregining) {
    // Set before SetData, which copies the default weapon from here into both records.
    dataOnServer.DefaultWeapon = weaponType;
    SetData(isFromBregining);
    if (isSaveOnServer) SaveDataOnServer(nullptr, nullptr);
}

CharacterDataController::WeaponTypes CharacterDataController::ChangeDefaultWeapon(bool isSaveOnServer,
                                                                                  bool isFromBregining) {
    // Any stored value other than Gun leads back to Gun.
    const WeaponTypes other =
        dataOnServer.DefaultWeapon == WeaponTypes::Gun ? WeaponTypes::SecondWeapon : WeaponTypes::Gun;
    ChangeDefaultWeaponTo(other, isSaveOnServer, isFromBregining);
    return other;
}

std::shared_ptr<CharacterDataController::CharacterDataInMatch> CharacterDataController::GetDataPowerUp(
    const CharacterDataInMatch& currentData, float increasePercent) {
    // The marker is compared exactly, so only -1 itself selects the design percent.
    if (increasePercent == -1) increasePercent = baseData.IncreasePercentPowerUp;
    auto copy = std::make_shared<CharacterDataInMatch>(Master::CloneObject(currentData));
    const float f = increasePercent / 100;
    copy->MaxHealth = copy->MaxHealth + f * copy->MaxHealth;
    // Powering up also heals: a fighter at 150 of 200 health comes out at 280 of 280 with 40
    // percent.
    copy->CurrentHealth = copy->MaxHealth;
    copy->Armor = copy->Armor + f * copy->Armor;
    copy->MoveSpeed = copy->MoveSpeed + f * copy->MoveSpeed;
    copy->Dodge = copy->Dodge + f * copy->Dodge;
    return copy;
}

// ------------------------------------------------------------------------------------------ levels and
// points

int CharacterDataController::GetMaxEXPAtLevel(int level) {
    if (level == -1) level = currentCharacterData.Level;
    // Level 1 takes no step and needs FirstMaxEXP itself, 100 by default; level 2 takes one step
    // of 20 percent and needs 120.
    const float need = Master::IncreaseValues(static_cast<float>(baseData.FirstMaxEXP), level - 1,
                                              baseData.IncreasePercentEXPPerLevel, true);
    // Far levels grow past what an int holds: they take all the EXP there is.
    if (!(need < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    // Only a value below the int limit gets here, since converting a larger float would be
    // undefined; NaN fails the comparison as well and takes the maximum. The cast drops the
    // fraction.
    return static_cast<int>(need);
}

std::vector<int> CharacterDataController::GotEXP(int exp, int currentLevel, bool isShowLevelUpDialog) {
    // One grant may pass MaxLevel; the loop only stops at this level.
    static constexpr int kLevelBound = 1000;
    // The marker is resolved against the computed record, so SetData must have run since the
    // stored level last changed.
    if (currentLevel == -1) currentLevel = currentCharacterData.Level;
    // The sum is kept in 64 bits because two large ints could overflow.
    std::int64_t total = static_cast<std::int64_t>(currentCharacterData.CurrentEXP) + exp;
    int n = 0;
    // MaxLevel is looked at once, before the loop. A character already there gains no level, and
    // the EXP simply adds up.
    if (dataOnServer.Level < baseData.MaxLevel && currentLevel < kLevelBound) {
        while (currentLevel + n < kLevelBound) {
            // With 80 EXP at level 1 and a grant of 50, the total of 130 pays the 100 for level 1;
            // the 30 left are below the 120 of level 2, so the result is {1, 30}. The bound also
            // ends the loop if the need were 0.
            const int need = GetMaxEXPAtLevel(currentLevel + n);
            if (total < need) break;
            total -= need;
            n += 1;
        }
        if (currentLevel + n >= kLevelBound)
            engine::Debug::LogWarning("CharacterDataController: levels stop at " +
                                      std::to_string(kLevelBound) +
                                      "; the EXP beyond stays with the character");
    }
    const int left = static_cast<int>(
        std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // Each level gained brings one upgrade point.
    if (n > 0) dataOnServer.Points += n;
    // The gain is counted from currentLevel but added to the stored level, so the two should match
    // when the caller passes its own.
    dataOnServer.Level += n;
    dataOnServer.EXP = left;
    SaveDataOnServer(nullptr, nullptr);
    // Must come before SetPublisherData, which sends the level from the computed record. It also
    // refills the match record's health.
    SetData(true);
    SetPublisherData(nullptr, nullptr);
    if (n > 0 && isShowLevelUpDialog) {
        engine::Debug::Log("CongratulationDialog: True");
        DialogController::ShowCongratulationDialog(CongratulationDialog::Type::LevelUp);
    }
    return {n, left};
}

// Only the counter of spent points changes here; the stat follows from SetData. With the default
// table a fourth dodge point takes the base dodge from 5 to 6.
void CharacterDataController::UpgradeValue(UpgradeableTypes type, Action onComplete, Action onFail) {
    switch (type) {
        case UpgradeableTypes::Health:
            dataOnServer.UpgradedHealth += 1;
            break;
        case UpgradeableTypes::MoveSpeed:
            dataOnServer.UpgradedMoveSpeed += 1;
            break;
        case UpgradeableTypes::Armor:
            dataOnServer.UpgradedArmor += 1;
            break;
        case UpgradeableTypes::Dodge:
            dataOnServer.UpgradedDodge += 1;
            break;
    }
    dataOnServer.Points -= 1;
    SetData(true);
    SaveDataOnServer(std::move(onComplete), std::move(onFail));
}

// ------------------------------------------------------------------------------------------------------ bots

std::shared_ptr<CharacterDataController::CharacterDataInMatch> CharacterDataController::GetCharacterDataForAI(
    const std::vector<std::string>& namesTaken) {
    // This record includes the player's equipment bonuses and buff items, so the bot is measured
    // against the player as he fights, and SetData should have run before.
    const CharacterDataInMatch& me = *currentCharacterDataInMatch;
    const AIBaseData& ai = baseData.AIBaseData;

    std::vector<std::string> names;
    if (const std::optional<std::string> text = world().resources().LoadText(NAMESRESOURCE)) {
        size_t start = 0;
        while (start <= text->size()) {
            const size_t end = std::min(text->find('\n', start), text->size());
            names.push_back(text->substr(start, end - start));
            start = end + 1;
        }
    }

    auto bot = std::make_shared<CharacterDataInMatch>();
    bot->ID = std::to_string(DataControllerSupport::Draws().Range(100, 99999));
    if (!names.empty()) {
        const auto taken = [&namesTaken](const std::string& name) {
            return std::find(namesTaken.begin(), namesTaken.end(), name) != namesTaken.end();
        };
        // A name already in the match is drawn again, at most once per name of the list, from the helper
        // library's stream so that the match's own draws stay as they were; then the list is walked on from
        // the last draw to a free one, and when none is free the repeat stays.
        size_t drawn =
            static_cast<size_t>(DataControllerSupport::Draws().Range(0, static_cast<int>(names.size())));
        for (size_t again = 1; again < names.size() && taken(names[drawn]); ++again)
            drawn = static_cast<size_t>(Extension::GetSystemRandomNumber(0, static_cast<int>(names.size())));
        // The walk wraps at the end of the list, so from index 4 of 5 names it goes on at 0, and
        // it ends after one full round at the latest.
        for (size_t step = 0; step < names.size() && taken(names[drawn]); ++step)
            drawn = (drawn + 1) % names.size();
        if (taken(names[drawn]))
            engine::Debug::LogWarning("CharacterDataController: every bot name is in the match; \"" +
                                      names[drawn] +
                                      "\" is used twice (add names to the resource \"Names\")");
        bot->Name = names[drawn];
    } else {
        engine::Debug::LogWarning(
            "CharacterDataController: there is no resource \"Names\"; the bot keeps its name");
    }

    // A table without two ends gives no difference.
    const int d =
        ai.LevelDiff.size() >= 2 ? DataControllerSupport::Draws().Range(ai.LevelDiff[0], ai.LevelDiff[1]) : 0;
    // The level starts from 1, not from the player's level: a difference of 9 gives level 10, and
    // any negative one gives level 1.
    bot->Level = std::max(1, 1 + d);
    const float p = ai.PercentIncreasePerLevelDiff;
    const float levels = static_cast<float>(d);
    // p is a fraction, not a percent: with 0.05, a player health of 200 and a difference of 4 the
    // bot gets 240, and with -5 it gets 150. The difference is not clamped here as it is for the
    // level, so bots of level 1 can still differ in strength.
    bot->MaxHealth = me.MaxHealth + p * me.MaxHealth * levels;
    bot->CurrentHealth = bot->MaxHealth;
    bot->MoveSpeed = me.MoveSpeed + p * me.MoveSpeed * levels;
    bot->Armor = me.Armor + p * me.Armor * levels;
    bot->Dodge = me.Dodge + p * me.Dodge * levels;
    // The upper end is left out, so ranks run from 1 to 9.
    bot->AchievementRank = DataControllerSupport::Draws().Range(1, 10);

    const auto& skins = CharacterSkinDataController::Instance()->baseData.listCharacterSkin;
    if (!skins.empty()) {
        const auto& row = skins[static_cast<size_t>(
            DataControllerSupport::Draws().Range(0, static_cast<int>(skins.size())))];
        // An empty row leaves the default skin in place.
        if (row) bot->CharacterSkinID = row->ID;
    }

    bot->EquippedGunID = BotGunID(currentCharacterData.Level);
    bot->EquippedSecondWeaponID = BotSecondWeaponID();
    bot->DefaultWeapon = WeaponTypes::Gun;
    // The bot gets an empty item list of its own instead of a null one.
    bot->ItemsHaving = std::make_shared<ItemDataController::ListItemData>();

    // The draw gives 0 to 10, so the bot shares the player's country in 5 of 11 cases. An unknown
    // country of the player falls through to the random one below.
    std::string country =
        DataControllerSupport::Draws().Range(0, 11) < 5 ? currentCharacterData.CountryCode : "";
    if (country.empty()) country = GeoDataController::Instance()->RandomCountryCode();
    bot->CountryCode = country;
    return bot;
}

std::string CharacterDataController::BotGunID(int playerLevel) {
    // A beginner meets only the first three guns, and the table is not asked whether it holds
    // them.
    if (playerLevel <= 1) return NumberedID("Gun", DrawBetween(1, 3));
    GunDataController* guns = GunDataController::Instance();
    const int rows = static_cast<int>(guns->baseData.listGun.size());
    // Leaving here keeps highest at 1 or more for the draw, which in turn keeps k - 1 a valid
    // index into the table below.
    if (rows == 0) return CharacterData{}.EquippedGunID;
    const int k = DrawWeaponNumber(baseData.AIBaseData.GunIndex, guns->GetMaxOwnGunIndex(), rows);
    const std::string id = NumberedID("Gun", k);
    if (guns->GetBaseDataByID(id, false)) return id;
    // Guns not numbered by their place: the row at that place.
    const auto& row = guns->baseData.listGun[static_cast<size_t>(k - 1)];
    return row ? row->ID : CharacterData{}.EquippedGunID;
}

std::string CharacterDataController::BotSecondWeaponID() {
    static constexpr int kHighest = 6;  // the second weapons of each kind the design numbers
    SecondWeaponDataController* weapons = SecondWeaponDataController::Instance();
    // The kind is an even chance and does not depend on what the player has equipped.
    const std::string kind = Extension::GetPercent(50) ? "Sword" : "Axe";
    const std::string id =
        NumberedID(kind, DrawWeaponNumber(baseData.AIBaseData.SecondWeaponIndex,
                                          weapons->GetMaxOwnSecondWeaponIndex(), kHighest));
    // The number is drawn up to kHighest without knowing the table, so the id has to be looked up
    // before it is used.
    if (weapons->GetBaseDataByID(id, false)) return id;
    // A kind the table holds fewer of: its first one, else the default.
    const std::string first = NumberedID(kind, 1);
    return weapons->GetBaseDataByID(first, false) ? first : CharacterData{}.EquippedSecondWeaponID;
}

// --------------------------------------------------------------------------------------------- public
// details

void CharacterDataController::SetPublisherData(Action onComplete, Action onFail) {
    // The totals come from the stored statistics, while the name, level and rank come from
    // currentCharacterData, so a changed level shows only after SetData.
    const StatsDataController::DataOnServer& totals = StatsDataController::Instance()->dataOnServer;
    const std::map<std::string, std::string> details{
        {"DisplayName", currentCharacterData.Name},
        {"CountryCode", GeoDataController::Instance()->geoData.countryCode},
        {"Level", std::to_string(currentCharacterData.Level)},
        {"AchievementRank", std::to_string(currentCharacterData.AchievementRank)},
        {"Kills", std::to_string(totals.TotalKills)},
        {"Dead", std::to_string(totals.TotalDead)},
        {"Wins", std::to_string(totals.TotalWins)},
        {"Losses", std::to_string(totals.TotalLosses)},
        {"Scores", std::to_string(totals.TotalScores)},
    };
    BackendManager::Instance()->SetUserPublisherData(details, std::move(onComplete), std::move(onFail));
}

// The zombie match's set-up, roster, clock, item drops and match over.
#include "zombie/ZombieMatchController.h"

#include <algorithm>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/input/CameraPlayerController.h"
#include "combat/items/ItemShowInMatchController.h"
#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "core/framework/Master.h"
#include "core/framework/PathfindingController.h"
#include "match/controller/MatchCalls.h"
#include "match/screens/CardBonus.h"
#include "match/screens/MatchOverDialog.h"
#include "match/screens/ReadyCountdowns.h"
#include "match/screens/WeaponSelectionDialog.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "progression/AchievementDataController.h"
#include "progression/CharacterDataController.h"
#include "progression/DailyQuestDataController.h"
#include "progression/EnergyDataController.h"
#include "progression/ItemDataController.h"
#include "progression/RankingDataController.h"
#include "progression/StatsDataController.h"
#include "zombie/ZombieController.h"
#include "zombie/ZombieUIMatchController.h"

// Static, so the choice of level, difficulty and team size exists before the controller does;
// Start reads it. Left alone, it means a solo match in the desert on Easy.
engine::WorldLocal<std::string> ZombieMatchController::levelID{std::string("Zombie_Level_Desert")};
engine::WorldLocal<ZombieMatchController::DifficultMode> ZombieMatchController::difficultMode{
    ZombieMatchController::DifficultMode::Easy};
engine::WorldLocal<int> ZombieMatchController::maxPlayer{1};

namespace {
// A fighter that is gone, or has no data or stats yet, counts as 0, so sorting and reporting need
// no checks of their own.
int ScoreOf(const CharacterControllerInMatch* f) {
    return f && f->data && f->data->Stats ? f->data->Stats->Score : 0;
}

// May be null, so each caller has its own answer for a match without a table.
const ZombieMatchDataController::BaseData* Table() {
    return ZombieMatchDataController::Instance()->baseData.get();
}

// The level's quest and achievement, by the first of its words the level id holds.
struct LevelWord {
    const char* word;
    DailyQuestDataController::DailyQuestID quest;
    AchievementDataController::AchievementID achievement;
};
// clang-format off
constexpr LevelWord kLevelWords[] = {
    {"Forest", DailyQuestDataController::DailyQuestID::DailyQuest_CompleteZombieLevelForest,
     AchievementDataController::AchievementID::Achievement_CompleteZombieLevelForest},
    {"City", DailyQuestDataController::DailyQuestID::DailyQuest_CompleteZombieLevelCity,
     AchievementDataController::AchievementID::Achievement_CompleteZombieLevelCity},
    {"Desert", DailyQuestDataController::DailyQuestID::DailyQuest_CompleteZombieLevelDesert,
     AchievementDataController::AchievementID::Achievement_CompleteZombieLevelDesert},
};
// clang-format on

void BackToMenu(engine::World& world, const std::string& why) {
    engine::Debug::LogError("ZombieMatchController: " + why + "; back to the menu");
    world.LoadScene("Menu");
}
}  // namespace

// Creation and start.

void ZombieMatchController::Awake() {
    Enter(*this);
    ZombieController::ListenToWeapons();
    isClearedAllZombies = false;
    rankSprites = {ui::Sprite::Load(world(), "rank_1_icon"), ui::Sprite::Load(world(), "rank_2_icon")};
    // Items and score start afresh, so nothing from the match before counts in this one.
    ItemDataController::Instance()->ResetItem();
    StatsDataController::Instance()->statsInMatch->Score = 0;
    *Master::currentGameMode = Master::GameMode::Zombie;
    *status = Status::Ready;
    if (engine::GameObject* overHead = Extension::GetChildByName(nullptr, "OverheadPosition"))
        overHeadPosition = overHead->transform()->position();
    else
        engine::Debug::LogWarning(
            "ZombieMatchController: the scene has no \"OverheadPosition\"; rockets come down from "
            "the origin's height");
}

// Picks the level and its difficulty, sets the clock, takes the energy and asks for spawn points.
// Whatever is needed and missing ends in BackToMenu. Players and zombies wait for the answer to
// the path search, in SpawnPointsFound.
void ZombieMatchController::Start() {
    // Range leaves out its upper bound, as the list indexing in RandomSpawnPoint relies on, so the
    // track is bg_gameplay_1 or bg_gameplay_2.
    AudioController::Instance()->PlayBackgroundMusic(
        "bg_gameplay_" + std::to_string(world().random().Range(1, 3)), kMusicVolume);
    const ZombieMatchDataController::BaseData* table = Table();
    std::shared_ptr<LevelData> level =
        table ? ZombieMatchDataController::Instance()->GetLevelDataByLevelID(*levelID) : nullptr;
    // An unknown id falls back to the first level of the table. The id is then overwritten, so
    // Level and ReportMatch name the level that is really played.
    if (!level && table && !table->ListLevelData.empty() && table->ListLevelData.front()) {
        engine::Debug::LogWarning("ZombieMatchController: no level \"" + *levelID +
                                  "\" in the level table; the first level is played");
        level = table->ListLevelData.front();
        *levelID = level->LevelID;
    }
    if (!level) return BackToMenu(world(), "the level table has no level to play");
    // The match works on its own clone, so changes to levelData during play stay out of the shared
    // table. CurrentDetail reads levelData, so this has to come before it.
    levelData = std::make_shared<LevelData>(Master::CloneObject(*level));
    const DetailData* detail = CurrentDetail();
    if (!detail)
        return BackToMenu(world(), "the level \"" + *levelID + "\" has no difficulty " +
                                       std::to_string(static_cast<int>(*difficultMode)));
    currentTime = detail->LimitTime;
    // The amount is a change, hence the minus: a solo cost of 5 is passed as -5. A maxPlayer of 1
    // or less counts as solo.
    EnergyDataController::Instance()->UpdateEnergy(
        -(*maxPlayer <= 1 ? detail->EnergyRequireForSOLO : detail->EnergyRequireForTeam), true);

    engine::GameObject* center = Extension::GetChildByName(nullptr, "CenterPoint");
    if (!center) return BackToMenu(world(), "the scene has no \"CenterPoint\"");
    listSpawnPoint.clear();
    // The points arrive through a callback, which WhileAlive ties to this controller.
    PathfindingController::Instance()->GetPointsAtPosition(
        center->transform()->position(), kSpawnPathCost, kSpawnNodeStep,
        engine::WhileAlive(this, [](ZombieMatchController* self, std::vector<engine::Vector3> points) {
            self->SpawnPointsFound(std::move(points));
        }));
}

// Second half of the set-up, run once the points are known. The players come first because they
// stand on these points and because listPlayer has to be filled when the screen sets its player
// list. Then follow the zombie templates, the amounts and the countdown.
void ZombieMatchController::SpawnPointsFound(std::vector<engine::Vector3> points) {
    listSpawnPoint = std::move(points);
    if (listSpawnPoint.empty())
        return BackToMenu(world(), "the path graph reaches no node from \"CenterPoint\": no spawn point");
    CreatePlayers();
    if (ZombieUIMatchController* screen = ZombieUIMatchController::Find()) {
        screen->SetListItems();
        screen->SetListItemInMatch();
        screen->FirstSetListPlayer();
    }
    GetZombieTemplates();
    AdjustZombieAmountByPlayers();
    // Handed to the ready alert, or called at once when the scene has none, so the match starts
    // either way.
    auto done = engine::WhileAlive(this, [](ZombieMatchController* self) { self->ReadyCountdownDone(); });
    if (ReadyAlert* ready = world().FindObjectOfType<ReadyAlert>(true))
        ready->Show(std::move(done));
    else
        done();
}

void ZombieMatchController::ReadyCountdownDone() {
    // The clock first ticks one second after the countdown, then once a second.
    InvokeRepeating("TimeInterval", 1, 1);
    *status = Status::Started;
    StartInitZombie();
    ScheduleItemDrop();
}

// An empty list gives the origin instead of an index out of range. With 5 points the index runs
// from 0 to 4.
engine::Vector3 ZombieMatchController::RandomSpawnPoint() {
    if (listSpawnPoint.empty()) return {};
    return listSpawnPoint[static_cast<size_t>(
        world().random().Range(0, static_cast<int>(listSpawnPoint.size())))];
}

// Builds the own fighter, then one bot for each further place in the team: a maxPlayer of 4 gives
// three bots. A fighter that cannot be built is logged and left out, and the match goes on without
// it.
void ZombieMatchController::CreatePlayers() {
    listPlayer.clear();
    engine::GameObject* own = world().Instantiate(kPlayerTemplate);
    if (own) own->transform()->set_position(RandomSpawnPoint());
    characterController = own ? own->GetComponent<CharacterControllerInMatch>() : nullptr;
    if (!characterController)
        engine::Debug::LogError("ZombieMatchController: no template \"" + std::string(kPlayerTemplate) +
                                "\" with a fighter; the player has no fighter");
    const int team = CharacterDataController::Instance()->currentCharacterDataInMatch->Team;
    for (int i = 1; i < *maxPlayer; ++i) {
        // The names already taken go to GetCharacterDataForAI. The own fighter is added separately
        // because it joins listPlayer only after the loop.
        std::vector<std::string> names;
        for (const auto& fighter : listPlayer)
            if (fighter) names.push_back(fighter->data->Name);
        if (characterController) names.push_back(characterController->data->Name);
        std::shared_ptr<CharacterDataController::CharacterDataInMatch> record =
            CharacterDataController::Instance()->GetCharacterDataForAI(names);
        engine::GameObject* go = world().Instantiate(kBotTemplate);
        CharacterControllerInMatch* bot = go ? go->GetComponent<CharacterControllerInMatch>() : nullptr;
        if (!bot) {
            engine::Debug::LogError("ZombieMatchController: no template \"" + std::string(kBotTemplate) +
                                    "\" with a fighter; the team plays without that bot");
            continue;
        }
        go->transform()->set_position(RandomSpawnPoint());
        // The record and its team are in place before SetInfoByData sets the bot up from its data.
        // The bots share the player's team.
        bot->data = record;
        bot->data->Team = team;
        bot->SetInfoByData();
        listPlayer.push_back(bot);
    }
    // Joins last, so among equal scores it ranks behind the bots until the order changes.
    if (characterController) listPlayer.push_back(characterController);
    // Without an own fighter the camera is given no character to follow.
    if (CameraPlayerController* rig = CameraPlayerController::Find())
        rig->character = characterController ? characterController->gameObject() : nullptr;
    if (WeaponSelectionDialog* picker = WeaponSelectionDialog::Find()) picker->Set();
}

// The roster.

CharacterControllerInMatch* ZombieMatchController::GetPlayerByID(const std::string& playerID) const {
    // Entries whose fighter or data is gone are passed over; an unknown id gives null.
    for (const auto& player : listPlayer)
        if (player && player->data && player->data->ID == playerID) return player.get();
    return nullptr;
}

// Highest score first. The sort is stable, so equal scores keep the order they had and ranks do
// not jump between calls.
void ZombieMatchController::SortPlayerRank() {
    std::vector<engine::Ref<CharacterControllerInMatch>> sorted = listPlayer;
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const engine::Ref<CharacterControllerInMatch>& a,
           const engine::Ref<CharacterControllerInMatch>& b) { return ScoreOf(a.get()) > ScoreOf(b.get()); });
    listPlayer = std::move(sorted);
}

// Ranks count from 1, and 0 means the id is not in the list. It sorts listPlayer itself: scores of
// A 30, B 50 and C 50 in that order give B 1, C 2 and A 3.
int ZombieMatchController::GetPlayerRank(const std::string& playerID) {
    SortPlayerRank();
    for (size_t i = 0; i < listPlayer.size(); ++i)
        if (listPlayer[i] && listPlayer[i]->data && listPlayer[i]->data->ID == playerID)
            return static_cast<int>(i) + 1;
    return 0;
}

CharacterControllerInMatch* ZombieMatchController::OwnFighter() const {
    return characterController.get();
}

// Follows the order of listPlayer, which changes whenever the ranks are sorted, so an index into
// the result must not be kept.
std::vector<CharacterControllerInMatch*> ZombieMatchController::Fighters() const {
    std::vector<CharacterControllerInMatch*> out;
    for (const auto& player : listPlayer)
        if (player) out.push_back(player.get());
    return out;
}

std::optional<float> ZombieMatchController::RespawnSeconds() const {
    const ZombieMatchDataController::BaseData* table = Table();
    // Ten seconds when there is no level table.
    return static_cast<float>(table ? table->PlayerRespawnTime : 10);
}

std::vector<Battle::FieldObject> ZombieMatchController::FieldObjects() const {
    // The dead leave listZombieAlive at once but stay in the scene a moment while they sink.
    std::vector<FieldObject> out;
    // Searches the scene instead of listZombieAlive so that the sinking dead are included, marked
    // by their dead flag. Objects already waiting to be destroyed and zombies without data are
    // left out.
    for (ZombieController* z : world().FindObjectsOfType<ZombieController>()) {
        if (z->gameObject()->IsPendingDestroy() || !z->data) continue;
        out.push_back({FieldObject::Kind::Foe, z->gameObject(), z->data->ID, z->data->CurrentHealth,
                       z->data->MaxHealth, z->status.dead});
    }
    return out;
}

// Always returns a value. Id, difficulty and team size come from the static choice; names, energy
// and cards keep their defaults while the level or its detail is missing.
std::optional<Battle::PlayedLevel> ZombieMatchController::Level() const {
    PlayedLevel played;
    played.levelID = *levelID;
    played.difficultyName = std::string(ZombieMatchDataController::DifficultModeName(*difficultMode));
    played.teamSize = *maxPlayer;
    if (levelData) {
        played.levelName = levelData->LevelName;
        played.mapID = levelData->MapID;
    }
    if (const DetailData* detail = CurrentDetail()) {
        played.energy = *maxPlayer <= 1 ? detail->EnergyRequireForSOLO : detail->EnergyRequireForTeam;
        played.cards = detail->bonusRewardsWhenComplete;
    }
    return played;
}

// Uses the difficulty as an index into the level's details, null when the level has no entry for
// it. The pointer leads into levelData and is good only while that list stays as it is.
const ZombieMatchController::DetailData* ZombieMatchController::CurrentDetail() const {
    // A negative value turns into a huge index here, so the single check below covers both ends.
    const auto index = static_cast<size_t>(*difficultMode);
    if (!levelData || index >= levelData->ListDetailData.size()) return nullptr;
    return &levelData->ListDetailData[index];
}

const std::vector<ZombieMatchController::ZombieWave>& ZombieMatchController::Waves() const {
    // Static, so the returned reference stays valid when there is no detail to take waves from.
    static const std::vector<ZombieWave> none;
    const DetailData* detail = CurrentDetail();
    return detail ? detail->ListZombieWave : none;
}

// The clock and the item drops.

void ZombieMatchController::TimeInterval() {
    // The repeating call stops itself once the match is over or the zombies are cleared. In the
    // second case currentTime keeps the seconds left, which MatchOver later reads as a win.
    if (Over() || isClearedAllZombies) {
        CancelInvoke("TimeInterval");
        return;
    }
    // One call is one second: a LimitTime of 300 reaches 0 on the 300th tick and ends the match as
    // lost.
    currentTime -= 1;
    if (currentTime <= 0) {
        CancelInvoke("TimeInterval");
        MatchOver();
    }
}

// Picks the seconds until the next drop. The upper bound is left out, so {5, 10}, also the default
// without a table, gives 5 to 9.
int ZombieMatchController::ItemPause() {
    const ZombieMatchDataController::BaseData* table = Table();
    const std::vector<int> bounds = table ? table->ItemSpawnTimes : std::vector<int>{5, 10};
    if (bounds.size() < 2 || bounds[1] <= bounds[0]) {
        engine::Debug::LogWarning(
            "ZombieMatchController: ItemSpawnTimes of the level table is not two rising numbers; the "
            "first one is the pause");
        // An empty list gives 0, {8, 8} gives 8 and {-3} gives 0.
        return bounds.empty() ? 0 : std::max(0, bounds[0]);
    }
    return world().random().Range(bounds[0], bounds[1]);
}

void ZombieMatchController::ScheduleItemDrop() {
    // A single delayed call, renewed by each SpawnItem, so every pause is drawn anew.
    Invoke("SpawnItem", static_cast<float>(ItemPause()));
}

void ZombieMatchController::SpawnItem() {
    // Returning without a new schedule is what ends the chain of drops after the match.
    if (Over()) return;
    const auto& items = ItemDataController::Instance()->baseData.listItem;
    // A skipped drop still schedules the next one below.
    if (items.empty() || listSpawnPoint.empty()) {
        engine::Debug::LogWarning("ZombieMatchController: no item in the item table; this drop is skipped");
    } else {
        const auto& item =
            items[static_cast<size_t>(world().random().Range(0, static_cast<int>(items.size())))];
        const engine::Vector3 at = RandomSpawnPoint();
        // When the spawnItem call is set it takes over the drop; otherwise the item is placed
        // directly, so it never appears twice.
        if (item && MatchCalls::Get().spawnItem)
            MatchCalls::Get().spawnItem(item->ID, at);
        else if (item)
            ItemShowInMatchController::SpawnItem(item->ID, at);
    }
    ScheduleItemDrop();
}

// The match over.

void ZombieMatchController::MatchOver() {
    // The status is set to Over further down, so a second call returns here and the match is
    // reported and closed once.
    if (Over()) return;
    // The fighters are locked before the screens come up, so none keeps walking behind them.
    for (const auto& fighter : listPlayer)
        if (fighter) fighter->LockMove();
    ZombieUIMatchController* screen = ZombieUIMatchController::Find();
    if (screen && screen->assignObjects.respawningRoot)
        screen->assignObjects.respawningRoot->SetActive(false);
    AudioController::Instance()->StopBackgroundMusic();
    *status = Status::Over;
    if (screen) screen->ChangeUICameraToScreenSpaceCamera();
    ReportMatch();
    // The remaining time alone decides: 0 or less is a defeat, anything above it a win.
    if (currentTime <= 0)
        GameOver();
    else
        GameCompleted();
}

void ZombieMatchController::ReportMatch() {
    // Copied now, because the statistics answer later and the callback must not depend on the
    // fighter still being there.
    const int score = ScoreOf(characterController.get());
    // Fetch, add, save, then ask for the ranking, each step started by the one before. Adding to
    // freshly fetched statistics keeps earlier matches: 1000 on the server and a score of 50 are
    // saved as 1050.
    StatsDataController::Instance()->GetStatisticsOnServer([score] {
        StatsDataController* stats = StatsDataController::Instance();
        stats->dataOnServer.TotalScores += score;
        stats->SaveDataOnServer(
            [] {
                RankingDataController::Instance()->GetMyRanking(
                    RankingDataController::RankingType::TotalScores, nullptr, nullptr);
            },
            nullptr);
    });
    // "Zombie_Level_Desert" holds "Desert" and moves that row's quest and achievement on by 1. The
    // break limits a match to one row; an id with none of the words moves nothing.
    for (const LevelWord& word : kLevelWords) {
        if (levelID->find(word.word) == std::string::npos) continue;
        DailyQuestDataController::Instance()->IncreaseProgressDailyQuest(
            DailyQuestDataController::IDName(word.quest), 1);
        AchievementDataController::Instance()->IncreaseProgressAchievement(
            AchievementDataController::IDName(word.achievement), 1);
        break;
    }
}

// Fills the results and the cards first, then plays the alert, and the cards open when it has
// finished. Without the match screen they open at once.
void ZombieMatchController::GameCompleted() {
    isVictory = true;
    if (MatchOverDialog* results = world().FindObjectOfType<MatchOverDialog>(true)) results->Set();
    PickRandomBonusRewardDialog* bonus = world().FindObjectOfType<PickRandomBonusRewardDialog>(true);
    if (bonus) bonus->Set();
    // Captures the world and looks the dialog up again when it runs, since a pointer kept through
    // the alert could outlive its object.
    auto toCards = [world = &world()] {
        if (auto* cards = world->FindObjectOfType<PickRandomBonusRewardDialog>(true)) cards->Show();
    };
    if (ZombieUIMatchController* screen = ZombieUIMatchController::Find())
        screen->ShowGameCompletedAlert(toCards);
    else
        toCards();
}

// The same course as a win but without the bonus cards: the alert leads straight to the results.
void ZombieMatchController::GameOver() {
    isVictory = false;
    if (MatchOverDialog* results = world().FindObjectOfType<MatchOverDialog>(true)) results->Set();
    auto toResults = [world = &world()] {
        if (auto* results = world->FindObjectOfType<MatchOverDialog>(true)) results->Show();
    };
    if (ZombieUIMatchController* screen = ZombieUIMatchController::Find())
        screen->ShowGameOverAlert(toResults);
    else
        toResults();
}

/*
 * Reads the two leaderboards, builds a display row for each listed player and for the player, and
 * works out whether the player's place earns a reward. Loading runs as a chain: design table,
 * claim days, own PvP row, own zombie row, then the claim flags. The reward check depends on that
 * order, because it compares the own rows with the brackets and the claim days read before it.
 * Reads of rows and places answer even on failure, with a made-up row, the kept row or an empty
 * page, so the chains built on them go on.
 */
#include "progression/RankingDataController.h"

#include <memory>
#include <optional>

#include "core/services/GeoDataController.h"
#include "platform/engine/Console.h"
#include "platform/engine/Culture.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "progression/StatsDataController.h"

namespace {

using Support = DataControllerSupport;

// Splits a text into its non-empty lines and drops one trailing carriage return from each, so
// files with Windows line ends work too. "Ann\r\n\nBob" gives "Ann" and "Bob": the blank line in
// between is left out.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The bound includes the size itself: after a final newline start equals the size, substr then
    // gives an empty string, which is dropped, and the missing newline ends the loop.
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// A detail's integer; a missing or unreadable one is 0.
int IntegerOf(const std::map<std::string, std::string>& details, const std::string& key,
              const std::string& playerID) {
    // A missing key is taken as normal and gives 0 silently; only a value that is present but
    // cannot be parsed is logged.
    auto found = details.find(key);
    if (found == details.end()) return 0;
    if (std::optional<int> value = engine::Culture::ParseInt(found->second)) return *value;
    engine::Debug::LogWarning("RankingDataController: the public \"" + key + "\" of " + playerID +
                              " is not a whole number: \"" + found->second + "\"");
    return 0;
}

std::string TextOf(const std::map<std::string, std::string>& details, const std::string& key) {
    auto found = details.find(key);
    return found == details.end() ? "" : found->second;
}

}  // namespace

// The text is sent to the backend as the statistic's name, so it must stay equal to the name used
// there. Any type other than TotalScores reads the kills.
std::string RankingDataController::RankingTypeName(RankingType rankingType) {
    return rankingType == RankingType::TotalScores ? "TotalScores" : "TotalKills";
}

// Each step starts in the success callback of the one before, so onComplete runs only after both
// reads and the reward check. onFail is handed to the two data reads alone; the check gets none,
// as it never reports a failure.
void RankingDataController::GetAndSetData(Action onComplete, Action onFail) {
    GetBaseDataOnServer(
        engine::WhileAlive(this,
                           [onComplete, onFail](RankingDataController* self) {
                               engine::Debug::Log("RankingData GetBaseDataOnServer!");
                               self->GetDataOnServer(
                                   engine::WhileAlive(self,
                                                      [onComplete](RankingDataController* self) {
                                                          self->CheckCanGetRankingRewards(
                                                              engine::WhileAlive(
                                                                  self,
                                                                  [onComplete](RankingDataController* self) {
                                                                      // Called for its side effect: it refreshes the claim
                                                                      // flags of both leaderboards, whichever type is
                                                                      // passed. The reward check reaches it only for a
                                                                      // place inside a bracket, so without this call the
                                                                      // flags could stay unset for a player outside them.
                                                                      self->IsClaimedReward(
                                                                          RankingType::TotalKills);
                                                                      Support::Call(onComplete);
                                                                  }),
                                                              nullptr);
                                                      }),
                                   onFail);
                           }),
        onFail);
}

void RankingDataController::SaveDataOnServer(Action onComplete, Action onFail) {
    // Logged before the save starts, so the line says nothing about its outcome.
    engine::Debug::Log("Saved Data");
    DataControllerPattern::SaveDataOnServer(std::move(onComplete), std::move(onFail));
}

void RankingDataController::GetListPlayerRankingByPositions(RankingType rankingType,
                                                            const std::vector<int>& positions,
                                                            PageAction onComplete) {
    // Only the first position counts; the page length is fixed. Positions starting with 50 ask for
    // places 51 to 100, and an empty list starts at the top.
    const int start = positions.empty() ? 0 : positions.front();
    BackendManager::Instance()->GetLeaderBoard(
        RankingTypeName(rankingType), start, kPageSize,
        engine::WhileAlive(this,
                           [onComplete](RankingDataController* self,
                                        const std::vector<BackendManager::LeaderboardEntry>& entries) {
                               engine::Debug::Log("GetLeaderBoard : " + std::to_string(entries.size()));
                               if (entries.empty()) {
                                   // With no entries no detail read would start, and the count
                                   // below would never be reached, so the empty page is answered
                                   // here.
                                   if (onComplete) onComplete({});
                                   return;
                               }
                               // Shared by the callbacks of all detail reads, since these may
                               // answer after this function has returned.
                               auto rows = std::make_shared<std::vector<PublisherData>>();
                               // Taken before the first read starts, so an answer that arrives at
                               // once cannot complete the page early.
                               const size_t expected = entries.size();
                               for (const BackendManager::LeaderboardEntry& entry : entries) {
                                   // The backend counts places from 0, the rows from 1: position 0
                                   // is shown as place 1.
                                   const int place = entry.position + 1;
                                   const int value = entry.statValue;
                                   self->GetUserPublisherData(entry.playerId,
                                                              [rows, expected, place, value,
                                                               onComplete](const PublisherData& details) {
                                                                  PublisherData row = details;
                                                                  row.RankPosition = place;
                                                                  // Kills carries the ranked statistic for both
                                                                  // leaderboards, so on the zombie one it holds the
                                                                  // score and replaces the published kills.
                                                                  row.Kills = value;
                                                                  rows->push_back(std::move(row));
                                                                  // The page is handed over by whichever read answers
                                                                  // last: with three entries, on the third push. This
                                                                  // relies on GetUserPublisherData answering once for
                                                                  // each player, failures included. Rows stand in the
                                                                  // order of the answers, so their place must be taken
                                                                  // from RankPosition and not from their index.
                                                                  if (rows->size() == expected && onComplete)
                                                                      onComplete(*rows);
                                                              });
                               }
                           }),
        [onComplete] {
            engine::Debug::LogWarning(
                "RankingDataController: cannot read the leaderboard; the page is empty");
            if (onComplete) onComplete({});
        });
}

// Fields not set here keep the defaults of PublisherData. The draws are made anew on each call, so
// the same player can get another name, country and level next time.
RankingDataController::PublisherData RankingDataController::MadeUpRow(const std::string& userID) {
    PublisherData row;
    row.PlayerID = userID;
    const std::vector<std::string> names = Lines(world().resources().LoadText(NAMESRESOURCE).value_or(""));
    if (names.empty()) {
        engine::Debug::LogWarning("RankingDataController: the text \"" + NAMESRESOURCE +
                                  "\" holds no names; add one name per line");
    } else {
        // The upper bound of Range is exclusive, so the draw is a valid index: three names give 0,
        // 1 or 2. The list must not be empty here, which the branch above ensures.
        row.DisplayName =
            names[static_cast<size_t>(Support::Draws().Range(0, static_cast<int>(names.size())))];
    }
    row.CountryCode = GeoDataController::Instance()->RandomCountryCode();
    row.Level = Support::Draws().Range(5, 15);
    row.AchievementRank = Support::Draws().Range(1, 5);
    return row;
}

void RankingDataController::GetUserPublisherData(const std::string& userID, RowAction onComplete) {
    BackendManager::Instance()->GetUserPublisherData(
        userID,
        engine::WhileAlive(this,
                           [userID, onComplete](RankingDataController* self,
                                                const BackendManager::PublisherDataResult& result) {
                               // An answer without details, or with an empty set of them, counts
                               // as never published and leads to the made-up row. A single missing
                               // detail does not: it becomes an empty text or 0.
                               const bool published = result.data && !result.data->empty();
                               PublisherData row = published ? PublisherData{} : self->MadeUpRow(userID);
                               row.PlayerID = userID;
                               if (published) {
                                   const auto& d = *result.data;
                                   row.DisplayName = TextOf(d, "DisplayName");
                                   row.CountryCode = TextOf(d, "CountryCode");
                                   row.Level = IntegerOf(d, "Level", userID);
                                   row.AchievementRank = IntegerOf(d, "AchievementRank", userID);
                                   row.Kills = IntegerOf(d, "Kills", userID);
                                   row.Dead = IntegerOf(d, "Dead", userID);
                                   row.Wins = IntegerOf(d, "Wins", userID);
                                   row.Losses = IntegerOf(d, "Losses", userID);
                                   row.Scores = IntegerOf(d, "Scores", userID);
                               }
                               if (onComplete) onComplete(row);
                           }),
        engine::WhileAlive(this, [userID, onComplete](RankingDataController* self) {
            engine::Debug::LogWarning("RankingDataController: cannot read the public details of " + userID +
                                      "; the row is made up");
            // Answering here as well keeps a leaderboard page from waiting for this player's row.
            if (onComplete) onComplete(self->MadeUpRow(userID));
        }));
}

// Builds the own row from the leaderboard entry and the local controllers, keeps it in the field
// of its leaderboard and answers it. The row is stored before onComplete runs, so a callback may
// read either the argument or the field.
void RankingDataController::GetMyRanking(RankingType rankingType, RowAction onComplete, Action /*onFail*/) {
    // Picks the field that belongs to the leaderboard. It returns a reference, because the success
    // path writes through it and the failure path reads it.
    auto kept = [rankingType](RankingDataController* self) -> PublisherData& {
        return rankingType == RankingType::TotalScores ? self->myRankingDataZombie : self->myRankingDataPVP;
    };
    BackendManager::Instance()->GetMyPositionInLeaderBoard(
        RankingTypeName(rankingType),
        engine::WhileAlive(
            this,
            [kept, onComplete](RankingDataController* self, const BackendManager::LeaderboardEntry& entry) {
                engine::Debug::Log("GetMyRanking Finish");
                // Name, country, level and totals are taken as they stand when the answer arrives,
                // so the character and stats controllers should hold their data before this is
                // called.
                const CharacterDataController::CharacterData& c =
                    CharacterDataController::Instance()->currentCharacterData;
                const StatsDataController::DataOnServer& totals =
                    StatsDataController::Instance()->dataOnServer;
                PublisherData row;
                row.PlayerID = BackendManager::Instance()->backendID;
                row.RankPosition = entry.position + 1;
                row.DisplayName = c.Name;
                row.CountryCode = c.CountryCode;
                row.Level = c.Level;
                row.AchievementRank = c.AchievementRank;
                // The value the leaderboard ranks, whichever type was asked for; Scores below
                // comes from the player's own totals instead.
                row.Kills = entry.statValue;
                row.Dead = totals.TotalDead;
                row.Wins = totals.TotalWins;
                row.Losses = totals.TotalLosses;
                row.Scores = totals.TotalScores;
                kept(self) = row;
                if (onComplete) onComplete(row);
            }),
        engine::WhileAlive(this, [kept, rankingType, onComplete](RankingDataController* self) {
            engine::Debug::LogWarning("RankingDataController: cannot read the own place on " +
                                      RankingTypeName(rankingType) + "; the last one read stays");
            // If no read has succeeded yet, this is the default row.
            if (onComplete) onComplete(kept(self));
        }));
}

// Recomputes both flags from the stored claim days and returns the one asked for. Nothing is read
// from the server, so the claim days must be loaded first.
bool RankingDataController::IsClaimedReward(RankingType rankingType) {
    auto claimedToday = [](const std::string& day) {
        // An empty day means never claimed. IsToday may have no answer, and that counts as not
        // claimed today.
        return !day.empty() && Support::IsToday(day).value_or(false);
    };
    isClaimedRewardsPVP = claimedToday(dataOnServer.DayClaimedRewardPVP);
    isClaimedRewardsZombie = claimedToday(dataOnServer.DayClaimedRewardZombie);
    return rankingType == RankingType::TotalScores ? isClaimedRewardsZombie : isClaimedRewardsPVP;
}

void RankingDataController::CheckBrackets(RankingType rankingType, int value, int position, bool& canGet) {
    // A player with nothing scored earns no reward, whatever place the leaderboard reports.
    if (value <= 0) {
        canGet = false;
        return;
    }
    const auto& brackets =
        rankingType == RankingType::TotalScores ? baseData.ListRewardZombie : baseData.ListRewardPVP;
    for (const Rewards& bracket : brackets) {
        // Both ends are indexed below, so a bracket without two positions is passed over.
        if (bracket.Positions.size() < 2) continue;
        // Both ends belong to the bracket: with positions 1 and 10, place 10 is inside and place
        // 11 is not. Inside, the reward is open unless it was already claimed today.
        if (bracket.Positions[0] <= position && position <= bracket.Positions[1])
            canGet = !IsClaimedReward(rankingType);
    }
}

// Checks PvP first and starts the zombie check from its callback, so onComplete runs once both
// reward flags have been worked out. GetMyRanking answers after a failed read too, in which case
// the kept row is judged.
void RankingDataController::CheckCanGetRankingRewards(Action onComplete, Action /*onFail*/) {
    GetMyRanking(RankingType::TotalKills,
                 engine::WhileAlive(
                     this,
                     [onComplete](RankingDataController* self, const PublisherData& pvp) {
                         self->CheckBrackets(RankingType::TotalKills, pvp.Kills,
                                             self->myRankingDataPVP.RankPosition,
                                             self->isCanGetRankingRewardsPVP);
                         self->GetMyRanking(
                             RankingType::TotalScores,
                             engine::WhileAlive(
                                 self,
                                 [onComplete](RankingDataController* self, const PublisherData& zombie) {
                                     // The value tested here is the player's own score total,
                                     // while the place comes from the leaderboard entry.
                                     self->CheckBrackets(RankingType::TotalScores, zombie.Scores,
                                                         self->myRankingDataZombie.RankPosition,
                                                         self->isCanGetRankingRewardsZombie);
                                     Support::Call(onComplete);
                                 }),
                             nullptr);
                     }),
                 nullptr);
}

/*
 * Fills one leaderboard row from a player's data, with the ranking type choosing which number is
 * shown.
 */
#include "live/RankingPlayerItem.h"

#include "core/framework/Extension.h"
#include "live/LiveBuild.h"

int RankingPlayerItem::ValueOf(const RankingDataController::PublisherData& d,
                               RankingDataController::RankingType type) {
    return type == RankingDataController::RankingType::TotalKills ? d.Kills : d.Scores;
}

void RankingPlayerItem::Set(const RankingDataController::PublisherData& row,
                            RankingDataController::RankingType type) {
    data = row;
    const int value = ValueOf(row, type);
    // The value decides whether a place is shown: with 12 kills and position 3 it reads "#3", with
    // 0 kills "N/A".
    LiveBuild::SetText(assignObjects.rankIndex, value < 1 ? "N/A" : "#" + std::to_string(row.RankPosition));
    LiveBuild::SetText(assignObjects.value, std::to_string(value));
    LiveBuild::SetText(assignObjects.playerName, row.DisplayName);
    LiveBuild::SetText(assignObjects.level, std::to_string(row.Level));
    // The sprite name is built from the number, so rank 4 needs a sprite called
    // "achievement_rank_4_icon".
    LiveBuild::SetSprite(assignObjects.achievementRank,
                         "achievement_rank_" + std::to_string(row.AchievementRank) + "_icon");
    LiveBuild::SetSprite(assignObjects.country, Extension::ToLower(row.CountryCode));
}

#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/RankingDataController.h"

// One row of a leaderboard page, or the player's own row.
class RankingPlayerItem : public engine::Component {
    ENGINE_CLASS(RankingPlayerItem, engine::Component)

    class AssignObjects {
    public:
        engine::Ref<ui::Text> rankIndex;
        engine::Ref<ui::Text> playerName;
        engine::Ref<ui::Text> value;
        engine::Ref<ui::Text> level;
        engine::Ref<ui::Image> achievementRank;
        engine::Ref<ui::Image> country;
    };
    AssignObjects assignObjects;
    RankingDataController::PublisherData data;

    void Set(const RankingDataController::PublisherData& data,
             RankingDataController::RankingType rankingType);

    // Kills on the PvP tab, scores on the zombie tab.
    static int ValueOf(const RankingDataController::PublisherData& data,
                       RankingDataController::RankingType type);
};

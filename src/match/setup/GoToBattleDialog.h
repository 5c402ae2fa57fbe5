#pragma once

#include <string>
#include <vector>

#include "core/ui/DialogController.h"
#include "match/controller/MatchController.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Text.h"

class ListGameModeItem;
class ListMapItem;

// The dialog that prepares a PvP battle: the game modes and the strip of maps of the match table, the
// energy a battle costs, and the three ways in (quick match through the buff-item shop, create, join). What
// it selects goes at once into the match controller's current map and mode; each showing starts again from
// the first mode and the first map.
class GoToBattleDialog : public DialogController {
    ENGINE_CLASS_METHODS(GoToBattleDialog, DialogController, ENGINE_METHOD(NextMap), ENGINE_METHOD(PrevMap),
                         ENGINE_METHOD(QuickMatchButtonOnClick), ENGINE_METHOD(CreateMatch),
                         ENGINE_METHOD(JoinMatch))

    // The strip's layout: one card every 300 units, the first two cards in view at the start position.
    static constexpr float kFirstListMapGridPositionX = 592.5603f;
    static constexpr float kMapCardStep = 300;
    static constexpr float kStripSpeed = 1000;  // units per second of game time

    engine::Ref<engine::GameObject> listGameModeRoot;
    engine::Ref<engine::GameObject> listMapRoot;
    engine::TemplatePtr pf_listMapItem;
    engine::TemplatePtr pf_listGameModeItem;
    engine::Ref<ui::Text> txtEnergyRequire;
    float newListMapGridPositionX = kFirstListMapGridPositionX;
    bool selectChanged = false;
    float firstListMapGridPositionX = kFirstListMapGridPositionX;
    std::vector<engine::Ref<ListGameModeItem>> listGameModeItem;
    std::vector<engine::Ref<ListMapItem>> listMapItems;
    engine::Ref<ListMapItem> currentSelectedMapItem;
    int currentSelectedMapItemIndex = 0;
    std::string currentMapID;
    MatchController::GameMode currentGameMode = MatchController::GameMode::Random;

    void OnStart() override;
    void OnShowDialog() override;
    void OnUpdate() override;

    void SetListGameMode();
    void SetListMap();
    void SetSelectedGameMode(const std::string& gameModeID);
    void SetSelectedMap(int mapIndex);
    void SetSelectedMap(const std::string& mapID);
    ListMapItem* GetMapItemByID(const std::string& mapID) const;
    int GetMapItemIndex(const std::string& mapID) const;
    void NextMap();
    void PrevMap();

    void QuickMatchButtonOnClick();
    void CreateMatch();
    void JoinMatch();

    // The strip's target x for the card at that index: the selected card stands in the second place.
    static float MapGridPositionX(float firstX, int mapIndex);

private:
    // The shop's Go: into the quick match, offline on the tutorial's map while its step is current.
    void GoToMatch();
};

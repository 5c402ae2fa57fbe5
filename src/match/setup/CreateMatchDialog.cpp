/*
 * Shows the chosen mode and map, lets the player set a limit and a password, and hands both to
 * matchmaking. The buttons and the typed text all go through SetMaxPlayers, which bounds the
 * number, stores it and writes it back to the field. The mode and the map are read from
 * MatchController, so they must be selected before this dialog opens.
 */
#include "match/setup/CreateMatchDialog.h"

#include "match/controller/MatchController.h"
#include "match/realtime/MatchMatchingManager.h"
#include "platform/engine/Console.h"
#include "platform/engine/Culture.h"
#include "platform/localization/LocalizationManager.h"
#include "progression/MatchDataController.h"

using localization::LocalizationManager;

namespace {

int TableMaxPlayers() {
    return MatchDataController::Instance()->baseData.MaxPlayers;
}

void SetText(ui::Text* text, const std::string& shown) {
    if (text) text->set_text(shown);
}

}  // namespace

void CreateMatchDialog::OnShowDialog() {
    currentMaxPlayers = TableMaxPlayers();
    MatchDataController* match = MatchDataController::Instance();
    // The table is searched by text, so the current mode is turned into its name first. If the
    // table lacks it, the label keeps its old text and a warning is logged.
    const std::string modeID(MatchController::GameModeName(*MatchController::currentGameMode));
    if (auto mode = match->GetGameModeBaseDataByID(modeID, false))
        SetText(assignObjects.gameMode.get(),
                LocalizationManager::GetTermTranslation("Gamemodes/" + mode->Name));
    else
        engine::Debug::LogWarning("CreateMatchDialog: the match table has no game mode \"" + modeID + "\"");
    const std::string mapID = *MatchController::currentMapID;
    if (auto map = match->GetMapBaseDataByID(mapID, false))
        SetText(assignObjects.map.get(), LocalizationManager::GetTermTranslation("Maps/" + map->Name));
    else
        engine::Debug::LogWarning("CreateMatchDialog: the match table has no map \"" + mapID + "\"");
    if (ui::InputField* field = assignObjects.maxPlayers.get())
        field->SetTextWithoutNotify(std::to_string(currentMaxPlayers));
    if (ui::InputField* field = assignObjects.password.get()) field->SetTextWithoutNotify("");
}

// With a table limit of 8, a candidate of 9 gives 8, 1 gives 2 and 5 stays 5.
int CreateMatchDialog::BoundMaxPlayers(int candidate, int tableMaxPlayers) {
    if (candidate > tableMaxPlayers) return tableMaxPlayers;
    if (candidate < kMinPlayers) return kMinPlayers;
    return candidate;
}

void CreateMatchDialog::SetMaxPlayers(int candidate) {
    currentMaxPlayers = BoundMaxPlayers(candidate, TableMaxPlayers());
    // Written without notifying, so that the correction does not set off the field's change
    // handler again.
    if (ui::InputField* field = assignObjects.maxPlayers.get())
        field->SetTextWithoutNotify(std::to_string(currentMaxPlayers));
}

// At the table's limit the step is bounded back, so the number stays the same.
void CreateMatchDialog::IncreaseMaxPlayers() {
    SetMaxPlayers(currentMaxPlayers + 1);
}

void CreateMatchDialog::DescreaseMaxPlayers() {
    SetMaxPlayers(currentMaxPlayers - 1);
}

void CreateMatchDialog::MaxPlayerInputChanged() {
    ui::InputField* field = assignObjects.maxPlayers.get();
    if (!field) return;
    if (std::optional<int> typed = engine::Culture::ParseInt(field->text())) SetMaxPlayers(*typed);
}

// Sends the last accepted number, not the field's text: after typing "abc" the room still gets the
// earlier limit.
void CreateMatchDialog::Create() {
    const ui::InputField* field = assignObjects.password.get();
    MatchMatchingManager::CreateMatch(field ? field->text() : "", currentMaxPlayers);
}

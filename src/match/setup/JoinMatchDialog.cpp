/*
 * Checks the typed match id, then either hands both texts to matchmaking or marks the id field as
 * refused; the next change in that field takes the mark away.
 */
#include "match/setup/JoinMatchDialog.h"

#include "core/framework/Extension.h"

#include <algorithm>
#include <cctype>

#include "match/realtime/MatchMatchingManager.h"
#include "platform/ui/Graphic.h"

void JoinMatchDialog::Join() {
    ui::InputField* id = assignObjects.matchID.get();
    const std::string matchID = id ? id->text() : "";
    if (Extension::IsBlank(matchID)) {
        MarkBlankMatchID(true);
        return;
    }
    // A missing field counts as empty text, so without a password field the join still goes out.
    const ui::InputField* password = assignObjects.password.get();
    MatchMatchingManager::JoinMatch(matchID, password ? password->text() : "");
}

void JoinMatchDialog::OnMatchIDInputTextChanged() {
    MarkBlankMatchID(false);
}

void JoinMatchDialog::MarkBlankMatchID(bool blank) {
    if (ui::InputField* id = assignObjects.matchID.get())
        if (ui::Graphic* background = id->targetGraphic.get())
            background->set_color(blank ? kBlankMatchIDTint : engine::Color::white());
    if (engine::GameObject* hint = assignObjects.blankMatchIDHint.get()) hint->SetActive(blank);
}

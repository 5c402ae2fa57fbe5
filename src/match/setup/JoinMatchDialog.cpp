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
        TintMatchID(kBlankMatchIDTint);
        return;
    }
    const ui::InputField* password = assignObjects.password.get();
    MatchMatchingManager::JoinMatch(matchID, password ? password->text() : "");
}

void JoinMatchDialog::OnMatchIDInputTextChanged() {
    TintMatchID(engine::Color::white());
}

void JoinMatchDialog::TintMatchID(engine::Color color) {
    if (ui::InputField* id = assignObjects.matchID.get())
        if (ui::Graphic* background = id->targetGraphic.get()) background->set_color(color);
}

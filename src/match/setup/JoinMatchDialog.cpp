#include "match/setup/JoinMatchDialog.h"

#include <algorithm>
#include <cctype>

#include "match/realtime/MatchMatchingManager.h"
#include "platform/ui/Graphic.h"

bool JoinMatchDialog::IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

void JoinMatchDialog::Join() {
    ui::InputField* id = assignObjects.matchID.get();
    const std::string matchID = id ? id->text() : "";
    if (IsBlank(matchID)) {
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

/*
 * Shows the tickets held and needed, refreshed before the opening animation and again by
 * LuckyWheelController when a spin has been paid; Close only plays an animation.
 */
#include "live/MiniGamePanel.h"

#include "core/backend/GameContrants.h"
#include "live/MiniGameDataController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"

void MiniGamePanel::Show() {
    SetInfo();
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->Play("Show");
}

void MiniGamePanel::SetInfo() {
    auto* data = MiniGameDataController::Instance();
    const int have = data->dataOnServer.MiniGameTickets;
    ticketRequire = data->baseData.luckyWheelBaseData.TicketRequire;
    if (ui::Text* t = assignObjects.ticketHave.get()) {
        t->set_text(std::to_string(have));
        // Holding exactly the required number counts as enough: with 1 needed, 0 is red and 1 is
        // green.
        t->set_color(have < ticketRequire ? engine::Color{1, 0, 0, 1} : GameContrants::Colors::Green);
    }
    if (ui::Text* t = assignObjects.ticketRequire.get()) t->set_text(std::to_string(ticketRequire));
}

void MiniGamePanel::Close() {
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->Play("Close");
}

#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

// The menu's mini-game panel: the tickets held and needed, over the lucky wheel.
class MiniGamePanel : public engine::Component {
    ENGINE_CLASS_METHODS(MiniGamePanel, engine::Component, ENGINE_METHOD(Show), ENGINE_METHOD(Close))

    class AssignObjects {
    public:
        engine::Ref<ui::Text> ticketRequire;
        engine::Ref<ui::Text> ticketHave;
    };
    AssignObjects assignObjects;
    int ticketRequire = 0;

    void Show();
    void SetInfo();
    void Close();
};

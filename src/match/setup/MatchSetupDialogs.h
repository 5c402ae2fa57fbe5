#pragma once

namespace engine {
class Resources;
}

// The templates of the battle setup: "GoToBattleDialog" with its rows "ListGameModeItem" and
// "ListMapItem", "CreateMatchDialog" and "JoinMatchDialog".
class MatchSetupDialogs {
public:
    static void Register(engine::Resources& into);
};

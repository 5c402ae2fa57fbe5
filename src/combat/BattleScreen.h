#pragma once

#include <string>
#include <vector>

#include "core/framework/Master.h"
#include "platform/engine/Resources.h"

namespace engine {
class Component;
class GameObject;
class World;
}  // namespace engine

// What the fighters and item buttons show on the screen of their battle. Each mode's in-battle screen
// implements it and enters itself as it wakes; a screen shows only what its battle has.
class BattleScreen {
public:
    // The screen of the mode being played; none while it is not there or another mode is played.
    static BattleScreen* Current(engine::World& world);
    static BattleScreen* Current();

    virtual ~BattleScreen() = default;

    virtual Master::GameMode mode() const = 0;

    // What the screen's heads-up part shows of the battle, as its texts read.
    struct Scoreboard {
        std::string clock;                // the time left
        std::string stage;                // the wave of a zombie match
        std::vector<std::string> kills;   // the sides' kill totals, own side first
        std::vector<std::string> scores;  // the fighters' scores: "Name 120"
    };
    virtual Scoreboard Board() const { return {}; }

    // A head element (name, bar, alerts) that follows the target on the screen.
    virtual engine::GameObject* AddUIGameplayElement(const engine::TemplatePtr& ui,
                                                     engine::GameObject* target) = 0;
    virtual void ShowTextAlert(const std::string& text) = 0;
    // No fighter lay where a rocket was aimed.
    virtual void ShowNoTargetAlert(const std::string& text) { ShowTextAlert(text); }
    // The own fighter's first frame: the rows, the minimap and the stats.
    virtual void OwnFighterStarted() {}
    // A fighter's score changed: the rows and the stats.
    virtual void ScoresChanged() {}
    // A fighter died: the stats.
    virtual void FighterDied() {}
    // A fighter's status came from its controlling copy: the rows, the minimap and the stats.
    virtual void FighterReceived() {}
    virtual void ShowKilledEnemyAlert(const std::string& enemyName, float expEarned, int goldEarned) {
        (void)enemyName, (void)expEarned, (void)goldEarned;
    }
    virtual void ShowWereKilledByEnemyAlert(const std::string& enemyName) { (void)enemyName; }
    virtual void ShowRespawning(bool isShow) { (void)isShow; }

protected:
    // The implementing component enters itself as the screen of its mode.
    void Enter(engine::Component& owner);
};

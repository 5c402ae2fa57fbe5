#pragma once

#include <string>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// What the arsenal screens ask of the menu they sit in: its 3D shows, its camera, its upper bar, its
// tutorial chain and its header. The menu implements it and enters itself as it wakes.
class ArsenalMenu {
public:
    enum class ShowKind { Character = 0, Gun = 1, SecondWeapon = 2 };

    // The menu of the world; none while there is none.
    static ArsenalMenu* Current();

    virtual ~ArsenalMenu() = default;

    // The show's roots: where its model stands and where effects go; its model now.
    virtual engine::GameObject* ShowingObjectRoot(ShowKind kind) = 0;
    virtual engine::GameObject* EffectRoot(ShowKind kind) = 0;
    virtual engine::GameObject* ObjectShowing(ShowKind kind) = 0;
    // The show's model replaced by the template named `weaponID`, marked as standing in the menu.
    virtual void ShowWeaponModel(ShowKind kind, const std::string& weaponID) = 0;
    virtual void PlayCameraMove(const std::string& state) = 0;
    virtual void ShowUpperUI(bool isShow) = 0;
    virtual void ShowCharacter() = 0;
    virtual void ShowCharacterBaseInfo() = 0;
    // Whether a menu tutorial is pending; shows it when asked.
    virtual bool CheckMenuTutorial(bool isShowTutorial) = 0;

protected:
    void Enter(engine::Component& owner);
};

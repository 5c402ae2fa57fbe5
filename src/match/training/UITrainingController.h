#pragma once

#include <string>
#include <vector>

#include "combat/BattleScreen.h"
#include "core/backend/GameContrants.h"
#include "core/framework/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/RectTransform.h"

// The screen of the training level: the buff items in use, the item buttons, the fighters' head elements,
// the minimap colours, the short text alerts, and the training's buttons (back to the menu, change weapon,
// the two weapon-selection buttons). Callers find it with Find(); Instance() would make an empty one.
class UITrainingController : public Singleton<UITrainingController>, public BattleScreen {
    ENGINE_CLASS_METHODS(UITrainingController, Singleton<UITrainingController>, ENGINE_METHOD(BackToMenu),
                         ENGINE_METHOD(ChangeDefaultWeaponButtonOnClick),
                         ENGINE_METHOD(GunSelectionButtonOnClick),
                         ENGINE_METHOD(SecondWeaponSelectionButtonOnClick))

public:
    struct AssignObjects {
        engine::Ref<engine::GameObject> listItemRoot;
        engine::Ref<engine::GameObject> listItemInMatchRoot;
        engine::Ref<ui::RectTransform> uiGameplayRoot;
        engine::Ref<engine::GameObject> textAlert;
    };

    AssignObjects assignObjects;
    std::vector<engine::Ref<engine::GameObject>> listUIGameplayElement;

    void SetListItems();
    void SetListItemInMatch();
    void SetMiniMap();
    engine::GameObject* AddUIGameplayElement(const engine::TemplatePtr& ui,
                                             engine::GameObject* objectToFollow) override;
    void ShowTextAlert(const std::string& text) override;

    // The battle's screen.
    Master::GameMode mode() const override { return Master::GameMode::Training; }
    // The training level shows no alert for a rocket aimed at nothing.
    void ShowNoTargetAlert(const std::string&) override {}
    void OwnFighterStarted() override { SetMiniMap(); }

    // Buttons of the scene.
    void BackToMenu();
    void ChangeDefaultWeaponButtonOnClick();
    void GunSelectionButtonOnClick();
    void SecondWeaponSelectionButtonOnClick();

protected:
    void Awake() override;
    void Start() override;

private:
    // Opens the scene's weapon picker on that tab, then tells the training.
    void OpenWeaponSelection(GameContrants::WeaponTypes tab);
};

#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "progression/CharacterTest.h"
#include "progression/EnergyDataController.h"
#include "progression/TutorialController.h"
#include "progression/TutorialDataController.h"
#include "shell/menu/AlertController.h"
#include "shell/menu/MenuScene.h"
#include "shell/menu/UIMenuController.h"

namespace menutest {

// A returning player (the training done) whose records are loaded, with the menu scene at hand.
class MenuTest : public progressiontest::CharacterTest {
protected:
    MenuTest() { MenuScene::Register(engine::Resources::Global()); }

    // Every menu tutorial step: a player who has seen them all.
    static std::string AllMenuTutorialsDone() {
        return R"({"ListTutorialDone":["Tutorial_Training","Tutorial_UpgradeGun","Tutorial_GetGunFrags",)"
               R"("Tutorial_BreakthroughGun","Tutorial_UpgradeSecondWeapon","Tutorial_GetSecondWeaponFrags",)"
               R"("Tutorial_BreakthroughSecondWeapon","Tutorial_UpgradeCharacterPoint","Tutorial_FindMatch",)"
               R"("Tutorial_SelectGemstoneToSet","Tutorial_GetGemstone","Tutorial_FindTeamInZombieMatch"]})";
    }

    // Logs in with the stored records (the training done unless `stored` says otherwise) and loads them.
    void Returning(std::map<std::string, std::string> stored = {}) {
        stored.emplace("TutorialData", R"({"ListTutorialDone":["Tutorial_Training"]})");
        LoadAll(stored);
        ASSERT_TRUE(LoadOne<EnergyDataController>(*this).completed);
        ASSERT_TRUE(Run([](auto ok, auto fail) {
                        TutorialDataController::Instance()->GetDataOnServer(ok, fail);
                    }).completed);
    }

    // Loads "Menu" and runs its first frame: its objects are made and started.
    void OpenMenu() {
        world().LoadScene("Menu");
        Step(2);
        ASSERT_NE(menu(), nullptr);
    }

    UIMenuController* menu() { return UIMenuController::Find(); }
    UIMenuController::AssignObjects& objects() { return menu()->assignObjects; }
    AlertController* alerts() { return AlertController::Find(); }
    TutorialDataController::TutorialID currentTutorial() { return *TutorialController::currentTutorialID; }
    static std::string Text(const engine::Ref<ui::Text>& t) { return t ? t->text() : "<none>"; }
    static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
};

}  // namespace menutest

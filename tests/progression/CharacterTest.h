/*
 * Logs a player in and loads the progression controllers one at a time, each finishing before the
 * next starts. A test calls LoadAll first, with stored records if it needs them, and then works on
 * the controllers through the short accessors.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ProgressionTest.h"
#include "progression/CharacterDataController.h"
#include "progression/CharacterModels.h"
#include "progression/CharacterSkinDataController.h"
#include "progression/CurrencyController.h"
#include "progression/GemstoneDataController.h"
#include "progression/GunDataController.h"
#include "progression/ItemDataController.h"
#include "progression/SecondWeaponDataController.h"

namespace progressiontest {

// A logged-in player whose records load in the login road's order: currencies, skins, guns, second
// weapons, items, gemstones, then the character.
class CharacterTest : public ProgressionTest {
protected:
    // Runs before the test body, so the models are registered before a test can load the
    // character.
    CharacterTest() { CharacterModels::Register(engine::Resources::Global()); }

    CharacterDataController* character() { return CharacterDataController::Instance(); }
    CharacterSkinDataController* skins() { return CharacterSkinDataController::Instance(); }
    GemstoneDataController* gemstones() { return GemstoneDataController::Instance(); }
    GunDataController* guns() { return GunDataController::Instance(); }
    SecondWeaponDataController* secondWeapons() { return SecondWeaponDataController::Instance(); }
    ItemDataController* items() { return ItemDataController::Instance(); }
    CurrencyController* currency() { return CurrencyController::Instance(); }
    const CharacterDataController::CharacterData& current() { return character()->currentCharacterData; }
    // Dereferences without a check, so the in-match data must exist before this is called.
    CharacterDataController::CharacterDataInMatch& inMatch() {
        return *character()->currentCharacterDataInMatch;
    }

    // With `withCharacter` false the character is left for the test to load.
    void LoadAll(const std::map<std::string, std::string>& stored = {}, bool withCharacter = true) {
        Login(stored);
        for (auto load : {&LoadOne<CurrencyController>, &LoadOne<CharacterSkinDataController>,
                          &LoadOne<GunDataController>, &LoadOne<SecondWeaponDataController>,
                          &LoadOne<ItemDataController>, &LoadOne<GemstoneDataController>}) {
            // A failed ASSERT leaves only LoadAll; the test body goes on unless it checks for
            // fatal failures itself.
            ASSERT_TRUE(load(*this).completed);
        }
        if (withCharacter) {
            ASSERT_TRUE(LoadOne<CharacterDataController>(*this).completed);
        }
    }

    template <class Controller>
    static Outcome LoadOne(CharacterTest& test) {
        return test.Run([](auto ok, auto fail) { Controller::Instance()->GetAndSetData(ok, fail); });
    }

    // Gems held, as the backend confirms them.
    void SetGems(int gems) {
        currency()->set_Gem(gems);
        // set_Gem is given no completion to wait for, so half a second is run before the balance
        // is read from the service itself.
        RunFor(0.5f);
        ASSERT_EQ(Balance("GE"), gems);
    }
};

}  // namespace progressiontest

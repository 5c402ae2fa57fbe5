/*
 * Writes three default records in sequence, each write started from the success callback of the
 * one before, and can ask the backend for the inventory without callbacks.
 */
#include "core/backend/AccountDataController.h"

#include "core/backend/BackendManager.h"
#include "platform/engine/Console.h"

void AccountDataController::SetInfoFirstTime() {
    BackendManager::Instance()->SetPlayerData(
        "Character", json::Serialize(Character{}),
        [] {
            // The list starts with one default Gun, not empty.
            BackendManager::Instance()->SetPlayerData(
                "Guns", json::Serialize(Guns{{Gun{}}}),
                [] {
                    BackendManager::Instance()->SetPlayerData(
                        "Swords", json::Serialize(Swords{{Sword{}}}),
                        [] { engine::Debug::Log("Finish Add Fist data"); }, nullptr);
                },
                nullptr);
        },
        nullptr);
}

void AccountDataController::GetData() {
    BackendManager::Instance()->GetCurrentInventory(nullptr, nullptr);
}

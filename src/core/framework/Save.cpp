/*
 * Forwards static calls to the preferences of whichever world is current at the time of the call,
 * so no state is kept here between calls.
 */
#include "core/framework/Save.h"

#include "platform/engine/World.h"

namespace {

engine::Preferences& Prefs() {
    return engine::World::CurrentOrFail().prefs();
}

void Flush() {
    engine::Preferences& p = Prefs();
    // A failed write is only logged; the setter still returns normally and its caller isn't told.
    if (!p.Save()) engine::Debug::LogError("Save: could not write the preferences: " + p.lastError());
}

}  // namespace

void Save::SetInt(const std::string& id, int value) {
    Prefs().SetInt(id, value);
    Flush();
}

int Save::GetInt(const std::string& id, int defaultValue) {
    return Prefs().GetInt(id, defaultValue);
}

void Save::SetString(const std::string& id, const std::string& value) {
    Prefs().SetString(id, value);
    Flush();
}

std::string Save::GetString(const std::string& id, const std::string& defaultValue) {
    return Prefs().GetString(id, defaultValue);
}

void Save::DeleteAll() {
    Prefs().DeleteAll();
}

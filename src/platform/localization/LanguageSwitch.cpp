/*
 * Passes the component's language to the localization manager of its own world.
 */
#include "platform/localization/LanguageSwitch.h"

#include "platform/localization/LocalizationManager.h"

namespace localization {

bool LanguageSwitch::ApplyLanguage() {
    return LocalizationManager::Of(world()).SetLanguage(language);
}

}  // namespace localization

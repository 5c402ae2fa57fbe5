#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace localization {

// Sits on a language row: ApplyLanguage makes its language the current one.
class LanguageSwitch : public engine::Component {
    ENGINE_CLASS_METHODS(LanguageSwitch, engine::Component, ENGINE_METHOD(ApplyLanguage))

    std::string language;

    // False when the tables have no such language.
    bool ApplyLanguage();
};

}  // namespace localization

#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One row of the language list: the flag, the name and the tick of the current language. Its object also
// carries the localisation package's language switch.
class LanguageItem : public engine::Component {
    ENGINE_CLASS_METHODS(LanguageItem, engine::Component, ENGINE_METHOD(OnClick))

    struct AssignObjects {
        engine::Ref<ui::Image> flag;
        engine::Ref<ui::Text> name;
        engine::Ref<engine::GameObject> tickIcon;
    };

    AssignObjects assignObjects;
    std::string languageName;
    std::string languageCode;
    bool isCurrentLanguage = false;

    void Set(const std::string& languageName, const std::string& languageCode);
    // Makes the row's language current, live; every row then shows the one tick.
    void OnClick();
};

/*
 * Fills one row of the language list and applies its language when it is pressed. Set reads the
 * tick from the language current at that moment, so OnClick has to apply the language before it
 * sets the rows again.
 */
#include "shell/menu/LanguageItem.h"

#include "platform/engine/World.h"
#include "platform/localization/LanguageSwitch.h"
#include "platform/localization/LocalizationManager.h"

void LanguageItem::Set(const std::string& name, const std::string& code) {
    languageName = name;
    languageCode = code;
    isCurrentLanguage = localization::LocalizationManager::Current().CurrentLanguage() == languageName;
    if (auto* languageSwitch = gameObject()->GetComponent<localization::LanguageSwitch>())
        languageSwitch->language = languageName;
    if (ui::Image* i = assignObjects.flag.get()) i->set_sprite(ui::Sprite::Load(languageCode));
    if (ui::Text* t = assignObjects.name.get()) t->set_text(languageName);
    if (engine::GameObject* tick = assignObjects.tickIcon.get()) tick->SetActive(isCurrentLanguage);
}

void LanguageItem::OnClick() {
    if (auto* languageSwitch = gameObject()->GetComponent<localization::LanguageSwitch>())
        languageSwitch->ApplyLanguage();
    Set(languageName, languageCode);
    // Each row is set again from its own stored values, which also takes the tick off the row that
    // had it.
    for (LanguageItem* row : world().FindObjectsOfType<LanguageItem>())
        row->Set(row->languageName, row->languageCode);
}

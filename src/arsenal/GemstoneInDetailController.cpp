#include "arsenal/GemstoneInDetailController.h"

#include "core/backend/GameContrants.h"
#include "platform/engine/Console.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Button.h"
#include "progression/DataControllerSupport.h"

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string Localized(const std::string& term) {
    return localization::LocalizationManager::GetTermTranslation(term);
}

}  // namespace

std::string GemstoneInDetailController::Description(const GemstoneData& gemstone) {
    std::string text = gemstone.Description;
    ReplaceAll(text, "<value>",
               "<color=" + GameContrants::Colors::Green_Hex + ">" +
                   DataControllerSupport::DeviceCulture().FormatFloat(gemstone.Value) +
                   (gemstone.IsPercentValue ? "%" : "") + "</color>");
    for (const char* word : {"Increase", "Damage", "Fire Rate", "Attack Speed", "Accuracy", "Critical",
                             "Health", "Armor", "Dodge", "Move Speed"})
        ReplaceAll(text, word, Localized(word));
    return text;
}

void GemstoneInDetailController::Set(const std::shared_ptr<GemstoneData>& gemstone, bool isHorizontal,
                                     ClickAction click) {
    onClick = std::move(click);
    gemstoneData = gemstone;
    if (engine::GameObject* root = assignObjects.horizontal.root.get()) root->SetActive(isHorizontal);
    if (engine::GameObject* root = assignObjects.vertical.root.get()) root->SetActive(!isHorizontal);
    if (!gemstone) return;
    const std::string description = Description(*gemstone);
    const AssignObjects::Layout& layout = isHorizontal ? assignObjects.horizontal : assignObjects.vertical;
    if (GemstoneController* cell = layout.gemstoneController.get())
        cell->Set(gemstone, false, true, false, nullptr);
    if (ui::Text* name = layout.name.get()) {
        name->set_text(isHorizontal ? "<color=#FFED00FF>" + Localized(gemstone->Name) +
                                          "</color><color=#FFAE00FF> Lv " + std::to_string(gemstone->Level) +
                                          "</color>"
                                    : Localized(gemstone->Name));
    }
    if (!isHorizontal)
        if (ui::Text* level = layout.level.get()) level->set_text("Lv " + std::to_string(gemstone->Level));
    if (ui::Text* text = layout.description.get()) text->set_text(description);
    if (auto* button = gameObject()->GetComponent<ui::Button>()) button->set_interactable(onClick != nullptr);
}

void GemstoneInDetailController::Set(const std::string& gemstoneID, bool isHorizontal, ClickAction click) {
    const auto gemstone = GemstoneDataController::Instance()->GetGemstoneData(gemstoneID);
    if (!gemstone)
        engine::Debug::LogWarning("GemstoneInDetailController: no gemstone \"" + gemstoneID + "\" is owned");
    Set(gemstone, isHorizontal, std::move(click));
}

void GemstoneInDetailController::OnClick() {
    if (!enableInteractive) return;
    // The pick tutorial (42) is hidden and marked done here, and 0.6 s later the way back to the menu (44)
    // shows when a menu tutorial is pending, with the tutorial overlays.
    if (onClick) onClick(this);
}

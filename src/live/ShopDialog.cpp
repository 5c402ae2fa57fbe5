#include "live/ShopDialog.h"

#include "core/ui/UiBuild.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "progression/TutorialController.h"

using engine::GameObject;
using engine::World;

void ShopDialog::OnShowDialog() {
    currentTab = parameters && !parameters->empty() ? parameters->front() : BuffItems;
    if (ui::Text* tab = assignObjects.tabName.get()) tab->set_text(currentTab);
    ShowGoButton(false, nullptr);
}

void ShopDialog::OnOpenComplete() {
    DialogController::OnOpenComplete();
    using TutorialID = TutorialDataController::TutorialID;
    const TutorialID current = *TutorialController::currentTutorialID;
    if (current == TutorialID::Tutorial_FindMatch || current == TutorialID::Tutorial_FindTeamInZombieMatch)
        TutorialController::Show(TutorialID::Tutorial_GoToMatch);
}

void ShopDialog::ShowGoButton(bool isShow, std::function<void()> onClick) {
    if (GameObject* go = assignObjects.goButton.get()) go->SetActive(isShow);
    onClickGoButton = std::move(onClick);
}

void ShopDialog::GoButtonOnClick() {
    std::function<void()> action = std::move(onClickGoButton);
    onClickGoButton = nullptr;
    if (action) action();
}

void ShopDialog::Register(engine::Resources& into) {
    into.RegisterTemplate("ShopDialog", [](World& w) {
        GameObject *root, *main;
        auto* d = UiBuild::DialogFrame<ShopDialog>(w, "ShopDialog", root, main, {900, 640});
        UiBuild::Label(w, "Title", main, {800, 70}, {0, 260}, "SHOP", 44);
        d->assignObjects.tabName = UiBuild::Label(w, "Tab", main, {800, 50}, {0, 190}, BuffItems, 32);
        GameObject* go =
            UiBuild::MethodButton(w, "GoButton", main, {140, -250}, "btn_yes", "Go", d, "GoButtonOnClick");
        go->SetActive(false);
        d->assignObjects.goButton = go;
        UiBuild::MethodButton(w, "CloseButton", main, {-140, -250}, "btn_no", "Close", d, "Close");
        return root;
    });
}

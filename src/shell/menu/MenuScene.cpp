/*
 * Builds the menu scene, its dialogs and the tutorial overlays in code, and registers each builder
 * under the name it is loaded by. BuildMenu creates the hub and the alert component first, because
 * the later builders bind buttons to them and fill their assignObjects and alertButtons. It adds
 * the group animator last, when the groups it switches exist. Buttons call their targets by method
 * name, so the strings here have to match methods those classes offer by name.
 */
#include "shell/menu/MenuScene.h"

#include <string>
#include <tuple>

#include "arsenal/ArsenalScene.h"
#include "arsenal/CharacterControllerInMenu.h"
#include "core/backend/GameContrants.h"
#include "core/framework/Extension.h"
#include "core/ui/ButtonController.h"
#include "core/ui/UiBuild.h"
#include "live/LiveMenuPanels.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Light.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/localization/LanguageSwitch.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/MethodCall.h"
#include "platform/ui/RectTransform.h"
#include "progression/TutorialController.h"
#include "shell/menu/AlertController.h"
#include "shell/menu/LanguageItem.h"
#include "shell/menu/LanguageSelectionDialog.h"
#include "shell/menu/MenuArsenalLink.h"
#include "shell/menu/NoticeDialog.h"
#include "shell/menu/RateGameDialog.h"
#include "shell/menu/SettingsDialog.h"
#include "shell/menu/UIMenuController.h"

using engine::GameObject;
using engine::Vector2;
using engine::World;

namespace {

using Part = UIMenuController::UIPart;

// The size of the balances and of the middle grid's buttons. The grid steps by 165 and 90, which
// leaves gaps of 15 and 30 between them.
constexpr Vector2 kSmallButton{150, 60};
// One length for the show and hide states of all three groups, so they move in step when started
// together.
constexpr float kGroupMoveSeconds = 0.3f;
constexpr float kBadgeSeconds = 1.0f;

// A button of `size` bound by method name, its label under "Text".
GameObject* Button(World& w, const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
                   const std::string& label, engine::Component* target, const std::string& method,
                   ui::Text** labelOut = nullptr) {
    ui::Text* text = nullptr;
    // The label comes back through the last argument and is used below without a test, so
    // MethodButton has to deliver one.
    GameObject* go = UiBuild::MethodButton(w, name, parent, pos, "btn_menu", label, target, method, &text);
    ui::RectTransform::Of(go)->set_sizeDelta(size);
    // The label's box gets the button's size as well, so the text is laid out over the whole
    // button.
    ui::RectTransform::Of(text->gameObject())->set_sizeDelta(size);
    if (labelOut) *labelOut = text;
    return go;
}

// A button driven by ButtonController, which the menu switches off and on.
ButtonController* ControllerButton(World& w, const std::string& name, GameObject* parent, Vector2 pos,
                                   Vector2 size, const std::string& label, engine::Component* target,
                                   const std::string& method) {
    GameObject* go = UiBuild::Node(w, name, parent, size, pos);
    UiBuild::Picture(go, w, "btn_menu");
    auto* button = go->AddComponent<ButtonController>();
    button->onClick.Add(ui::MethodCall(target, method));
    // With an empty label no text child is made; the energy button uses this because it brings its
    // own contents.
    if (!label.empty()) UiBuild::Label(w, "Text", go, size, {}, label, 30);
    return button;
}

// A red dot, drawn as a mark beside its button's label.
GameObject* Badge(World& w, GameObject* button) {
    // The offset is measured from the button's centre and suits the 150 by 60 size, whose upper
    // right corner lies at {75, 30}. On a much smaller button the dot would stand outside.
    ui::Text* dot = UiBuild::Label(w, "Alert", button, {30, 30}, {66, 22}, "(!)", 18);
    dot->set_color(GameContrants::Colors::Red);
    return dot->gameObject();
}

// Show states make the group active at once; hide states make it inactive at their end.
void AddGroupStates(engine::Animator* anim, int layer, const std::string& part, GameObject* group) {
    // The handlers run long after this function, so they hold a Ref and test it before they touch
    // the group.
    engine::Ref<GameObject> target = group;
    // Part "Upper" gives the states "ShowUpperUIMenu" and "HideUpperUIMenu"; code that plays them
    // has to use the same spelling.
    anim->AddState("Show" + part + "UIMenu", kGroupMoveSeconds, false, layer)
        .OnEnter([target](engine::Animator&) {
            if (target) target->SetActive(true);
        });
    // Switching off at the end and not at the start keeps the group on screen while the hide state
    // runs.
    anim->AddState("Hide" + part + "UIMenu", kGroupMoveSeconds, false, layer)
        .OnEnd([target](engine::Animator&) {
            if (target) target->SetActive(false);
        });
    anim->SetDefaultState("", layer);
}

// Makes one 3D show: the root carries the badge animator, and its children are separate places for
// the model, the effects and the light, so each can be changed without touching the others.
void BuildShow(World& w, const std::string& name, Vector2 at) {
    GameObject* root = w.CreateGameObject(name);
    root->transform()->set_position({at.x, at.y, 0});
    auto* badge = root->AddComponent<engine::Animator>();
    // The name is taken from AlertController, so the builder and the code that plays the state
    // share one spelling. The state loops.
    badge->AddState(AlertController::BADGESTATE, kBadgeSeconds, true);
    badge->SetDefaultState("");
    w.CreateGameObject("ShowingObjectRoot", root);
    w.CreateGameObject("Effect", root);
    w.CreateGameObject("Spotlight", root)->AddComponent<engine::Light>();
}

void BuildCamera(World& w, UIMenuController::AssignObjects& a) {
    GameObject* go = w.CreateGameObject("MenuCamera");
    go->set_tag("MainCamera");
    a.camera = go->AddComponent<engine::Camera>();
    auto* anim = go->AddComponent<engine::Animator>();
    // Five moves, each with its way back. All ten last kWeaponPanelOpenDelay, so a change of that
    // constant also changes the camera's speed. MenuArsenalLink::PlayCameraMove asks for them by
    // these names.
    for (const char* move : {"HomeToGun", "GunToHome", "HomeToSecondWeapon", "SecondWeaponToHome",
                             "HomeToCharacter", "CharacterToHome", "GunToCenterGun", "CenterGunToGun",
                             "SecondWeaponToCenterSecondWeapon", "CenterSecondWeaponToSecondWeapon"})
        anim->AddState(move, UIMenuController::kWeaponPanelOpenDelay);
    anim->SetDefaultState("");
}

// Fills the hub's references to the top bar as it goes. The group object itself is stored too,
// since BuildMenu later reads it back for the animator.
void BuildUpper(World& w, UIMenuController* menu, AlertController* alerts, GameObject* canvas) {
    UIMenuController::AssignObjects& a = menu->assignObjects;
    GameObject* upper = UiBuild::Stretched(w, "UpperUI", canvas);
    a.upperUI = upper;

    GameObject* info = UiBuild::Node(w, "CharacterBaseInfo", upper, {260, 120}, {-500, 290});
    a.characterBaseInfo = info;
    auto& c = a.characterInfo;
    c.characterIcon = UiBuild::Picture(UiBuild::Node(w, "CharacterIcon", info, {60, 60}, {-100, 20}), w, "");
    c.characterName = UiBuild::Label(w, "CharacterName", info, {180, 36}, {30, 35}, "", 26);
    c.characterLevel = UiBuild::Label(w, "CharacterLevel", info, {60, 36}, {-100, -30}, "", 24);
    c.characterEXPProgress = UiBuild::Picture(UiBuild::Node(w, "EXPBar", info, {180, 16}, {30, -5}), w, "");
    // A filled image shows a share of its picture, so progress can be set without changing the
    // bar's size.
    c.characterEXPProgress->set_type(ui::Image::Type::Filled);
    c.characterEXPProgress->set_fillMethod(ui::Image::FillMethod::Horizontal);
    c.achievementRankIcon =
        UiBuild::Picture(UiBuild::Node(w, "AchievementRankIcon", info, {40, 40}, {30, -40}), w, "");

    // Lies over the character info: x from -630 to -330 against -630 to -370. Shown together, the
    // two would cover each other.
    GameObject* title = UiBuild::Node(w, "TitleRoot", upper, {300, 80}, {-480, 300});
    a.titleRoot = title;
    a.titlePanel = UiBuild::Label(w, "TitlePanel", title, {200, 60}, {40, 0}, "", 34);
    Button(w, "HomeButton", title, {-110, 0}, {80, 60}, "Home", menu, "GoToHome");

    // The balances, each with its currency's icon at the left and the number beside it.
    ui::Text* gem = nullptr;
    // The label is wanted beside the button here, both for the hub, which keeps it as the balance,
    // and for the loop below, which moves it.
    GameObject* gems =
        Button(w, "GemButton", upper, {-230, 320}, kSmallButton, "0", menu, "GemButtonOnClick", &gem);
    a.gem = gem;
    ui::Text* gold = nullptr;
    GameObject* golds =
        Button(w, "GoldButton", upper, {-70, 320}, kSmallButton, "0", menu, "GoldButtonOnClick", &gold);
    a.gold = gold;
    for (auto [button, icon, text] :
         {std::tuple{gems, "gem_icon", gem}, std::tuple{golds, "gold_icon", gold}}) {
        // The icon takes no presses itself, so a touch on it goes to the button beneath.
        UiBuild::Picture(UiBuild::Node(w, "Icon", button, {40, 40}, {-48, 0}), w, icon)
            ->set_raycastTarget(false);
        // Narrowed from 150 to 96 and moved 20 to the right, the number spans -28 to 68 and starts
        // where the icon, which spans -68 to -28, ends.
        ui::RectTransform::Of(text->gameObject())->set_sizeDelta({96, 60});
        ui::RectTransform::Of(text->gameObject())->set_anchoredPosition({20, 0});
    }

    // Made through ControllerButton because the hub keeps it as a ButtonController. The bar, the
    // value, the time and the plus sign all become children of this button.
    ButtonController* energy =
        ControllerButton(w, "EnergyButton", upper, {110, 320}, {190, 60}, "", menu, "ShowBuyEnergyDialog");
    GameObject* energyRoot = energy->gameObject();
    a.energyButton = energy;
    a.energyBar = UiBuild::Picture(UiBuild::Node(w, "EnergyBar", energyRoot, {150, 12}, {0, -20}), w, "");
    a.energyBar->set_type(ui::Image::Type::Filled);
    a.energyBar->set_fillMethod(ui::Image::FillMethod::Horizontal);
    a.energyValue = UiBuild::Label(w, "EnergyValue", energyRoot, {120, 30}, {-20, 8}, "", 24);
    a.energyTimeRemaininRecharge =
        UiBuild::Label(w, "EnergyTimeRemaining", energyRoot, {80, 24}, {50, 8}, "", 18);
    a.energyAddButtonIcon =
        UiBuild::Label(w, "EnergyAddIcon", energyRoot, {24, 24}, {85, 8}, "+", 24)->gameObject();

    ui::Text* vip = nullptr;
    GameObject* vipButton =
        Button(w, "VIPButton", upper, {290, 320}, {130, 60}, "VIP", menu, "ShowVIPDialog", &vip);
    a.vipLevel = vip;
    // The one badge outside the middle group. Storing it in alertButtons is what lets
    // AlertController::Check reach it.
    alerts->alertButtons.vip = Badge(w, vipButton);
    a.settingButton =
        Button(w, "SettingButton", upper, {430, 320}, {130, 60}, "Settings", menu, "ShowSettingsDialog");
}

void BuildMiddle(World& w, UIMenuController* menu, AlertController* alerts, GameObject* canvas) {
    UIMenuController::AssignObjects& a = menu->assignObjects;
    GameObject* middle = UiBuild::Stretched(w, "MiddleUI", canvas);
    a.middleUI = middle;
    // Turns a column and a row into a position from the group's centre: at(0, 0) is {-450, 150}
    // and at(4, 1) is {210, 60}. Rows count downwards.
    auto at = [](int column, int row) { return Vector2{-450.0f + 165.0f * column, 150.0f - 90.0f * row}; };

    Button(w, "GunShowButton", middle, at(0, 0), kSmallButton, "Guns", menu, "HomeToGunPanel");
    Button(w, "SecondWeaponShowButton", middle, at(1, 0), kSmallButton, "Second Weapon", menu,
           "HomeToSecondWeaponPanel");
    Button(w, "CharacterShowButton", middle, at(2, 0), kSmallButton, "Character", menu,
           "HomeToCharacterPanel");
    // The hub keeps this outer node, so the button and its icons can be switched as a whole.
    GameObject* change = UiBuild::Node(w, "ChangeDefaultWeaponRoot", middle, kSmallButton, at(3, 0));
    a.changeDefaultWeaponRoot = change;
    GameObject* changeButton = Button(w, "ChangeDefaultWeaponButton", change, {}, kSmallButton, "Weapon",
                                      menu, "ChangeDefaultWeapon");
    // Both icons lie at the same place on the button, so only one of them can be active without
    // covering the other.
    a.changeDefaultWeaponGunIcon =
        UiBuild::Label(w, "GunIcon", changeButton, {60, 24}, {0, -20}, "Gun", 18)->gameObject();
    a.changeDefaultWeaponSecondWeaponIcon =
        UiBuild::Label(w, "SecondWeaponIcon", changeButton, {60, 24}, {0, -20}, "Melee", 18)->gameObject();

    AlertController::AlertButtons& dots = alerts->alertButtons;
    // Badge needs a finished button as its parent, so the inner call makes the button and the
    // outer one hangs the dot on it.
    dots.giftCenter = Badge(w, Button(w, "GiftCenterButton", middle, at(0, 1), kSmallButton, "Gift Center",
                                      menu, "GiftCenterButtonOnClick"));
    // BuildMenu later finds this button by its name and expects a ButtonController on it, so
    // neither the name nor the kind can change alone.
    ButtonController* chest = ControllerButton(w, "TreasureChestButton", middle, at(1, 1), kSmallButton,
                                               "Treasure", menu, "ShowTreasureChestPanel");
    dots.treasureChest = Badge(w, chest->gameObject());
    dots.miniGames = Badge(w, Button(w, "MiniGamesButton", middle, at(2, 1), kSmallButton, "Mini Games", menu,
                                     "MinigamesButtonOnClick"));
    dots.dailyQuest = Badge(w, Button(w, "DailyQuestButton", middle, at(3, 1), kSmallButton, "Daily Quests",
                                      menu, "DailyQuestButtonOnClick"));
    dots.achievement = Badge(w, Button(w, "AchievementButton", middle, at(4, 1), kSmallButton, "Achievements",
                                       menu, "AchievementButtonOnClick"));
    dots.ranking = Badge(
        w, Button(w, "RankingButton", middle, at(5, 1), kSmallButton, "Ranking", menu, "ShowRankingDialog"));
    // Off from the start, because AlertController::Awake leaves this badge out of the ones it
    // hides. The gemstone badge below is switched off for the same reason.
    dots.ranking->SetActive(false);
    dots.gemstone = Badge(w, Button(w, "GemstoneButton", middle, at(0, 2), kSmallButton, "Gemstones", menu,
                                    "ShowGemstonePanel"));
    dots.gemstone->SetActive(false);
    Button(w, "ShopButton", middle, at(1, 2), kSmallButton, "Shop", menu, "ShopButtonOnClick");
    // The hub keeps this button and the two after it, so it can show or hide each offer; the shop
    // button before them is not kept.
    a.firstTopUpButton = Button(w, "FirstTopUpButton", middle, at(2, 2), kSmallButton, "First Top-Up", menu,
                                "ShowFirstTopUpPanel");
    a.todayPackButton = Button(w, "TodayPackButton", middle, at(3, 2), kSmallButton, "Today Pack", menu,
                               "ShowTodayPackPanel");
    a.freeGemButton =
        Button(w, "FreeGemButton", middle, at(4, 2), kSmallButton, "Free Gems", menu, "ShowGetFreeGemDialog");
}

void BuildBottom(World& w, UIMenuController* menu, GameObject* canvas) {
    UIMenuController::AssignObjects& a = menu->assignObjects;
    GameObject* bottom = UiBuild::Stretched(w, "BottomUI", canvas);
    a.bottomUI = bottom;
    a.goToZombieMatchButton = ControllerButton(w, "GoToZombieMatchButton", bottom, {-300, -250}, {260, 100},
                                               "Zombie", menu, "ShowZombieMatchDialog");
    a.goToPVPMatchButton = ControllerButton(w, "GoToPVPMatchButton", bottom, {300, -250}, {260, 100},
                                            "Battle", menu, "ShowMatchSettings");
    // The same battle button is kept twice, as a ButtonController and as its object, so both
    // references have to follow if the button is replaced.
    a.goToMatchPVPButton = a.goToPVPMatchButton->gameObject();
}

void BuildMenu(World& w) {
    // Spans the whole build. AlertController::Awake can hide only badges that are already
    // assigned, so it has to run after BuildMiddle and BuildUpper have filled them.
    World::BuildScope scope(w);
    GameObject* canvas = UiBuild::OverlayCanvas(w, "MenuCanvas", 0);
    // The size is read from the device once, at build time, before the stretched groups are put
    // into the canvas.
    ui::RectTransform::Of(canvas)->set_sizeDelta(
        {static_cast<float>(w.device().screenWidth), static_cast<float>(w.device().screenHeight)});
    auto* menu = canvas->AddComponent<UIMenuController>();
    auto* alerts = canvas->AddComponent<AlertController>();
    canvas->AddComponent<TutorialController>();
    UIMenuController::AssignObjects& a = menu->assignObjects;

    BuildCamera(w, a);
    // The character stands in the middle, with the gun 3 units to one side and the second weapon 3
    // to the other. BuildShow stores no reference in the hub, so these names are the only link to
    // the roots made here.
    for (const auto& [name, x] :
         {std::pair{"CharacterShowRoot", 0.0f}, {"GunShowRoot", -3.0f}, {"SecondWeaponShowRoot", 3.0f}})
        BuildShow(w, name, {x, 0});

    canvas->AddComponent<MenuArsenalLink>();
    // The panels are used twice: the hub gets its three references here, and BuildOverlays takes
    // the whole set at the end.
    const ArsenalScene::Panels panels = ArsenalScene::BuildPanels(w, canvas);
    a.panels.gun = panels.gun;
    a.panels.secondWeapon = panels.secondWeapon;
    a.panels.character = panels.character;
    BuildBottom(w, menu, canvas);
    BuildMiddle(w, menu, alerts, canvas);
    BuildUpper(w, menu, alerts, canvas);
    // Looks the chest button up by name and uses the result without a test, so BuildMiddle has to
    // run before this.
    LiveMenuPanels::Build(
        w, canvas,
        Extension::GetChildByName(canvas, "TreasureChestButton")->GetComponent<ButtonController>());
    ArsenalScene::BuildOverlays(w, canvas, panels);

    auto* anim = canvas->AddComponent<engine::Animator>();
    a.animator = anim;
    // UIPart values are used as layer numbers below, so their order has to match: the animator's
    // first layer for the upper group, then the two added here. A layer for each group lets one be
    // shown while another hides.
    anim->AddLayer("Middle");
    anim->AddLayer("Bottom");
    // The groups are read back from the hub, so the three builders above must have stored them by
    // now.
    AddGroupStates(anim, static_cast<int>(Part::Upper), "Upper", a.upperUI.get());
    AddGroupStates(anim, static_cast<int>(Part::Middle), "Middle", a.middleUI.get());
    AddGroupStates(anim, static_cast<int>(Part::Bottom), "Bottom", a.bottomUI.get());
}

// Dialogs.

GameObject* BuildSettingsDialog(World& w) {
    GameObject* main = nullptr;
    GameObject* root = nullptr;
    // DialogFrame fills both pointers: root is the whole dialog and is returned as the template,
    // while main is the panel that holds the contents.
    auto* d = UiBuild::DialogFrame<SettingsDialog>(w, "SettingsDialog", root, main, {820, 560});
    auto& a = d->assignObjects;
    // Steps of 260 and 100 leave gaps of 40 and 30 between buttons of 220 by 70. The last column
    // ends at 370, inside the panel's half width of 410.
    auto at = [](int column, int row) { return Vector2{-260.0f + 260.0f * column, 150.0f - 100.0f * row}; };
    const Vector2 size{220, 70};
    UiBuild::Label(w, "Title", main, {700, 60}, {0, 230}, "SETTINGS", 40);
    GameObject* music = Button(w, "MusicButton", main, at(0, 0), size, "Music", d, "ToggleMusic");
    // The on and off marks share one place on the button, so the dialog has to keep just one of
    // them active. The sound button is built the same way.
    a.musicOnIcon = UiBuild::Label(w, "MusicOn", music, {60, 30}, {70, 0}, "Music On", 22)->gameObject();
    a.musicOffIcon = UiBuild::Label(w, "MusicOff", music, {60, 30}, {70, 0}, "Music Off", 22)->gameObject();
    GameObject* sound = Button(w, "SoundButton", main, at(1, 0), size, "Sound", d, "ToggleSound");
    a.soundOnIcon = UiBuild::Label(w, "SoundOn", sound, {60, 30}, {70, 0}, "Sound On", 22)->gameObject();
    a.soundOffIcon = UiBuild::Label(w, "SoundOff", sound, {60, 30}, {70, 0}, "Sound Off", 22)->gameObject();
    a.facebookNotConnectButton =
        Button(w, "FacebookButton", main, at(2, 0), size, "Link Facebook", d, "FacebookButton");
    // Stands in the same cell as the link button, so the two take turns: one before the account is
    // linked, one after.
    a.facebookConnectedButton =
        UiBuild::Label(w, "FacebookConnected", main, size, at(2, 0), "Facebook linked", 26)->gameObject();
    ui::Text* language = nullptr;
    // This label shows a value and not a fixed word, so it is handed out and kept as
    // currentLanguage.
    Button(w, "LanguageButton", main, at(0, 1), size, "", d, "LanguageSelect", &language);
    a.currentLanguage = language;
    Button(w, "AboutButton", main, at(1, 1), size, "About", d, "AboutButton");
    Button(w, "MoreGamesButton", main, at(2, 1), size, "More Games", d, "MoreGames");
    Button(w, "RatingButton", main, at(0, 2), size, "Rate", d, "Rating");
    Button(w, "LogoutButton", main, at(1, 2), size, "Logout", d, "Logout");
    Button(w, "ExitButton", main, at(2, 2), size, "Exit", d, "ExitGame");
    Button(w, "CloseButton", main, {0, -220}, size, "Close", d, "Close");
    return root;
}

GameObject* BuildLanguageItem(World& w) {
    // Made without a parent, since LanguageSelectionDialog::Set puts each row into its list.
    GameObject* go = UiBuild::Node(w, "LanguageItem", nullptr, {300, 60});
    auto* item = go->AddComponent<LanguageItem>();
    // Has to sit on the same object as LanguageItem, which looks for it there. Without it a press
    // would change no language.
    go->AddComponent<localization::LanguageSwitch>();
    auto* button = go->AddComponent<ui::Button>();
    button->targetGraphic = UiBuild::Picture(go, w, "btn_menu");
    button->onClick.Add(ui::MethodCall(item, "OnClick"));
    item->assignObjects.flag = UiBuild::Picture(UiBuild::Node(w, "Flag", go, {40, 30}, {-120, 0}), w, "");
    item->assignObjects.name = UiBuild::Label(w, "Name", go, {180, 40}, {0, 0}, "", 26);
    item->assignObjects.tickIcon =
        UiBuild::Label(w, "Tick", go, {40, 40}, {120, 0}, "(current)", 18)->gameObject();
    return go;
}

GameObject* BuildLanguageSelectionDialog(World& w) {
    GameObject* main = nullptr;
    GameObject* root = nullptr;
    auto* d =
        UiBuild::DialogFrame<LanguageSelectionDialog>(w, "LanguageSelectionDialog", root, main, {700, 560});
    UiBuild::Label(w, "Title", main, {600, 60}, {0, 230}, "LANGUAGE", 40);
    GameObject* list = UiBuild::Node(w, "ListLanguage", main, {620, 360}, {0, 20});
    auto* grid = list->AddComponent<ui::GridLayoutGroup>();
    // Two columns of 300 and a gap of 10 take 610 of the list's 620. Five rows take 340 of its
    // 360, so ten languages fit; a sixth row would need 410.
    grid->cellSize = {300, 60};
    grid->spacing = {10, 10};
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    d->listLanguageRoot = list;
    // Loaded while the dialog is being built, so the "LanguageItem" template has to be registered
    // by then.
    d->pf_languageItem = w.LoadTemplate("LanguageItem");
    Button(w, "OKButton", main, {-130, -220}, {200, 70}, "OK", d, "OKButtonOnClick");
    // Bound to CloseThis and not to plain Close as in the other dialogs here, because the language
    // of the opening has to be put back first.
    Button(w, "CloseButton", main, {130, -220}, {200, 70}, "Close", d, "CloseThis");
    return root;
}

GameObject* BuildRateGameDialog(World& w) {
    GameObject* main = nullptr;
    GameObject* root = nullptr;
    auto* d = UiBuild::DialogFrame<RateGameDialog>(w, "RateGameDialog", root, main, {600, 360});
    UiBuild::Label(w, "Title", main, {540, 60}, {0, 120}, "RATE THE GAME", 40);
    Button(w, "RateButton", main, {-130, -110}, {200, 70}, "Rate", d, "RateButtonOnClick");
    // Putting the rating off is only a plain Close; no method of RateGameDialog is told of it.
    Button(w, "CloseButton", main, {130, -110}, {200, 70}, "Later", d, "Close");
    return root;
}

GameObject* BuildNoticeDialog(World& w) {
    GameObject* main = nullptr;
    GameObject* root = nullptr;
    auto* d = UiBuild::DialogFrame<NoticeDialog>(w, "NoticeDialog", root, main, {760, 560});
    // Each notice has its own dialog; a closed one goes.
    d->dialogOption.actionAfterClose = DialogController::DialogOption::ActionAfterClose::Destroy;
    auto& a = d->assignObjects;
    a.content = UiBuild::Label(w, "Content", main, {700, 160}, {0, 170}, "", 28);
    GameObject* image = UiBuild::Node(w, "Image", main, {600, 260}, {0, -30});
    a.image = UiBuild::Picture(image, w, "");
    // The picture itself is the button, so a press anywhere on it calls ImageClick.
    auto* tap = image->AddComponent<ui::Button>();
    tap->targetGraphic = a.image.get();
    tap->onClick.Add(ui::MethodCall(d, "ImageClick"));
    // Has the same centre as the image, {0, -30}, so the text stands where the picture will
    // appear.
    a.loadingAlert =
        UiBuild::Label(w, "LoadingAlert", main, {300, 40}, {0, -30}, "Loading...", 24)->gameObject();
    Button(w, "CloseButton", main, {0, -230}, {200, 70}, "Close", d, "Close");
    return root;
}

// The tutorial overlays, one screen-wide canvas per step with its pointer under "Main", above the menu and
// its dialogs and below the loading screen.
constexpr int kTutorialSortingOrder = 15000;
// The tips that point at a button of the menu's home view lie over the menu but under its dialogs (sorted
// at 10000), so that a dialog the player opens first hides them until it closes.
constexpr int kHomeTipSortingOrder = 5000;

// Compares names because the overlays are registered by name. An id that is not listed gets the
// upper order, so a new tip for the home view has to be added here, or it will lie over open
// dialogs.
int TutorialSortingOrder(const std::string& tutorial) {
    using TutorialID = TutorialDataController::TutorialID;
    for (TutorialID home :
         {TutorialID::Tutorial_ShowGunManager, TutorialID::Tutorial_ShowSecondWeaponManager,
          TutorialID::Tutorial_ShowCharacterManager, TutorialID::Tutorial_ShowMatchSettings,
          TutorialID::Tutorial_ShowGemstonePanel, TutorialID::Tutorial_ShowZombieMatchSelection})
        if (tutorial == TutorialDataController::IDName(home)) return kHomeTipSortingOrder;
    return kTutorialSortingOrder;
}

// Where a hint's strip goes: under the screen's middle, but on the results beside the earnings, above
// the way back.
Vector2 HintPosition(const std::string& tutorial) {
    // Matched by its literal text, so it has to stay equal to the name IDName gives for this
    // tutorial.
    if (tutorial == "Tutorial_BackToMenuFromGameOverMatch") return {330, -250};
    return {0, -150};
}

void RegisterTutorialOverlays(engine::Resources& resources) {
    resources.RegisterTemplate("TutorialRoot", [](World& w) {
        return UiBuild::OverlayCanvas(w, "TutorialRoot", kTutorialSortingOrder);
    });
    using TutorialID = TutorialDataController::TutorialID;
    // Starts after None and stops at the first id without a name, so a new tutorial needs only its
    // id and name. The ids have to follow each other without a gap: a nameless one in between
    // would leave all later ones unregistered.
    for (int id = static_cast<int>(TutorialID::None) + 1;; ++id) {
        const std::string name = TutorialDataController::IDName(static_cast<TutorialID>(id));
        if (name.empty()) break;
        // The name is captured by value, because the builder is kept and called after the loop's
        // own variable is gone.
        resources.RegisterTemplate(name, [name](World& w) {
            GameObject* root = UiBuild::OverlayCanvas(w, name, TutorialSortingOrder(name));
            // A strip under the screen's middle, between the menu's rows of buttons and its battle buttons
            // (and above the sticks' row in a battle); presses go through it.
            GameObject* main = UiBuild::Node(w, "Main", root, {560, 64}, HintPosition(name));
            // White stands behind the yellow text as the strip's tint; the picture has no part in
            // input.
            UiBuild::Picture(main, w, "", engine::Color::white())->set_raycastTarget(false);
            // The hint's text is the term of its id; the id stays when a language lacks it.
            ui::Text* hint = UiBuild::Label(w, "Hint", main, {540, 60}, {}, name, 26);
            hint->set_color(GameContrants::Colors::Yellow);
            hint->gameObject()->AddComponent<localization::LocalizedText>()->set_term(name);
            return root;
        });
    }
}

}  // namespace

// Only hands over the builders; no object is made here. The names are what other code loads by, as
// LoadScene::Load does with "Menu" and the language dialog with "LanguageItem", so a renamed entry
// needs its callers changed too.
void MenuScene::Register(engine::Resources& resources) {
    resources.RegisterScene("Menu", BuildMenu);
    resources.RegisterTemplate("SettingsDialog", BuildSettingsDialog);
    resources.RegisterTemplate("LanguageItem", BuildLanguageItem);
    resources.RegisterTemplate("LanguageSelectionDialog", BuildLanguageSelectionDialog);
    resources.RegisterTemplate("RateGameDialog", BuildRateGameDialog);
    resources.RegisterTemplate("NoticeDialog", BuildNoticeDialog);
    // The arsenal's own templates are registered here as well, since BuildMenu puts the arsenal's
    // panels and overlays into the menu's canvas.
    CharacterControllerInMenu::RegisterTemplate(resources);
    ArsenalScene::Register(resources);
    RegisterTutorialOverlays(resources);
}

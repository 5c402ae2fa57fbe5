/*
 * Turns a JSON layout file into the objects of the training level. The text is read whole, checked
 * by Read into a Layout, and handed to Place only once every check has passed. Place creates the
 * TrainingController first, since the screen, the locations and the targets are all stored in its
 * fields and the locations call back into it. The builder functions each make one kind of object
 * and leave the wiring between them to Place.
 */
#include "match/training/TrainingScene.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "combat/fighter/CharacterControllerInTraining.h"
#include "combat/input/CameraPlayerController.h"
#include "combat/weapons/BulletTargets.h"
#include "core/framework/DetectCollision.h"
#include "core/ui/UiBuild.h"
#include "match/screens/MatchScreenResources.h"
#include "match/screens/ScreenParts.h"
#include "match/training/TrainingController.h"
#include "match/training/TrainingTargetController.h"
#include "match/training/UITrainingController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/ui/Image.h"
#include "progression/TutorialController.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::World;
using Json = nlohmann::json;

namespace {

constexpr const char* kFighterTemplate = "CharacterInTraining";
// Above the map's own screens, below the tutorial overlays.
constexpr int kScreenSortingOrder = 100;
// Both lengths go to the animator states that Target registers; TrainingTargetController plays
// those states by name, so the names there must match.
constexpr float kTargetAppearSeconds = 0.3f;
constexpr float kTargetDeadSeconds = 0.5f;

// What Read takes from the file. The members with initialisers are optional keys and keep these
// values when the file omits them; the others must be present.
struct Layout {
    Vector3 fighter;
    std::vector<Vector3> locations;
    Vector3 locationSize{2, 2, 2};
    std::vector<Vector3> attackTargets;
    Vector3 usingItemTarget;
    Vector3 secondWeaponTarget;
    Vector3 changedGunTarget;
    Vector3 targetSize{1, 2, 1};
    float targetMaxHealth = 100;
    Vector3 itemPosition;
};

// Writes to out only after all three elements have proved to be numbers, so a rejected value such
// as [1, 2, "x"] leaves the old content in place.
bool Vec3(const Json& j, Vector3& out) {
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
        return false;
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    return true;
}

// Appends as it goes, so on failure out still holds the points before the bad one. An empty array
// counts as success here, which is why Read checks for emptiness itself.
bool Points(const Json& j, std::vector<Vector3>& out) {
    if (!j.is_array()) return false;
    for (const Json& p : j) {
        Vector3 v;
        if (!Vec3(p, v)) return false;
        out.push_back(v);
    }
    return true;
}

// Fills l in place and stops at the first problem, naming the key in error. After a false return l
// may be half filled and must not be used.
bool Read(const std::string& text, Layout& l, std::string& error) {
    // With exceptions turned off, broken syntax yields a discarded value. That is not an object
    // either, so it ends in the same error as a file holding, say, a bare list.
    const Json doc = Json::parse(text, nullptr, false);
    if (!doc.is_object()) return (error = "not a JSON object"), false;
    struct Point {
        const char* key;
        Vector3* into;
    };
    // These points are required. Presence is tested before doc[p.key], because operator[] on a
    // const object must not be asked for a key that does not exist.
    for (const Point& p :
         {Point{"fighter", &l.fighter}, Point{"usingItemTarget", &l.usingItemTarget},
          Point{"secondWeaponTarget", &l.secondWeaponTarget}, Point{"changedGunTarget", &l.changedGunTarget},
          Point{"itemPosition", &l.itemPosition}})
        if (!doc.contains(p.key) || !Vec3(doc[p.key], *p.into))
            return (error = std::string("\"") + p.key + "\" is not three numbers"), false;
    if (!doc.contains("locations") || !Points(doc["locations"], l.locations) || l.locations.empty())
        return (error = "\"locations\" is not a list of points"), false;
    if (!doc.contains("attackTargets") || !Points(doc["attackTargets"], l.attackTargets) ||
        l.attackTargets.empty())
        return (error = "\"attackTargets\" is not a list of points"), false;
    if (doc.contains("locationSize") && !Vec3(doc["locationSize"], l.locationSize))
        return (error = "\"locationSize\" is not three numbers"), false;
    if (doc.contains("targetSize") && !Vec3(doc["targetSize"], l.targetSize))
        return (error = "\"targetSize\" is not three numbers"), false;
    // The default is wrapped in Json so that a value of the wrong type comes back unconverted and
    // reaches the is_number test instead of throwing. Zero is refused along with negative numbers,
    // as the health bar divides by this value.
    const Json health = doc.value("targetMaxHealth", Json(l.targetMaxHealth));
    if (!health.is_number() || !(health.get<float>() > 0))
        return (error = "\"targetMaxHealth\" is not a number above 0"), false;
    l.targetMaxHealth = health.get<float>();
    return true;
}

// A marker the fighter walks into; it tells the training while it is shown.
GameObject* Location(World& w, int index, Vector3 at, Vector3 size, TrainingController* training) {
    // Names count from 1 while indexes count from 0: the location at index 0 is TargetLocation_1.
    GameObject* go = w.CreateGameObject("TargetLocation_" + std::to_string(index + 1));
    go->transform()->set_position(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    // Raising the centre by half the height stands the box on its point. With the default height
    // of 2 it reaches from 0 to 2 above the position.
    box->set_center({0, size.y / 2, 0});
    box->set_size(size);
    // A trigger reports the contact without stopping the fighter, who has to be able to walk in.
    box->set_isTrigger(true);
    go->AddComponent<DetectCollision>()->onHit =
        engine::WhileAlive(training, [](TrainingController* self, GameObject* hit) {
            // Other objects can touch the box too. A hit that belongs to no fighter gives null,
            // which fails the cast just as another kind of fighter does.
            if (dynamic_cast<CharacterControllerInTraining*>(BulletTargets::FighterOf(hit)))
                self->ReachTargetLocation();
        });
    return go;
}

// Unlike a location, a target has a solid box. The animator is added before the
// TrainingTargetController, which looks it up in its Awake.
GameObject* Target(World& w, const std::string& name, Vector3 at, const Layout& l) {
    GameObject* go = w.CreateGameObject(name);
    go->transform()->set_position(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->set_center({0, l.targetSize.y / 2, 0});
    box->set_size(l.targetSize);
    auto* animator = go->AddComponent<engine::Animator>();
    animator->AddState("TrainingTargetAppear", kTargetAppearSeconds);
    animator->AddState("TrainingTargetDead", kTargetDeadSeconds);
    animator->SetDefaultState("");
    auto* target = go->AddComponent<TrainingTargetController>();
    // The target copies maxHealth into its current health in Start, so the value has to be set
    // before then.
    target->maxHealth = l.targetMaxHealth;
    GameObject* bar = w.CreateGameObject("HealthBar", go);
    // Half a unit above the top of the box: with the default height of 2 the bar sits at 2.5.
    bar->transform()->set_localPosition({0, l.targetSize.y + 0.5f, 0});
    auto* fill = bar->AddComponent<ui::Image>();
    fill->set_type(ui::Image::Type::Filled);
    fill->set_fillAmount(1);
    target->healthBar = fill;
    return go;
}

// A screen object that takes the presses over what it covers.
GameObject* Blocker(World& w, const std::string& name, GameObject* parent, Vector2 size, Vector2 pos) {
    GameObject* go = UiBuild::Node(w, name, parent, size, pos);
    UiBuild::Picture(go, w, "bg_block", engine::Color{0, 0, 0, 0.5f});
    return go;
}

// Builds the canvas and everything on it, and fills the controller's blocker and banner fields on
// the way, so the controller must already exist.
GameObject* Screen(World& w, TrainingController& training) {
    GameObject* go = UiBuild::OverlayCanvas(w, "UITrainingController", kScreenSortingOrder);
    auto* screen = go->AddComponent<UITrainingController>();
    auto& a = screen->assignObjects;
    a.uiGameplayRoot = UiBuild::Stretched(w, "UIGameplayRoot", go)->GetComponent<ui::RectTransform>();
    a.listItemRoot = UiBuild::Node(w, "ListItem", go, {400, 64}, {-400, 280});
    a.listItemInMatchRoot = UiBuild::Node(w, "ListItemInMatch", go, {600, 100}, {0, -300});
    BattleScreenPieces::LayOutItemLists(a.listItemRoot.get(), a.listItemInMatchRoot.get());
    a.textAlert = ScreenParts::BuildTextAlert(w, go);

    // Buttons name their handler by a string, so renaming a method of UITrainingController also
    // means changing it here; the compiler will not notice a mismatch.
    UiBuild::MethodButton(w, "BackButton", go, {-520, 320}, "btn_back", "Back", screen, "BackToMenu");
    // The switch above the shoot stick, as on the match's screen.
    BattleScreenPieces::Resize(
        UiBuild::MethodButton(w, "ChangeWeaponButton", go, {560, -60}, "btn_change_weapon", "Switch", screen,
                              "ChangeDefaultWeaponButtonOnClick"),
        {150, 64});
    UiBuild::MethodButton(w, "GunSelectionButton", go, {280, 320}, "btn_gun_selection", "Guns", screen,
                          "GunSelectionButtonOnClick");
    UiBuild::MethodButton(w, "SecondWeaponSelectionButton", go, {520, 320}, "btn_second_weapon_selection",
                          "Swords", screen, "SecondWeaponSelectionButtonOnClick");
    training.blockMove = Blocker(w, "BlockMove", go, {400, 300}, {-440, -210});
    training.blockAttack = Blocker(w, "BlockAttack", go, {300, 300}, {490, -210});
    // Shares the switch button's centre and is larger than its 150 by 64, leaving a margin of 10
    // on each side. Move or resize the two together.
    training.blockChangeWeaponButton = Blocker(w, "BlockChangeWeaponButton", go, {170, 84}, {560, -60});
    // One blocker covers both selection buttons: 480 wide around x 400, it spans 160 to 640, with
    // the buttons centred at 280 and 520.
    training.blockWeaponSelectionButton =
        Blocker(w, "BlockWeaponSelectionButton", go, {480, 100}, {400, 320});
    // Both banners have the same place and size, so they would overlap if shown together.
    training.welcomeAlert =
        UiBuild::Label(w, "WelcomeAlert", go, {800, 100}, {0, 120}, "WELCOME TO THE TRAINING", 56)
            ->gameObject();
    training.completedAlert =
        UiBuild::Label(w, "CompletedAlert", go, {800, 100}, {0, 120}, "TRAINING COMPLETE", 56)->gameObject();
    return go;
}

void Place(World& w, const Layout& l) {
    // The screen first, so the fighter finds it for its head element.
    auto* training = w.CreateGameObject("TrainingController")->AddComponent<TrainingController>();
    Screen(w, *training);
    w.CreateGameObject("TutorialController")->AddComponent<TutorialController>();
    if (GameObject* fighter = w.Instantiate(kFighterTemplate)) {
        fighter->transform()->set_position(l.fighter);
        // The scene's camera follows its fighter, which the head element at the screen's centre stands for.
        if (auto* rig = w.FindObjectOfType<CameraPlayerController>()) rig->character = fighter;
    } else {
        // A missing template is logged but does not stop the build: the locations and targets are
        // still placed, and Build still returns true.
        w.console().Error("Training scene: no fighter template " + std::string(kFighterTemplate));
    }
    // The order in the file becomes the order in targetLocations, so swapping two points in the
    // JSON swaps their indexes.
    for (size_t i = 0; i < l.locations.size(); ++i)
        training->targetLocations.emplace_back(
            Location(w, static_cast<int>(i), l.locations[i], l.locationSize, training));
    for (size_t i = 0; i < l.attackTargets.size(); ++i)
        training->attackTargets.emplace_back(
            Target(w, "AttackTarget_" + std::to_string(i + 1), l.attackTargets[i], l));
    // The special targets take their names from the controller's constants, which keeps one
    // spelling for both classes.
    training->usingItemTarget = Target(w, TrainingController::kUsingItemTarget, l.usingItemTarget, l);
    training->secondWeaponTarget =
        Target(w, TrainingController::kSecondWeaponTarget, l.secondWeaponTarget, l);
    training->changedGunTarget = Target(w, TrainingController::kChangedGunTarget, l.changedGunTarget, l);
    // Carries no component of its own here; it only marks a position.
    GameObject* item = w.CreateGameObject("ItemShowPosition");
    item->transform()->set_position(l.itemPosition);
    training->itemShowPosition = item;
}

}  // namespace

void TrainingScene::Build(World& world) {
    const std::filesystem::path file = engine::DefaultResourceFolder() / "training" / "Training.json";
    std::string error;
    if (!Build(world, file, &error)) world.console().Error("Training scene " + file.string() + ": " + error);
}

// Returns false with the reason in error, which may be null if the caller does not want it.
bool TrainingScene::Build(World& world, const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Layout layout;
    std::string why;
    // Catches a file that could not be opened. An empty file passes this test and is turned down
    // by Read, since empty text is not a JSON object.
    if (!in) why = "cannot read the file";
    // An empty why is the only sign of success from here on, so a failed Read without a reason
    // must still get some text.
    if (why.empty() && !Read(text.str(), layout, why) && why.empty()) why = "malformed";
    if (!why.empty()) {
        if (error) *error = why;
        return false;
    }
    // Nothing has touched the world before this point, so a rejected file leaves it as it was.
    engine::World::BuildScope scope(world);
    Place(world, layout);
    return true;
}

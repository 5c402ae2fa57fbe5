/*
 * Builds the widgets that the live screens share (buttons, lists, bars, animated panels) and wraps
 * the small writes made to them. The builders lay out and wire objects in the given world and
 * return the part the caller goes on with. The setters skip an empty reference, so a screen may
 * lack a widget without a check at the call.
 */
#include "live/LiveBuild.h"

#include "live/ListFit.h"
#include "platform/engine/Animator.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MethodCall.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "progression/DataControllerSupport.h"

using engine::GameObject;
using engine::Vector2;
using engine::World;

namespace {
constexpr float kPanelMoveSeconds = 0.3f;
}

ButtonController* LiveBuild::BareButton(World& w, const std::string& name, GameObject* parent, Vector2 pos,
                                        Vector2 size, const std::string& label, ui::Text** labelOut) {
    GameObject* go = UiBuild::Node(w, name, parent, size, pos);
    UiBuild::Picture(go, w, "btn_menu");
    auto* button = go->AddComponent<ButtonController>();
    // The picture handed to the controller is the one on the "BG" child, not the one on the
    // button's own object.
    button->image = UiBuild::Picture(UiBuild::Node(w, "BG", go, size), w, "btn_menu");
    ui::Text* text = UiBuild::Label(w, "Text", go, size, {}, label, 26);
    // Lets a caller that builds with an empty label, such as a price, write the text later.
    if (labelOut) *labelOut = text;
    return button;
}

GameObject* LiveBuild::List(World& w, const std::string& name, GameObject* parent, Vector2 size, Vector2 pos,
                            Vector2 cell, int columns) {
    // Used for both the width test and the grid, so the two agree. Four columns of 130 take 4 *
    // 130 + 3 * 8 = 544 and scroll in a width of 700; six would take 820 and stay plain.
    constexpr Vector2 kSpacing{8, 8};
    // A list whose columns fit its width scrolls up and down in a view of its size: the rows past the view
    // are neither drawn nor pressed. A wider row of cells (a reward strip) stays as laid out.
    const bool scrolls =
        static_cast<float>(columns) * cell.x + static_cast<float>(columns - 1) * kSpacing.x <= size.x + 0.5f;
    GameObject* list = nullptr;
    if (scrolls) {
        GameObject* view = UiBuild::Node(w, name + "View", parent, size, pos);
        view->AddComponent<ui::Mask>();
        list = UiBuild::Node(w, name, view, size, {});
        ui::RectTransform* content = ui::RectTransform::Of(list);
        // Anchors and pivot at the top centre keep the first row in place while ListFit changes
        // the height, so the list grows downwards.
        content->set_anchorMin({0.5f, 1});
        content->set_anchorMax({0.5f, 1});
        content->set_pivot({0.5f, 1});
        content->set_anchoredPosition({0, 0});
        auto* scroll = view->AddComponent<ui::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = ui::ScrollRect::MovementType::Clamped;
        // ListFit measures the grid added further down; that is in time, since it runs in
        // LateUpdate.
        list->AddComponent<ListFit>();
    } else {
        list = UiBuild::Node(w, name, parent, size, pos);
    }
    auto* grid = list->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = kSpacing;
    // ListFit reads this constraint to turn its count of cells into rows.
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    return list;
}

ui::Image* LiveBuild::Bar(World& w, const std::string& name, GameObject* parent, Vector2 size, Vector2 pos) {
    ui::Image* bar = UiBuild::Picture(UiBuild::Node(w, name, parent, size, pos), w, "");
    // A filled image is drawn in part, so the amount given to SetFill becomes the bar's length.
    bar->set_type(ui::Image::Type::Filled);
    bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
    return bar;
}

GameObject* LiveBuild::MenuPanel(World& w, const std::string& name, GameObject* parent, GameObject*& main) {
    GameObject* panel = UiBuild::Stretched(w, name, parent);
    main = UiBuild::Stretched(w, "Main", panel);
    // Hidden until the animator enters "Show".
    main->SetActive(false);
    auto* anim = panel->AddComponent<engine::Animator>();
    engine::Ref<GameObject> content = main;
    // Made active on entering "Show" but inactive only at the end of "Close", so the content is
    // there during both moves.
    anim->AddState("Show", kPanelMoveSeconds).OnEnter([content](engine::Animator&) {
        if (content) content->SetActive(true);
    });
    anim->AddState("Close", kPanelMoveSeconds).OnEnd([content](engine::Animator&) {
        if (content) content->SetActive(false);
    });
    // The default is neither state, so building a panel does not open it.
    anim->SetDefaultState("");
    return panel;
}

void LiveBuild::Close(World& w, GameObject* main, engine::Component* dialog, Vector2 pos) {
    // The method is given by name, so the compiler does not notice when a dialog's "Close" is
    // renamed.
    UiBuild::MethodButton(w, "CloseButton", main, pos, "btn_no", "Close", dialog, "Close");
}

void LiveBuild::SetActive(const engine::Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.get()) g->SetActive(active);
}

void LiveBuild::SetText(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (ui::Text* t = text.get()) t->set_text(value);
}

void LiveBuild::SetSprite(const engine::Ref<ui::Image>& image, const std::string& sprite) {
    if (ui::Image* i = image.get()) i->set_sprite(ui::Sprite::Load(sprite));
}

void LiveBuild::SetFill(const engine::Ref<ui::Image>& image, float amount) {
    if (ui::Image* i = image.get()) i->set_fillAmount(amount);
}

std::string LiveBuild::Decimal(float value) {
    return DataControllerSupport::DeviceCulture().FormatFloat(value);
}

std::string LiveBuild::Term(const std::string& term) {
    std::string text = localization::LocalizationManager::GetTermTranslation(term);
    return text.empty() ? term : text;
}

std::string LiveBuild::Replace(std::string text, const std::string& what, const std::string& with) {
    // An empty search text is found at every position, so the loop below would never end.
    if (what.empty()) return text;
    // The search goes on behind the inserted text: replacing "a" by "aa" in "a" gives "aa" and
    // stops, where searching from the same place would find its own result again.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

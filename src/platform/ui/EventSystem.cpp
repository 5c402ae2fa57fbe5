#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HierarchyOrder.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/RectTransform.h"

namespace ui {

using engine::GameObject;
using engine::Vector2;

namespace {
int g_slotKey;

bool Accepted(Graphic* g, Vector2 p) {
    Canvas* root = g->canvas() ? g->canvas()->rootCanvas() : nullptr;
    engine::Camera* camera =
        root && root->renderMode() != RenderMode::ScreenSpaceOverlay ? root->worldCamera.get() : nullptr;
    for (GameObject* o = g->gameObject(); o; o = o->parent()) {
        for (engine::Component* c : o->GetComponents<engine::Component>()) {
            auto* f = dynamic_cast<ICanvasRaycastFilter*>(c);
            if (f && c->enabled() && !f->IsRaycastLocationValid(p, camera)) return false;
        }
        if (root && o == root->gameObject()) break;
    }
    return true;
}

bool IsAncestorOrSelf(GameObject* a, GameObject* of) {
    for (GameObject* g = of; g; g = g->parent())
        if (g == a) return true;
    return false;
}
}  // namespace

EventSystem& EventSystem::Of(engine::World& world) {
    auto& slot = world.Local<engine::Ref<EventSystem>>(&g_slotKey, {});
    if (!slot) {
        GameObject* go = world.CreateGameObject("EventSystem");
        world.DontDestroyOnLoad(go);
        slot = go->AddComponent<EventSystem>();
    }
    return *slot.get();
}

std::vector<RaycastResult> EventSystem::RaycastAll(engine::World& world, Vector2 p) {
    std::vector<RaycastResult> out;
    std::vector<Graphic*> hits;
    for (Graphic* g : world.FindObjectsOfType<Graphic>()) {
        if (!g->raycastTarget() || !g->isActiveAndEnabled() || g->gameObject()->IsPendingDestroy()) continue;
        Canvas* c = g->canvas();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (!g->rectTransform()->ContainsScreenPoint(p) || !Accepted(g, p)) continue;
        hits.push_back(g);
    }
    if (hits.empty()) return out;
    HierarchyOrder order(world);
    for (Graphic* g : hits) {
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.graphic = g;
        r.canvas = g->canvas();
        r.sortingOrder = g->canvas()->effectiveSortingOrder();
        r.depth = order.IndexOf(g->gameObject());
        r.screenPosition = p;
        out.push_back(r);
    }
    std::stable_sort(out.begin(), out.end(), [](const RaycastResult& a, const RaycastResult& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : a.depth > b.depth;
    });
    return out;
}

RaycastResult EventSystem::Raycast(engine::World& world, Vector2 p) {
    auto all = RaycastAll(world, p);
    return all.empty() ? RaycastResult{} : all.front();
}

void EventSystem::HandleEnterExit(GameObject* target) {
    GameObject* old = data_.pointerEnter.get();
    if (old == target) return;
    // Exit what the pointer left, enter what it came over; their common ancestors get neither.
    std::vector<engine::Ref<GameObject>> exits, enters;
    for (GameObject* g = old; g; g = g->parent()) {
        if (target && IsAncestorOrSelf(g, target)) break;
        exits.emplace_back(g);
    }
    for (GameObject* g = target; g; g = g->parent()) {
        if (old && IsAncestorOrSelf(g, old)) break;
        enters.emplace_back(g);
    }
    data_.pointerEnter = target;
    for (auto& g : exits)
        Execute<IPointerExitHandler>(g.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    for (auto& g : enters)
        Execute<IPointerEnterHandler>(g.get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
}

void EventSystem::Process() {
    engine::Input& in = engine::Input::Of(world());
    bool down = in.GetMouseButtonDown(0);
    bool held = in.GetMouseButton(0);
    bool up = in.GetMouseButtonUp(0);
    if (!down && !held && !up) return;
    Vector2 pos = in.mousePosition();

    data_.delta = down ? Vector2{} : pos - data_.position;
    data_.position = pos;
    data_.pointerCurrentRaycast = Raycast(world(), pos);
    engine::Ref<GameObject> hit = data_.pointerCurrentRaycast.gameObject;

    if (down) {
        pressed_ = true;
        data_.pressPosition = pos;
        data_.eligibleForClick = true;
        data_.dragging = false;
        data_.pointerPressRaycast = data_.pointerCurrentRaycast;
        HandleEnterExit(hit.get());
        GameObject* press = ExecuteHierarchy<IPointerDownHandler>(
            hit.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
        if (!press) press = GetEventHandler<IPointerClickHandler>(hit.get());
        data_.pointerPress = press;
        data_.rawPointerPress = hit;
        data_.pointerDrag = GetEventHandler<IDragHandler>(hit.get());
    } else if (pressed_ && held) {
        HandleEnterExit(hit.get());
    }

    if (pressed_ && data_.pointerDrag) {
        if (!data_.dragging && (pos - data_.pressPosition).magnitude() > dragThreshold) {
            Execute<IBeginDragHandler>(data_.pointerDrag.get(),
                                       [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
            data_.dragging = true;
            if (data_.pointerPress.get() != data_.pointerDrag.get()) {
                Execute<IPointerUpHandler>(data_.pointerPress.get(),
                                           [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
                data_.eligibleForClick = false;
                data_.pointerPress = nullptr;
                data_.rawPointerPress = nullptr;
            }
        }
        if (data_.dragging && data_.delta != Vector2{})
            Execute<IDragHandler>(data_.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data_); });
    }

    if (up && pressed_) {
        engine::Ref<GameObject> press = data_.pointerPress;
        Execute<IPointerUpHandler>(press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
        GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(hit.get());
        if (data_.eligibleForClick && press && press.get() == clickHandler) {
            data_.clickCount =
                world().time().realtimeSinceStartup - data_.clickTime < 0.3 ? data_.clickCount + 1 : 1;
            data_.clickTime = world().time().realtimeSinceStartup;
            Execute<IPointerClickHandler>(clickHandler,
                                          [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
        }
        if (data_.dragging)
            Execute<IEndDragHandler>(data_.pointerDrag.get(),
                                     [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
        data_.pointerPress = nullptr;
        data_.rawPointerPress = nullptr;
        data_.pointerDrag = nullptr;
        data_.dragging = false;
        data_.eligibleForClick = false;
        HandleEnterExit(nullptr);
        pressed_ = false;
    }
}

}  // namespace ui

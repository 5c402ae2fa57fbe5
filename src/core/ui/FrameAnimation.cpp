/*
 * Plays a sprite sequence by swapping the renderer's sprite after each delay. Both PlayAnimation
 * forms find or add the component, fill its fields and go through PlayRange to Play, which loads
 * and orders the frames, shows the first one and starts Run. Run then advances index until the
 * range ends, where it loops or calls onComplete.
 */
#include "core/ui/FrameAnimation.h"

#include <algorithm>
#include <climits>

#include "platform/engine/World.h"

namespace {
bool AllDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

long long NumberOf(const std::string& s) {
    // 18 digits always fit a long long; longer or non-numeric names get the largest value and sort
    // last instead of making stoll throw.
    if (!AllDigits(s) || s.size() > 18) return LLONG_MAX;
    return std::stoll(s);
}

// Both PlayAnimation forms, once their frames are set.
FrameAnimation* PlayRange(FrameAnimation* f, int startIndex, int endIndex, float delay, bool isLoop,
                          std::function<void()> onComplete) {
    f->startIndex = startIndex;
    f->endIndex = endIndex;
    f->delay = delay;
    f->isLoop = isLoop;
    f->onComplete = std::move(onComplete);
    f->Play();
    return f;
}
}  // namespace

FrameAnimation* FrameAnimation::Get(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* f = go->GetComponent<FrameAnimation>()) return f;
    return go->AddComponent<FrameAnimation>();
}

FrameAnimation* FrameAnimation::PlayAnimation(engine::GameObject* go, const std::string& path, int startIndex,
                                              int endIndex, float delay, bool isLoop,
                                              std::function<void()> onComplete) {
    FrameAnimation* f = Get(go);
    if (!f) return nullptr;
    f->pathToListSprites = path;
    return PlayRange(f, startIndex, endIndex, delay, isLoop, std::move(onComplete));
}

FrameAnimation* FrameAnimation::PlayAnimation(engine::GameObject* go, const std::vector<ui::Sprite>& list,
                                              int startIndex, int endIndex, float delay, bool isLoop,
                                              std::function<void()> onComplete) {
    FrameAnimation* f = Get(go);
    if (!f) return nullptr;
    f->listSprites = list;
    return PlayRange(f, startIndex, endIndex, delay, isLoop, std::move(onComplete));
}

void FrameAnimation::PlayOnAwake() {
    if (!playOnAwake) return;
    if (destroyGameObjectWhenComplete) {
        // The callback holds a reference it checks when it runs, so a target destroyed earlier is
        // simply skipped. It replaces any onComplete set before.
        engine::Ref<engine::GameObject> target = destroyGameObjectWhenComplete;
        onComplete = [target] {
            if (engine::GameObject* g = target.get()) g->world().Destroy(g);
        };
    }
    Play();
}

void FrameAnimation::Play() {
    if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<ui::SpriteRenderer>();
    imageComponent = spriteRenderer;
    // OnEnable and Start both lead here through PlayOnAwake, so the earlier routine must end
    // first, or two would advance the same index.
    StopAllCoroutines();
    CancelInvoke();
    if (!pathToListSprites.empty()) {
        listSprites = ui::Sprite::LoadAll(world(), pathToListSprites);
        // The first frame's name decides the order for the whole list. By number "2" comes before
        // "10"; by text it would come after.
        if (!listSprites.empty() && AllDigits(listSprites.front().name()))
            std::stable_sort(listSprites.begin(), listSprites.end(),
                             [](const ui::Sprite& a, const ui::Sprite& b) {
                                 return NumberOf(a.name()) < NumberOf(b.name());
                             });
        else
            std::stable_sort(listSprites.begin(), listSprites.end(),
                             [](const ui::Sprite& a, const ui::Sprite& b) { return a.name() < b.name(); });
    }
    if (listSprites.empty()) {
        world().console().Warning("FrameAnimation on " + name() + ": no frames to play");
        return;
    }
    if (ui::SpriteRenderer* r = imageComponent.get()) r->set_sprite(listSprites.front());
    index = startIndex + 1;
    // On an inactive object or disabled component the first frame is set, but no routine starts.
    if (isActiveAndEnabled()) StartCoroutine(Run());
}

void FrameAnimation::Stop() {
    StopAllCoroutines();
    CancelInvoke();
}

engine::Routine FrameAnimation::Run() {
    for (;;) {
        if (ignoreTimeScale) {
            co_await engine::WaitForSecondsRealtime{delay};
        } else {
            co_await engine::WaitForSeconds{delay};
        }
        // While paused the loop keeps waiting one delay at a time with index unchanged, so
        // playback resumes at the same place.
        if (isPaused) continue;
        ui::SpriteRenderer* r = imageComponent.get();
        if (!r) co_return;
        int size = static_cast<int>(listSprites.size());
        // A startIndex of -1 plays to the end of the list and ignores endIndex. Otherwise endIndex
        // is included but capped by the list: with range 2 to 5 and only 4 frames, index 4 ends
        // the pass and a loop goes back to 2.
        bool past = startIndex == -1 ? index >= size : (index > endIndex || index >= size);
        if (past) {
            if (!isLoop) {
                // A copy: the callback may start the animation again, which replaces onComplete.
                if (auto done = onComplete) done();
                co_return;
            }
            index = startIndex == -1 ? 0 : startIndex;
        }
        if (index < 0 || index >= size) co_return;  // a range that starts past the list
        r->set_sprite(listSprites[static_cast<size_t>(index)]);
        ++index;
    }
}

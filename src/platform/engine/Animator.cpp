/*
 * Runs named states on layers against the frame clock, calling enter and end actions and sending
 * timed events. A registry in each world calls Advance on its animators, and Advance moves each
 * layer's faded-from and current state through AdvancePlaying. Play and CrossFade only set the
 * layer up through Enter; the actions and events wait for the next pass. Handlers may call back
 * into the animator at any point, so Enter and Stop bump the layer's generation, and a running
 * pass compares it after each handler to learn whether its state was left.
 */
#include "platform/engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/InlineList.h"
#include "platform/engine/World.h"

namespace engine {

namespace {

// The animators of one world, in the order they were created; run in the Animators phase.
class AnimatorRegistry {
public:
    explicit AnimatorRegistry(World& w) : world_(w) {
        w.AddFrameHook(FramePhase::Animators, [this] { Run(); });
    }
    void Add(Animator* a) { animators_.push_back({a->WeakSelf<Animator>(), a}); }

private:
    // What a handle to the animator reads, without taking a share of it: a world runs on one thread, so
    // nothing frees the animator between this test and its use.
    struct Entry {
        std::weak_ptr<Animator> weak;
        Animator* animator;
        // The weak pointer is tested first, so the raw one is not followed once the animator is
        // freed. One that is destroyed but still held counts as gone too.
        Animator* get() const { return weak.expired() || animator->IsDestroyed() ? nullptr : animator; }
    };
    // Animators created during the pass are appended and wait for the next one; the gone are dropped after
    // it.
    void Run() {
        const Time& t = world_.time();
        // The loop goes by index up to a fixed count, because an animator created by a handler is
        // pushed into this same vector and may reallocate it.
        const size_t count = animators_.size();
        bool anyGone = false;
        for (size_t i = 0; i < count; ++i) {
            Animator* a = animators_[i].get();
            if (!a) {
                anyGone = true;
                continue;
            }
            if (a->isActiveAndEnabled()) a->Advance(t.deltaTime, t.unscaledDeltaTime);
        }
        if (anyGone) std::erase_if(animators_, [](const Entry& e) { return !e.get(); });
    }
    World& world_;
    std::vector<Entry> animators_;
};

// Getters that return a reference hand this out when there is no name to give.
const std::string kEmpty;
constexpr int kMaxLoopsPerPass = 1000;
// A pass reaches one or two events of a state; more spill to the heap.
constexpr size_t kDueEventsOnStack = 4;

// `at` counts whole loops, so an event at 0.5 in the third loop has 2.5; `index` is its place in
// the state's event list.
struct DueEvent {
    double at;
    size_t index;
};

}  // namespace

Animator::State& Animator::State::AddEvent(float time, std::string functionName,
                                           std::string stringParameter) {
    events.push_back({time, std::move(functionName), std::move(stringParameter)});
    return *this;
}

Animator::Animator() {
    layers_.push_back(std::make_unique<Layer>());
    layers_[0]->name = "Base Layer";
}

Animator::~Animator() = default;

// Waking fixes the animator's place in the run order. It need not unregister: the registry drops
// it once it is gone.
void Animator::Awake() {
    world().Module<AnimatorRegistry>().Add(this);
}

// Returns the new layer's index, 1 for the first one added, as the constructor made layer 0. Each
// layer is its own allocation, so a Layer reference held by a running pass survives the growth.
int Animator::AddLayer(std::string name) {
    layers_.push_back(std::make_unique<Layer>());
    layers_.back()->name = std::move(name);
    return layerCount() - 1;
}

const std::string& Animator::GetLayerName(int layer) const {
    return (layer >= 0 && layer < layerCount()) ? layers_[layer]->name : kEmpty;
}

Animator::State& Animator::AddState(const std::string& name, float length, bool loop, int layer) {
    // A layer out of range falls back to the base layer here, whereas SetDefaultState ignores it.
    if (layer < 0 || layer >= layerCount()) layer = 0;
    Layer& l = *layers_[layer];
    State fresh;
    fresh.name = name;
    fresh.clip = name;
    fresh.length = length;
    fresh.loop = loop;
    int idx = StateIndex(l, name);
    if (idx >= 0) {
        // Replaced in place, so the index and any Playing::setup pointer stay good. A state being
        // played carries on at its present time with the new set-up.
        l.states[idx] = std::move(fresh);
        return l.states[idx];
    }
    l.states.push_back(std::move(fresh));
    idx = static_cast<int>(l.states.size()) - 1;
    if (l.defaultState < 0) SetDefaultState(name, layer);
    return l.states[idx];
}

Animator::State* Animator::FindState(const std::string& name, int layer) {
    int li = FindLayerOf(name, layer);
    if (li < 0) return nullptr;
    return &layers_[li]->states[StateIndex(*layers_[li], name)];
}

bool Animator::HasState(const std::string& name, int layer) const {
    return FindLayerOf(name, layer) >= 0;
}

void Animator::SetDefaultState(const std::string& name, int layer) {
    if (layer < 0 || layer >= layerCount()) return;
    Layer& l = *layers_[layer];
    // An unknown name gives -1, which leaves the layer without a default.
    l.defaultState = StateIndex(l, name);
    // Only a layer that nothing has played or stopped takes the default as its current state. It
    // goes round Enter, so it is not in the play log, but its enter action still runs on the first
    // pass.
    if (!l.played) l.current = PlayingOf(l, l.defaultState);
}

// States that share a clip name are listed once, with the length and loop flag of the first of
// them.
std::vector<Animator::ClipInfo> Animator::clips() const {
    std::vector<ClipInfo> out;
    for (auto& l : layers_)
        for (auto& s : l->states)
            if (std::none_of(out.begin(), out.end(), [&](const ClipInfo& c) { return c.name == s.clip; }))
                out.push_back({s.clip, s.length, s.loop});
    return out;
}

void Animator::set_eventReceiver(GameObject* receiver) {
    receiver_ = receiver;
    // Remembers that a receiver was named. If receiver_ later yields null, events go nowhere
    // instead of falling back to this object.
    hasReceiver_ = receiver != nullptr;
}

GameObject* Animator::eventReceiver() const {
    return hasReceiver_ ? receiver_.get() : gameObject();
}

// A state of -1 gives an empty Playing with a null setup, so callers test `state` before they use
// setup.
Animator::Playing Animator::PlayingOf(Layer& l, int state, double normalizedTime) {
    Playing p;
    p.state = state;
    p.time = normalizedTime;
    if (state >= 0) p.setup = &l.states[static_cast<size_t>(state)];
    return p;
}

int Animator::StateIndex(const Layer& l, const std::string& name) const {
    for (size_t i = 0; i < l.states.size(); ++i)
        if (l.states[i].name == name) return static_cast<int>(i);
    return -1;
}

int Animator::FindLayerOf(const std::string& state, int layer, int* stateIndex) const {
    // Any negative layer searches them all. One past the end searches none: layer 5 of 2 gives
    // first 5 and last 2, so the result is -1.
    const int first = layer >= 0 ? layer : 0;
    const int last = layer >= 0 ? std::min(layer + 1, layerCount()) : layerCount();
    for (int i = first; i < last; ++i)
        if (const int index = StateIndex(*layers_[i], state); index >= 0) {
            if (stateIndex) *stateIndex = index;
            return i;
        }
    return -1;
}

// Callers settle the fade first, since this overwrites `current`. Entering the state already
// current restarts it, with a new generation and fresh flags. A negative start time becomes 0.
void Animator::Enter(int layer, int state, float normalizedTime) {
    Layer& l = *layers_[layer];
    l.current = PlayingOf(l, state, std::max(0.0f, normalizedTime));
    l.played = true;
    ++l.generation;
    playLog_.Add({layer, state});
    ++enteredCount_;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    int index = -1;
    int li = FindLayerOf(state, layer, &index);
    if (li < 0) {
        world().console().Warning("Animator.Play: state \"" + state + "\" could not be found on " + name() +
                                  ".");
        return;
    }
    Layer& l = *layers_[li];
    l.fadingFrom = Playing{};
    l.fadeLeft = 0;
    Enter(li, index, normalizedTime);
}

void Animator::CrossFade(const std::string& state, float durationSeconds, int layer, float normalizedTime) {
    int index = -1;
    int li = FindLayerOf(state, layer, &index);
    if (li < 0) {
        world().console().Warning("Animator.CrossFade: state \"" + state + "\" could not be found on " +
                                  name() + ".");
        return;
    }
    Layer& l = *layers_[li];
    // With nothing to fade from, or no duration, this acts like Play. A fade already running is
    // overwritten, so at most two states advance on a layer and the older one is dropped at once.
    if (l.current.state >= 0 && durationSeconds > 0) {
        l.fadingFrom = l.current;
        l.fadingFrom.entered = true;  // a state left before any pass is never entered
        l.fadeLeft = durationSeconds;
    } else {
        l.fadingFrom = Playing{};
        l.fadeLeft = 0;
    }
    Enter(li, index, normalizedTime);
}

void Animator::Stop(int layer) {
    for (int i = 0; i < layerCount(); ++i) {
        if (layer >= 0 && i != layer) continue;
        Layer& l = *layers_[i];
        l.current = Playing{};
        l.fadingFrom = Playing{};
        l.fadeLeft = 0;
        // Counts as played, so a later SetDefaultState does not start a state on a stopped layer.
        l.played = true;
        ++l.generation;
    }
}

const std::string& Animator::currentStateName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return kEmpty;
    const Layer& l = *layers_[layer];
    return l.current.state >= 0 ? l.states[l.current.state].name : kEmpty;
}

float Animator::normalizedTime(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    const Layer& l = *layers_[layer];
    return l.current.state >= 0 ? static_cast<float>(l.current.time) : 0.0f;
}

const std::vector<std::string>& Animator::playLog() const {
    // The text is rebuilt only when something was entered since the last call, and the returned
    // list then changes under earlier holders. The stored indexes stay good because states are
    // never removed and a replacement keeps its name.
    if (playLogTextOf_ != enteredCount_) {
        playLogText_.clear();
        for (const Entered& e : playLog_.entries())
            playLogText_.push_back(
                std::to_string(e.layer) + ":" +
                layers_[static_cast<size_t>(e.layer)]->states[static_cast<size_t>(e.state)].name);
        playLogTextOf_ = enteredCount_;
    }
    return playLogText_;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer]->fadingFrom.state >= 0;
}

void Animator::Advance(float deltaTime, float unscaledDeltaTime) {
    double seconds =
        static_cast<double>(updateMode_ == UpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime) * speed_;
    // A negative speed holds the time instead of running it backwards. A pass of 0 seconds still
    // runs enter actions and the events at the start time.
    seconds = std::max(0.0, seconds);
    // The size is read again each turn, so a layer added by a handler is advanced in this same
    // pass.
    for (size_t i = 0; i < layers_.size(); ++i) {
        Layer& l = *layers_[i];
        uint64_t gen = l.generation;
        if (l.current.state >= 0 && !l.current.entered) {
            // Set before the call, so the action runs once even if it leads to another pass. The
            // action is copied because it may replace the state's set-up while running.
            l.current.entered = true;
            if (StateAction enter = l.current.setup->onEnter) enter(*this);
            if (IsDestroyed() || !isActiveAndEnabled()) return;
            // The action switched or stopped the layer, so the new state waits for the next pass
            // to be entered.
            if (l.generation != gen) continue;
        }
        if (l.fadingFrom.state >= 0) {
            // Copy, since a handler may replace the fade.
            Playing from = l.fadingFrom;
            bool same = AdvancePlaying(l, from, seconds);
            if (IsDestroyed() || !isActiveAndEnabled()) return;
            // The handler's change stands; writing `from` back would undo the fade it set up or
            // cleared.
            if (!same) continue;
            l.fadingFrom = from;
            // The faded state gets the whole of its last pass. With 0.1 s left and passes of 0.04
            // s, 0.06 and 0.02 remain, and the third pass ends the fade after 0.12 s.
            l.fadeLeft -= seconds;
            if (l.fadeLeft <= 0) l.fadingFrom = Playing{};
        }
        if (l.current.state >= 0) {
            AdvancePlaying(l, l.current, seconds);
            if (IsDestroyed() || !isActiveAndEnabled()) return;
        }
    }
}

// `p` may be the layer's own `current`, which a handler can overwrite. So its time is written
// before any handler runs, and it is not touched again once the generation has changed.
bool Animator::AdvancePlaying(Layer& l, Playing& p, double seconds) {
    // An ended state holds: its set-up is not even read.
    if (p.ended) return true;
    const uint64_t gen = l.generation;
    State& s = *p.setup;
    const double t0 = p.time;
    double t1 = t0;
    // Seconds become a share of the clip: 0.5 s at speed 1 of a 2 s clip adds 0.25. With no
    // length, a non-looping state jumps to its end and a looping one stands still.
    if (s.length > 0)
        t1 = t0 + seconds * std::max(0.0f, s.speed) / s.length;
    else if (!s.loop)
        t1 = std::max(t0, 1.0);
    // The first pass includes its start time, so an event at 0 is not missed. Later passes leave
    // t0 out, so an event exactly on a pass boundary fires once.
    const bool inclusive = !p.started;
    p.started = true;
    if (!s.loop) t1 = std::min(t1, 1.0);
    p.time = t1;

    // Events reached in (t0, t1], or [t0, t1] on the state's first pass.
    InlineList<DueEvent, kDueEventsOnStack> due;
    auto reached = [&](double at) { return (inclusive ? at >= t0 : at > t0) && at <= t1; };
    if (s.loop && s.length > 0) {
        // Tries each event in every loop the pass touches. From 0.9 to 2.1 the loops are 0 to 2,
        // and an event at 0.5 is tried at 0.5, 1.5 and 2.5, of which only 1.5 is reached.
        double firstLoop = std::floor(t0);
        double lastLoop = std::floor(t1);
        // Bounds the work of a huge step: from 0 to 5000 the search starts at loop 4000, and
        // events of earlier loops do not fire.
        firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsPerPass);
        for (double k = firstLoop; k <= lastLoop; k += 1)
            for (size_t e = 0; e < s.events.size(); ++e)
                if (reached(k + s.events[e].normalizedTime))
                    due.push_back({k + s.events[e].normalizedTime, e});
    } else {
        for (size_t e = 0; e < s.events.size(); ++e)
            if (reached(s.events[e].normalizedTime)) due.push_back({s.events[e].normalizedTime, e});
    }
    if (!due.empty()) {
        // In time order, ties in the order listed. An insertion sort keeps ties; the loops come in order, so
        // only a loop's own events move.
        for (size_t i = 1; i < due.size(); ++i)
            for (size_t j = i; j > 0 && due[j].at < due[j - 1].at; --j) std::swap(due[j], due[j - 1]);
        // Copies: a handler may replace the state's set-up.
        InlineList<AnimationEvent, kDueEventsOnStack> events;
        for (const DueEvent& d : due) events.push_back(s.events[d.index]);
        for (const AnimationEvent& e : events) {
            FireEvent(e);
            // Tested after every event, so the first handler that leaves the state, disables the
            // animator or destroys it drops the remaining events and the end action.
            if (IsDestroyed() || !isActiveAndEnabled() || l.generation != gen) return false;
        }
    }
    if (!s.loop && t1 >= 1.0 && !p.ended) {
        // Set before the action runs, and later passes return early on it, so the end comes once
        // until Enter starts the state afresh. Events at 1 have fired by now.
        p.ended = true;
        if (s.onEnd) {
            StateAction end = s.onEnd;
            end(*this);
        }
        if (l.generation != gen) return false;
    }
    return true;
}

void Animator::FireEvent(const AnimationEvent& e) {
    GameObject* r = eventReceiver();
    if (!r) return;
    // Looks for a live component with the method first, so that a missing receiver is logged
    // instead of the message being sent.
    bool any = std::any_of(r->components().begin(), r->components().end(),
                           [&](auto& c) { return !c->IsDestroyed() && c->HasMethod(e.functionName); });
    if (!any) {
        world().console().Warning("'" + r->name() + "' AnimationEvent '" + e.functionName +
                                  "' has no receiver!");
        return;
    }
    if (e.stringParameter.empty()) {
        r->SendMessage(e.functionName);
    } else {
        std::string param = e.stringParameter;
        r->SendMessage(e.functionName, param);
    }
}

}  // namespace engine

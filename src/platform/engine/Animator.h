#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/RecentLog.h"

namespace engine {

class GameObject;

// An animation state machine without poses: layers of named states, each with a clip (name, length in
// seconds, loop flag), animation events and actions that templates attach.
//
// Rules:
// - Play and CrossFade switch the layer's current state at once (its name and time read back at once).
//   A layer of -1 means the first layer that has the state. An unknown state logs a line and changes nothing.
// - Each frame, in the world's Animators phase, every active and enabled animator (in creation order) runs,
//   layer by layer: first the enter action of a state entered since the last pass (only the state still
//   current then counts), then the layer advances by the frame's game time (real time when the update mode
//   is UnscaledTime) x speed() x the state's speed / its clip length.
// - A looping state's normalized time grows past 1 (its whole part counts the loops); a non-looping state
//   ends when it reaches 1 (its end action runs once) and then holds at 1.
// - Animation events fire when the state's time reaches their normalized time (once per loop for a looping
//   state; an event at the start time fires on the first pass), in time order, as messages by method name to
//   the event receiver (this object unless the template names another, e.g. the model's root). A receiver
//   without the method logs a line. An event whose state is left before its time does not fire; a state
//   that an event handler leaves fires no further events in that pass.
// - During a cross-fade the state faded from keeps advancing and firing events for the fade's duration
//   (seconds of the same clock), then it is left.
// - A disabled animator, or one on an inactive object, does not advance and runs no actions; it keeps its
//   states and times, and carries on when enabled again.
// - The first state added to a layer is the layer's default state, current from the start (its enter action
//   runs on the first pass); SetDefaultState changes it or clears it with "".
class Animator : public Component {
    ENGINE_CLASS(Animator, Component)

    enum class UpdateMode { Normal, UnscaledTime };

    using StateAction = std::function<void(Animator&)>;

    struct AnimationEvent {
        float normalizedTime = 0;
        std::string functionName;
        std::string stringParameter;  // passed to the method when not empty
    };

    struct State {
        // What every pass reads comes first, so that it shares a cache line.
        float length = 1;  // seconds at speed 1; 0 ends at once
        float speed = 1;
        bool loop = false;
        std::vector<AnimationEvent> events;
        std::string name;
        std::string clip;     // the clip's name; the state's own name unless set
        StateAction onEnter;  // when the state is entered (per-state action)
        StateAction onEnd;    // when a non-looping state reaches its end

        State& AddEvent(float normalizedTime, std::string functionName, std::string stringParameter = "");
        State& OnEnter(StateAction a) {
            onEnter = std::move(a);
            return *this;
        }
        State& OnEnd(StateAction a) {
            onEnd = std::move(a);
            return *this;
        }
        State& Clip(std::string clipName) {
            clip = std::move(clipName);
            return *this;
        }
        State& Speed(float s) {
            speed = s;
            return *this;
        }
    };

    // The clips of the controller, as the fighters and zombies list them.
    struct ClipInfo {
        std::string name;
        float length = 0;
        bool isLoop = false;
    };

    Animator();
    ~Animator() override;

    // Set-up (templates). Layer 0 ("Base Layer") always exists.
    int AddLayer(std::string name);
    int layerCount() const { return static_cast<int>(layers_.size()); }
    const std::string& GetLayerName(int layer) const;
    // Adds or replaces a state; the reference stays valid for the animator's life.
    State& AddState(const std::string& name, float length, bool loop = false, int layer = 0);
    State* FindState(const std::string& name, int layer = -1);
    bool HasState(const std::string& name, int layer = -1) const;
    void SetDefaultState(const std::string& name, int layer = 0);
    // Every distinct clip of all layers, in the order first added.
    std::vector<ClipInfo> clips() const;

    // Where animation events go; none means this object.
    void set_eventReceiver(GameObject* receiver);
    GameObject* eventReceiver() const;

    // Playback.
    void Play(const std::string& state, int layer = -1, float normalizedTime = 0);
    void CrossFade(const std::string& state, float durationSeconds, int layer = -1, float normalizedTime = 0);
    // Leaves the layer's state (no state current).
    void Stop(int layer = -1);

    float speed() const { return speed_; }
    void set_speed(float s) { speed_ = s; }
    UpdateMode updateMode() const { return updateMode_; }
    void set_updateMode(UpdateMode m) { updateMode_ = m; }

    // Reading the state. A layer without a state reads "" and 0.
    const std::string& currentStateName(int layer = 0) const;
    float normalizedTime(int layer = 0) const;
    bool IsPlaying(const std::string& state, int layer = 0) const { return currentStateName(layer) == state; }
    bool IsInTransition(int layer = 0) const;
    // States entered so far ("layer:state"), for tests and tools.
    const std::vector<std::string>& playLog() const;

    // One pass by the given clock deltas (the world calls this in its Animators phase).
    void Advance(float deltaTime, float unscaledDeltaTime);

protected:
    void Awake() override;

private:
    struct Playing {
        State* setup = nullptr;  // the state at `state`, which stays in place
        double time = 0;         // normalized
        int state = -1;          // index into the layer's states
        bool entered = false;
        bool started = false;  // has advanced once (events at the start time fire inclusively)
        bool ended = false;
    };
    // What a pass reads comes first.
    struct Layer {
        Playing current;
        Playing fadingFrom;
        double fadeLeft = 0;      // seconds
        uint64_t generation = 0;  // bumps when the current state changes
        int defaultState = -1;
        bool played = false;
        std::deque<State> states;  // keeps each state in place as more come, a few to a block
        std::string name;
    };

    static Playing PlayingOf(Layer& l, int state, double normalizedTime = 0);
    // The layer that has the state (and, when asked, the state's index there), or -1.
    int FindLayerOf(const std::string& state, int layer, int* stateIndex = nullptr) const;
    int StateIndex(const Layer& l, const std::string& name) const;
    void Enter(int layer, int state, float normalizedTime);
    // Advances one playing state; false when the layer's state changed meanwhile.
    bool AdvancePlaying(Layer& l, Playing& p, double seconds);
    void FireEvent(const AnimationEvent& e);

    std::vector<std::unique_ptr<Layer>> layers_;  // stable while handlers run
    float speed_ = 1;
    UpdateMode updateMode_ = UpdateMode::Normal;
    Ref<GameObject> receiver_;
    bool hasReceiver_ = false;
    // The log holds what was entered; its text is written when asked, as a match enters states every frame.
    struct Entered {
        int layer;
        int state;
    };
    RecentLog<Entered> playLog_;
    uint64_t enteredCount_ = 0;
    mutable std::vector<std::string> playLogText_;
    mutable uint64_t playLogTextOf_ = 0;  // the entered count the text was written at
};

}  // namespace engine

#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ui {

// A handler bound by method name, as templates bind a button to its dialog: calling it runs the target's
// named method (through its table of named methods) while the target exists. An argument, when the event
// has one, is passed by reference.
class MethodCall {
public:
    MethodCall(engine::Component* target, std::string method) : target_(target), method_(std::move(method)) {}

    void operator()() const {
        if (engine::Component* t = target_.get()) t->CallMethod(method_);
    }
    template <class A>
    void operator()(A&& arg) const {
        if (engine::Component* t = target_.get()) t->CallMethod(method_, engine::MessageArg(arg));
    }

    engine::Component* target() const { return target_.get(); }
    const std::string& method() const { return method_; }

private:
    engine::Ref<engine::Component> target_;
    std::string method_;
};

}  // namespace ui

/*
 * Finds views by id and keeps the callback receivers in the order they were added, each once. It
 * holds bare pointers and deletes nothing, so views and receivers must be taken out before they
 * are destroyed.
 */
#include "platform/realtime/Registry.h"

#include <algorithm>

#include "platform/engine/Console.h"
#include "platform/realtime/View.h"

namespace realtime {

void Registry::Register(View* view) {
    // An unknown id gets an empty slot here, and registering the same view again passes without a
    // warning.
    View*& slot = views_[view->viewID()];
    if (slot && slot != view)
        engine::Debug::LogWarning("Realtime: view id " + std::to_string(view->viewID()) +
                                  " was taken; the newest view has it now");
    slot = view;
}

void Registry::Unregister(View* view) {
    auto it = views_.find(view->viewID());
    // The pointer is compared as well as the id: if view B took id 5 from view A, unregistering A
    // leaves B in place.
    if (it != views_.end() && it->second == view) views_.erase(it);
}

View* Registry::Find(int32_t viewId) const {
    auto it = views_.find(viewId);
    return it == views_.end() ? nullptr : it->second;
}

void Registry::Add(Callbacks* c) {
    if (!Has(c)) callbacks_.push_back(c);
}

void Registry::Remove(Callbacks* c) {
    std::erase(callbacks_, c);
}

bool Registry::Has(const Callbacks* c) const {
    return std::find(callbacks_.begin(), callbacks_.end(), c) != callbacks_.end();
}

}  // namespace realtime

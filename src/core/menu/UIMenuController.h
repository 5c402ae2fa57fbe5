#pragma once

#include "core/framework/Singleton.h"
#include "platform/engine/WorldLocal.h"

// The menu shell. The login scene sets the one-time notice check for the first menu opening after it.
class UIMenuController : public Singleton<UIMenuController> {
    ENGINE_CLASS(UIMenuController, Singleton<UIMenuController>)

    // True from a login scene past the consent until the next notice check.
    static engine::WorldLocal<bool> checkNotice;
};

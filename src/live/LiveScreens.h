#pragma once

namespace engine {
class Resources;
}

// Registers the templates of the live-feature dialogs, rows and cells.
class LiveScreens {
public:
    static void Register(engine::Resources& into);
};

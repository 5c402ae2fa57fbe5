/*
 * Builds the common frame of a pack dialog: title, gem and gold labels, pack list and close
 * control.
 */
#pragma once

#include <string>

#include "live/LiveBuild.h"
#include "platform/engine/World.h"

// The balances and the list of packs, shared by both pack dialogs.
class PackDialogTemplate {
public:
    // D must have an assignObjects with the four members filled below. The root is returned and
    // main comes back through the reference, so a caller can add its own parts to the same frame.
    template <class D>
    static engine::GameObject* Build(engine::World& w, const std::string& name, const std::string& title,
                                     engine::GameObject*& main) {
        engine::GameObject* root = nullptr;
        auto* d = UiBuild::DialogFrame<D>(w, name, root, main, {900, 640});
        UiBuild::Label(w, "Title", main, {800, 60}, {0, 280}, title, 44);
        d->assignObjects.currentGemValue =
            UiBuild::Label(w, "CurrentGemValue", main, {200, 40}, {-300, 220}, "", 28);
        d->assignObjects.currentGoldValue =
            UiBuild::Label(w, "CurrentGoldValue", main, {200, 40}, {-100, 220}, "", 28);
        d->assignObjects.listPackRoot =
            LiveBuild::List(w, "ListPack", main, {860, 400}, {0, -20}, {240, 260}, 3);
        d->assignObjects.packItem = w.LoadTemplate("ListCurrenyPackItem");
        LiveBuild::Close(w, main, d, {0, -280});
        return root;
    }
};

#pragma once

#include <string>

#include "core/ui/ButtonController.h"
#include "core/ui/UiBuild.h"
#include "platform/engine/Object.h"

namespace engine {
class World;
}

// The pieces of the live-feature templates and the small writes their screens repeat.
class LiveBuild {
public:
    // A button of that size whose ButtonController runs `target`'s method; a "BG" image under it and its
    // label under "Text".
    template <class T>
    static ButtonController* Button(engine::World& w, const std::string& name, engine::GameObject* parent,
                                    engine::Vector2 pos, engine::Vector2 size, const std::string& label,
                                    T* target, void (T::*method)(), ui::Text** labelOut = nullptr) {
        ButtonController* button = BareButton(w, name, parent, pos, size, label, labelOut);
        engine::Ref<T> self = target;
        button->onClick.Add([self, method] {
            if (T* t = self.get()) (t->*method)();
        });
        return button;
    }
    static ButtonController* BareButton(engine::World& w, const std::string& name, engine::GameObject* parent,
                                        engine::Vector2 pos, engine::Vector2 size, const std::string& label,
                                        ui::Text** labelOut = nullptr);
    // A column of rows of `cell` size; when the columns fit the width, a scroll view of that size shows them
    // (the returned object is its content, named `name`, under the view named `name`+"View").
    static engine::GameObject* List(engine::World& w, const std::string& name, engine::GameObject* parent,
                                    engine::Vector2 size, engine::Vector2 pos, engine::Vector2 cell,
                                    int columns = 1);
    // A filled horizontal bar.
    static ui::Image* Bar(engine::World& w, const std::string& name, engine::GameObject* parent,
                          engine::Vector2 size, engine::Vector2 pos);
    // A panel of the menu whose animator's "Show" makes its "Main" active and "Close" inactive at its end.
    static engine::GameObject* MenuPanel(engine::World& w, const std::string& name,
                                         engine::GameObject* parent, engine::GameObject*& main);
    static void Close(engine::World& w, engine::GameObject* main, engine::Component* dialog,
                      engine::Vector2 pos);

    static void SetActive(const engine::Ref<engine::GameObject>& go, bool active);
    static void SetText(const engine::Ref<ui::Text>& text, const std::string& value);
    static void SetSprite(const engine::Ref<ui::Image>& image, const std::string& sprite);
    static void SetFill(const engine::Ref<ui::Image>& image, float amount);
    // The shortest decimal text of a value in the device's culture.
    static std::string Decimal(float value);
    // The term's text in the current language; the term itself when the language lacks it.
    static std::string Term(const std::string& term);
    static std::string Replace(std::string text, const std::string& what, const std::string& with);
};

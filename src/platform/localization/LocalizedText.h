#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace localization {

// Shows a term in the text widget of its object: when it is enabled and whenever the language changes while
// it is. An empty translation leaves the text as it is, so a template's own text stays as a fallback.
class LocalizedText : public engine::Component {
    ENGINE_CLASS(LocalizedText, engine::Component)

    const std::string& term() const { return term_; }
    void set_term(std::string term);
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string term_;
    engine::Event<>::Handle handle_ = 0;
};

}  // namespace localization

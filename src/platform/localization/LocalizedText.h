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
    // A template's own text as its term: a language that has the term shows its translation, one that
    // has not shows the text itself. Only while nothing else has written the text: once code sets another
    // one (a name, a count), that text stays through later enables and language changes.
    void set_literal(std::string text);
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string term_;
    bool literal_ = false;
    std::string shown_;  // what it wrote last, for a literal
    engine::Event<>::Handle handle_ = 0;
};

}  // namespace localization

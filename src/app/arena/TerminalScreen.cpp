#include "app/arena/TerminalScreen.h"

#include "core/framework/Extension.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "core/framework/FPSDisplay.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace arena {

using engine::GameObject;

namespace {

std::string OneLine(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

std::string Percent(float f) {
    std::ostringstream os;
    os << static_cast<int>(std::lround(f * 100)) << "%";
    return os.str();
}

std::string Bar(float f) {
    int filled = static_cast<int>(std::lround(engine::Mathf::Clamp01(f) * 10));
    return "[" + std::string(static_cast<size_t>(filled), '#') +
           std::string(static_cast<size_t>(10 - filled), '.') + "] " + Percent(f);
}

bool Shown(const ui::Graphic* g) {
    return g && g->IsDrawn();
}

// A finger can press it: something on the object takes clicks or presses.
bool Pressable(const GameObject* go) {
    for (engine::Component* c : go->GetComponents<engine::Component>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (dynamic_cast<ui::IPointerClickHandler*>(c) || dynamic_cast<ui::IPointerDownHandler*>(c))
            return true;
    }
    return false;
}

// Texts shown in the subtree, plain, joined by spaces.
void CollectTexts(const GameObject* go, std::vector<std::string>& out) {
    if (!go->activeInHierarchy()) return;
    auto* t = go->GetComponent<ui::Text>();
    if (Shown(t)) {
        std::string plain = OneLine(t->plainText());
        if (!plain.empty()) out.push_back(plain);
    }
    for (engine::Transform* c : go->transform()->children()) CollectTexts(c->gameObject(), out);
}

std::string Join(const std::vector<std::string>& parts) {
    std::string s;
    for (const std::string& p : parts) s += (s.empty() ? "" : " ") + p;
    return s;
}

std::string Describe(const GameObject* go) {
    std::vector<std::string> parts;
    if (auto* t = go->GetComponent<ui::Text>(); Shown(t))
        parts.push_back("\"" + OneLine(t->plainText()) + "\"");
    if (auto* img = go->GetComponent<ui::Image>(); Shown(img)) {
        std::string what = img->sprite() ? img->sprite().path() : "image";
        if (img->type() == ui::Image::Type::Filled) what += " " + Bar(img->fillAmount());
        parts.push_back(what);
    }
    return Join(parts);
}

std::string WidgetLine(GameObject* go, std::vector<TerminalScreen::Widget>& widgets) {
    TerminalScreen::Widget w;
    w.number = static_cast<int>(widgets.size()) + 1;
    w.object = go;
    w.name = go->name();
    std::vector<std::string> texts;
    CollectTexts(go, texts);
    w.label = Join(texts);
    ui::Rect area = ui::RectTransform::Of(go)->screenRect();
    w.center = area.center();
    w.onScreen = area.width > 0 && area.height > 0;
    std::string kind = "button";
    std::string detail;
    if (auto* field = go->GetComponent<ui::InputField>()) {
        w.isInputField = true;
        kind = "input";
        detail = "\"" + OneLine(field->text()) + "\"";
        if (field->text().empty() && !w.label.empty()) detail += " (" + w.label + ")";
        w.label = field->text();
    } else if (auto* toggle = go->GetComponent<ui::Toggle>()) {
        kind = toggle->isOn() ? "toggle [x]" : "toggle [ ]";
    } else if (auto* slider = go->GetComponent<ui::Slider>()) {
        kind = "slider " + Bar(slider->normalizedValue());
    }
    if (!w.isInputField && !w.label.empty()) detail = "\"" + w.label + "\"";
    if (auto* sel = go->GetComponent<ui::Selectable>(); sel && !sel->interactable()) detail += " (disabled)";
    widgets.push_back(w);
    std::string line = "[" + std::to_string(w.number) + "] " + w.name + ": " + kind;
    if (!detail.empty()) line += " " + detail;
    return line;
}

// An object and what lies under it, in reading order; empty when nothing of it shows. A widget is one line
// with the texts under it.
std::string DrawObject(GameObject* go, int depth, std::vector<TerminalScreen::Widget>& widgets) {
    if (!go->activeInHierarchy() || go->IsPendingDestroy()) return "";
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    if (Pressable(go)) return indent + WidgetLine(go, widgets) + "\n";
    std::string self = Describe(go);
    std::string children;
    for (engine::Transform* c : go->transform()->children())
        children += DrawObject(c->gameObject(), depth + 1, widgets);
    if (self.empty() && children.empty()) return "";
    return indent + go->name() + (self.empty() ? "" : ": " + self) + "\n" + children;
}

}  // namespace

TerminalScreen TerminalScreen::Draw(engine::World& world) {
    TerminalScreen s;
    std::ostringstream out;
    // The frame-rate overlay is one line over everything else.
    for (FPSDisplay* fps : world.FindObjectsOfType<FPSDisplay>())
        if (fps->isActiveAndEnabled()) out << "[" << fps->OnGUI().text << "]\n";
    for (ui::Canvas* canvas : ui::Canvas::RootCanvases(world)) {
        std::string body;
        const auto& kids = canvas->transform()->children();
        // Later siblings are drawn on top: the top-most dialog or panel comes first.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            body += DrawObject((*it)->gameObject(), 1, s.widgets_);
        if (!body.empty()) out << "== " << canvas->gameObject()->name() << " ==\n" << body;
    }
    s.text_ = out.str();
    if (s.text_.empty()) s.text_ = "(nothing on the screen)\n";
    return s;
}

const TerminalScreen::Widget* TerminalScreen::Find(const std::string& key) const {
    if (!key.empty() &&
        std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c); })) {
        int n = std::stoi(key.size() > 6 ? "0" : key);
        for (const Widget& w : widgets_)
            if (w.number == n) return &w;
        return nullptr;
    }
    for (const Widget& w : widgets_)
        if (w.name == key) return &w;
    for (const Widget& w : widgets_)
        if (w.label == key) return &w;
    for (const Widget& w : widgets_)
        if (Extension::ToLower(w.name) == Extension::ToLower(key) ||
            Extension::ToLower(w.label) == Extension::ToLower(key))
            return &w;
    return nullptr;
}

}  // namespace arena

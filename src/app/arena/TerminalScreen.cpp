#include "app/arena/TerminalScreen.h"
#include "app/arena/TerminalWords.h"

#include "core/framework/Extension.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>

#include "combat/BattleScreen.h"
#include "combat/input/ItemInMatchUI.h"
#include "core/framework/FPSDisplay.h"
#include "core/ui/DialogController.h"
#include "match/feed/MatchEventsLog.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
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

constexpr const char* kPicture = "image";

std::string Term(const std::string& term) {
    return localization::LocalizationManager::GetTermTranslation(term);
}

// What a picture shows, in the player's language where the tables name it (a reward's gold, an item), else
// the picture's own name.
std::string PictureName(const std::string& sprite) {
    constexpr std::string_view kIcon = "_Icon";
    if (std::string name = Term("Icons/" + sprite); !name.empty()) return name;
    if (sprite.size() > kIcon.size() && sprite.ends_with(kIcon)) {
        const std::string base = sprite.substr(0, sprite.size() - kIcon.size());
        for (const std::string& term :
             {"Items/" + base + "_Name", "BuffItems/" + base + "_Name", "Guns/" + base + "_Name",
              "SecondWeapons/" + base + "_Name", base + "_Name"})
            if (std::string name = Term(term); !name.empty()) return name;
    }
    return sprite;
}

// The first picture in the subtree that the tables name (a weapon's icon on its button), "" without one.
std::string NamedPicture(const GameObject* go) {
    if (!go->activeInHierarchy()) return "";
    if (auto* img = go->GetComponent<ui::Image>(); Shown(img) && img->sprite())
        if (std::string name = PictureName(img->sprite().path()); name != img->sprite().path()) return name;
    for (engine::Transform* c : go->transform()->children())
        if (std::string name = NamedPicture(c->gameObject()); !name.empty()) return name;
    return "";
}

// A button without a text of its own: its caption in the player's language when the tables have one, else
// what its picture shows.
std::string Caption(const GameObject* go) {
    std::string caption = Term("Buttons/" + go->name());
    return caption.empty() ? NamedPicture(go) : caption;
}

std::string Describe(const GameObject* go) {
    std::vector<std::string> parts;
    if (auto* t = go->GetComponent<ui::Text>(); Shown(t))
        parts.push_back("\"" + OneLine(t->plainText()) + "\"");
    if (auto* img = go->GetComponent<ui::Image>(); Shown(img)) {
        // A picture the tables do not name shows as a picture, not by its file name.
        std::string what = img->sprite() ? PictureName(img->sprite().path()) : kPicture;
        if (img->sprite() && what == img->sprite().path()) what = kPicture;
        if (img->type() == ui::Image::Type::Filled) what += " " + Bar(img->fillAmount());
        parts.push_back(what);
    }
    return Join(parts);
}

// Where a widget's number, and an item button's key, go in a line until the screen's order is known.
std::string NumberMark(size_t local) {
    return "\x01" + std::to_string(local) + "\x02";
}
std::string KeyMark(size_t local) {
    return "\x03" + std::to_string(local) + "\x04";
}

// Replaces the marks of one kind with what `text` gives for the widget of the local index.
template <typename Text>
void ReplaceMarks(std::string& line, char open, char close, Text text) {
    for (size_t at; (at = line.find(open)) != std::string::npos;) {
        const size_t end = line.find(close, at);
        line.replace(at, end - at + 1, text(std::stoul(line.substr(at + 1, end - at - 1))));
    }
}

// The item button a pressable widget belongs to: the button itself or its touch area.
ItemInMatchUI* ItemButtonOf(GameObject* go) {
    if (auto* item = go->GetComponent<ItemInMatchUI>()) return item;
    engine::Transform* parent = go->transform()->parent();
    return parent ? parent->gameObject()->GetComponent<ItemInMatchUI>() : nullptr;
}

// Objects of the heads-up screen the compact form leaves out: the scoreboard columns and the marks over the
// fighters, which the top view's legend and map show.
constexpr std::string_view kHudLeftOut[] = {"ListPlayerLeft", "ListPlayerRight", "UIGameplayRoot"};
// The match feed's lines that stay on the screen.
constexpr size_t kFeedLines = 3;
// The compact heads-up screen's row of buttons wraps at this width, which the live view's side panel holds.
constexpr size_t kChipRowWidth = 46;

// One panel of the screen: a dialog, or what else a canvas holds; its lines carry number marks.
struct Panel {
    std::string title;
    std::vector<std::string> lines;
    std::vector<TerminalScreen::Widget> widgets;
    bool hud = false;
    bool feed = false;
};

class PanelDraw {
public:
    explicit PanelDraw(Panel& panel) : panel_(panel) {}

    // An object and what lies under it, in reading order. A widget is one line with the texts under it.
    void Full(GameObject* go, int depth) {
        if (!Visible(go)) return;
        std::string indent(static_cast<size_t>(depth) * 2, ' ');
        if (Pressable(go)) {
            panel_.lines.push_back(indent + WidgetLine(go));
            return;
        }
        std::string self = Describe(go);
        const size_t at = panel_.lines.size();
        for (engine::Transform* c : go->transform()->children()) Full(c->gameObject(), depth + 1);
        // A picture that names nothing (a background, a frame) is left out, unless it is a button switched
        // off, which shows as what it is.
        if (self == kPicture && !go->name().ends_with("Button")) self.clear();
        if (self.empty() && at == panel_.lines.size()) return;
        panel_.lines.insert(panel_.lines.begin() + static_cast<std::ptrdiff_t>(at),
                            indent + go->name() + (self.empty() ? "" : ": " + self));
    }

    // The heads-up form: each text or picture one line under its own name, the buttons in rows. An item
    // button's own texts (its count, its countdown) are in its chip.
    void Compact(GameObject* go, bool inItem = false) {
        if (!Visible(go)) return;
        inItem = inItem || go->GetComponent<ItemInMatchUI>() != nullptr;
        for (std::string_view skip : kHudLeftOut)
            if (go->name() == skip) return;
        if (Pressable(go)) {
            chips_.push_back(Chip(go));
            return;
        }
        // Texts and bars only: the pictures of the heads-up screen tell a player in the terminal nothing.
        auto* text = go->GetComponent<ui::Text>();
        auto* bar = go->GetComponent<ui::Image>();
        if (!inItem &&
            ((text && Shown(text)) || (bar && Shown(bar) && bar->type() == ui::Image::Type::Filled)))
            if (std::string self = Describe(go); !self.empty())
                panel_.lines.push_back("  " + go->name() + ": " + self);
        for (engine::Transform* c : go->transform()->children()) Compact(c->gameObject(), inItem);
    }

    void EndCompact() {
        std::string row;
        for (const std::string& chip : chips_) {
            if (!row.empty() && row.size() + chip.size() + 2 > kChipRowWidth) {
                panel_.lines.push_back(row);
                row.clear();
            }
            row += (row.empty() ? "  " : "  ") + chip;
        }
        if (!row.empty()) panel_.lines.push_back(row);
        chips_.clear();
    }

private:
    static bool Visible(const GameObject* go) { return go->activeInHierarchy() && !go->IsPendingDestroy(); }

    // The widget recorded; its number mark.
    std::string Add(TerminalScreen::Widget w) {
        panel_.widgets.push_back(std::move(w));
        return NumberMark(panel_.widgets.size() - 1);
    }

    TerminalScreen::Widget Read(GameObject* go) {
        TerminalScreen::Widget w;
        w.object = go;
        w.name = go->name();
        std::vector<std::string> texts;
        CollectTexts(go, texts);
        w.label = Join(texts);
        w.caption = w.label.empty() ? Caption(go) : w.label;
        ui::Rect area = ui::RectTransform::Of(go)->screenRect();
        w.center = area.center();
        w.onScreen = area.width > 0 && area.height > 0;
        if (auto* sel = go->GetComponent<ui::Selectable>(); sel && !sel->interactable())
            w.interactable = false;
        if (ItemInMatchUI* item = ItemButtonOf(go)) {
            w.itemID = item->itemID;
            w.quantity = item->quantity;
            if (item->isDisabled) w.interactable = false;
        }
        return w;
    }

    std::string WidgetLine(GameObject* go) {
        TerminalScreen::Widget w = Read(go);
        std::string kind = TerminalWords::Say("button");
        std::string detail;
        if (auto* field = go->GetComponent<ui::InputField>()) {
            w.isInputField = true;
            kind = TerminalWords::Say("input");
            detail = "\"" + OneLine(field->text()) + "\"";
            if (field->text().empty() && !w.label.empty()) detail += " (" + w.label + ")";
            w.label = field->text();
        } else if (auto* toggle = go->GetComponent<ui::Toggle>()) {
            kind = TerminalWords::Say("toggle") + (toggle->isOn() ? " [x]" : " [ ]");
        } else if (auto* slider = go->GetComponent<ui::Slider>()) {
            kind = TerminalWords::Say("slider") + " " + Bar(slider->normalizedValue());
        }
        if (!w.isInputField && !w.caption.empty()) detail = "\"" + w.caption + "\"";
        const bool item = !w.itemID.empty();
        if (item)
            detail += (detail.empty() ? "" : " ") + TerminalScreen::ItemName(w.itemID) + " x" +
                      std::to_string(w.quantity) + KeyMark(panel_.widgets.size());
        if (!w.interactable) detail += " (" + TerminalWords::Say("disabled") + ")";
        std::string line = w.name + ": " + kind;
        if (!detail.empty()) line += " " + detail;
        return Add(std::move(w)) + " " + line;
    }

    // "[7] Bomb x2 (key 1)", "[8] Gun": the label, else the name.
    std::string Chip(GameObject* go) {
        TerminalScreen::Widget w = Read(go);
        std::string text;
        if (!w.itemID.empty())
            text = TerminalScreen::ItemName(w.itemID) + " x" + std::to_string(w.quantity) +
                   KeyMark(panel_.widgets.size());
        else
            text = w.caption.empty() ? w.name : w.caption;
        if (!w.interactable) text += " (" + TerminalWords::Say("disabled") + ")";
        return Add(std::move(w)) + " " + text;
    }

    Panel& panel_;
    std::vector<std::string> chips_;
};

}  // namespace

bool TerminalScreen::DialogShowing(engine::World& world) {
    for (DialogController* d : world.FindObjectsOfType<DialogController>())
        if (d->isShowing && d->gameObject()->activeInHierarchy()) return true;
    return false;
}

bool TerminalScreen::Back(engine::World& world) {
    if (!DialogShowing(world)) return false;
    engine::WorldScope scope(world);
    DialogController::CloseLastDialog();
    return true;
}

namespace {

bool IsDialog(const GameObject* go) {
    return go->GetComponent<DialogController>() != nullptr;
}

bool IsHud(const GameObject* canvas) {
    return canvas->GetComponent<BattleScreen>() != nullptr;
}

bool IsFeed(engine::World& world, const GameObject* canvas) {
    const MatchEventsLog* feed = world.FindObjectOfType<MatchEventsLog>();
    if (!feed || !feed->eventLogRoot) return false;
    for (const engine::Transform* t = feed->eventLogRoot->transform(); t; t = t->parent())
        if (t->gameObject() == canvas) return true;
    return false;
}

// Every panel of the screen, top-most first.
std::vector<Panel> ReadPanels(engine::World& world) {
    std::vector<Panel> panels;
    for (ui::Canvas* canvas : ui::Canvas::RootCanvases(world)) {
        GameObject* root = canvas->gameObject();
        const auto& kids = root->transform()->children();
        // A canvas named by a term of the tables (a tutorial's overlay) is a tip, not its key.
        const std::string title = Term(root->name()).empty() ? root->name() : TerminalWords::Say("Tip");
        Panel rest{title, {}, {}, IsHud(root), IsFeed(world, root)};
        PanelDraw restDraw(rest);
        // Later siblings are drawn on top: the top-most dialog or panel comes first.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            GameObject* go = (*it)->gameObject();
            if (IsDialog(go) && !rest.hud) {
                Panel dialog{title, {}, {}, false, false};
                PanelDraw(dialog).Full(go, 1);
                if (!dialog.lines.empty()) panels.push_back(std::move(dialog));
            } else if (rest.hud || rest.feed) {
                restDraw.Compact(go);
            } else {
                restDraw.Full(go, 1);
            }
        }
        restDraw.EndCompact();
        if (rest.feed && rest.lines.size() > kFeedLines)
            rest.lines.erase(rest.lines.begin(), rest.lines.end() - static_cast<std::ptrdiff_t>(kFeedLines));
        if (!rest.lines.empty()) panels.push_back(std::move(rest));
    }
    return panels;
}

std::optional<TerminalScreen::Part> PartOf(const Panel& p, size_t index, std::optional<size_t> top) {
    if (p.hud) return TerminalScreen::Part::Hud;
    if (p.feed) return TerminalScreen::Part::Feed;
    if (top && index == *top) return TerminalScreen::Part::Dialog;
    if (p.widgets.empty() && (!top || index < *top)) return TerminalScreen::Part::Overlay;
    return TerminalScreen::Part::Rest;
}

}  // namespace

TerminalScreen TerminalScreen::Draw(engine::World& world) {
    TerminalScreen s;
    std::vector<Panel> panels = ReadPanels(world);
    std::optional<size_t> top;
    for (size_t i = 0; i < panels.size() && !top; ++i)
        if (!panels[i].hud && !panels[i].feed && !panels[i].widgets.empty()) top = i;

    // The frame-rate overlay is one line over everything else.
    for (FPSDisplay* fps : world.FindObjectsOfType<FPSDisplay>())
        if (fps->isActiveAndEnabled()) s.lines_.push_back({Part::Overlay, "[" + fps->OnGUI().text + "]"});
    int itemKeys = 0;
    for (int part = 0; part <= static_cast<int>(Part::Rest); ++part) {
        for (size_t i = 0; i < panels.size(); ++i) {
            Panel& p = panels[i];
            if (static_cast<int>(*PartOf(p, i, top)) != part) continue;
            const auto where = static_cast<Part>(part);
            const size_t first = s.widgets_.size();
            for (Widget& w : p.widgets) {
                w.number = static_cast<int>(s.widgets_.size()) + 1;
                w.part = where;
                if (!w.itemID.empty() && w.onScreen && itemKeys < kItemKeys) w.itemKey = ++itemKeys;
                s.widgets_.push_back(w);
            }
            s.lines_.push_back({where, "== " + p.title + " =="});
            for (std::string line : p.lines) {
                ReplaceMarks(line, '\x01', '\x02', [&](size_t local) {
                    return "[" + std::to_string(s.widgets_[first + local].number) + "]";
                });
                ReplaceMarks(line, '\x03', '\x04', [&](size_t local) {
                    const int key = s.widgets_[first + local].itemKey;
                    return key ? " (" + TerminalWords::Say("key") + " " + std::to_string(key) + ")"
                               : std::string();
                });
                s.lines_.push_back({where, line});
            }
        }
    }
    std::ostringstream out;
    int hidden = 0;
    for (const Line& l : s.lines_)
        if (l.part != Part::Rest) out << l.text << "\n";
    for (const Widget& w : s.widgets_) hidden += w.part == Part::Rest;
    bool more =
        std::any_of(s.lines_.begin(), s.lines_.end(), [](const Line& l) { return l.part == Part::Rest; });
    if (more)
        out << "(" << TerminalWords::Say("more on the screen")
            << (hidden ? ", " + std::to_string(hidden) + " " + TerminalWords::Say("to tap") : std::string())
            << ": screen all)\n";
    s.text_ = out.str();
    if (s.lines_.empty()) s.text_ = "(" + TerminalWords::Say("nothing on the screen") + ")\n";
    return s;
}

std::string TerminalScreen::fullText() const {
    std::string text;
    for (const Line& l : lines_) text += l.text + "\n";
    return text.empty() ? text_ : text;
}

const TerminalScreen::Widget* TerminalScreen::ItemButton(int key) const {
    for (const Widget& w : widgets_)
        if (key > 0 && w.itemKey == key) return &w;
    return nullptr;
}

std::string TerminalScreen::ShownNames() const {
    std::string names;
    for (const Widget& w : widgets_)
        if (w.part != Part::Rest) names += (names.empty() ? "" : ", ") + w.name;
    return names;
}

std::string TerminalScreen::CoveredBy(engine::World& world, const Widget& widget) {
    const ui::RaycastResult top = ui::EventSystem::Raycast(world, widget.center);
    if (!top.gameObject || !widget.object) return "";
    for (const engine::Transform* t = top.gameObject->transform(); t; t = t->parent())
        if (t->gameObject() == widget.object.get()) return "";
    // Another item's touch area says whose it is.
    if (ItemInMatchUI* item = ItemButtonOf(top.gameObject.get()))
        return "the " + ItemName(item->itemID) + " button";
    return top.gameObject->name();
}

std::string TerminalScreen::ItemName(const std::string& itemID) {
    if (std::string name = Term("Items/" + itemID + "_Name"); !name.empty()) return name;
    constexpr std::string_view kItemPrefix = "Item_";
    return itemID.rfind(kItemPrefix, 0) == 0 ? itemID.substr(kItemPrefix.size()) : itemID;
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
        if (w.label == key || (!w.caption.empty() && w.caption == key)) return &w;
    for (const Widget& w : widgets_)
        if (Extension::ToLower(w.name) == Extension::ToLower(key) ||
            Extension::ToLower(w.label) == Extension::ToLower(key) ||
            Extension::ToLower(w.caption) == Extension::ToLower(key))
            return &w;
    return nullptr;
}

}  // namespace arena

#include "game/menus/settings/window_builder.h"

#include <algorithm>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/settings/menu_label.h"
#include "game/table/widgets/settings_toggle.h"
#include "sdk/ui/standard/language_font.h"

namespace Harrowdeck::Menus::Build {

std::shared_ptr<Engine::GameObject> TemplateRoot(const std::string& name, Engine::Vector2 size) {
    // An inactive top-level object of the screen's size: its parts are laid out for that size, and the
    // copies' part fields find their own parts below the root (they look for the template's topmost object).
    auto root = Engine::UI::RectTransform::Create(name);
    root->SetActive(false);
    root->AddComponent<Quillfern::UI::LanguageFonts>();
    Rect(*root).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Rect(*root).SetSizeDelta(size);
    return root;
}

Engine::UI::Text& Label(Engine::GameObject& o, const std::string& key, float size, Engine::Color color,
                        Engine::HorizontalAlignment alignment, bool bold, bool directed) {
    auto text = o.AddComponent<Engine::UI::Text>();
    auto settings = text->Settings();
    settings.fontSize = size;
    settings.horizontal = alignment;
    settings.vertical = Engine::VerticalAlignment::Middle;
    settings.bold = bold;
    text->SetSettings(settings);
    text->SetColor(color);
    text->raycastTarget = false;
    if (directed) o.AddComponent<MenuLabel>()->Key = key;
    return *text;
}

Engine::GameObject& TextButton(Engine::GameObject& parent, const std::string& name, const std::string& key,
                               Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 position,
                               Engine::Color color, Engine::Color ink, const std::string& labelName) {
    auto o = Child(parent, name, anchor, anchor, size, position);
    Paint(*o, color);
    o->AddComponent<Engine::UI::Button>();
    Label(*Stretched(*o, labelName), key, 17, ink, Engine::HorizontalAlignment::Center);
    return *o;
}

namespace {

void HeaderButtonAt(Engine::GameObject& header, HeaderButton kind, bool left) {
    if (kind == HeaderButton::None) return;
    const char* name = kind == HeaderButton::Back    ? "BackButton"
                       : kind == HeaderButton::Close ? "CloseButton"
                                                     : "DoneButton";
    const char* key = kind == HeaderButton::Back    ? "common_back"
                      : kind == HeaderButton::Close ? "common_close"
                                                    : "common_done";
    const Engine::Vector2 anchor{left ? 0.0f : 1.0f, 0.5f};
    TextButton(header, name, key, anchor, {96, 40}, {left ? 56.0f : -56.0f, 0}, {0, 0, 0, 0}, Colors::Accent);
}

}  // namespace

WindowParts Window(const std::string& name, Engine::Vector2 screen, bool tablet, const std::string& titleKey,
                   HeaderButton left, HeaderButton right) {
    WindowParts parts;
    parts.root = TemplateRoot(name, screen);
    Engine::GameObject* page = parts.root.get();
    if (tablet) {
        Paint(*parts.root, Colors::Shade);
        const float height = std::min(screen.y - 80, 760.0f);
        page = Child(*parts.root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {TabletWidth, height}).get();
    }
    Paint(*page, Colors::Page);
    auto header = Child(*page, "Header", {0, 1}, {1, 1}, {0, HeaderHeight}, {0, -HeaderHeight / 2});
    Paint(*header, Colors::Row);
    Paint(*Child(*header, "HeaderLine", {0, 0}, {1, 0}, {0, 1}), Colors::Line);
    Label(*Child(*header, "Title", {0, 0}, {1, 1}, {-240, 0}), titleKey, 20, Colors::Ink,
          Engine::HorizontalAlignment::Center, true);
    HeaderButtonAt(*header, left, true);
    HeaderButtonAt(*header, right, false);
    parts.header = header.get();

    auto column = Child(*page, "Column", {0, 0}, {1, 1}, {0, -HeaderHeight}, {0, -HeaderHeight / 2});
    auto group = column->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->padding = {16, 16, 20, 16};
    group->childForceExpandHeight = false;
    group->childControlHeight = true;
    group->childControlWidth = true;
    parts.column = column.get();
    return parts;
}

Engine::GameObject& Row(Engine::GameObject& column, const std::string& name, const std::string& titleKey,
                        float height) {
    auto row = Engine::UI::RectTransform::Create(name, &column.GetTransform());
    Paint(*row, Colors::Row);
    row->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(height);
    if (!titleKey.empty()) {
        auto title = Child(*row, "RowTitle", {0, 0}, {1, 1}, {-136, 0}, {-52, 0});
        Label(*title, titleKey, 17, Colors::Ink);
    }
    return *row;
}

Engine::GameObject& ButtonRow(Engine::GameObject& column, const std::string& name, const std::string& titleKey,
                              const std::string& valueName) {
    auto& row = Row(column, name, titleKey);
    row.AddComponent<Engine::UI::Button>();
    if (!valueName.empty()) {
        Label(*Child(row, valueName, {1, 0.5f}, {1, 0.5f}, {150, RowHeight}, {-121, 0}), "", 16, Colors::Quiet,
              Engine::HorizontalAlignment::Right);
    }
    // The chevron points the other way in right-to-left languages.
    auto& chevron = Label(*Child(row, "Chevron", {1, 0.5f}, {1, 0.5f}, {20, RowHeight}, {-20, 0}), "", 18, Colors::Off,
                          Engine::HorizontalAlignment::Center);
    chevron.SetText(">");
    chevron.GetGameObject().GetComponent<MenuLabel>()->MirroredText = "<";
    return row;
}

Engine::GameObject& ToggleRow(Engine::GameObject& column, const std::string& name, const std::string& titleKey,
                              const std::string& toggleName) {
    auto& row = Row(column, name, titleKey);
    // Green while on; a grey cover shows while off and shrinks away when it turns on; the thumb slides.
    auto toggle = Child(row, toggleName, {1, 0.5f}, {1, 0.5f}, {56, 30}, {-44, 0});
    Paint(*toggle, Colors::Accent);
    toggle->AddComponent<Engine::UI::Button>();
    auto cover = Stretched(*toggle, "OffCover");
    Paint(*cover, Colors::Off);
    auto thumb = Child(*toggle, "Thumb", {0.5f, 0.5f}, {0.5f, 0.5f}, {26, 26}, {-13, 0});
    Paint(*thumb, Colors::Row);
    auto t = toggle->AddComponent<::UI::SettingsToggle>();
    t->_thumb = &Rect(*thumb);
    t->_checkMarkObject = cover.get();
    return row;
}

Engine::GameObject& Checkmark(Engine::GameObject& row, const std::string& name) {
    auto mark = Child(row, name, {1, 0.5f}, {1, 0.5f}, {28, RowHeight}, {-24, 0});
    Label(*mark, "", 20, Colors::Accent, Engine::HorizontalAlignment::Center, true).SetText("\xE2\x9C\x93");
    return *mark;
}

Engine::GameObject& RowLine(Engine::GameObject& row, const std::string& name) {
    auto line = Child(row, name, {0, 0}, {1, 0}, {-16, 1}, {8, 0});
    Paint(*line, Colors::Line);
    return *line;
}

void Spacer(Engine::GameObject& column, float height) {
    auto space = Engine::UI::RectTransform::Create("Spacer", &column.GetTransform());
    space->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(height);
}

Engine::UI::Text& Note(Engine::GameObject& column, const std::string& name, const std::string& key, float height) {
    auto note = Engine::UI::RectTransform::Create(name, &column.GetTransform());
    note->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(height);
    return Label(*note, key, 14, Colors::Quiet);
}

}  // namespace Harrowdeck::Menus::Build

/*
 * Builds the object trees of the menu windows in code: a frame with a header and a column, then
 * rows, notes and spacers hung under that column. Window hands back the column, the row builders
 * append to it in the order they are called, and Group runs last over finished rows, because
 * corner sprites and lines depend on a row's place among its neighbours. Row is the base of
 * ButtonRow and ToggleRow, and Label makes their texts. Parts are looked up again by name, so the
 * name strings must stay in step with the code that searches for them. After the build,
 * RowTitleFit adjusts row heights to their titles.
 */
#include "game/menus/settings/window_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/common/themed_backgrounds.h"
#include "game/menus/settings/cell_sprites.h"
#include "game/menus/settings/menu_label.h"
#include "game/menus/settings/settings_content.h"
#include "game/menus/settings/settings_gameplay_vc.h"
#include "game/table/widgets/settings_toggle.h"
#include "sdk/core/screen/safe_area_anchors.h"
#include "sdk/ui/standard/language_font.h"

namespace Harrowdeck::Menus::Build {

// The root gets no parent here, so the caller has to keep the returned pointer, as WindowParts
// does with its root.
std::shared_ptr<Engine::GameObject> TemplateRoot(const std::string& name, Engine::Vector2 size) {
    // An inactive top-level object of the screen's size: its parts are laid out for that size, and the
    // copies' part fields find their own parts below the root (they look for the template's topmost object).
    auto root = Engine::UI::RectTransform::Create(name);
    root->SetActive(false);
    root->AddComponent<Quillfern::UI::LanguageFonts>();
    // With both anchors on the same point the size delta is the full size; with stretched anchors
    // it would be a difference from the parent's size.
    Rect(*root).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Rect(*root).SetSizeDelta(size);
    return root;
}

// Fills in the settings shared by the texts of these windows and returns the text for further
// changes. Settings are copied out, edited and set back as a whole, which is also how callers such
// as Row and CentredNote refine them.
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
    // The text must not take touches itself, since it often lies on top of a button's painted
    // area.
    text->raycastTarget = false;
    // The MenuLabel is added even for an empty key. ButtonRow relies on this: it fetches the
    // component from its chevron, whose key is empty, to set the mirrored sign.
    if (directed) o.AddComponent<MenuLabel>()->Key = key;
    return *text;
}

// Paints a box, makes it a button and stretches the label over it. The one anchor serves as both
// minimum and maximum, so the size is absolute and the position counts from that point of the
// parent.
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

// A note the window writes, centred.
void CentredNote(Engine::GameObject& column, const std::string& name, float height) {
    auto& text = Note(column, name, "", height);
    auto settings = text.Settings();
    settings.horizontal = Engine::HorizontalAlignment::Center;
    settings.wrap = true;
    text.SetSettings(settings);
}

// The kind fixes both the part's name and its text key, so giving the same kind to both sides
// would make two parts of one name. None adds nothing.
void HeaderButtonAt(Engine::GameObject& header, HeaderButton kind, bool left) {
    if (kind == HeaderButton::None) return;
    const char* name = kind == HeaderButton::Back    ? "BackButton"
                       : kind == HeaderButton::Close ? "CloseButton"
                                                     : "DoneButton";
    const char* key = kind == HeaderButton::Back    ? "common_back"
                      : kind == HeaderButton::Close ? "common_close"
                                                    : "common_done";
    const Engine::Vector2 anchor{left ? 0.0f : 1.0f, 0.5f};
    // Each button is 96 wide with its centre 56 from the edge, so it covers 8 to 104 units from
    // that side. The fill has zero alpha, which leaves just the accent-coloured label to be seen.
    TextButton(header, name, key, anchor, {96, 40}, {left ? 56.0f : -56.0f, 0}, {0, 0, 0, 0}, Colors::Accent);
}

}  // namespace

// The local page pointer moves down the tree as the frame is built: it starts at the root, becomes
// the card on tablets or the safe-area child on phones, and whatever it points to at the end holds
// header and column. The background is therefore painted before the phone branch moves it on.
WindowParts Window(const std::string& name, Engine::Vector2 screen, bool tablet, const std::string& titleKey,
                   HeaderButton left, HeaderButton right) {
    WindowParts parts;
    parts.root = TemplateRoot(name, screen);
    Engine::GameObject* page = parts.root.get();
    if (tablet) {
        Paint(*parts.root, Colors::Shade);
        // Leaves at least 40 units above and below the card and stops growing at 760: a screen 768
        // high gives 688, one 1024 high gives 760.
        const float height = std::min(screen.y - 80, 760.0f);
        page = Child(*parts.root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {TabletWidth, height}).get();
    }
    Paint(*page, Colors::Page);
    ThemeBackgroundColor(*page, MenuThemeKeys::SettingsBackground);
    if (!tablet) {
        // A full-screen phone window keeps its header and rows inside the safe area (clear of the status bar,
        // the notch and the gesture bar); its page colour still fills the whole screen.
        page = Stretched(*page, "SafeArea").get();
        page->AddComponent<Quillfern::Core::SafeAreaAnchors>();
    }
    // Anchored to the top edge over the full width. The centre lies half a header below that edge,
    // so the strip covers exactly the top 56 units.
    auto header = Child(*page, "Header", {0, 1}, {1, 1}, {0, HeaderHeight}, {0, -HeaderHeight / 2});
    Paint(*header, Colors::Row);
    if (!tablet) {
        // The header's white runs up behind the status bar; above the screen's top edge nothing is drawn.
        auto cap = Child(*header, "HeaderCap", {0, 1}, {1, 1}, {0, HeaderCapHeight}, {0, HeaderCapHeight / 2});
        // The cap is decoration, so it takes no touches.
        Paint(*cap, Colors::Row)->raycastTarget = false;
    }
    Paint(*Child(*header, "HeaderLine", {0, 0}, {1, 0}, {0, 1}), Colors::Line);
    // The title is 240 narrower than the header, 120 on each side, which keeps it 16 units clear
    // of the header buttons that end at 104.
    Label(*Child(*header, "Title", {0, 0}, {1, 1}, {-240, 0}), titleKey, 20, Colors::Ink,
          Engine::HorizontalAlignment::Center, true);
    HeaderButtonAt(*header, left, true);
    HeaderButtonAt(*header, right, false);
    parts.header = header.get();

    // Fills the page below the header: 56 less in height and moved down by 28, so the bottom edges
    // meet and the top edge touches the header's foot.
    auto column = Child(*page, "Column", {0, 0}, {1, 1}, {0, -HeaderHeight}, {0, -HeaderHeight / 2});
    auto group = column->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->padding = {16, 16, 20, 16};
    // Children keep their preferred heights and spare room stays at the column's end. This is why
    // each row, spacer and note carries a LayoutElement with a height.
    group->childForceExpandHeight = false;
    group->childControlHeight = true;
    group->childControlWidth = true;
    parts.column = column.get();
    return parts;
}

// With an empty titleKey the row has neither a "RowTitle" part nor a RowTitleFit, and its height
// stays as given.
Engine::GameObject& Row(Engine::GameObject& column, const std::string& name, const std::string& titleKey,
                        float height) {
    auto row = Engine::UI::RectTransform::Create(name, &column.GetTransform());
    Paint(*row, Colors::Row);
    row->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(height);
    if (!titleKey.empty()) {
        // From the row's left inset to a little before the switch. A title that would reach the
        // switch or the value takes a second line at its size, and the row grows with it.
        auto title = Child(*row, "RowTitle", {0, 0}, {1, 1}, {-104, 0}, {-36, 0});
        auto& text = Label(*title, titleKey, 17, Colors::Ink);
        auto settings = text.Settings();
        settings.wrap = true;
        // Shrinking the text to fit would defeat the wrapping: the title keeps its size and
        // RowTitleFit makes the room instead.
        settings.autoSize = false;
        settings.vertical = Engine::VerticalAlignment::Middle;
        text.SetSettings(settings);
        row->AddComponent<RowTitleFit>()->BaseHeight = height;
    }
    return *row;
}

// Works late in the frame and goes on only when the watch reports a change, so an unchanged title
// is not measured again. With a base of 48, a title needing 62 sets the row to 62, and a later one
// needing 40 brings it back to 48.
void RowTitleFit::LateUpdate() {
    auto* title = Engine::FindPart<Engine::UI::Text>(*this, "RowTitle");
    if (!_watch.Changed(title)) return;
    auto element = GetComponent<Engine::UI::LayoutElement>();
    if (!element) return;
    const float height = std::max(BaseHeight, TextRowHeight(title->PreferredHeight()));
    // Differences under half a unit are ignored, so rounding in the measured height does not cause
    // a new layout.
    if (std::abs(element->PreferredHeight() - height) < 0.5f) return;
    element->SetPreferredHeight(height);
    // The column places the rows, so it has to be laid out again for the rows below to move.
    if (auto* column = dynamic_cast<Engine::UI::RectTransform*>(GetTransform().Parent()))
        Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*column);
}

// Adds a button to the whole row, then the value and the chevron at its right end. The value part
// exists only when valueName is given.
Engine::GameObject& ButtonRow(Engine::GameObject& column, const std::string& name, const std::string& titleKey,
                              const std::string& valueName) {
    auto& row = Row(column, name, titleKey);
    row.AddComponent<Engine::UI::Button>();
    if (!valueName.empty()) {
        // The value covers 46 to 196 units from the right edge and is right-aligned, ending 16
        // before the chevron, which begins 30 from that edge. Both are anchored at mid-height and
        // stay centred when the row grows.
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

// Unlike in ButtonRow, the button sits on the switch part and not on the row, so the title is no
// part of it.
Engine::GameObject& ToggleRow(Engine::GameObject& column, const std::string& name, const std::string& titleKey,
                              const std::string& toggleName) {
    auto& row = Row(column, name, titleKey);
    // Green while on; a grey cover shows while off and shrinks away when it turns on; the thumb slides.
    auto toggle = Child(row, toggleName, {1, 0.5f}, {1, 0.5f}, {56, 30}, {-44, 0});
    Paint(*toggle, Colors::Accent);
    toggle->AddComponent<Engine::UI::Button>();
    // The cover is added before the thumb, so the thumb is drawn on top of it.
    auto cover = Stretched(*toggle, "OffCover");
    Paint(*cover, Colors::Off);
    // This is the off position: the track reaches 28 to the left of its centre and the thumb, 26
    // wide and centred at -13, reaches 26, leaving 2 units of margin, the same as above and below
    // it.
    auto thumb = Child(*toggle, "Thumb", {0.5f, 0.5f}, {0.5f, 0.5f}, {26, 26}, {-13, 0});
    Paint(*thumb, Colors::Row);
    auto t = toggle->AddComponent<::UI::SettingsToggle>();
    // The toggle gets its parts as direct pointers, so thumb and cover must belong to the same
    // switch.
    t->_thumb = &Rect(*thumb);
    t->_checkMarkObject = cover.get();
    return row;
}

Engine::GameObject& Checkmark(Engine::GameObject& row, const std::string& name) {
    auto mark = Child(row, name, {1, 0.5f}, {1, 0.5f}, {28, RowHeight}, {-24, 0});
    // The sign has no text key and is written straight into the text.
    Label(*mark, "", 20, Colors::Accent, Engine::HorizontalAlignment::Center, true).SetText("\xE2\x9C\x93");
    return *mark;
}

Engine::GameObject& RowLine(Engine::GameObject& row, const std::string& name) {
    // Inside the row's foot: centred on the edge, the next row (drawn after it) would cover half the
    // line, and at some row positions all of it.
    auto line = Child(row, name, {0, 0}, {1, 0}, {-16, 1}, {8, 0.5f});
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

// One index picks the row name, the title key and the switch name, so the three tables must keep
// the same order. Indexes run from 0 to 5 and are not checked.
std::vector<Engine::GameObject*> SwitchRows(Engine::GameObject& column, std::initializer_list<std::size_t> switches) {
    static constexpr std::array<const char*, 6> kTitles{"settings_sound",          "settings_vibration",
                                                        "settings_autolock",       "settings_lefthand",
                                                        "settings_autofoundation", "settings_animated_scoring"};
    static constexpr std::array<const char*, 6> kRows{"SoundCell",    "VibrationCell",      "AutolockCell",
                                                      "LeftHandCell", "AutoFoundationCell", "ScoreCell"};
    std::vector<Engine::GameObject*> rows;
    for (const std::size_t i : switches)
        rows.push_back(&ToggleRow(column, kRows[i], kTitles[i], SettingsToggleNames[i]));
    return rows;
}

// Expects the rows in the order they stand in the column. A single row is first and last at once
// and takes the sprite with all corners rounded; an empty list does nothing.
void Group(const std::vector<Engine::GameObject*>& rows) {
    const auto& sprites = CellSprites::Rounded();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool first = i == 0, last = i + 1 == rows.size();
        auto image = rows[i]->GetComponent<Engine::UI::Image>();
        if (image) {
            // Sliced drawing keeps the rounded corners in shape whatever the row's width and
            // height.
            image->SetType(Engine::UI::Image::Type::Sliced);
            image->SetSprite(first && last ? sprites.single
                             : first       ? sprites.first
                             : last        ? sprites.last
                                           : sprites.middle);
        }
        if (last) continue;
        std::string stem = rows[i]->Name();
        for (const std::string suffix : {"Cell", "Button"}) {
            // Names the line after the row: "SoundCell" gives "SoundLine" and "GamesButton" gives
            // "GamesLine". The size check keeps a name that consists of the suffix alone from
            // becoming empty.
            if (stem.size() > suffix.size() && stem.ends_with(suffix)) stem.resize(stem.size() - suffix.size());
        }
        RowLine(*rows[i], stem + "Line");
    }
}

// Index 3, the left-hand switch, is left out of the first group and opens the second one together
// with the draw-mode row.
void GameplayRows(Engine::GameObject& column) {
    Group(SwitchRows(column, {0, 1, 2, 4, 5}));
    Spacer(column);
    auto leftHand = SwitchRows(column, {3});
    leftHand.push_back(&ButtonRow(column, "DrawModeButton", "settings_draw_mode", "DrawModeText"));
    Group(leftHand);
    // As a group of its own this row leaves the draw-mode row last in its group, so that one keeps
    // its rounded bottom corners.
    Group({&ButtonRow(column, "SuitsModeButton", "settings_suits_mode")});
}

std::vector<std::pair<std::string, std::string>> AboutRows(Engine::GameObject& column) {
    auto name = Engine::UI::RectTransform::Create("AppName", &column.GetTransform());
    name->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(44);
    Label(*name, "", 22, Colors::Ink, Engine::HorizontalAlignment::Center, true);
    CentredNote(column, "AppVersion", 28);
    Spacer(column, 12);
    const std::array<std::pair<const char*, const char*>, 6> links{{{"GamesButton", "settings_about_more_games"},
                                                                    {"SiteButton", "settings_about_site"},
                                                                    {"SocialButton", "settings_about_social"},
                                                                    {"TermsButton", "settings_about_terms"},
                                                                    {"PrivacyButton", "settings_about_privacy"},
                                                                    {"LicensesButton", "settings_about_licenses"}}};
    std::vector<Engine::GameObject*> rows;
    std::vector<std::pair<std::string, std::string>> titles;
    for (const auto& [part, key] : links) {
        rows.push_back(&ButtonRow(column, part, key));
        // Row creates "RowTitle" only for a key that is not empty, so each link needs its key for
        // this pair to name an existing part.
        titles.emplace_back(part, "RowTitle");
    }
    Group(rows);
    Spacer(column, 12);
    CentredNote(column, "Copyright", 40);
    return titles;
}

}  // namespace Harrowdeck::Menus::Build

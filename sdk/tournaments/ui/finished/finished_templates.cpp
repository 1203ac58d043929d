/*
 * Builds the finishing popups and their award pages in code and registers the popups as windows
 * for phone and tablet. Each popup starts from the same dimmed, inactive root, gets a card with
 * its parts, and receives its window class last, when the parts exist. Part names act as a
 * contract with the classes that look them up, so a rename has to be made on both sides. Most
 * painted colours are also tied to a theme key.
 */
#include "sdk/tournaments/ui/finished/finished_templates.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/ui/finished/tournaments_award_page_view.h"
#include "sdk/tournaments/ui/finished/tournaments_finished_layout_configurator.h"
#include "sdk/tournaments/ui/finished/tournaments_finished_with_awards.h"
#include "sdk/tournaments/ui/finished/tournaments_next_time_pop_up_vc.h"
#include "sdk/tournaments/ui/themes/tournaments_theme_keys.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Quillfern::Tournaments::FinishedTemplates {

namespace T = UI::Templates;

namespace {

const Engine::Color Accent{0.18f, 0.49f, 0.2f, 1};
const Engine::Color Ink{0.12f, 0.12f, 0.14f, 1};
const Engine::Color Soft{0.36f, 0.36f, 0.4f, 1};

std::shared_ptr<Engine::GameObject> Root(const std::string& name) {
    auto root = T::TemplateRoot(name);
    // Comes before the components are added, so the whole popup is built while inactive.
    root->SetActive(false);
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Engine::UI::GraphicRaycaster>();
    // Black at 55 per cent opacity, a backdrop that dims what lies behind the card.
    T::Paint(*root, {0, 0, 0, 0.55f});
    return root;
}

using Key = TournamentsThemeColorsKey;

Engine::UI::Text* Wrapped(Engine::GameObject& o, const std::string& text, float size, Engine::Color color, bool bold) {
    auto* label = T::Label(o, text, size, color);
    // The bold flag picks the theme key as well as the weight: bold text is coloured as a title,
    // the rest as a description.
    ThemedColorTournaments::AddTo(o, bold ? Key::tn_title : Key::tn_description);
    auto s = label->Settings();
    s.wrap = true;
    s.bold = bold;
    label->SetSettings(s);
    return label;
}

void BoldLabel(Engine::GameObject& parent, const std::string& name, const std::string& text) {
    // The label stretches over its parent, so two of them on one button lie on top of each other.
    auto* label = T::Label(*T::Stretched(parent, name), text, 18, {1, 1, 1, 1});
    auto s = label->Settings();
    s.bold = true;
    label->SetSettings(s);
}

}  // namespace

std::shared_ptr<Engine::GameObject> OneButtonCard(const std::string& name, const CardTexts& texts) {
    auto root = Root(name);
    auto content = T::Centered(*root, "Content", {311, 260});
    T::Paint(*content, {1, 1, 1, 1});
    ThemedColorTournaments::AddTo(*content, Key::tn_popup_bg);
    // A size of -40 across stretched anchors means 40 less than the card: 311 - 40 = 271 wide.
    // With centred pivots the title spans 20 to 76 below the top edge, the description 82 to 162
    // and the button 189 to 239 of the card's 260, so a taller text box needs the others moved.
    Wrapped(*T::Child(*content, "Title", {0, 1}, {1, 1}, {-40, 56}, {0, -48}), texts.Title, 22, Ink, true);
    Wrapped(*T::Child(*content, "Description", {0, 1}, {1, 1}, {-40, 80}, {0, -122}), texts.Description, 16, Soft,
            false);
    auto button = T::Child(*content, "ActionButton", {0.5f, 0}, {0.5f, 0}, {220, 50}, {0, 46});
    T::Paint(*button, Accent);
    ThemedColorTournaments::AddTo(*button, Key::tn_main);
    button->AddComponent<Engine::UI::Button>();
    BoldLabel(*button, "Label", texts.Button);
    return root;
}

std::shared_ptr<Engine::GameObject> NextTimePopUp(const CardTexts& texts) {
    auto root = OneButtonCard("TournamentsNextTimePopUp", texts);
    // Added after the card is complete; its base class looks up "ActionButton" by name.
    root->AddComponent<TournamentsNextTimePopUpVc>();
    return root;
}

namespace {

// The award popups' card: title, pages with dots, description and the
// buttons container (filled by the caller).
Engine::GameObject& AwardsCard(Engine::GameObject& root, float height) {
    // The width of 327 is repeated in the slides row and in both page templates, so that one page
    // fills the card exactly. Change all of them together.
    auto content = T::Centered(root, "Content", {327, height});
    T::Paint(*content, {1, 1, 1, 1});
    ThemedColorTournaments::AddTo(*content, Key::tn_popup_bg);
    auto title = T::Child(*content, "Title", {0, 1}, {1, 1}, {-40, 30}, {0, -16});
    // With the pivot on the top edge, the offset of -16 is where the title begins; top alignment
    // makes a wrapped second line run downwards.
    T::Rect(*title).SetPivot({0.5f, 1});
    auto* titleText = Wrapped(*title, "", 22, Ink, true);
    auto ts = titleText->Settings();
    ts.vertical = Engine::VerticalAlignment::Top;
    titleText->SetSettings(ts);

    auto drag = T::Child(*content, "DragArea", {0, 1}, {1, 1}, {0, 170}, {0, -60});
    T::Rect(*drag).SetPivot({0.5f, 1});
    // Fully transparent: it gives the area a graphic for the raycaster to hit, so that drags
    // starting beside a picture count too.
    T::Paint(*drag, {1, 1, 1, 0});
    drag->AddComponent<UI::DragListener>();
    // Clips the neighbouring pages, which lie outside the card's width.
    drag->AddComponent<Engine::UI::RectMask2D>();
    auto row = T::Child(*drag, "SlidesContent", {0, 0}, {0, 1}, {327, 0});
    // Pinned to the left edge, the row grows to the right as pages are added, and the first page
    // stays in place.
    T::Rect(*row).SetPivot({0, 0.5f});
    auto group = row->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    // Pages keep their own width instead of being squeezed into the row, so three of them start at
    // 0, 327 and 654.
    group->childControlWidth = group->childForceExpandWidth = false;
    auto scroll = drag->AddComponent<Engine::UI::ScrollRect>();
    // ScrollRect takes a shared pointer while Rect gives a reference; shared_from_this joins the
    // existing ownership instead of starting a second one.
    scroll->content = std::static_pointer_cast<Engine::UI::RectTransform>(T::Rect(*row).shared_from_this());
    scroll->vertical = false;
    // Without inertia the row does not drift on after the finger lifts.
    scroll->inertia = false;

    auto description = T::Child(*content, "Description", {0.5f, 0}, {0.5f, 0}, {287, 24}, {0, 154});
    // The bottom pivot fixes the lower edge 154 above the card's bottom, and with bottom alignment
    // a longer text grows upwards into the gap below the pages.
    T::Rect(*description).SetPivot({0.5f, 0});
    auto* descriptionText = Wrapped(*description, "", 16, Soft, false);
    auto ds = descriptionText->Settings();
    ds.vertical = Engine::VerticalAlignment::Bottom;
    descriptionText->SetSettings(ds);

    auto dots = T::Child(*content, "Dots", {0.5f, 0}, {0.5f, 0}, {120, 10}, {0, 98});
    auto dotsGroup = dots->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    dotsGroup->spacing = 8;
    dotsGroup->childAlignment = Engine::UI::TextAnchor::MiddleCenter;
    // Dots keep their size of 10. Three take 3 * 10 + 2 * 8 = 46 of the 120 available, and seven,
    // at 118, are the most that fit.
    dotsGroup->childControlWidth = dotsGroup->childForceExpandWidth = false;
    dotsGroup->childControlHeight = dotsGroup->childForceExpandHeight = false;
    // One dot of each kind is made here, whatever the number of pages.
    auto active = T::Centered(*dots, "ActiveDot", {10, 10});
    T::Paint(*active, Accent);
    ThemedColorTournaments::AddTo(*active, Key::tn_pagination_on);
    auto inactive = T::Centered(*dots, "Dot", {10, 10});
    T::Paint(*inactive, {0.78f, 0.78f, 0.8f, 1});
    ThemedColorTournaments::AddTo(*inactive, Key::tn_pagination_off);

    // A strip 70 high along the card's bottom edge. The returned reference is valid as long as the
    // root's tree holds the container.
    auto buttons = T::Child(*content, "ButtonsContainer", {0, 0}, {1, 0}, {0, 70}, {0, 0});
    T::Rect(*buttons).SetPivot({0.5f, 0});
    return *buttons;
}

// A main button takes the theme's main colour; a second one keeps its own.
Engine::GameObject& MainButton(Engine::GameObject& parent, const char* name, Engine::Vector2 anchor, float y,
                               bool themed = true) {
    // Both anchors are the same point, so the button keeps 220 by 50 whatever the container's
    // size, and y counts from that point.
    auto button = T::Child(parent, name, anchor, anchor, {220, 50}, {0, y});
    T::Paint(*button, Accent);
    if (themed) ThemedColorTournaments::AddTo(*button, Key::tn_main);
    button->AddComponent<Engine::UI::Button>();
    return *button;
}

}  // namespace

std::shared_ptr<Engine::GameObject> MedalsPopUp() {
    auto root = Root("TournamentsFinishedWithMedals");
    auto& buttons = AwardsCard(*root, 458);
    // The centre lies at 35 + 4 = 39 in the strip of 70, so the button spans 14 to 64.
    auto& button = MainButton(buttons, "ActiveButton", {0.5f, 0.5f}, 4);
    // Both labels cover the whole button, so no more than one should show text at a time.
    BoldLabel(button, "NextText", "");
    BoldLabel(button, "OkText", "");
    root->AddComponent<TournamentsFinishedWithMedalsLayoutConfigurator>();
    root->AddComponent<TournamentsFinishedWithMedals>();
    return root;
}

std::shared_ptr<Engine::GameObject> AvatarsPopUp() {
    auto root = Root("TournamentsFinishedWithAvatars");
    auto& buttons = AwardsCard(*root, 482);
    // The two buttons hang from opposite edges, 27 in from each, so their centres are the
    // container's height less 54 apart. Both fit without overlap from a height of 104; at the 70
    // built here there is room for the first alone.
    BoldLabel(MainButton(buttons, "ApplyButton", {0.5f, 1}, -27), "ApplyText", "");
    auto& later = MainButton(buttons, "AdditionalButton", {0.5f, 0}, 27, false);
    // Relies on the Image that painting the button has added. The button was made unthemed so that
    // this grey stays.
    later.GetComponent<Engine::UI::Image>()->SetColor({0.86f, 0.87f, 0.89f, 1});
    T::Label(*T::Stretched(later, "LaterText"), "", 18, Ink);
    later.SetActive(false);  // the layout shows it
    root->AddComponent<TournamentsFinishedWithAvatarsLayoutConfigurator>();
    root->AddComponent<TournamentsFinishedWithAvatars>();
    return root;
}

std::shared_ptr<Engine::GameObject> MedalPage(const std::string& loadingText) {
    auto page = T::TemplateRoot("MedalPage");
    page->SetActive(false);
    // Anchored to the left edge and stretched in height, so a page takes its height from the
    // slides row and has only its width fixed.
    T::Rect(*page).SetAnchors({0, 0}, {0, 1});
    T::Rect(*page).SetSizeDelta({327, 0});
    T::Paint(*T::Centered(*page, "Stars", {150, 150}), {1.0f, 0.86f, 0.45f, 1});
    // The picture has no sprite yet; the loading text is added after it and is drawn over it.
    T::Centered(*page, "Award", {118, 118})->AddComponent<Engine::UI::Image>();
    T::Label(*T::Centered(*page, "Loader", {200, 30}), loadingText, 16, Soft);
    page->AddComponent<TournamentsAwardPageMedalView>();
    return page;
}

std::shared_ptr<Engine::GameObject> AvatarPage(const std::string& loadingText) {
    auto page = T::TemplateRoot("AvatarPage");
    page->SetActive(false);
    T::Rect(*page).SetAnchors({0, 0}, {0, 1});
    T::Rect(*page).SetSizeDelta({327, 0});
    T::Paint(*T::Centered(*page, "Stars", {150, 150}), {1.0f, 0.86f, 0.45f, 1});
    auto content = T::Centered(*page, "AvatarContent", {130, 130});
    T::Paint(*T::Stretched(*content, "Frame"), {0.3f, 0.3f, 0.34f, 1});
    // 116 inside a frame of 130 leaves a border of 7 on each side.
    T::Centered(*content, "Award", {116, 116})->AddComponent<Engine::UI::Image>();
    T::Label(*T::Centered(*page, "Loader", {200, 30}), loadingText, 16, Soft);
    page->AddComponent<TournamentsAwardPageAvatarView>();
    return page;
}

std::vector<std::shared_ptr<Engine::GameObject>> AddFinishedPopUps(UI::UiSceneSettings& settings,
                                                                   const CardTexts& nextTime) {
    std::vector<std::shared_ptr<Engine::GameObject>> made{NextTimePopUp(nextTime), MedalsPopUp(), AvatarsPopUp()};
    for (const auto& object : made) {
        // Looked up by the base class, so any popup added to the list has to carry a window class
        // derived from it.
        auto window = object->GetComponent<UI::AbstractWindowViewController>();
        // Phone and tablet share the same window object, so a change to it shows on both. Nothing
        // checks for duplicates: a second call builds and registers another set.
        settings.phone.ViewControllers.push_back(window);
        settings.tablet.ViewControllers.push_back(window);
    }
    return made;
}

}  // namespace Quillfern::Tournaments::FinishedTemplates

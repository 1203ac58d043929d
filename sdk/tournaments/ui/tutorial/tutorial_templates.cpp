/*
 * Builds the tutorial window as an object tree in code and adds it to the phone and tablet window
 * lists. Part names matter as much as geometry, because the popup looks its parts up by name. The
 * tree is assembled from the outside in, with the view controller added last. Sizes here are
 * starting values: the popup later recomputes the body height from the title.
 */
#include "sdk/tournaments/ui/tutorial/tutorial_templates.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/ui/themes/tournaments_theme_keys.h"
#include "sdk/tournaments/ui/tutorial/tournaments_tutorial_pop_up_vc.h"
#include "sdk/ui/standard/slided_pop_up.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Quillfern::Tournaments::TutorialTemplates {

namespace T = UI::Templates;
using Key = TournamentsThemeColorsKey;

namespace {

const Engine::Color Accent{0.18f, 0.49f, 0.2f, 1};
const Engine::Color Ink{0.12f, 0.12f, 0.14f, 1};

constexpr float CardWidth = 327;
constexpr float CardHeight = 440;
constexpr float TitleHeight = 60;

void ButtonLabel(Engine::GameObject& button, const char* name, const std::string& text) {
    auto* label = T::Label(*T::Stretched(button, name), text, 18, {1, 1, 1, 1});
    // This is a copy of the label's settings, so the change takes effect only through SetSettings.
    auto s = label->Settings();
    s.bold = true;
    label->SetSettings(s);
}

}  // namespace

std::shared_ptr<Engine::GameObject> TutorialPopUp(const TutorialTexts& texts) {
    auto root = T::TemplateRoot("TournamentsTutorialPopUp");
    // Deactivated before any component is added, so the whole tree is put together while inactive.
    root->SetActive(false);
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Engine::UI::GraphicRaycaster>();
    T::Paint(*root, {0, 0, 0, 0.55f});
    auto content = T::Centered(*root, "Content", {CardWidth, CardHeight});
    T::Paint(*content, {1, 1, 1, 1});
    ThemedColorTournaments::AddTo(*content, Key::tn_popup_bg);

    // Window templates are copied when opened: the title carries its text.
    auto title = T::Child(*content, "Title", {0, 1}, {1, 1}, {-40, TitleHeight}, {0, -16});
    T::Rect(*title).SetPivot({0.5f, 1});
    auto* label = T::Label(*title, texts.Title, 22, Ink);
    ThemedColorTournaments::AddTo(*title, Key::tn_title);
    auto ts = label->Settings();
    ts.wrap = true;
    ts.bold = true;
    ts.vertical = Engine::VerticalAlignment::Top;
    label->SetSettings(ts);

    // The slides' row, one card width per slide.
    auto drag = T::Child(*content, "DragArea", {0, 1}, {1, 1}, {0, 250}, {0, -16 - TitleHeight});
    T::Rect(*drag).SetPivot({0.5f, 1});
    // Alpha 0 keeps the area invisible while still giving it a graphic.
    T::Paint(*drag, {1, 1, 1, 0});
    drag->AddComponent<UI::DragListener>();
    drag->AddComponent<Engine::UI::RectMask2D>();
    // Anchor and pivot both sit on the left edge, so a row widened for more slides grows to the
    // right and the first slide stays at the start.
    auto row = T::Child(*drag, "SlidesContent", {0, 0}, {0, 1}, {CardWidth, 0});
    T::Rect(*row).SetPivot({0, 0.5f});
    auto group = row->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    // The group places the slides but leaves their widths alone.
    group->childControlWidth = group->childForceExpandWidth = false;
    auto scroll = drag->AddComponent<Engine::UI::ScrollRect>();
    // shared_from_this returns a pointer to a base type, hence the cast back to RectTransform.
    scroll->content = std::static_pointer_cast<Engine::UI::RectTransform>(T::Rect(*row).shared_from_this());
    scroll->vertical = false;
    // Without inertia the row does not coast on once a drag is released.
    scroll->inertia = false;

    auto dots = T::Child(*content, "Dots", {0.5f, 0}, {0.5f, 0}, {120, 10}, {0, 88});
    auto dotsGroup = dots->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    dotsGroup->spacing = 8;
    dotsGroup->childAlignment = Engine::UI::TextAnchor::MiddleCenter;
    dotsGroup->childControlWidth = dotsGroup->childForceExpandWidth = false;
    dotsGroup->childControlHeight = dotsGroup->childForceExpandHeight = false;
    auto active = T::Centered(*dots, "ActiveDot", {10, 10});
    T::Paint(*active, Accent);
    ThemedColorTournaments::AddTo(*active, Key::tn_pagination_on);
    auto inactive = T::Centered(*dots, "Dot", {10, 10});
    T::Paint(*inactive, {0.78f, 0.78f, 0.8f, 1});
    ThemedColorTournaments::AddTo(*inactive, Key::tn_pagination_off);

    auto button = T::Child(*content, "ActiveButton", {0.5f, 0}, {0.5f, 0}, {220, 50}, {0, 46});
    T::Paint(*button, Accent);
    ThemedColorTournaments::AddTo(*button, Key::tn_main);
    button->AddComponent<Engine::UI::Button>();
    // Both labels stretch over the whole button, so they overlap unless one of them is inactive;
    // the template leaves that choice to the popup.
    ButtonLabel(*button, "NextText", texts.Next);
    ButtonLabel(*button, "OkText", texts.Ok);

    auto view = root->AddComponent<TournamentsTutorialPopUpVc>();
    // 440 - 60 = 380. A title that needs 60 therefore keeps the card at 440, and one that needs 84
    // makes it 464.
    view->ContentHeightExceptHeader = CardHeight - TitleHeight;
    return root;
}

std::vector<std::shared_ptr<Engine::GameObject>> AddTutorialPopUp(UI::UiSceneSettings& settings,
                                                                  const TutorialTexts& texts) {
    auto made = TutorialPopUp(texts);
    auto window = made->GetComponent<UI::AbstractWindowViewController>();
    // Both lists get the same component, so phones and tablets share a single template.
    settings.phone.ViewControllers.push_back(window);
    settings.tablet.ViewControllers.push_back(window);
    return {made};
}

}  // namespace Quillfern::Tournaments::TutorialTemplates

/*
 * Builds the win and lose result screens as inactive object trees in code and registers them with
 * the scene settings. One shared routine lays out both, from the background and scrolling column
 * to the buttons, effects and covering fade, and a kind value selects the few parts that differ.
 * The small helpers each add one themed piece to a parent they are given. The screen component
 * goes on last, when the whole tree exists. Child names are part of the contract: the lose
 * screen's header refers to its title, restart button and flares by name.
 */
#include "sdk/dailychallenge/ui/result/daily_challenge_result_screen_template.h"
#include "sdk/dailychallenge/root/daily_challenge_services.h"

#include "engine/anim/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "sdk/dailychallenge/ui/result/daily_challenge_lose_screen.h"
#include "sdk/dailychallenge/ui/result/daily_challenge_win_screen.h"
#include "sdk/dailychallenge/ui/result/daily_challenge_win_screen_layout_elements.h"
#include "sdk/dailychallenge/ui/visuals/daily_themed_parts.h"
#include "sdk/ui/anim/particle_scale_setter.h"
#include "sdk/ui/layout/safe_area.h"
#include "sdk/ui/standard/language_font.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Quillfern::DailyChallenge {
namespace {

namespace T = UI::Templates;
using ThemedParts::Themed;

// Selects the flares, the restart button, the name of the header text and the height of the button
// area.
enum class Kind { Win, Lose };

constexpr int RayCount = 12;
constexpr float StarSide = 64;      // the diamond's side; its diagonal is about 90
constexpr float StarDiagonal = 90;  // the star picture's side

// A text the screen writes, in a theme colour.
Engine::UI::Text* Label(Engine::GameObject& o, float size, const char* colorKey, bool bold) {
    auto* text = T::Label(o, "", size, {1, 1, 1, 1});
    // The settings are changed in a local copy, so they must be set back for bold and wrap to take
    // effect.
    auto settings = text->Settings();
    settings.bold = bold;
    settings.wrap = true;
    text->SetSettings(settings);
    ThemedParts::TextColor(*text, colorKey);
    return text;
}

// A row of the column that spans its width.
Engine::UI::LayoutElement* Row(Engine::GameObject& o, float height) {
    auto element = o.AddComponent<Engine::UI::LayoutElement>();
    element->SetPreferredHeight(height);
    // The column does not force its children to expand, so a row without this flexible width would
    // not fill it.
    element->SetFlexibleWidth(1);
    return element.get();
}

// A star in a theme colour: the theme's star picture as wide as the turned square's diagonal.
void Diamond(Engine::GameObject& parent, const char* name, const char* key, Engine::Vector2 anchor = {0.5F, 0.5F}) {
    auto star = T::Child(parent, name, anchor, anchor, {StarSide, StarSide});
    // Without a theme sprite the size stays 64, and a square of that side turned by 45 degrees is
    // about as wide as the 90 picture.
    if (ThemedParts::ThemedStar(*star, key)->Sprite() != nullptr)
        T::Rect(*star).SetSizeDelta({StarDiagonal, StarDiagonal});
}

// The star filled from below to the day's progress: "ProgressBar" is the
// clipping fill, stretched in "Star" with its pivot at the bottom.
void BuildStar(Engine::GameObject& header, Kind kind) {
    auto star = T::Child(header, "Star", {0.5F, 1}, {0.5F, 1}, {96, 96}, {0, -104});
    if (kind == Kind::Lose) {
        // Added before the star's own pictures, so the disc lies behind them.
        auto flares = T::Centered(*star, "Flares", {150, 150});
        ThemedParts::Disc(*flares, "win_screen_rays_color");
    }
    Diamond(*star, "StarBack", "banner_star_locked");
    auto bar = T::Stretched(*star, "ProgressBar");
    T::Rect(*bar).SetPivot({0.5F, 0});
    bar->AddComponent<Engine::UI::RectMask2D>();
    // The fill hangs on the bar's bottom edge with a fixed size, raised by half its height. It
    // therefore does not shrink with the bar but is clipped by it: a bar 48 high shows the lower
    // half of the 96 star.
    auto fill = T::Child(*bar, "StarFill", {0.5F, 0}, {0.5F, 0}, {96, 96}, {0, 48});
    Diamond(*fill, "Diamond", "banner_star_unlocked");
}

// A small picture of a deal: seven columns of cards on a table.
void BuildPreview(Engine::GameObject& content) {
    auto frame = T::Child(content, "PreviewFrame", {0, 1}, {1, 1}, {0, 200});
    auto* element = Row(*frame, 200);
    auto dependent = frame->AddComponent<DailyChallengeWinScreenWidgetsDependentLayoutElement>();
    // Works on the same layout element that Row just set to 200. The preview is to be 170 high
    // beside widgets and 230 without them, with equal values in all three slots.
    dependent->_layoutElement = element;
    UI::LayoutElementSettings with, without;
    with.preferredHeight = 170;
    without.preferredHeight = 230;
    with.flexibleWidth = without.flexibleWidth = 1;
    dependent->_hasWidgetsLayout = {with, with, with};
    dependent->_noWidgetsLayout = {without, without, without};
    auto preview = T::Centered(*frame, "Preview", {224, 150});
    Themed(*preview, "banner_back");
    for (int column = 0; column < 7; ++column) {
        // The columns run from -96 to 96 in steps of 32, which centres them and leaves 6 between
        // cards 26 wide.
        const float x = -96 + static_cast<float>(column) * 32;
        // The columns hold 1, 2, 3, 4, 1, 2 and 3 cards. Each card sits 12 lower than the one
        // before, and the last, which overlaps the others, gets the different colour.
        for (int card = 0; card <= column % 4; ++card) {
            auto face = T::Centered(*preview, "Card", {26, 36}, {x, 46 - static_cast<float>(card) * 12});
            Themed(*face, card == column % 4 ? "back_calendar_month" : "day_progress_locked");
        }
    }
}

void BuildRays(Engine::GameObject& root) {
    auto rays = T::Centered(root, "Rays", {10, 10});
    // The rays start invisible; whoever shows them has to raise this alpha.
    rays->AddComponent<Engine::UI::CanvasGroup>()->alpha = 0;
    for (int i = 0; i < RayCount; ++i) {
        auto ray = T::Child(*rays, "Ray", {0.5F, 0.5F}, {0.5F, 0.5F}, {22, 240});
        // With the pivot at the bottom edge, each ray turns about the shared centre instead of its
        // own middle.
        T::Rect(*ray).SetPivot({0.5F, 0});
        // Twelve rays stand 30 degrees apart: ray 1 at 30, ray 11 at 330.
        ray->GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(i) * 360.0F / RayCount});
        auto* image = T::Paint(*ray, {1, 1, 1, 1});
        image->raycastTarget = false;
    }
}

void BuildParticles(Engine::GameObject& root, const char* name, float spread) {
    auto effect = T::Centered(root, name, {10, 10});
    // Switched off before the particle system is added. Because that plays on awake, activating
    // the object is what starts the effect.
    effect->SetActive(false);
    auto particles = effect->AddComponent<Engine::Anim::ParticleSystem>();
    particles->playOnAwake = true;
    particles->loop = false;
    particles->duration = 1.5F;
    // No steady emission: the particles come from the single burst below, and the effect does not
    // loop.
    particles->rateOverTime = 0;
    particles->bursts = {{0, 60}};
    particles->startSpeed = {2, 5};
    particles->shapeAngle = 180;
    particles->shapeScale = {spread, 1, 1};
    particles->startSize = 0.12F;
    particles->startColor = ThemedParts::Color("banner_star_unlocked");
    // The start colour with zero alpha, so particles fade out without changing hue. It has to be
    // read after the start colour is set.
    particles->endColor = {particles->startColor.r, particles->startColor.g, particles->startColor.b, 0};
    particles->gravityModifier = 1;
    auto setter = effect->AddComponent<UI::ParticleScaleSetter>();
    setter->_scaleParams = {5, 1, 10, 2};
}

// The buttons at the bottom: to the calendar, and on the lose screen restart above it.
void BuildButtons(Engine::GameObject& safe, Kind kind) {
    // Room for the topmost button plus 16 above it: restart ends at 84 + 48 = 132, giving 148, and
    // calendar alone at 24 + 48 = 72, giving 88. Build uses the same two numbers for the column's
    // lower edge, so change them together.
    const float height = kind == Kind::Lose ? 148 : 88;
    auto buttons = T::Child(safe, "Buttons", {0, 0}, {1, 0}, {0, height});
    T::Rect(*buttons).SetPivot({0.5F, 0});
    buttons->AddComponent<Engine::UI::CanvasGroup>();
    auto hidden = T::Stretched(*buttons, "HiddenElements");
    auto button = [&](const char* name, const char* label, float y, const char* back, const char* text) {
        auto o = T::Child(*hidden, name, {0.5F, 0}, {0.5F, 0}, {311, 48}, {0, y});
        // With the pivot at the bottom, y is the distance from the area's lower edge to the
        // button's. Calendar ends at 72 and restart begins at 84, a gap of 12.
        T::Rect(*o).SetPivot({0.5F, 0});
        Themed(*o, back);
        o->AddComponent<Engine::UI::Button>();
        Label(*T::Stretched(*o, label), 18, text, true);
    };
    button("CalendarButton", "CalendarLabel", 24, "banner_play_button", "text_banner_default");
    if (kind == Kind::Lose) button("RestartButton", "RestartLabel", 84, "button_tonal_background", "button_tonal_text");
}

// Lays out the tree common to both screens and returns the screen component, not the root object.
// The order in which children are added is also the drawing order, so backgrounds come first and
// covering layers last.
template <typename Screen>
std::shared_ptr<Screen> Build(const char* name, Kind kind) {
    auto root = T::TemplateRoot(name);
    // Kept inactive during building, so the screen does not come to life half assembled.
    root->SetActive(false);
    HandDailyChallengeServices(*root);
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Engine::UI::GraphicRaycaster>();
    root->AddComponent<UI::LanguageFonts>();
    Themed(*T::Stretched(*root, "HiddenElements"), "dc_banner_gradient_bottom", "dc_banner_gradient_top");
    BuildRays(*root);

    auto safe = T::Stretched(*root, "SafeArea");
    safe->AddComponent<UI::SafeAreaContent>();
    const float buttonsHeight = kind == Kind::Lose ? 148 : 88;
    auto parent = T::Stretched(*safe, "WindowParent");
    // Lifts the column's area above the buttons, so scrolled rows end there instead of running
    // behind them.
    T::Rect(*parent).SetOffsetMin({0, buttonsHeight});

    auto scroll = T::Stretched(*parent, "Scroll");
    // Invisible at zero alpha. Unlike the gradients it does not give up its raycast target, so
    // drags between the rows still have something to hit.
    T::Paint(*scroll, {1, 1, 1, 0});
    scroll->AddComponent<Engine::UI::ScrollRect>()->movementType = Engine::UI::ScrollRect::MovementType::Clamped;
    auto viewport = T::Stretched(*scroll, "Viewport");
    viewport->AddComponent<Engine::UI::RectMask2D>();
    // Stretched: without widgets it fills the view, with widgets its fitter sizes it.
    auto content = T::Stretched(*viewport, "Content");
    // With the pivot at the top, a change of height by the fitter extends the content downwards
    // and the header stays in place.
    T::Rect(*content).SetPivot({0.5F, 1});
    auto layout = content->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->padding = {16, 16, 16, 8};
    // The group sets the children's sizes itself, which is what makes the preferred heights given
    // by Row count.
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    // Widgets may keep a fixed width (tablets); the other rows stretch.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = Engine::UI::TextAnchor::UpperCenter;
    auto fitter = content->AddComponent<Engine::UI::ContentSizeFitter>();
    // Only the height is fitted; the width still follows the stretched anchors. UpdateWidgetLayout
    // turns the fitter off when no widget is visible.
    fitter->verticalFit = Engine::UI::ContentSizeFitter::FitMode::PreferredSize;

    // The star and the text under it.
    auto header = T::Child(*content, "Header", {0, 1}, {1, 1}, {0, 250});
    Row(*header, 250);
    BuildStar(*header, kind);
    auto texts = T::Child(*header, "HiddenElements", {0, 0}, {1, 0}, {0, 80}, {0, 10});
    T::Rect(*texts).SetPivot({0.5F, 0});
    if (kind == Kind::Win) {
        Label(*T::Stretched(*texts, "Description"), 24, "win_screen_title_text_color", true);
    } else {
        // The lose screen's text needs its own name, since that screen's header calls it Title.
        Label(*T::Stretched(*texts, "Title"), 24, "win_screen_title_text_color", true);
    }
    BuildPreview(*content);
    // The last of the three fixed rows, after header and preview. UpdateWidgets counts these
    // children first, so in a fresh column the widgets begin at index 3.
    auto dynamic = T::Child(*content, "DynamicSpace", {0, 1}, {1, 1}, {0, 8});
    Row(*dynamic, 8);
    auto space = dynamic->AddComponent<DailyChallengeWinScreenDynamicEmptySpace>();
    space->_dynamicEmptySpaceFloat = {0, 0.04F, 0.02F};
    space->_safeAreaRectTransform = &T::Rect(*safe);

    // Fades where the column leaves the view.
    auto top = T::Child(*parent, "TopGradient", {0, 1}, {1, 1}, {0, 32});
    T::Rect(*top).SetPivot({0.5F, 1});
    Themed(*top, "dc_banner_gradient_top")->raycastTarget = false;
    // Both edge fades start invisible and take no touches, so they do not get in the way of the
    // column beneath them.
    top->AddComponent<Engine::UI::CanvasGroup>()->alpha = 0;
    auto bottom = T::Child(*parent, "BottomGradient", {0, 0}, {1, 0}, {0, 32});
    T::Rect(*bottom).SetPivot({0.5F, 0});
    Themed(*bottom, "dc_banner_gradient_bottom")->raycastTarget = false;
    bottom->AddComponent<Engine::UI::CanvasGroup>()->alpha = 0;

    BuildButtons(*safe, kind);

    // A spacer model, placed under the root so that it takes no room in the column. It is
    // inactive, so a copy has to be activated, as AddWidget does with its spacers.
    auto empty = T::Child(*root, "EmptySpace", {0, 1}, {1, 1}, {0, 24});
    Row(*empty, 24);
    empty->SetActive(false);
    BuildParticles(*root, "ParticlesPortrait", 1);
    // The landscape effect emits over twice the width of the portrait one; both wait inactive.
    BuildParticles(*root, "ParticlesLandscape", 2);

    auto fade = T::Stretched(*root, "ForegroundFade");
    // This layer covers the whole screen, so it must not take raycasts or the buttons beneath
    // would get no taps.
    Themed(*fade, "bg_gradient_bottom")->raycastTarget = false;
    return root->AddComponent<Screen>();
}

}  // namespace

std::shared_ptr<DailyChallengeWinScreen> BuildDailyChallengeWinScreen() {
    return Build<DailyChallengeWinScreen>("DailyChallengeWinScreen", Kind::Win);
}

std::shared_ptr<DailyChallengeLoseScreen> BuildDailyChallengeLoseScreen() {
    auto screen = Build<DailyChallengeLoseScreen>("DailyChallengeLoseScreen", Kind::Lose);
    // Set on the finished component, because the shared routine knows nothing of members that only
    // the lose screen has.
    screen->_flaresScale = {1, 1.2F, 1.2F};
    return screen;
}

void InstallDailyChallengeResultScreens(UI::UiSceneSettings& settings) {
    auto win = BuildDailyChallengeWinScreen();
    auto lose = BuildDailyChallengeLoseScreen();
    // Phone and tablet lists share the same two objects, so a change to one template shows on
    // both. Calling this again would append a second pair.
    for (auto* list : {&settings.phone.ViewControllers, &settings.tablet.ViewControllers}) {
        list->push_back(win);
        list->push_back(lose);
    }
}

}  // namespace Quillfern::DailyChallenge

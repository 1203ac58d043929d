#include "sdk/dailychallenge/ui/calendar_window/daily_challenge_calendar_window_template.h"
#include "sdk/dailychallenge/root/daily_challenge_services.h"

#include <memory>
#include <tuple>

#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/dailychallenge/calendar/daily_challenge_calendar_data_controller.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_scroll_controller.h"
#include "sdk/dailychallenge/ui/calendar_opener/daily_challenge_calendar_opener.h"
#include "sdk/dailychallenge/ui/calendar_window/daily_challenge_calendar_window.h"
#include "sdk/dailychallenge/ui/calendar_window/daily_challenge_ui_controller.h"
#include "sdk/dailychallenge/ui/cup_window/daily_challenge_cup_window.h"
#include "sdk/dailychallenge/ui/cup_window/daily_challenge_cup_window_template.h"
#include "sdk/dailychallenge/ui/layout/serialized_values.h"
#include "sdk/dailychallenge/ui/tutorial/daily_challenge_tutorial.h"
#include "sdk/dailychallenge/ui/visuals/daily_challenge_visual_holders.h"
#include "sdk/dailychallenge/ui/visuals/daily_themed_parts.h"
#include "sdk/ui/layout/safe_area.h"
#include "sdk/ui/standard/one_line_fit.h"
#include "sdk/ui/standard/screen_text_direction.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/windows/ui_scene_settings.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::DailyChallenge {
namespace {

namespace T = UI::Templates;
using ThemedParts::Disc;
using ThemedParts::Themed;

// The month page's column on tablets (its layout's widths, upright and sideways).
constexpr float MonthColumnTabletPortrait = 490;
constexpr float MonthColumnTabletLandscape = 526;
// The band at the top that holds the arrows.
constexpr float ArrowsBandHeight = 120;
// The arrows' bottom edge in the band (centred 70 below its top, 44 high).
constexpr float ToastParentTop = 92;

// The window writes the text of its key (DailyChallengeCalendarWindow::Texts).
void LocalizedLabel(Engine::GameObject& o, float size, const char* colorKey, bool bold) {
    auto* text = T::Label(o, "", size, {1, 1, 1, 1});
    auto settings = text->Settings();
    settings.bold = bold;
    text->SetSettings(settings);
    ThemedParts::TextColor(*text, colorKey);
}

std::shared_ptr<Engine::GameObject> Arrow(Engine::GameObject& parent, const char* name, float anchorX, float x,
                                          const char* glyph, const char* mirroredGlyph) {
    auto arrow = T::Child(parent, name, {anchorX, 1}, {anchorX, 1}, {44, 44}, {x, -70});
    T::Paint(*arrow, {1, 1, 1, 0});
    arrow->AddComponent<Engine::UI::Button>();
    arrow->AddComponent<Engine::UI::CanvasGroup>();
    auto label = T::Stretched(*arrow, "Glyph");
    ThemedParts::TextColor(*T::Label(*label, glyph, 30, {1, 1, 1, 1}), "calendar_arrow");
    // In a mirrored calendar the arrow stands on the other side and points outwards there.
    label->AddComponent<UI::MirroredSign>()->MirroredText = mirroredGlyph;
    return arrow;
}

// The parent of the star flight and its hidden templates: the star, the
// day's picture, and the dark mask with its growing square hole.
void StarFlight(Engine::GameObject& root) {
    auto animation = T::Stretched(root, "Animation");
    auto star = T::Centered(*animation, "StarTemplate", {40, 40});
    star->AddComponent<Engine::UI::Canvas>();
    auto starImage = T::Centered(*star, "Star", {0, 0});
    T::Rect(*starImage).SetAnchors({0.15F, 0.15F}, {0.85F, 0.85F});
    ThemedParts::ThemedStar(*starImage, "banner_star_unlocked")->raycastTarget = false;
    star->AddComponent<DailyChallengeAnimationBehaviour>();
    star->SetActive(false);

    auto picture = T::Centered(*animation, "PictureTemplate", {40, 40});
    picture->AddComponent<Engine::UI::Canvas>();
    Themed(*picture, "day_progress_unlocked")->raycastTarget = false;
    picture->AddComponent<DailyChallengeAnimationBehaviour>();
    picture->SetActive(false);

    auto mask = T::Stretched(*animation, "MaskTemplate");
    mask->AddComponent<Engine::UI::Canvas>();
    mask->AddComponent<Engine::UI::CanvasGroup>();
    auto hole = T::Centered(*mask, "Hole", {0, 0});
    // Dark on the four sides of the hole, far past the screen.
    constexpr float Far = 6000;
    struct Side {
        const char* name;
        Engine::Vector2 anchorMin, anchorMax, pivot, size;
    };
    for (const auto& side :
         {Side{"Top", {0, 1}, {1, 1}, {0.5F, 0}, {2 * Far, Far}},
          Side{"Bottom", {0, 0}, {1, 0}, {0.5F, 1}, {2 * Far, Far}}, Side{"Left", {0, 0}, {0, 1}, {1, 0.5F}, {Far, 0}},
          Side{"Right", {1, 0}, {1, 1}, {0, 0.5F}, {Far, 0}}}) {
        auto part = T::Child(*hole, side.name, side.anchorMin, side.anchorMax, side.size);
        T::Rect(*part).SetPivot(side.pivot);
        Themed(*part, "back_tutorial")->raycastTarget = false;
    }
    mask->AddComponent<DailyChallengeAnimationInvertedMask>();
    mask->SetActive(false);
}

}  // namespace

std::shared_ptr<DailyChallengeCalendarWindow> BuildDailyChallengeCalendarWindow() {
    auto root = T::TemplateRoot("DailyChallengeCalendar");
    root->SetActive(false);
    HandDailyChallengeServices(*root);
    Themed(*T::Stretched(*root, "Background"), "bg_gradient_bottom", "bg_gradient_top");

    // The month list over the whole window.
    auto list = T::Stretched(*root, "List");
    T::Paint(*list, {1, 1, 1, 0});
    list->AddComponent<Engine::UI::CanvasGroup>();
    list->AddComponent<DailyChallengeScrollController>();
    auto content = T::Child(*list, "Content", {0, 0}, {0, 1}, {0, 0});
    T::Rect(*content).SetPivot({0, 0.5F});

    // The glow around the month's cup, over the page (it takes no taps): back
    // flares for every month, the dynamic ones only around a cup on screen.
    // Over the cup area; the window sizes "Flares1" (the back flare) and
    // "Flares2" (the dynamic ones) by the area's height.
    auto flares = T::Child(*root, "Flares", {0, 1}, {1, 1}, {0, 200});
    T::Rect(*flares).SetPivot({0.5F, 1});
    auto first = T::Centered(*flares, "Flares1", {190, 190});
    auto second = T::Centered(*flares, "Flares2", {170, 170});
    for (auto [parent, name, inset, alpha] : {std::tuple{first.get(), "BackFlare", 0.0F, 1.0F},
                                              {second.get(), "DynamicFlare", 0.0F, 0.45F},
                                              {second.get(), "DynamicFlare", 10.0F / 170, 0.7F}}) {
        auto flare = T::Child(*parent, name, {inset, inset}, {1 - inset, 1 - inset}, {0, 0});
        Disc(*flare, "banner_content_progress_bar_back")->raycastTarget = false;
        flare->AddComponent<Engine::UI::CanvasGroup>()->alpha = alpha;
    }

    // Above and below the month content, sized by the month's layout.
    auto top = T::Child(*root, "Top", {0, 1}, {1, 1}, {0, 200});
    T::Rect(*top).SetPivot({0.5F, 1});
    auto bottom = T::Child(*root, "Bottom", {0, 0}, {1, 0}, {0, 382});
    T::Rect(*bottom).SetPivot({0.5F, 0});
    // The title and the arrows keep below the screen's notch: their band takes the safe area's top.
    auto safeTop = T::Stretched(*root, "SafeTop");
    safeTop->AddComponent<UI::SafeAreaContent>()->ignoreBottom = true;
    auto title = T::Child(*safeTop, "Title", {0, 1}, {1, 1}, {-120, 44}, {0, -30});
    LocalizedLabel(*title, 22, "text_calendar_title", true);
    {
        // One line between the arrows: a long language's title shrinks rather
        // than wrapping over the screen's top.
        T::FitOnOneLine(*title->GetComponent<Engine::UI::Text>(), 12, 22);
    }
    // The arrows flank the month: at the screen's sides on phones, at the
    // sides of the month's centred column on tablets.
    auto arrows = T::Child(*safeTop, "Arrows", {0, 1}, {1, 1}, {0, ArrowsBandHeight});
    T::Rect(*arrows).SetPivot({0.5F, 1});
    const auto band = [](Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, float width) {
        UI::RectTransformSettings s;
        s.anchorMin = anchorMin;
        s.anchorMax = anchorMax;
        s.pivot = {0.5F, 1};
        s.sizeDelta = {width, ArrowsBandHeight};
        return s;
    };
    auto column = arrows->AddComponent<SerializedRectTransformComponent>();
    column->Value = std::make_shared<SerializedRectTransform>(band({0, 1}, {1, 1}, 0),
                                                              band({0.5F, 1}, {0.5F, 1}, MonthColumnTabletPortrait),
                                                              band({0.5F, 1}, {0.5F, 1}, MonthColumnTabletLandscape));
    Arrow(*arrows, "PrevArrow", 0, 36, "<", ">");
    Arrow(*arrows, "NextArrow", 1, -36, ">", "<");
    // The toasts come down under the title and the arrows, which stay in sight and take taps.
    T::Child(*safeTop, "ToastParent", {0, 0}, {1, 1}, {0, -ToastParentTop}, {0, -ToastParentTop / 2});

    // The play button under the month, placed by the month's layout.
    auto parent = T::Child(*bottom, "PlayButtonParent", {0, 1}, {1, 1}, {-40, 48});
    T::Rect(*parent).SetPivot({0.5F, 1});
    auto button = T::Stretched(*parent, "PlayButton");
    Themed(*button, "calendar_image_progress");
    button->AddComponent<Engine::UI::Button>();
    LocalizedLabel(*T::Stretched(*button, "PlayLabel"), 18, "calendar_play_button_text", true);
    auto progress = T::Child(*parent, "PlayProgress", {0, 0}, {1, 0}, {-24, 4}, {0, 6});
    Themed(*progress, "calendar_play_button_text");
    progress->AddComponent<Engine::UI::CanvasGroup>()->alpha = 0;
    auto popover = T::Child(*parent, "Popover", {0.5F, 1}, {0.5F, 1}, {220, 36}, {0, 0});
    T::Rect(*popover).SetPivot({0.5F, 0});
    Themed(*popover, "calendar_popover_background");
    LocalizedLabel(*T::Stretched(*popover, "PopoverLabel"), 14, "calendar_popover_text", false);
    popover->AddComponent<Engine::UI::CanvasGroup>()->alpha = 0;
    popover->SetActive(false);

    // The host's tab bar along the bottom edge, under the fade like the rest of the window.
    T::Stretched(*root, "TabBarParent");

    StarFlight(*root);

    auto fade = T::Stretched(*root, "Fade");
    Themed(*fade, "calendar_fade");
    fade->GetComponent<Engine::UI::Image>()->raycastTarget = false;

    auto window = root->AddComponent<DailyChallengeCalendarWindow>();
    return window;
}

void InstallDailyChallengeCalendar(UI::UiSceneSettings& settings) {
    auto window = BuildDailyChallengeCalendarWindow();
    settings.phone.ViewControllers.push_back(window);
    settings.tablet.ViewControllers.push_back(window);
    // The calendar opens the cup window when a month's cup is won.
    auto cup = BuildDailyChallengeCupWindow();
    settings.phone.ViewControllers.push_back(cup);
    settings.tablet.ViewControllers.push_back(cup);
    // The calendar opens the tutorial the first time it takes input.
    auto tutorial = BuildDailyChallengeTutorialPopup();
    settings.phone.ViewControllers.push_back(tutorial);
    settings.tablet.ViewControllers.push_back(tutorial);
    // The opener starts from the services the module's root handed to the calendar's template.
    DailyChallengeCalendarOpener::Set(
        [template_ = Engine::Handle<DailyChallengeCalendarWindow>(*window)](const OpenCalendarRequest& request) {
            auto shelved = template_.Get();
            auto controller = shelved ? DailyChallengeServicesOf(*shelved)->Controller : nullptr;
            auto host = controller ? controller->AdapterUi() : nullptr;
            auto* manager = dynamic_cast<UI::WindowsManager*>(host ? host->GetWindowsManager().get() : nullptr);
            if (manager == nullptr) return;
            if (auto calendar = controller->CalendarDataController()) {
                if (request.ResetSelectedMonth) calendar->ResetCalendarSelectedMonth();
                if (request.Month) calendar->SetCalendarSelectedMonth(*request.Month);
            }
            DailyChallengeCalendarWindowSettings open;
            const DailyChallengeUiController ui(controller);
            open.OnTabBarClick = [ui](UI::TabBarButtonType button) { ui.OnNavigationBarClick(button); };
            open.OnBackEscape = [host] { host->OnBackEscape(); };
            open.StarCorners = request.StarCorners;
            open.AutoClickPlay = request.AutoPlay;
            ui.OpenCalendarWindow(*manager, open, request.Placement);
        });
}

}  // namespace Quillfern::DailyChallenge

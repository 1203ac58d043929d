#include "sdk/dailychallenge/ui/calendar_window/daily_challenge_calendar_window_template.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/dailychallenge/calendar/daily_challenge_calendar_data_controller.h"
#include "sdk/dailychallenge/core/daily_challenge_context.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_scroll_controller.h"
#include "sdk/dailychallenge/ui/calendar_opener/daily_challenge_calendar_opener.h"
#include "sdk/dailychallenge/ui/calendar_window/daily_challenge_calendar_window.h"
#include "sdk/dailychallenge/ui/visuals/daily_themed_parts.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/windows/ui_scene_settings.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::DailyChallenge {
namespace {

namespace T = UI::Templates;
using ThemedParts::Themed;

// The window writes the text of its key (DailyChallengeCalendarWindow::Texts).
void LocalizedLabel(Engine::GameObject& o, float size, const char* colorKey, bool bold) {
    auto* text = T::Label(o, "", size, {1, 1, 1, 1});
    auto settings = text->Settings();
    settings.bold = bold;
    text->SetSettings(settings);
    ThemedParts::TextColor(*text, colorKey);
}

std::shared_ptr<Engine::GameObject> Arrow(Engine::GameObject& parent, const char* name, float anchorX, float x,
                                          const char* glyph) {
    auto arrow = T::Child(parent, name, {anchorX, 1}, {anchorX, 1}, {44, 44}, {x, -70});
    T::Paint(*arrow, {1, 1, 1, 0});
    arrow->AddComponent<Engine::UI::Button>();
    arrow->AddComponent<Engine::UI::CanvasGroup>();
    auto label = T::Stretched(*arrow, "Glyph");
    ThemedParts::TextColor(*T::Label(*label, glyph, 30, {1, 1, 1, 1}), "calendar_arrow");
    return arrow;
}

}  // namespace

std::shared_ptr<DailyChallengeCalendarWindow> BuildDailyChallengeCalendarWindow() {
    auto root = T::TemplateRoot("DailyChallengeCalendar");
    root->SetActive(false);
    Themed(*T::Stretched(*root, "Background"), "bg_gradient_bottom", "bg_gradient_top");

    // The month list over the whole window.
    auto list = T::Stretched(*root, "List");
    T::Paint(*list, {1, 1, 1, 0});
    list->AddComponent<Engine::UI::CanvasGroup>();
    list->AddComponent<DailyChallengeScrollController>();
    auto content = T::Child(*list, "Content", {0, 0}, {0, 1}, {0, 0});
    T::Rect(*content).SetPivot({0, 0.5F});

    // Above and below the month content, sized by the month's layout.
    auto top = T::Child(*root, "Top", {0, 1}, {1, 1}, {0, 200});
    T::Rect(*top).SetPivot({0.5F, 1});
    auto bottom = T::Child(*root, "Bottom", {0, 0}, {1, 0}, {0, 382});
    T::Rect(*bottom).SetPivot({0.5F, 0});
    auto title = T::Child(*root, "Title", {0, 1}, {1, 1}, {-120, 44}, {0, -30});
    LocalizedLabel(*title, 22, "text_calendar_title", true);
    Arrow(*root, "PrevArrow", 0, 36, "<");
    Arrow(*root, "NextArrow", 1, -36, ">");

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
    DailyChallengeCalendarOpener::Set([](const OpenCalendarRequest& request) {
        auto controller = DailyChallengeContext::GetInstance<DailyChallengeController>();
        auto host = controller ? controller->AdapterUi() : nullptr;
        auto* manager = dynamic_cast<UI::WindowsManager*>(host ? host->GetWindowsManager().get() : nullptr);
        if (manager == nullptr) return;
        if (auto calendar = controller->CalendarDataController()) {
            if (request.ResetSelectedMonth) calendar->ResetCalendarSelectedMonth();
            if (request.Month) calendar->SetCalendarSelectedMonth(*request.Month);
        }
        DailyChallengeCalendarWindowSettings open;
        open.OnTabBarClick = [host](UI::TabBarButtonType button) { host->OnTabBarClick(button); };
        open.OnBackEscape = [host] { host->OnBackEscape(); };
        open.StarCorners = request.StarCorners;
        open.AutoClickPlay = request.AutoPlay;
        manager->Open<DailyChallengeCalendarWindow>(open);
    });
}

}  // namespace Quillfern::DailyChallenge

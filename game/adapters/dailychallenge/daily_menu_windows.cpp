/*
 * Puts the daily challenge's windows into a menu scene and opens or closes them there.
 * AddDailyChallengeMenuWindows runs first: it fills the phone and tablet lists with templates and
 * returns the objects the caller has to keep. The Open functions then work on a windows manager,
 * report whether the window came up, and pass the player's choice back through callbacks. The
 * sheet's shape is built in code and shared with the continue-or-restart sheets of other levels.
 */
#include "game/adapters/dailychallenge/daily_menu_windows.h"

#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "game/menus/animation/window_animation_controller.h"
#include "game/menus/main/template_shapes.h"
#include "game/menus/sheets/action_sheet_dc.h"
#include "game/menus/win/win_template_parts.h"
#include "sdk/dailychallenge/opening/daily_challenge_quill_popup_data.h"
#include "sdk/dailychallenge/ui/calendar_opener/daily_challenge_calendar_opener.h"
#include "sdk/dailychallenge/ui/calendar_window/daily_challenge_calendar_window.h"
#include "sdk/dailychallenge/ui/calendar_window/daily_challenge_calendar_window_template.h"
#include "sdk/dailychallenge/ui/cup_window/daily_challenge_cup_window.h"
#include "sdk/events/ui/popups/common_popups.h"
#include "sdk/ui/standard/popup_template.h"
#include "sdk/ui/standard/quill_popup.h"
#include "sdk/ui/windows/ui_scene_settings.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Adapters::DailyChallenge {

namespace {

using Engine::Color;
using Engine::GameObject;
using Menus::WinParts::Fill;
using Menus::WinParts::Label;
using Menus::WinParts::Rect;
using Menus::WinParts::RectOf;
using Menus::WinParts::Stretch;

const Color kDim{0, 0, 0, 0.5f};
const Color kSheet{0.97f, 0.96f, 0.93f, 1};
const Color kChoice{0.1f, 0.42f, 0.32f, 1};
const Color kCancel{0.55f, 0.55f, 0.55f, 1};
const Color kWhite{1, 1, 1, 1};
// Above the scene's windows, below the white overlay of scene changes.
constexpr int ErrorPopupSortingOrder = 100;
// The cup window's canvas sorts above the scene's windows (the calendar under
// it, the scene's loading screen), so that it is drawn over them and takes the
// taps on it; below the error popup.
constexpr int CupWindowSortingOrder = 90;
// The buttons sit at 60, 0 and -60 from the panel's centre. With a height of 48 that leaves gaps
// of 12 between them and 18 to the panel's upper and lower edge (102 - 84). A change to one of
// these sizes shifts the others.
constexpr float SheetWidth = 360, SheetHeight = 204, ButtonWidth = 320, ButtonHeight = 48;

// `y` is measured from the panel's centre, upwards. `key` is the text key of the label, not the
// text itself.
void Choice(GameObject& parent, const std::string& name, float y, Color color, const std::string& key) {
    auto& button = Rect(parent, name, {0.5f, 0.5f}, {0, y}, {ButtonWidth, ButtonHeight});
    Fill(button, color, true);
    button.AddComponent<Engine::UI::Button>();
    Label(Stretch(button, "Text", 8, 8, 0, 0), 19, kWhite, Engine::HorizontalAlignment::Center, true, key);
}

}  // namespace

std::shared_ptr<GameObject> MakeDailyActionSheetTemplate(bool tablet) {
    auto root = MakeLevelSheetShape(tablet ? "DailyActionSheetTablet" : "DailyActionSheet", tablet);
    root->AddComponent<Menus::ActionSheetDCVc>();
    return root;
}

std::shared_ptr<GameObject> MakeLevelSheetShape(const std::string& name, bool tablet) {
    auto root = Menus::Shapes::Root(name);
    Fill(*root, kDim, true);
    auto group = root->AddComponent<Engine::UI::CanvasGroup>();
    // Phones: a panel above the bottom edge; tablets: a panel the opener moves to the play button.
    auto& content = tablet ? Rect(*root, "Content", {0.5f, 0.5f}, {0, 0}, {SheetWidth, SheetHeight + 16})
                           : Rect(*root, "Content", {0.5f, 0}, {0, 40 + SheetHeight / 2}, {SheetWidth, SheetHeight});
    // The arrow towards the anchor sits on the panel's edge; the flips of SetScale turn both.
    auto& arrowPlace = Rect(content, "ArrowPlaceholder", {0.5f, 1}, {0, -8}, {SheetWidth, 16});
    // Made on phones too, so both shapes have the same children, but filled only on tablets, where
    // the sheet points at something.
    auto& arrow = Rect(arrowPlace, "Arrow", {0.5f, 1}, {0, 0}, {24, 12});
    if (tablet) Fill(arrow, kSheet);
    auto& panel = Rect(content, "Panel", {0.5f, 0}, {0, SheetHeight / 2}, {SheetWidth, SheetHeight});
    Fill(panel, kSheet, true);
    Choice(panel, "ContinueButton", 60, kChoice, "main_screen_continue");
    Choice(panel, "RestartButton", 0, kChoice, "game_screen_button_restart");
    Choice(panel, "CancelButton", -60, kCancel, "noads_cancel_button");

    // The controller keeps plain pointers to the canvas group and the content. Both belong to this
    // root, so they last as long as it does.
    auto popup = root->AddComponent<Menus::PopupWindowAnimationController>();
    popup->_canvasGroup = group.get();
    popup->_scaledPanel = &RectOf(content);
    return root;
}

DailyChallengeMenuWindows AddDailyChallengeMenuWindows(Quillfern::UI::UiSceneSettings& settings,
                                                       const std::string& popupTemplatesFolder) {
    DailyChallengeMenuWindows made;
    // Comes before the loop below, which searches the lists for cup windows and would miss those
    // added later.
    Quillfern::DailyChallenge::InstallDailyChallengeCalendar(settings);
    for (const auto* list : {&settings.phone, &settings.tablet}) {
        for (const auto& controller : list->ViewControllers) {
            if (!dynamic_cast<Quillfern::DailyChallenge::DailyChallengeCupWindow*>(controller.get())) continue;
            if (auto canvas = controller->GetComponent<Engine::UI::Canvas>()) {
                canvas->overrideSorting = true;
                canvas->sortingOrder = CupWindowSortingOrder;
            }
        }
    }
    for (const bool tablet : {false, true}) {
        auto sheet = MakeDailyActionSheetTemplate(tablet);
        auto& list = tablet ? settings.tablet : settings.phone;
        // The component is fetched before the root is moved away on the next line; after the move
        // `sheet` is empty.
        list.ViewControllers.push_back(sheet->GetComponent<Menus::ActionSheetDCVc>());
        made.Objects.push_back(std::move(sheet));
    }
    made.Objects.push_back(Quillfern::UI::Templates::AddStandardPopupTemplate(settings));
    // With an empty folder Popups stays null and Error stays empty, so a missing Popups alone does
    // not mean that reading failed.
    if (!popupTemplatesFolder.empty()) {
        auto popups = Quillfern::Events::Core::MakeCommonPopupsSceneSettings(popupTemplatesFolder);
        made.Error = popups.Error;
        made.Popups = popups.Settings;
        for (auto& object : popups.Objects) made.Objects.push_back(std::move(object));
    }
    return made;
}

// The opener is static and its call gives no result here, so success is read from the manager: the
// answer is true only if the calendar is open in this very `windows`.
bool OpenDailyCalendar(Quillfern::UI::WindowsManager& windows,
                       Quillfern::DailyChallenge::ShowCalendarPlacement placement, bool resetSelectedMonth) {
    Quillfern::DailyChallenge::OpenCalendarRequest request;
    request.Placement = placement;
    request.ResetSelectedMonth = resetSelectedMonth;
    Quillfern::DailyChallenge::DailyChallengeCalendarOpener::OpenCalendar(request);
    return windows.IsOpened<Quillfern::DailyChallenge::DailyChallengeCalendarWindow>();
}

bool IsDailyCalendar(const Quillfern::UI::IWindowController* window) {
    return dynamic_cast<const Quillfern::DailyChallenge::DailyChallengeCalendarWindow*>(window) != nullptr;
}

void CloseDailyCalendar(Quillfern::UI::WindowsManager& windows) {
    // Without this check CloseAll would also clear a stack that does not contain the calendar.
    if (!windows.IsOpened<Quillfern::DailyChallenge::DailyChallengeCalendarWindow>()) return;
    // At once, with what stands over it: the window that follows (the main
    // menu, a tab's screen) opens in the same step, which a running close
    // animation would refuse.
    windows.CloseAll();
}

Engine::UI::RectTransform* DailyCalendarPlayButton(Quillfern::UI::WindowsManager& windows) {
    auto* window = windows.GetController<Quillfern::DailyChallenge::DailyChallengeCalendarWindow>();
    return window ? window->GetPlayButtonRect() : nullptr;
}

// Opens the sheet, stretches it over its parent, replaces the choice handler and, on tablets,
// places it. The handler is attached after the opening, because the controller is only known then.
bool OpenDailyActionSheet(Quillfern::UI::WindowsManager& windows, const std::string& placement, bool calendar,
                          Engine::UI::RectTransform* anchor, std::function<void(bool restart)> choose) {
    auto* sheet = windows.Open<Menus::ActionSheetDCVc>(Menus::ActionSheetDCVcSettings{placement, calendar}, true);
    if (!sheet) return false;
    Menus::Shapes::PlaceStretched(sheet->GetGameObject());
    // One choice handler at a time: a sheet opened again answers only its latest request.
    sheet->GameButtonClicked.Clear();
    // `choose` may be empty, in which case a click does nothing here. The event's second argument
    // is ignored.
    sheet->GameButtonClicked.Add([choose = std::move(choose)](bool restart, const std::string&) {
        if (choose) choose(restart);
    });
    if (windows.IsTablet()) {
        if (anchor) sheet->SetAnchor(anchor);
        // Called after SetAnchor, so that the placement can take the new anchor into account, and
        // also when no anchor was given.
        sheet->SetScale();
    }
    return true;
}

// Translates the module's popup data into the standard popup. A popup without a first button is
// refused before anything opens, since that button's action also serves the back key.
bool OpenDailyErrorPopup(Quillfern::UI::WindowsManager& windows,
                         const Quillfern::DailyChallenge::DailyChallengeQuillPopupData& popup,
                         std::function<void()> first, std::function<void()> second) {
    if (!popup.Button1Data) return false;
    // The clicks come later, when the manager may be gone, and `first` itself may take the scene
    // down. The handle then gives null and the close is skipped.
    Engine::Handle<Quillfern::UI::WindowsManager> manager(windows);
    auto close = [manager] {
        if (auto live = manager.Get()) live->Close<Quillfern::UI::QuillPopupController>();
    };
    // Passed twice below, as the button's action and as the last argument for the back key, so
    // both ways out run `first` and then close.
    auto firstClick = [first = std::move(first), close] {
        if (first) first();
        close();
    };
    // The second button gets `second` as it is, without the closing step of the first. When the
    // module's data has no second button, `second` is dropped.
    std::optional<Quillfern::UI::QuillPopupButtonData> button2;
    if (popup.Button2Data)
        button2 = Quillfern::UI::QuillPopupButtonData{popup.Button2Data->ButtonTextKey, std::move(second)};
    // On a canvas sorted above the scene's windows, which would otherwise take its touches.
    Quillfern::UI::QuillPopupData data(
        popup.TitleKey, popup.TextKey, popup.ScreenId,
        Quillfern::UI::QuillPopupButtonData{popup.Button1Data->ButtonTextKey, firstClick}, std::move(button2), true,
        ErrorPopupSortingOrder, firstClick);
    return windows.Open<Quillfern::UI::QuillPopupController>(data, true) != nullptr;
}

}  // namespace Harrowdeck::Adapters::DailyChallenge

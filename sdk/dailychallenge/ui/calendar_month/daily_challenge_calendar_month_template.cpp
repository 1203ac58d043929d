/*
 * Builds the object trees for a calendar month page and for the two kinds of day cell it can hold.
 * The page builder lays out the cup, header, weekday row, grid and marker under fixed names, which
 * the page's behaviours use to find them, and stores one day builder as the page's cell factory.
 * Day cells in turn carry factories for their progress ring, so a ring is built only when one is
 * called for. Each root stays inactive until its parts and fields are in place, and is then
 * switched on.
 */
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_month_template.h"

#include <tuple>

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/dailychallenge/root/daily_challenge_services.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_day_parts.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_month_behaviour.h"
#include "sdk/dailychallenge/ui/cup_image/daily_challenge_cup_image.h"
#include "sdk/dailychallenge/ui/visuals/daily_challenge_disc_sprite.h"
#include "sdk/dailychallenge/ui/visuals/daily_themed_parts.h"
#include "sdk/ui/kit/themed_ui_targets.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/one_line_fit.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::DailyChallenge {
namespace {

namespace T = UI::Templates;
using ThemedParts::Disc;
using ThemedParts::Themed;

// A star in a theme colour.
void Star(Engine::GameObject& parent, const char* name, float side, const char* key) {
    ThemedParts::ThemedStar(*T::Centered(parent, name, {side, side}), key);
}

// The label starts empty and white; a null key leaves it white instead of giving it a theme
// colour.
Engine::UI::Text* TextIn(Engine::GameObject& o, float size, const char* key, bool bold,
                         Engine::HorizontalAlignment h = Engine::HorizontalAlignment::Center) {
    auto* text = T::Label(o, "", size, {1, 1, 1, 1}, h);
    auto settings = text->Settings();
    settings.bold = bold;
    text->SetSettings(settings);
    if (key != nullptr) ThemedParts::TextColor(*text, key);
    return text;
}

// The number's parent and the hidden digit the cell copies its two digits from.
void BuildDigits(Engine::GameObject& cell) {
    auto digits = T::Stretched(cell, "Digits");
    auto digit = T::Centered(*digits, "DigitTemplate", {10, 14});
    // The digit takes no pointer hits, so a tap on the number reaches the button on the cell.
    T::Paint(*digit, {1, 1, 1, 1})->raycastTarget = false;
    digit->SetActive(false);
}

}  // namespace

std::shared_ptr<DailyChallengeCalendarDayStarBehaviour> BuildDailyChallengeStarDay(Engine::GameObject& parent) {
    auto root = T::Child(parent, "Day", {0, 1}, {0, 1}, {CalendarDayCellSize, CalendarDayCellSize});
    // Kept inactive until the end, so the components wake with their children and factories
    // already in place.
    root->SetActive(false);
    T::Rect(*root).SetPivot({0, 1});
    // Fully transparent: it shows nothing but gives the button an area that can be pressed.
    T::Paint(*root, {1, 1, 1, 0});
    root->AddComponent<Engine::UI::Button>();

    BuildDigits(*root);

    // Added after the digits, so the win star is drawn over the number. It stays hidden until it
    // is needed, and its canvas group lets the whole star fade as one.
    auto win = T::Stretched(*root, "WinStar");
    Star(*win, "Star", 20, "cup_unlocked");
    win->AddComponent<Engine::UI::CanvasGroup>();
    win->SetActive(false);

    auto day = root->AddComponent<DailyChallengeCalendarDayStarBehaviour>();
    day->_colorCompletedStar = ThemedParts::Color("banner_star_unlocked");
    // Both behind the number; a day never shows the two at once.
    day->RingFactory = [](Engine::GameObject& cell) {
        auto ring = BuildDailyChallengeDayRing(cell);
        // Index 0 puts the ring before "Digits" among the cell's children, so the number is drawn
        // on top of it.
        ring->GetTransform().SetSiblingIndex(0);
        return ring;
    };
    day->CompletedBackFactory = [](Engine::GameObject& cell) {
        auto completed = T::Stretched(cell, "CompletedBack");
        // Returned inactive; the code that calls the factory has to switch it on.
        completed->SetActive(false);
        completed->GetTransform().SetSiblingIndex(0);
        Disc(*T::Centered(*completed, "Background", {CalendarDayCellSize, CalendarDayCellSize}),
             "day_progress_unlocked");
        auto star = T::Centered(*completed, "Star", {16, 16});
        ThemedParts::StarPicture(*star, T::Paint(*star, {1, 1, 1, 1}));
        return completed->AddComponent<DailyChallengeCompletedDayBehaviour>();
    };
    root->SetActive(true);
    return day;
}

std::shared_ptr<DailyChallengeCalendarDayProgressBar> BuildDailyChallengeDayRing(Engine::GameObject& cell) {
    auto ring = T::Stretched(cell, "ProgressBar");
    // Inactive while it is built, so that the themed parts read their keys when they wake.
    ring->SetActive(false);
    // The ring is made by covering discs, so the order of the children matters: back, fill, knob,
    // then the holes on top. Moving a hole earlier would let the fill show as a whole disc.
    Disc(*T::Stretched(*ring, "Back"), "calendar_day_progress_bar_back_default");
    auto* fill = T::Paint(*T::Stretched(*ring, "Fill"), {1, 1, 1, 1});
    fill->SetSprite(DailyChallengeDiscSprite());
    fill->SetType(Engine::UI::Image::Type::Filled);
    fill->SetFillMethod(Engine::UI::Image::FillMethod::Radial360);
    fill->fillOrigin = 2;
    // The cap hangs at the top edge of a holder as large as the ring, so turning the holder about
    // its centre carries the cap around the rim.
    auto knob = T::Stretched(*ring, "Knob");
    Disc(*T::Child(*knob, "KnobCap", {0.5F, 1}, {0.5F, 1}, {5, 5}, {0, -2.5F}), "calendar_day_progress_bar_default");
    // The hole is 6 units smaller than the cell, which leaves a band 3 units wide all round. It
    // also covers the inner part of the 5-unit knob cap.
    Disc(*T::Centered(*ring, "Hole", {CalendarDayCellSize - 6, CalendarDayCellSize - 6}), "back_calendar_month");
    // The hole of a selected day shows the selection's colour.
    auto selectedHole = T::Centered(*ring, "HoleSelected", {CalendarDayCellSize - 6, CalendarDayCellSize - 6});
    Disc(*selectedHole, "calendar_day_selected");
    selectedHole->SetActive(false);
    // The ring is still inactive here, so its user switches it on.
    return ring->AddComponent<DailyChallengeCalendarDayProgressBar>();
}

// Builds the cell that shows a picture for a completed day. Its children run from back to front:
// centre, star placeholder, picture, digits. The ring factory relies on the centre being the first
// child, since it inserts the ring at index 1.
std::shared_ptr<DailyChallengeCalendarDayImageBehaviour> BuildDailyChallengeImageDay(Engine::GameObject& parent) {
    auto root = T::Child(parent, "Day", {0, 1}, {0, 1}, {CalendarDayCellSize, CalendarDayCellSize});
    root->SetActive(false);
    T::Rect(*root).SetPivot({0, 1});
    T::Paint(*root, {1, 1, 1, 0});
    root->AddComponent<Engine::UI::Button>();

    // The centre behind the number; its colour follows the selection.
    Disc(*T::Centered(*root, "SelectionBack", {CalendarDayCellSize - 4, CalendarDayCellSize - 4}),
         "back_calendar_month");
    // Until the picture arrives: a star in the completed back's colour.
    auto placeholder = T::Stretched(*root, "StarPlaceholder");
    Disc(*T::Centered(*placeholder, "Background", {CalendarDayCellSize, CalendarDayCellSize}), "day_progress_unlocked");
    Star(*placeholder, "Star", 14, "banner_star_locked");
    placeholder->SetActive(false);
    auto picture = T::Centered(*root, "CompletedPicture", {CalendarDayCellSize, CalendarDayCellSize});
    // The picture covers the whole cell, so it must let pointer hits through to the button.
    T::Paint(*picture, {1, 1, 1, 1})->raycastTarget = false;
    picture->SetActive(false);
    BuildDigits(*root);

    auto day = root->AddComponent<DailyChallengeCalendarDayImageBehaviour>();
    day->RingFactory = [](Engine::GameObject& cell) {
        auto ring = BuildDailyChallengeDayRing(cell);
        // Over the centre, under the number.
        ring->GetTransform().SetSiblingIndex(1);
        return ring;
    };
    root->SetActive(true);
    return day;
}

std::shared_ptr<DailyChallengeCalendarMonthBehaviour> BuildDailyChallengeCalendarMonth(Engine::GameObject& parent) {
    // The page is anchored to its parent's left edge, takes the parent's full height and starts
    // 375 wide.
    auto root = T::Child(parent, "CalendarMonth", {0, 0}, {0, 1}, {375, 0});
    root->SetActive(false);
    T::Rect(*root).SetPivot({0, 0.5F});

    // The cup on top.
    auto cup = T::Child(*root, "Cup", {0, 1}, {1, 1}, {0, 200});
    T::Rect(*cup).SetPivot({0.5F, 1});
    Themed(*cup, "back_calendar_cup");
    auto cupFrame = T::Centered(*cup, "CupFrame", {130, 130});
    // The picture is created before the placeholder, so the placeholder covers it for as long as
    // it is active.
    auto picture = Themed(*T::Stretched(*cupFrame, "Picture"), "cup_locked");
    // Until the cup's picture comes (or while offline): a round plate with the cup's outline.
    auto placeholder = Themed(*T::Stretched(*cupFrame, "Placeholder"), "dc_calendar_placeholder");
    UI::Elements::ThemedUiImage::Dress(*placeholder, "calendar_placeholder");
    // The anchors keep the outline to the middle 60 percent of the plate: 78 of the frame's 130
    // units.
    auto outline = T::Child(placeholder->GetGameObject(), "Outline", {0.2F, 0.2F}, {0.8F, 0.8F}, {0, 0});
    auto outlineImage = Themed(*outline, "dc_calendar_placeholder_offline_icon");
    outlineImage->raycastTarget = false;
    // If no picture is found for the outline it is hidden, so that no plain coloured block stands
    // on the plate.
    if (!UI::Elements::ThemedUiImage::Dress(*outlineImage, "calendar_placeholder_cup")) outline->SetActive(false);
    // The loader slides across the placeholder and is clipped to it.
    placeholder->GetGameObject().AddComponent<Engine::UI::RectMask2D>();
    auto loader = Themed(*T::Stretched(placeholder->GetGameObject(), "Loader"), "dc_calendar_placeholder_loading");
    auto offline =
        Themed(*T::Centered(placeholder->GetGameObject(), "Offline", {32, 32}), "dc_calendar_placeholder_offline_icon");
    UI::Elements::ThemedUiImage::Dress(*offline, "calendar_placeholder_offline");
    auto cupImage = cup->AddComponent<DailyChallengeCupImage>();
    // The root is still inactive, so these links are set before the cup image can wake.
    cupImage->_image = picture;
    cupImage->_cupPlaceholder = placeholder;
    cupImage->_cupPlaceholderLoader = loader;
    cupImage->_offlineIcon = offline;

    // The calendar below: header, weekday row and the day grid.
    auto calendar = T::Child(*root, "Calendar", {0, 0}, {1, 0}, {0, 382});
    T::Rect(*calendar).SetPivot({0.5F, 0});
    Themed(*calendar, "back_calendar_month");
    auto info = T::Child(*calendar, "MonthInfo", {0, 1}, {1, 1}, {0, 48});
    T::Rect(*info).SetPivot({0.5F, 1});
    // The title fills the upper half of the 48-unit header, less 40 units of width, 20 at each
    // side when centred.
    auto title = T::Child(*info, "Title", {0, 0.5F}, {1, 1}, {-40, 0});
    {
        // A language whose lines are taller (Arabic) takes a smaller size inside the half band.
        T::FitOnOneLine(*TextIn(*title, 20, "text_calendar_title", true), 12, 20);
    }
    // A holder of no width at the middle of the lower half, which gives the progress text a fixed
    // centre line to be placed around.
    auto progressHolder = T::Child(*info, "ProgressHolder", {0.5F, 0}, {0.5F, 0.5F}, {0, 0});
    auto progress = T::Child(*progressHolder, "Progress", {0.5F, 0}, {0.5F, 1}, {40, 0}, {10, 0});
    // UpdateProgress moves the text left by half its width and counts on this left pivot to centre
    // it. The width and x given here last only until that first update.
    T::Rect(*progress).SetPivot({0, 0.5F});
    TextIn(*progress, 14, "text_calendar_month_info", false, Engine::HorizontalAlignment::Left);
    // The icon is a child of the text, so it follows when the text is resized or moved. Its x of
    // -8 is the gap that UpdateProgress reads and mirrors for Arabic.
    auto icon = T::Child(*progress, "StarIcon", {0, 0.5F}, {0, 0.5F}, {14, 14}, {-8, 0});
    ThemedParts::ThemedStar(*icon, "banner_star_unlocked");
    info->AddComponent<DailyChallengeCalendarMonthInfo>();

    auto shortDays = T::Child(*calendar, "ShortDays", {0, 1}, {1, 1}, {0, 20});
    T::Rect(*shortDays).SetPivot({0.5F, 1});
    shortDays->AddComponent<Engine::UI::CanvasGroup>();
    // On a tablet the card's first and last columns keep off its edges.
    constexpr float TabletSidePadding = 24;
    // The same padding goes to the day grid's layout further down. The two must agree, or the
    // weekday names would not stand over their columns.
    shortDays->AddComponent<DailyChallengeCalendarRowLayoutController>()->_paddingsTablet = TabletSidePadding;
    auto days = T::Child(*calendar, "Days", {0, 1}, {1, 1}, {0, 250});
    T::Rect(*days).SetPivot({0.5F, 1});

    // The marker starts under the grid and is moved into a day cell when that day is selected.
    auto selection = T::Centered(*days, "Selection", {CalendarDayCellSize, CalendarDayCellSize});
    Disc(*selection, "calendar_day_selected");
    // In front of a day that shows its picture: a frame in the selection's colour.
    auto frame = T::Stretched(*selection, "PictureFrame");
    // Four strips, 3 units thick, in the order top, bottom, left, right. Each is stretched along
    // one edge by its anchors.
    for (auto [anchorMin, anchorMax, size] :
         {std::tuple{Engine::Vector2{0, 1}, Engine::Vector2{1, 1}, Engine::Vector2{0, 3}},
          {Engine::Vector2{0, 0}, Engine::Vector2{1, 0}, Engine::Vector2{0, 3}},
          {Engine::Vector2{0, 0}, Engine::Vector2{0, 1}, Engine::Vector2{3, 0}},
          {Engine::Vector2{1, 0}, Engine::Vector2{1, 1}, Engine::Vector2{3, 0}}}) {
        auto side = T::Child(*frame, "Side", anchorMin, anchorMax, size);
        // Using the lower anchor as the pivot makes each strip grow inwards: the top one has pivot
        // y 1 and hangs down, the right one has pivot x 1 and reaches left. The frame so stays
        // within the cell.
        T::Rect(*side).SetPivot({anchorMin.x, anchorMin.y});
        Themed(*side, "calendar_day_selected")->raycastTarget = false;
    }
    frame->SetActive(false);
    // The fade on a click works through this group; without it the marker would appear with no
    // fade.
    selection->AddComponent<Engine::UI::CanvasGroup>();
    selection->SetActive(false);

    // The page behaviour looks for this component on its own object once, at its first bind, so it
    // must be there by then.
    auto layout = root->AddComponent<DailyChallengeMonthContentLayoutController>();
    layout->_settingsTablet.TopPaddingMultiplier = 1;
    layout->_paddingsTablet = TabletSidePadding;
    auto month = root->AddComponent<DailyChallengeCalendarMonthBehaviour>();
    // One cell kind for the whole module: the deals' pictures, or stars.
    auto controller = DailyChallengeServicesOf(parent)->Controller;
    // Without a controller the page falls back to star days. Only the builder is stored here; the
    // cells are made when the first month is bound.
    if (controller && controller->UseCustomImageForDays()) {
        month->_dayFactory = BuildDailyChallengeImageDay;
    } else {
        month->_dayFactory = BuildDailyChallengeStarDay;
    }
    root->SetActive(true);
    return month;
}

}  // namespace Quillfern::DailyChallenge

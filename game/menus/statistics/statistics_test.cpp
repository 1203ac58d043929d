/*
 * Checks the value texts by themselves, then the window's behaviour on a hand-built template, then
 * the app's own template on phone and tablet profiles. The fixtures fill the statistics before a
 * window is opened, because the window reads them when it is created. Input goes through clicks at
 * positions counted from the screen's centre, so the hand-built layout and the click positions
 * must be changed together. Results are read back from the opened window's named parts, from the
 * recorded actions and from pixels of a captured picture.
 */
#include "game/menus/statistics/statistics_vc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "game/menus/dialogs/dialog_window.h"
#include "game/menus/me_hub/testing/menu_windows_screen.h"
#include "game/menus/statistics/statistics_format.h"
#include "game/menus/statistics/statistics_templates.h"
#include "game/menus/testing/menu_screen.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/services/localization/localization_listener.h"

namespace Harrowdeck::Menus {
namespace {

using Core::DrawMode;
using Core::Data::StatsModel;
using Testing::MenuScreen;

// 1 of 8 and 3 of 8 are exact ties, 12.5 and 37.5, and must go to the even neighbours 12 and 38;
// rounding halves up would give 13 and fail. 0 of 7 and 0 of 0 differ on purpose: a lost game
// gives "0%", no game gives a bare "0".
TEST(StatisticsFormat, WinRateAndBestTimeTexts) {
    struct Case {
        int wins, games;
        const char* text;
    };
    for (const auto& c : std::array<Case, 6>{
             {{0, 0, "0"}, {1, 3, "33%"}, {1, 8, "12%"}, {3, 8, "38%"}, {5, 5, "100%"}, {0, 7, "0%"}}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WinRateText(c.wins, c.games), c.text);
    }
    struct Time {
        int seconds;
        const char* text;
    };
    // 599 is the last second before the minutes need two digits of their own, and 6000 is the
    // first time with three digits of minutes.
    for (const auto& t :
         std::array<Time, 5>{{{0, "00:00"}, {75, "01:15"}, {187, "03:07"}, {6000, "100:00"}, {599, "09:59"}}}) {
        SCOPED_TRACE(t.text);
        EXPECT_EQ(BestTimeText(t.seconds), t.text);
    }
}

// The picture test compares pixels with these same constants. kRow is also the white expected of
// the app's template, which paints with its own Colors::Row, so those two must stay equal.
const Engine::Color kBack{0.93f, 0.94f, 0.96f, 1}, kRow{1, 1, 1, 1}, kTabOn{0.2f, 0.45f, 0.85f, 1},
    kButton{0.2f, 0.45f, 0.85f, 1}, kDanger{0.75f, 0.25f, 0.22f, 1};

// The second name of each pair must match the part name the window looks up; with another name the
// text would stay "-". The order here only decides which row a figure stands in.
constexpr std::array<std::pair<const char*, const char*>, 9> kRows{{{"Games played", "TotalGamesValue"},
                                                                    {"Win rate", "WinsValue"},
                                                                    {"Best time", "BestTimeValue"},
                                                                    {"Fewest moves", "FewestMovesValue"},
                                                                    {"Wins without undo", "WinsWithoutUndoValue"},
                                                                    {"Best standard score", "BestStandardScoreValue"},
                                                                    {"Best Vegas score", "BestVegasScoreValue"},
                                                                    {"Current streak", "CurrentStreakValue"},
                                                                    {"Longest streak", "LongestStreakValue"}}};

// The statistics window and its reset dialog on a 400 x 700 phone screen.
struct Statistics : ::testing::Test, MenuScreen {
    // The two draw modes get different totals, wins, times and scores, so a page that read the
    // wrong mode would show in the checks.
    Statistics() {
        data.stats->SetStats(DrawMode::Draw1, Model(12, 7, 187, 2500, -52));
        data.stats->SetStats(DrawMode::Draw3, Model(8, 3, 75, 900, 31));
        BuildWindow();
        BuildDialog();
    }
    // Static, so the device test can use it without this fixture. Fewest moves and the streaks are
    // the same in every model and cannot tell two pages apart. Wins without undo is a whole-number
    // half: 7 wins give 3.
    static StatsModel Model(int games, int wins, int bestTime, std::int64_t standard, std::int64_t vegas) {
        StatsModel m;
        m.TotalGames = games;
        m.Wins = wins;
        m.Loses = games - wins;
        m.BestTime = bestTime;
        m.FewestMoves = 96;
        m.WinsWithoutUndo = wins / 2;
        m.BestStandardScore = standard;
        m.BestVegasScore = vegas;
        m.CurrentStreak = 2;
        m.LongestStreak = 4;
        return m;
    }
    void BuildWindow() {
        auto [window, object] = Template<StatisticsVc>("Statistics");
        Panel(*object, "Background", {0, 0}, {400, 700}, kBack);
        Button(*object, "BackButton", {-150, 310}, {80, 40}, "Back", kButton);
        Label(*object, "Title", {0, 310}, {180, 40}, "Statistics");
        for (auto [name, x] : {std::pair{"Draw1Button", -80.0f}, std::pair{"Draw3Button", 80.0f}}) {
            auto& tab = Button(*object, name, {x, 250}, {150, 40}, x < 0 ? "Draw 1" : "Draw 3", kTabOn);
            // Added to the button's own object because the window looks up the button and its tab
            // look under the same part name.
            auto top = tab.AddComponent<StatisticsTopButton>();
            top->_activeImageColor = kTabOn;
            top->_inactiveImageColor = kRow;
            top->_activeTextColor = {1, 1, 1, 1};
            top->_inactiveTextColor = kTabOn;
        }
        // A plain panel without a StatisticsContent, so no relayout runs in this template and the
        // labels keep the texts given below.
        auto& content = Panel(*object, "Content", {0, 20}, {360, 9 * 44 + 16}, kBack);
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            // Centres run from 176 for the first row down to -176 for the ninth, evenly about the
            // panel's middle. Rows are 40 high at a pitch of 44, which leaves 4 of background
            // between them.
            const float y = 4 * 44 - static_cast<float>(i) * 44;
            auto& row = Panel(content, std::string("Row") + std::to_string(i), {0, y}, {360, 40}, kRow);
            Label(row, "Name", {-50, 0}, {240, 32}, kRows[i].first);
            Label(row, kRows[i].second, {130, 0}, {90, 32}, "-");
        }
        // Left without a text here: the window writes the reset text of the page shown into the
        // part named ResetValuesButtonText.
        Button(*object, "ResetValuesButton", {0, -240}, {300, 44}, "", kDanger);
        Centre(*Label(Engine::FindDescendant(object->GetTransform(), "ResetValuesButton")->GetGameObject(),
                      "ResetValuesButtonText", {0, 0}, {280, 40}, "", {1, 1, 1, 1}));
        Button(*object, "DoneButton", {0, -300}, {300, 44}, "Done", kButton);
    }
    void BuildDialog() {
        auto [dialog, object] = Template<DialogResetStatisticsVc>("ResetStats");
        Panel(*object, "Shade", {0, 0}, {400, 700}, {0, 0, 0, 0.5f});
        // The panel lies on the screen's centre, so the positions of its buttons are also the
        // positions the tests click: {-75, -40} for Reset and {75, -40} for Cancel.
        auto& panel = Panel(*object, "Panel", {0, 0}, {320, 180}, kRow);
        Label(panel, "Title", {0, 40}, {280, 40}, "");
        Button(panel, "ResetButton", {-75, -40}, {130, 44}, "Reset", kDanger);
        Button(panel, "CancelButton", {75, -40}, {130, 44}, "Cancel", kButton);
        // Reset is raised after the close animation has started, so the
        // dialog needs a close that takes time (an instant one would leave
        // the stack, and drop the window's handler, before the reset).
        auto popup = object->AddComponent<PopupWindowAnimationController>();
        popup->_scaledPanel = &RectOf(panel);
    }
    StatisticsVc* OpenWindow() { return manager->Open<StatisticsVc, std::string>("settings", false); }
    // Reads from the top window, so while the reset dialog is open the figures are out of its
    // reach; the tests let the dialog close first. A missing part reads as an empty text.
    std::string Value(const char* name) const {
        auto* part = Engine::FindDescendant(templatesRoot(), name);
        return part ? part->GetGameObject().GetComponent<Engine::UI::Text>()->GetText() : "";
    }
    // The opened window's tree (the manager works on a copy of the template).
    const Engine::Transform& templatesRoot() const {
        // Needs an open window, since the result of the cast is used without a check.
        return dynamic_cast<Engine::Component*>(manager->GetTop())->GetTransform();
    }
};

// Walks one window through both pages, a cancelled reset and a confirmed one. The cancelled round
// comes first so that a handler it left behind could still do harm in the second.
TEST_F(Statistics, PagesShowTheirDrawModeAndResetDeletesOnlyThePageShown) {
    auto* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Step();
    EXPECT_TRUE(window->ShowsDraw1());
    EXPECT_EQ(Value("TotalGamesValue"), "12");
    // 7 of 12 is 58.33, shown as 58.
    EXPECT_EQ(Value("WinsValue"), "58%");
    EXPECT_EQ(Value("BestTimeValue"), "03:07");
    EXPECT_EQ(Value("BestVegasScoreValue"), "-52");
    EXPECT_EQ(Value("ResetValuesButtonText"), "Reset Draw 1 statistics");

    // The centre of the Draw 3 tab.
    Click(At({80, 250}));
    EXPECT_FALSE(window->ShowsDraw1());
    EXPECT_EQ(Value("TotalGamesValue"), "8");
    // 3 of 8 is 37.5, a tie that goes to the even 38.
    EXPECT_EQ(Value("WinsValue"), "38%");
    EXPECT_EQ(Value("BestTimeValue"), "01:15");

    // Cancel first: nothing changes and the dialog's handler is gone.
    Click(At({0, -240}));
    RunFor(0.5f);
    Click(At({75, -40}));
    // The dialog's close takes time, and the statistics window is on top again only when it has
    // ended.
    RunFor(0.5f);
    EXPECT_EQ(manager->GetTop(), window);
    EXPECT_EQ(Value("TotalGamesValue"), "8");

    Click(At({0, -240}));
    RunFor(0.5f);
    Click(At({-75, -40}));
    RunFor(0.5f);
    EXPECT_EQ(Value("TotalGamesValue"), "0");
    // With no games left the rate loses its percent sign, which shows that the texts were written
    // again from the emptied model.
    EXPECT_EQ(Value("WinsValue"), "0");
    EXPECT_EQ(Value("BestTimeValue"), "00:00");
    // Asks the stored statistics as well as the window: Draw 3 is emptied while Draw 1 keeps its
    // 12 games.
    EXPECT_EQ(data.stats->GetStats(DrawMode::Draw3).TotalGames, 0);
    EXPECT_EQ(data.stats->GetStats(DrawMode::Draw1).TotalGames, 12);

    // Each reset attempt gives two actions, one from the window's button and one from the
    // dialog's. The tab click between them adds none, as the window reports a page as a screen
    // display and not as an action.
    const std::vector<std::pair<std::string, std::string>> actions{{"reset", "statistics_screen"},
                                                                   {"cancel", "statistics_reset"},
                                                                   {"reset", "statistics_screen"},
                                                                   {"confirm", "statistics_reset"}};
    EXPECT_EQ(data.Actions(), actions);
}

// Both ways out must close the window and name the same placement; they differ only in the action
// sent, none for the key and one for the button.
TEST_F(Statistics, TheBackKeySendsNoBackActionButTheButtonDoesAndDoneResumesTheGame) {
    for (bool key : {true, false}) {
        SCOPED_TRACE(key ? "back key" : "back button");
        // Both rounds share one fixture, so earlier events are dropped to count this round's
        // actions alone.
        data.sink.Events.clear();
        OpenWindow();
        Step();
        if (key) {
            manager->BackKey();
        } else {
            Click(At({-150, 310}));
        }
        RunFor(0.5f);
        // The test opens nothing beneath the statistics window, so an empty stack means it has
        // closed.
        EXPECT_EQ(manager->GetTop(), nullptr);
        EXPECT_EQ(data.navigator->Placement, "statistics_screen");
        const auto actions = data.Actions();
        EXPECT_EQ(actions.size(), key ? 0u : 1u);
    }
    // Done goes back too and resumes the game's update service.
    data.updates->SetPauseState(true);
    OpenWindow();
    Step();
    // The update service was paused before the window opened, so the check below can see it
    // resume.
    Click(At({0, -300}));
    RunFor(0.5f);
    EXPECT_EQ(manager->GetTop(), nullptr);
    EXPECT_FALSE(data.updates->IsPaused());
    // The sink was last cleared before the back button's round, whose action is still listed, so
    // only the newest entry is compared.
    EXPECT_EQ(data.Actions().back(), (std::pair<std::string, std::string>{"done", "statistics_screen"}));
}

// The page tab shown takes the active font style and the other the inactive one; a tab click swaps them.
TEST_F(Statistics, TheTabsTakeTheActiveAndInactiveFontStyles) {
    using Style = Quillfern::Localization::ProjectFontStyle;
    auto* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    RunFor(0.1f);
    // A missing tab or a tab without a font binding gives BodyDefault, which is neither of the
    // styles expected below, so it fails the check instead of crashing.
    auto style = [&](const char* tab) {
        auto* look = Engine::FindPart<StatisticsTopButton>(*window, tab);
        auto* font = look ? look->LocalizedFont() : nullptr;
        return font ? font->GetProjectFontStyle() : Style::BodyDefault;
    };
    EXPECT_EQ(style("Draw1Button"), Style::FootnoteBold);
    EXPECT_EQ(style("Draw3Button"), Style::FootnoteMedium);
    Click(At({80, 250}));
    RunFor(0.1f);
    EXPECT_EQ(style("Draw1Button"), Style::FootnoteMedium);
    EXPECT_EQ(style("Draw3Button"), Style::FootnoteBold);
}

TEST_F(Statistics, TheWindowIsDrawnReadablyOnAPhone) {
    OpenWindow();
    RunFor(0.2f);
    auto shot = Engine::UI::Testing::CaptureCanvases(width, height);
    ASSERT_TRUE(shot);
    std::string error;
    ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "Statistics-phone", error)) << error;
    // The picture's rows run against the screen's y axis, hence the flip: on a screen 700 high, y
    // 80 is read from row 619.
    auto pixel = [&](Engine::Vector2 centred) {
        const auto at = At(centred);
        return shot->GetPixel(static_cast<int>(at.x), height - 1 - static_cast<int>(at.y));
    };
    // Each colour channel may be off by 3 of 255; alpha is not compared.
    auto expect = [&](Engine::Vector2 centred, Engine::Color want, const char* what) {
        SCOPED_TRACE(what);
        const auto got = pixel(centred);
        const auto c = want.ToColor32();
        EXPECT_NEAR(got.r, c.r, 3);
        EXPECT_NEAR(got.g, c.g, 3);
        EXPECT_NEAR(got.b, c.b, 3);
    };
    // The active tab is filled, the inactive one shows the row colour, the
    // rows lie on the page background.
    expect({-150, 265}, kTabOn, "active tab");
    // The Draw 3 tab spans x 5 to 155 and y 230 to 270, so this point is 5 inside its corner and
    // clear of the centred text.
    expect({150, 265}, kRow, "inactive tab");
    // The first row's centre is at 20 + 176 = 196 and its half height is 20, so 18 higher is 2
    // inside the top edge; x 175 is 5 inside the right one.
    expect({175, 20 + 4 * 44 + 18}, kRow, "first row's edge");
    // The reset button ends at -262 and the done button starts at -278, so -270 is the middle of
    // the gap.
    expect({0, -270}, kBack, "between the reset and done buttons");
}

// A device's screen in one packaged language whose windows manager mirrors its windows for
// right-to-left texts, with the app's statistics window template.
struct StatisticsOnDevice : Testing::OnDevice, MenuScreen {
    // Bases are initialised in the order they are declared, so the device profile is set up before
    // IsTablet picks the size: 1024 x 768 for a tablet, 375 x 667 for a phone. Swapping the two
    // bases would break that.
    StatisticsOnDevice(const char* profile, const char* language)
        : OnDevice(profile),
          MenuScreen(Engine::Screen::IsTablet() ? 1024 : 375, Engine::Screen::IsTablet() ? 768 : 667, language),
          listener(std::make_unique<Quillfern::Localization::LocalizationListener>(data.texts.get())) {
        const Engine::Vector2 size{static_cast<float>(width), static_cast<float>(height)};
        // Both templates get this screen's size, so whichever form the device calls for fits it.
        AddStatisticsTemplates(*settings, size, size);
        manager->Initialize({settings}, std::make_shared<Testing::FixedDevice>(Engine::Screen::IsTablet()),
                            listener.get());
    }
    // The windows go before the language's listener.
    ~StatisticsOnDevice() { manager->Unload(); }
    [[nodiscard]] std::string TextOf(const std::string& name) const {
        auto* top = dynamic_cast<Engine::Component*>(manager->GetTop());
        auto* text = top ? Engine::FindPart<Engine::UI::Text>(*top, name) : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // Members are destroyed before base classes, so without the Unload in the destructor the
    // listener would go while MenuScreen's manager still held the raw pointer given to Initialize.
    std::unique_ptr<Quillfern::Localization::LocalizationListener> listener;
};

// The app's statistics window (the template the settings screen opens) in the packaged texts,
// on phones and tablets, in English and Arabic, into the test screenshots.
TEST(StatisticsAppWindow, ShowsTheFiguresUnderTheirLabelsOnPhonesAndTablets) {
    struct Shot {
        const char* profile;
        const char* language;
        const char* label;
    };
    // Every round builds a new screen, so no window, language or statistics carry over from one
    // profile to the next.
    for (const Shot& shot :
         {Shot{"phone-portrait", "en", "Games played"}, Shot{"phone-portrait", "ar", "الألعاب التي لُعبت"},
          Shot{"tablet-landscape", "en", "Games played"}, Shot{"tablet-landscape", "ar", "الألعاب التي لُعبت"}}) {
        SCOPED_TRACE(std::string(shot.profile) + " " + shot.language);
        StatisticsOnDevice screen(shot.profile, shot.language);
        screen.data.stats->SetStats(DrawMode::Draw1, Statistics::Model(12, 7, 187, 2500, -52));
        auto* window = screen.manager->Open<StatisticsVc, std::string>("settings", false);
        ASSERT_NE(window, nullptr);
        // The content waits for two frame ends before it writes its labels, so time must run
        // before they are read.
        screen.RunFor(0.6f);
        EXPECT_EQ(screen.TextOf("TotalGamesValue"), "12");
        EXPECT_EQ(screen.TextOf("WinsValue"), "58%");
        auto* content = Engine::FindPart<StatisticsContent>(*window, "Content");
        ASSERT_NE(content, nullptr);
        ASSERT_EQ(content->_cells.size(), 9u);
        // Cell 0 is the total games row, the first one the template adds. A translated text here
        // also shows that the window gave the content its Localize function; without it the label
        // would be the bare key.
        EXPECT_EQ(content->_cells[0].nameText->GetText(), shot.label);
        auto picture = Engine::UI::Testing::CaptureCanvases(screen.width, screen.height);
        ASSERT_TRUE(picture);
        std::string error;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(
            *picture, std::string("Statistics-app-") + shot.profile + "-" + shot.language, error))
            << error;

        // The rows' white runs from edge to edge; the line between two rows starts under the label, on
        // the reading side (the right in Arabic), and the last row's foot, the block's edge, has none.
        auto pixel = [&](float x, float y) {
            // The same flip as in the phone test, but for screen positions that are not counted
            // from the centre.
            return picture->GetPixel(static_cast<int>(x), screen.height - 1 - static_cast<int>(y));
        };
        // Gives left, right, bottom and top. Corners 0 and 2 are opposite ones; a mirrored window
        // can swap their x values, so these are sorted.
        auto edges = [](const Engine::Component& part) {
            const auto c = static_cast<const Engine::UI::RectTransform&>(part.GetTransform()).GetWorldCorners();
            return std::array<float, 4>{std::min(c[0].x, c[2].x), std::max(c[0].x, c[2].x), c[0].y, c[2].y};
        };
        // Uses EXPECT because ASSERT returns without a value and cannot stand in a lambda that
        // returns one. A missing part is reported by name and then measured as zeros.
        auto part = [&](const std::string& name) {
            auto* found = Engine::FindPart<Engine::UI::RectTransform>(*window, name);
            EXPECT_NE(found, nullptr) << name;
            return found ? edges(*found) : std::array<float, 4>{};
        };
        const auto first = part("TotalGamesValueRow"), last = part("LongestStreakValueRow"), tabs = part("Tabs");
        // The tabs are a block of the same column, so equal edges mean that the rows fill the
        // column's width.
        EXPECT_FLOAT_EQ(first[0], tabs[0]);
        EXPECT_FLOAT_EQ(first[1], tabs[1]);
        // The lines all share one name, so the search starts at the row. It reports no failure
        // itself, because the last row is expected to have no line.
        auto lineOf = [&](const std::string& row) {
            auto* found = Engine::FindPart<Engine::UI::RectTransform>(*window, row);
            return found ? Engine::FindPart<Engine::UI::RectTransform>(*found, "Line") : nullptr;
        };
        auto* line = lineOf("TotalGamesValueRow");
        ASSERT_NE(line, nullptr);
        // The line is thin, so its middle height is used to be sure the pixel lies on it.
        const float lineY = (edges(*line)[2] + edges(*line)[3]) / 2;
        const bool rtl = std::string(shot.language) == "ar";
        // For a row from 0 to 300 English reads the leading pixel at 8 and the trailing one at
        // 292; Arabic swaps the two.
        const float leading = rtl ? first[1] - 8 : first[0] + 8, trailing = rtl ? first[0] + 8 : first[1] - 8;
        const auto white = kRow.ToColor32();
        EXPECT_EQ(pixel(leading, lineY), white) << "the line is inset on the reading side";
        EXPECT_NE(pixel(trailing, lineY), white) << "the line runs to the other edge";
        EXPECT_NE(pixel((first[0] + first[1]) / 2, lineY), white);
        EXPECT_EQ(lineOf("LongestStreakValueRow"), nullptr);
        // Two points close to the ends and one in the middle: a line inset on either side would
        // still cross at least one of them.
        for (const float x : {last[0] + 2, (last[0] + last[1]) / 2, last[1] - 2}) {
            SCOPED_TRACE(x);
            // Half a unit above the bottom edge, so the pixel belongs to the row and not to what
            // lies below it.
            EXPECT_EQ(pixel(x, last[2] + 0.5f), white) << "the last row's foot is white";
        }
    }
}

}  // namespace
}  // namespace Harrowdeck::Menus

#include "game/menus/settings/settings_screen_vc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "game/menus/settings/cell_sprites.h"
#include "game/menus/settings/mode_screens.h"
#include "game/menus/settings/settings_content.h"
#include "game/menus/settings/window_builder.h"

#include "game/menus/me_hub/testing/menu_windows_screen.h"
#include "game/session/core/game_mode_provider.h"
#include "game/table/widgets/settings_toggle.h"

namespace Harrowdeck::Menus {
namespace {

using SettingsScreen = Testing::MenuWindowsScreen;

TEST(SettingsScreenTest, TheNewLoopGroupDecidesTitleAndRows) {
    struct Case {
        bool newLoop;
        std::string title;
        bool gameplayRow;
    };
    for (const Case& c : {Case{false, "Settings", false}, Case{true, "Options", true}}) {
        SCOPED_TRACE(c.newLoop ? "new loop on" : "new loop off");
        SettingsScreen screen("phone-portrait", "en", c.newLoop);
        ASSERT_NE(screen.Open(), nullptr);
        EXPECT_EQ(screen.TextOf("Title"), c.title);
        EXPECT_EQ(screen.Active("GameplayButton"), c.gameplayRow);
        EXPECT_FALSE(screen.Active("SuitsModeButton"));
        EXPECT_FALSE(screen.Active("VibrationCell")) << "no vibrator on this device";
    }
}

// The rows the new loop moves take the background of their new place in a group, and the spacers and
// lines between the groups follow.
TEST(SettingsScreenTest, RowBackgroundsAndSpacersFollowTheNewLoopGroup) {
    const auto& cells = CellSprites::Rounded();
    struct Case {
        bool newLoop;
        Engine::UI::SpritePtr autolock, leftHand, drawMode, howToPlay, help, howToPlayIcon, helpIcon, statistics;
        bool howToPlayLine, leftHandSpacing, howToPlaySpacing, scoringRow, statisticsLine;
    };
    for (const Case& c : {Case{false, cells.last, cells.first, cells.last, cells.first, cells.middle, cells.ringIcon,
                               cells.ringIcon, cells.middle, true, true, false, true, true},
                          Case{true, cells.middle, cells.last, cells.single, cells.last, cells.first, cells.discIcon,
                               cells.discIcon, cells.single, false, false, true, false, false}}) {
        SCOPED_TRACE(c.newLoop ? "new loop on" : "new loop off");
        SettingsScreen screen("phone-portrait", "en", c.newLoop);
        auto* window = screen.Open();
        ASSERT_NE(window, nullptr);
        auto sprite = [window](const char* part) {
            auto* image = Engine::FindPart<Engine::UI::Image>(*window, part);
            return image ? image->Sprite() : nullptr;
        };
        EXPECT_EQ(sprite("AutolockCell"), c.autolock);
        EXPECT_EQ(sprite("LeftHandCell"), c.leftHand);
        EXPECT_EQ(sprite("DrawModeButton"), c.drawMode);
        EXPECT_EQ(sprite("HowToPlayButton"), c.howToPlay);
        EXPECT_EQ(sprite("HelpButton"), c.help);
        EXPECT_EQ(sprite("HowToPlayIcon"), c.howToPlayIcon);
        EXPECT_EQ(sprite("HelpIcon"), c.helpIcon);
        EXPECT_EQ(sprite("StatisticsButton"), c.statistics);
        EXPECT_EQ(screen.Active("StatisticsLine"), c.statisticsLine);
        EXPECT_EQ(screen.Active("NewLoopStatisticsSpacing"), c.newLoop);
        EXPECT_EQ(screen.Active("HowToPlayLine"), c.howToPlayLine);
        EXPECT_EQ(screen.Active("LeftHandSpacing"), c.leftHandSpacing);
        EXPECT_EQ(screen.Active("HowToPlaySpacing"), c.howToPlaySpacing);
        EXPECT_EQ(screen.Active("ScoringModeButton"), c.scoringRow);
        // Statistics stay in both loops (the game scene's settings are their way in).
        EXPECT_TRUE(screen.Active("StatisticsButton"));
        EXPECT_FALSE(screen.Active("DrawModeUpSpacing"));
        EXPECT_FALSE(screen.Active("NoMoreMovesButton"));
    }
}

// A group's first row is drawn with rounded top corners: its corner pixel shows the page, its middle the row.
TEST(SettingsScreenTest, AGroupsFirstRowHasRoundedCorners) {
    SettingsScreen screen;
    auto* window = screen.Open();
    ASSERT_NE(window, nullptr);
    auto* row = Engine::FindDescendant(window->GetTransform(), "SoundCell");
    ASSERT_NE(row, nullptr);
    const auto c = static_cast<Engine::UI::RectTransform&>(*row).GetWorldCorners();
    auto shot = Engine::UI::Testing::CaptureCanvases(screen.width, screen.height);
    ASSERT_TRUE(shot);
    auto pixel = [&](float x, float y) {
        return shot->GetPixel(static_cast<int>(x), screen.height - 1 - static_cast<int>(y));
    };
    const auto corner = pixel(c[1].x + 1, c[1].y - 1);  // top-left
    const auto middle = pixel((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2 + 8);
    const auto page = Build::Colors::Page.ToColor32();
    EXPECT_NEAR(corner.r, page.r, 4);
    EXPECT_NEAR(corner.b, page.b, 4);
    EXPECT_EQ(middle.r, 255);
    EXPECT_EQ(middle.b, 255);
    // The row below it in the group is square: its top-left pixel is the row's white.
    auto* below = Engine::FindDescendant(window->GetTransform(), "AutolockCell");
    ASSERT_NE(below, nullptr);
    const auto b = static_cast<Engine::UI::RectTransform&>(*below).GetWorldCorners();
    EXPECT_EQ(pixel(b[1].x + 1, b[1].y - 2).r, 255);
}

// In the new loop the statistics row stands alone: all four corners rounded and no line along its foot.
// Every pair of rows shown next to each other in a group has a divider along their shared edge, in both
// loops, whatever the rows' places in screen pixels.
TEST(SettingsScreenTest, RowsNextToEachOtherInAGroupShowTheirDivider) {
    struct Case {
        const char* profile;
        bool newLoop;
        std::vector<std::pair<const char*, const char*>> pairs;
    };
    const std::vector<std::pair<const char*, const char*>> oldLoop{{"SoundCell", "AutolockCell"},
                                                                   {"LeftHandCell", "ScoringModeButton"},
                                                                   {"ScoringModeButton", "StatisticsButton"},
                                                                   {"StatisticsButton", "DrawModeButton"},
                                                                   {"HowToPlayButton", "HelpButton"},
                                                                   {"HelpButton", "AboutButton"},
                                                                   {"PrivacyPreferencesButton", "PrivacyRightsButton"}};
    const std::vector<std::pair<const char*, const char*>> newLoop{{"SoundCell", "AutolockCell"},
                                                                   {"AutolockCell", "LeftHandCell"},
                                                                   {"GameplayButton", "HowToPlayButton"},
                                                                   {"HelpButton", "AboutButton"},
                                                                   {"PrivacyPreferencesButton", "PrivacyRightsButton"}};
    for (const Case& c : {Case{"phone-portrait", false, oldLoop}, Case{"phone-portrait", true, newLoop},
                          Case{"tablet-landscape", false, oldLoop}, Case{"tablet-landscape", true, newLoop}}) {
        SCOPED_TRACE(std::string(c.profile) + (c.newLoop ? " new loop" : " old loop"));
        SettingsScreen screen(c.profile, "en", c.newLoop);
        auto* window = screen.Open();
        ASSERT_NE(window, nullptr);
        auto shot = Engine::UI::Testing::CaptureCanvases(screen.width, screen.height);
        ASSERT_TRUE(shot);
        for (const auto& [upper, lower] : c.pairs) {
            SCOPED_TRACE(std::string(upper) + " / " + lower);
            auto* top = Engine::FindDescendant(window->GetTransform(), upper);
            auto* bottom = Engine::FindDescendant(window->GetTransform(), lower);
            ASSERT_TRUE(top && bottom);
            ASSERT_TRUE(top->GetGameObject().ActiveInHierarchy() && bottom->GetGameObject().ActiveInHierarchy());
            const auto a = static_cast<Engine::UI::RectTransform&>(*top).GetWorldCorners();
            const auto b = static_cast<Engine::UI::RectTransform&>(*bottom).GetWorldCorners();
            ASSERT_NEAR(a[0].y, b[1].y, 0.5f) << "the rows are not next to each other";
            // The darkest pixel across the shared edge, in the middle of the rows' width.
            const int x = static_cast<int>((a[0].x + a[2].x) / 2);
            const int edge = screen.height - 1 - static_cast<int>(a[0].y);
            int darkest = 255;
            for (int y = edge - 3; y <= edge + 3; ++y) darkest = std::min<int>(darkest, shot->GetPixel(x, y).r);
            EXPECT_LT(darkest, 235) << "no divider between the rows";
        }
    }
}

TEST(SettingsScreenTest, TheNewLoopsStatisticsRowIsDrawnAsASingleRow) {
    SettingsScreen screen("phone-portrait", "en", true);
    auto* window = screen.Open();
    ASSERT_NE(window, nullptr);
    auto* row = Engine::FindDescendant(window->GetTransform(), "StatisticsButton");
    ASSERT_NE(row, nullptr);
    const auto c = static_cast<Engine::UI::RectTransform&>(*row).GetWorldCorners();
    auto shot = Engine::UI::Testing::CaptureCanvases(screen.width, screen.height);
    ASSERT_TRUE(shot);
    screen.Shot("Settings-phone-en-newloop");
    auto pixel = [&](float x, float y) {
        return shot->GetPixel(static_cast<int>(x), screen.height - 1 - static_cast<int>(y));
    };
    const auto page = Build::Colors::Page.ToColor32();
    struct Probe {
        const char* where;
        float x, y;
    };
    for (const Probe& p :
         {Probe{"top left", c[1].x + 1, c[1].y - 1}, Probe{"top right", c[2].x - 2, c[2].y - 1},
          Probe{"bottom left", c[0].x + 1, c[0].y + 1}, Probe{"bottom right", c[3].x - 2, c[3].y + 1}}) {
        SCOPED_TRACE(p.where);
        EXPECT_NEAR(pixel(p.x, p.y).r, page.r, 4);
        EXPECT_NEAR(pixel(p.x, p.y).b, page.b, 4);
    }
    // Along its foot, where a group's middle row has its line, the row stays white.
    const float midX = (c[0].x + c[2].x) / 2;
    EXPECT_EQ(pixel(midX, c[0].y + 0.5f).r, 255);
    EXPECT_EQ(pixel(midX, (c[0].y + c[1].y) / 2 + 8).r, 255);
}

TEST(SettingsScreenTest, SwitchesAndValuesShowTheRecordAndCloseSavesIt) {
    SettingsScreen screen;
    screen.data.profile->Settings.SetCurrentDrawMode(Core::DrawMode::Draw3);
    screen.data.scoring.Mode = Core::ETypeScore::Vegas;
    auto* window = screen.Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(screen.data.updates->IsPaused()) << "the game clock stops while settings are open";
    EXPECT_EQ(screen.TextOf("DrawModeText"), "Draw 3");
    EXPECT_EQ(screen.TextOf("ScoringModeText"), "Vegas");
    EXPECT_EQ(screen.TextOf("PrivacyPreferencesText"), "Privacy preferences");

    ASSERT_TRUE(screen.Press("LeftHandToggle"));
    ASSERT_TRUE(screen.Press("AutolockToggle"));
    EXPECT_TRUE(screen.data.profile->Settings.LeftHand());
    EXPECT_TRUE(screen.data.profile->Settings.AutoLock());
    const auto writes = screen.data.files.Writes;
    ASSERT_TRUE(screen.Press("CloseButton"));
    EXPECT_GT(screen.data.files.Writes, writes) << "closing saves the settings record";
    EXPECT_FALSE(screen.data.updates->IsPaused());
    EXPECT_EQ(screen.data.Sent("g_settings_action", "action"),
              (std::vector<std::string>{"lefthand_on", "autolock_on"}));
    const auto actions = screen.data.Actions();
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.back(), (std::pair<std::string, std::string>{"done", "settings"}));

    // The back key closes without the "done" report.
    screen.Open();
    const auto before = screen.data.Actions().size();
    screen.manager->BackKey();
    screen.RunFor(0.6f);
    EXPECT_EQ(screen.data.Actions().size(), before);
    EXPECT_FALSE(screen.data.updates->IsPaused());
}

TEST(SettingsScreenTest, SoundGoesOffAfterTheClickAndTouchesWaitForIt) {
    SettingsScreen screen;
    screen.Open();
    ASSERT_TRUE(screen.Press("SoundToggle"));
    EXPECT_TRUE(screen.data.audio->IsSoundsEnabled()) << "the click plays with sound still on";
    // While the click plays, the rows do not react.
    ASSERT_TRUE(screen.Press("DrawModeButton"));
    EXPECT_EQ(screen.manager->GetTop()->ScreenId(), "settings");
    screen.data.playback.FinishAll();
    EXPECT_FALSE(screen.data.audio->IsSoundsEnabled());
    ASSERT_TRUE(screen.Press("DrawModeButton"));
    EXPECT_EQ(screen.manager->GetTop()->ScreenId(), "draw_mode_screen");
}

TEST(SettingsScreenTest, RowsOpenTheirWindowsAndBackReturnsWithTheClockStillPaused) {
    SettingsScreen screen;
    screen.Open();
    ASSERT_TRUE(screen.Press("ScoringModeButton"));
    ASSERT_EQ(screen.manager->GetTop()->ScreenId(), "scoring_mode_screen");
    ASSERT_TRUE(screen.Press("VegasButton"));
    EXPECT_EQ(screen.data.scoring.Mode, Core::ETypeScore::Vegas);
    // The first change of an opening tells of the new scoring; OK closes the notice.
    ASSERT_EQ(screen.manager->GetTop()->ScreenId(), "dialog_mode_screen");
    ASSERT_TRUE(screen.Press("OkButton"));
    ASSERT_EQ(screen.manager->GetTop()->ScreenId(), "scoring_mode_screen");
    ASSERT_TRUE(screen.Press("BackButton"));
    ASSERT_EQ(screen.manager->GetTop()->ScreenId(), "settings");
    EXPECT_TRUE(screen.data.updates->IsPaused());
    EXPECT_EQ(screen.TextOf("ScoringModeText"), "Vegas");
    ASSERT_TRUE(screen.Press("AboutButton"));
    EXPECT_EQ(screen.manager->GetTop()->ScreenId(), "about_screen");
    EXPECT_EQ(screen.TextOf("AppName"), "Harrowdeck Solitaire");
}

// The description of draw three is the group's text and lies in the draw-three row, under its title
// and clear of the ticked draw-one row above it.
TEST(SettingsScreenTest, TheDrawModeWindowDescribesDrawThreeInItsOwnRowWithTheGroupsText) {
    struct Case {
        bool newLoop;
        std::string description;
    };
    for (const Case& c :
         {Case{false, "Three cards are drawn at a time"}, Case{true, "Draw three cards at a time for bigger scores"}}) {
        SCOPED_TRACE(c.newLoop ? "new loop on" : "new loop off");
        SettingsScreen screen("phone-portrait", "en", c.newLoop);
        screen.Open();
        ASSERT_TRUE(screen.Press("DrawModeButton"));
        ASSERT_EQ(screen.manager->GetTop()->ScreenId(), "draw_mode_screen");
        screen.RunFor(0.5f);
        EXPECT_EQ(screen.TextOf("Draw3Description"), c.description);
        auto* top = dynamic_cast<Engine::Component*>(screen.manager->GetTop());
        ASSERT_NE(top, nullptr);
        const auto corners = [](const Engine::Transform& root, const std::string& name) {
            auto* part = Engine::FindDescendant(root, name);
            EXPECT_NE(part, nullptr) << name;
            return part ? static_cast<Engine::UI::RectTransform&>(*part).GetWorldCorners()
                        : std::array<Engine::Vector3, 4>{};
        };
        const auto& window = top->GetTransform();
        auto* row = Engine::FindDescendant(window, "Draw3Button");
        ASSERT_NE(row, nullptr);
        const auto draw1 = corners(window, "Draw1Button"), draw3 = corners(window, "Draw3Button"),
                   description = corners(*row, "Draw3Description"), title = corners(*row, "RowTitle");
        // Corners: bottom left, top left, top right, bottom right; y grows upwards.
        EXPECT_LE(draw3[1].y, draw1[0].y + 0.5f) << "the draw-three row is under the draw-one row";
        EXPECT_GE(description[0].y, draw3[0].y - 0.5f) << "the description is inside the draw-three row";
        EXPECT_LE(description[1].y, (title[0].y + title[1].y) / 2) << "the description is under the title";
        // Every line of it is drawn inside the row: under the row's lower edge, across the
        // description's width, the page shows no text.
        auto shot = Engine::UI::Testing::CaptureCanvases(screen.width, screen.height);
        ASSERT_TRUE(shot);
        const auto page = Build::Colors::Page.ToColor32();
        int text = 0;
        const int below = screen.height - 1 - static_cast<int>(draw3[0].y);
        for (int y = below + 2; y < below + 18 && y < screen.height; ++y) {
            for (int x = static_cast<int>(description[0].x); x < static_cast<int>(description[2].x); ++x) {
                if (shot->GetPixel(x, y).r + 40 < page.r) ++text;
            }
        }
        EXPECT_EQ(text, 0) << "the description runs out under its row";
    }
}

TEST(SettingsScreenTest, RowsFitTheirTexts) {
    SettingsScreen screen;
    screen.data.scoring.Mode = Core::ETypeScore::Vegas;
    auto* window = screen.Open();
    ASSERT_NE(window, nullptr);
    auto content = window->GetGameObject().GetComponent<SettingsContent>();
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->Cells().size(), 3u);
    // Each value row's title stops 5 units before its value text.
    for (const auto& cell : content->Cells()) {
        SCOPED_TRACE(cell.key);
        const auto& value = static_cast<const Engine::UI::RectTransform&>(cell.modeText->GetTransform());
        const float valueLeft = std::fabs(value.OffsetMax().x) + cell.modeText->PreferredWidth();
        EXPECT_NEAR(cell.titleRect->OffsetMax().x, -(valueLeft + SettingsContent::Spacing), 0.01f);
    }
    ASSERT_EQ(content->PrivacyCells().size(), 2u);
    const auto& privacy = content->PrivacyCells().front();
    EXPECT_EQ(privacy.titleElement->PreferredHeight(), CellHeightSingleText) << "one line keeps the row 44 high";
    // A text of two lines makes the row its text height plus 22.
    privacy.titleText->SetText("Do not sell or share my personal information with anyone else at all, ever");
    content->FixHeight();
    screen.RunFor(0.1f);
    const float text = privacy.titleText->PreferredHeight();
    ASSERT_GT(text, MaxHeightSingleText);
    EXPECT_FLOAT_EQ(privacy.titleElement->PreferredHeight(), text + CellOffsetText);
    EXPECT_EQ(privacy.titleText->Settings().vertical, Engine::VerticalAlignment::Middle);
}

TEST(SettingsScreenTest, TheTextRowHeightRule) {
    struct Case {
        float text, row;
    };
    for (const Case& c : {Case{0, 44}, Case{20, 44}, Case{30, 44}, Case{30.5f, 52.5f}, Case{61, 83}, Case{90, 112}}) {
        SCOPED_TRACE(c.text);
        EXPECT_FLOAT_EQ(TextRowHeight(c.text), c.row);
    }
}

TEST(SettingsScreenTest, Screenshots) {
    struct Shot {
        const char* profile;
        const char* language;
        const char* name;
    };
    for (const Shot& s :
         {Shot{"phone-portrait", "en", "Settings-phone-en"}, Shot{"phone-portrait", "ar", "Settings-phone-ar"},
          Shot{"tablet-landscape", "en", "Settings-tablet-en"}, Shot{"tablet-landscape", "ar", "Settings-tablet-ar"}}) {
        SCOPED_TRACE(s.name);
        SettingsScreen screen(s.profile, s.language);
        screen.data.profile->Settings.SetLeftHand(true);
        ASSERT_NE(screen.Open(), nullptr);
        screen.Shot(s.name);
        ASSERT_TRUE(screen.Press("AutolockToggle"));
        ASSERT_TRUE(screen.Press("GameplayButton") || screen.Press("ScoringModeButton"));
        screen.Shot(std::string(s.name) + "-sub");
    }
}

// The gameplay window as the app opens it for a new-loop player, on phones and tablets.
TEST(SettingsScreenTest, GameplayScreenshots) {
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        SettingsScreen screen(profile, "en", true);
        ASSERT_NE(screen.Open(), nullptr);
        screen.Shot(std::string("Settings-newloop-") + profile);
        ASSERT_TRUE(screen.Press("GameplayButton"));
        ASSERT_EQ(screen.manager->GetTop()->ScreenId(), "optional_settings");
        EXPECT_TRUE(screen.Active("DrawModeButton"));
        screen.Shot(std::string("GameplaySettings-") + profile);
    }
}

// In a quest (Bramble) game the gameplay window has no draw-mode row, so the left-hand row stands alone:
// no line under it and the background of a single row.
TEST(SettingsScreenTest, TheGameplayWindowShowsTheLeftHandRowAloneInAQuestGame) {
    for (const bool quest : {false, true}) {
        SCOPED_TRACE(quest ? "quest game" : "random game");
        SettingsScreen screen("phone-portrait", "en", true);
        Testing::FixedGroup group(true);
        auto modes = std::make_shared<Session::GameModeProvider>(group);
        modes->SetGameMode(quest ? Core::GameMode::Bramble : Core::GameMode::Random);
        screen.extra.Bind<Session::GameModeProvider>(modes);
        ASSERT_NE(screen.Open(), nullptr);
        ASSERT_TRUE(screen.Press("GameplayButton"));
        auto* top = dynamic_cast<Engine::Component*>(screen.manager->GetTop());
        ASSERT_NE(top, nullptr);
        ASSERT_EQ(screen.manager->GetTop()->ScreenId(), "optional_settings");
        EXPECT_EQ(screen.Active("DrawModeButton"), !quest);
        EXPECT_EQ(screen.Active("LeftHandLine"), !quest);
        auto* leftHand = Engine::FindPart<Engine::UI::Image>(*top, "LeftHandCell");
        ASSERT_NE(leftHand, nullptr);
        EXPECT_EQ(leftHand->Sprite(), quest ? CellSprites::Rounded().single : CellSprites::Rounded().first);
    }
}

// The engine draws a text from its rectangle's top-left corner on screen, unmirrored: a row's chevron
// undoes the window's mirror like the texts beside it and points the other way in Arabic, so it keeps
// its gap to the value text.
TEST(SettingsScreenTest, TheChevronKeepsItsGapToTheValueInBothDirections) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        const bool arabic = std::string(language) == "ar";
        SettingsScreen screen("phone-portrait", language);
        auto* window = screen.Open();
        ASSERT_NE(window, nullptr);
        auto* row = Engine::FindDescendant(window->GetTransform(), "DrawModeButton");
        ASSERT_NE(row, nullptr);
        const auto textOf = [row](const char* name) -> Engine::UI::Text* {
            auto* part = Engine::FindDescendant(*row, name);
            return part ? part->GetGameObject().GetComponent<Engine::UI::Text>().get() : nullptr;
        };
        auto* chevron = textOf("Chevron");
        auto* value = textOf("DrawModeText");
        ASSERT_NE(chevron, nullptr);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(chevron->GetText(), arabic ? "<" : ">");
        EXPECT_GT(chevron->GetTransform().LossyScale().x, 0) << "a mirrored text is drawn a width off";
        const auto c = chevron->Rect().GetWorldCorners();
        const auto v = value->Rect().GetWorldCorners();
        // The value's text ends at its rectangle's edge on the chevron's side.
        const float valueEdge = arabic ? std::min(v[0].x, v[2].x) : std::max(v[0].x, v[2].x);
        const float chevronEdge = arabic ? std::max(c[0].x, c[2].x) : std::min(c[0].x, c[2].x);
        EXPECT_GE(std::fabs(valueEdge - chevronEdge), 10) << "the value text touches the chevron";
        EXPECT_EQ(chevronEdge < valueEdge, arabic);
    }
}

// The windows under the settings screen as the app opens them: draw mode (with its tooltip after a
// change), about and suits mode, on phones and tablets, in English and Arabic.
TEST(SettingsScreenTest, SubWindowScreenshots) {
    struct Shot {
        const char* profile;
        const char* language;
        const char* name;
    };
    for (const Shot& s : {Shot{"phone-portrait", "en", "phone-en"}, Shot{"phone-portrait", "ar", "phone-ar"},
                          Shot{"tablet-landscape", "en", "tablet-en"}, Shot{"tablet-landscape", "ar", "tablet-ar"}}) {
        SCOPED_TRACE(s.name);
        SettingsScreen screen(s.profile, s.language);
        ASSERT_NE(screen.Open(), nullptr);
        ASSERT_TRUE(screen.Press("DrawModeButton"));
        ASSERT_EQ(screen.manager->GetTop()->ScreenId(), "draw_mode_screen");
        ASSERT_TRUE(screen.Press("Draw3Button"));
        // The first change shows the tooltip.
        auto* top = dynamic_cast<Engine::Component*>(screen.manager->GetTop());
        auto* bubble = Engine::FindDescendant(top->GetTransform(), "Bubble");
        ASSERT_NE(bubble, nullptr);
        EXPECT_TRUE(bubble->GetGameObject().ActiveInHierarchy());
        EXPECT_FLOAT_EQ(bubble->LocalScale().x, 1);
        screen.Shot(std::string("DrawMode-") + s.name);
        screen.manager->BackKey();  // the tooltip
        screen.RunFor(0.6f);
        ASSERT_TRUE(screen.Press("BackButton"));
        ASSERT_EQ(screen.manager->GetTop()->ScreenId(), "settings");
        ASSERT_TRUE(screen.Press("AboutButton"));
        ASSERT_EQ(screen.manager->GetTop()->ScreenId(), "about_screen");
        screen.Shot(std::string("About-") + s.name);
        ASSERT_TRUE(screen.Press("BackButton"));
        // The suits row is hidden in this game; its window opens the way the row would open it.
        ASSERT_NE((screen.manager->Open<SuitsModeScreenVc, std::string>("settings", false)), nullptr);
        screen.RunFor(0.6f);
        screen.Shot(std::string("SuitsMode-") + s.name);
    }
}

// On a phone with a status bar and notch on top and a gesture bar below, the menu windows keep their
// header and rows inside the safe area: nothing but the header's colour lies under the status bar,
// and the rows end above the gesture bar.
TEST(SettingsScreenTest, PhoneWindowsKeepTheirHeaderAndRowsInsideTheSafeArea) {
    struct Case {
        const char* name;
        const char* press;  // a row of the settings screen to open, or none
        bool customization;
    };
    for (const Case& c : {Case{"Settings", nullptr, false}, Case{"Gameplay", "GameplayButton", false},
                          Case{"About", "AboutButton", false}, Case{"Customization", nullptr, true}}) {
        SCOPED_TRACE(c.name);
        SettingsScreen screen("phone-portrait", "en", true);
        ASSERT_NE(c.customization ? static_cast<Engine::Component*>(screen.OpenCustomization())
                                  : static_cast<Engine::Component*>(screen.Open()),
                  nullptr);
        if (c.press) {
            ASSERT_TRUE(screen.Press(c.press));
        }
        auto* top = dynamic_cast<Engine::Component*>(screen.manager->GetTop());
        ASSERT_NE(top, nullptr);
        // The safe area in the canvas: the screen's pixels scaled to the window's height.
        const auto safe = Engine::Screen::SafeArea();
        const float scale = static_cast<float>(screen.height) / static_cast<float>(Engine::Screen::Height());
        const float safeTop = (safe.y + safe.height) * scale, safeBottom = safe.y * scale;
        ASSERT_GT(static_cast<float>(screen.height) - safeTop, 20) << "the phone has no status bar inset";

        auto* header = dynamic_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(top->GetTransform(), "Header"));
        ASSERT_NE(header, nullptr);
        EXPECT_NEAR(header->GetWorldCorners()[2].y, safeTop, 0.5f);
        // The lowest active row ends above the gesture bar.
        float lowest = static_cast<float>(screen.height);
        auto* column = Engine::FindDescendant(top->GetTransform(), "Column");
        ASSERT_NE(column, nullptr);
        for (std::size_t i = 0; i < column->ChildCount(); ++i) {
            auto* row = dynamic_cast<Engine::UI::RectTransform*>(&column->GetChild(i));
            if (row && row->GetGameObject().ActiveInHierarchy()) lowest = std::min(lowest, row->GetWorldCorners()[0].y);
        }
        EXPECT_GE(lowest, safeBottom);

        auto shot = Engine::UI::Testing::CaptureCanvases(screen.width, screen.height);
        ASSERT_TRUE(shot);
        std::string error;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, std::string(c.name) + "-phone-notch", error)) << error;
        // Under the status bar every pixel is the header's white: no title or button text lies there.
        int notWhite = 0;
        for (int y = 0; y < static_cast<int>(static_cast<float>(screen.height) - safeTop); ++y) {
            for (int x = 0; x < screen.width; ++x) {
                const auto p = shot->GetPixel(x, y);
                if (p.r < 245 || p.g < 245 || p.b < 245) ++notWhite;
            }
        }
        EXPECT_EQ(notWhite, 0);
    }
}

}  // namespace
}  // namespace Harrowdeck::Menus

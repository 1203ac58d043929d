// Offscreen pictures of the table as the app draws it: a dealt Klondike, a
// Spider (four suits) game in play and a FreeCell deal, on a portrait phone,
// a landscape phone and a landscape tablet, and the game screen over the table
// in each mode on each device. Each picture is written under
// build/<config>/game/app/screenshots/ and the table must lie on the screen
// inside the safe area.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_submitter.h"
#include "game/app/scenes/game_scene_ui.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/boosters/booster_count_providers.h"
#include "game/rules/model/cards_column.h"
#include "game/screen/banner_wafer.h"
#include "game/screen/game_screen_template.h"
#include "game/screen/game_screen_vc.h"
#include "game/session/core/game_mode_provider.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/screen/screen_utils.h"

namespace Harrowdeck::App {
namespace {

namespace fs = std::filesystem;

struct Shot {
    const char* name;
    const char* rules;
    Core::DrawMode draw;
    int decks, suits;
    int moves;  // tap-moves played before the picture
};

class ScreenshotTest : public Testing::TableApp {
protected:
    // Plays up to `moves` moves by tapping cards the rules have a target for, and the stock.
    void PlayByTaps(int moves) {
        auto& controller = *Scene()->CoreGameController();
        for (int played = 0, tries = 0; played < moves && tries < moves * 4; ++tries) {
            bool tapped = false;
            for (Core::ICardsColumn* column : Game().ColumnProvider->GetColumns()) {
                if (column->ColumnType() != Core::ColumnType::Tableau) continue;
                Core::Card* top = column->TopCard();
                if (top == nullptr || !top->IsOpened() || !controller.CanTakeCard(top)) continue;
                auto move = column->GetMove(top);
                if (!move || controller.FindTarget(*move) == nullptr) continue;
                if (controller.FindTarget(*move)->ColumnType() == Core::ColumnType::Tableau &&
                    move->Source()->CardsCount() == 1)
                    continue;
                Tap(Table().Table().ColumnViewOf(column)->GetCardPosition(*top));
                tapped = true;
                break;
            }
            if (!tapped) Tap(Table().Table().ColumnViewOf(Game().FirstWaste())->Position());
            Settle();
            ++played;
        }
    }
};

TEST_F(ScreenshotTest, TablesOnEveryScreenShape) {
    StartApp();
    const Shot shots[] = {
        {"klondike", "klondike.json", Core::DrawMode::Draw1, 1, 15, 0},
        {"spider4", "spider_4suits.json", Core::DrawMode::None, 2, 15, 14},
        {"freecell", "freecell.json", Core::DrawMode::None, 1, 15, 0},
    };
    const fs::path dir = fs::path(HD_BUILD_DIR) / "game/app/screenshots";
    fs::create_directories(dir);
    for (const char* profile : {"phone-portrait", "phone-landscape", "tablet-landscape"}) {
        UseProfile(profile);
        Resize(Engine::Screen::Width(), Engine::Screen::Height());
        for (const Shot& shot : shots) {
            SCOPED_TRACE(testing::Message() << shot.name << " on " << profile);
            GameSceneSettings settings;
            settings.RulesFile = Testing::RulesDir() / shot.rules;
            settings.DrawMode = shot.draw;
            settings.Decks = shot.decks;
            settings.Suits = shot.suits;
            settings.Seed = 20261227;
            OpenTable(settings);
            PlayByTaps(shot.moves);
            ExpectViewsAgreeWithModel();
            ExpectTableInsideTheSafeArea();
            pump.Step(Frame);
            auto picture = driver->Frames().Capture();
            ASSERT_NE(picture, nullptr);
            std::string error;
            const fs::path file = dir / (std::string(shot.name) + "_" + profile + ".png");
            EXPECT_TRUE(picture->WritePng(file.string(), error)) << error;
        }
    }
}

// ---- the game screen over the table ----

// A rectangle on the screen in pixels, y up.
struct Box {
    float x0, y0, x1, y1;
    [[nodiscard]] bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.x0 << ".." << b.x1 << " x " << b.y0 << ".." << b.y1 << "]";
}
Box BoxOf(const Engine::UI::RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}

// One fresh app per device (a phone never turns into a tablet: the device kind is read once
// per run), then the game screen of each mode with the bottom banner in place, a caption
// shown and, over the high-score bar, the undo bubble; checked on the drawn screen and
// written as game_screen_on_device_<mode>_<profile>[_<language>].png.
struct Device {
    const char* profile;
    const char* language;  // null: the default language
};

class GameScreenShots : public Testing::TableApp, public testing::WithParamInterface<Device> {
protected:
    void SetUp() override {
        TableApp::SetUp();
        if (GetParam().language) Language = GetParam().language;
        UseProfile(GetParam().profile);
        Resize(Engine::Screen::Width(), Engine::Screen::Height());
        Quillfern::Core::ScreenUtils::Reset();
        Engine::UI::AttachCanvases(driver->Frames());
    }
    void TearDown() override {
        TableApp::TearDown();
        Quillfern::Core::ScreenUtils::Reset();
    }
    void OpenIn(Core::GameMode mode) {
        if (!Scene()) StartApp();
        auto modes = Quillfern::Core::ProjectContext::GetInstance<Session::GameModeProvider>();
        ASSERT_NE(modes, nullptr);
        modes->SetGameMode(mode);
        OpenTable(Klondike(20261227));
        ASSERT_NE(GameSceneUi::Current(), nullptr);
        ASSERT_NE(GameSceneUi::Current()->GameScreen(), nullptr);
        // The ads manager's start and its banner reach the screen.
        for (int i = 0; i < 4; ++i) {
            Sdk->WaitIdle();
            Quillfern::Core::MainThreadDispatcher::DrainQueue();
            pump.Step(Frame);
        }
        Settle();
    }
    GameScreen::GameScreenVc& Window() const { return *GameSceneUi::Current()->GameScreen(); }
    Engine::UI::RectTransform* Part(const std::string& name) const {
        return static_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(Window().GetTransform(), name));
    }
    [[nodiscard]] float Scale() const {
        return GameSceneUi::Current()->GetComponent<Engine::UI::Canvas>()->ScaleFactor();
    }
    // Where a centred, middle-aligned text draws its letters.
    [[nodiscard]] Box InkOf(const Engine::UI::Text& text) const {
        const Box r = BoxOf(static_cast<const Engine::UI::RectTransform&>(text.GetTransform()));
        const float w = text.PreferredWidth() * Scale() / 2, h = text.PreferredHeight() * Scale() / 2;
        const float cx = (r.x0 + r.x1) / 2, cy = (r.y0 + r.y1) / 2;
        return {cx - w, cy - h, cx + w, cy + h};
    }

    // The strip takes at most its share of the safe area; the bar sits on it; every button's
    // title lies inside the bar, clear of the badges; the shown caption and bubble lie above
    // the bar and inside the safe area, clear of each other.
    void ExpectTheScreenLaidOut() const {
        const Engine::Rect safe = Engine::Screen::SafeArea();
        const Box inside{safe.x - 1, safe.y - 1, safe.XMax() + 1, safe.YMax() + 1};
        const auto fits = [&](const Box& b) {
            return b.x0 >= inside.x0 && b.x1 <= inside.x1 && b.y0 >= inside.y0 && b.y1 <= inside.y1;
        };
        auto* wafer = Part(GameScreen::GameScreenTemplates::BannerWafer);
        ASSERT_NE(wafer, nullptr);
        if (wafer->GetGameObject().ActiveInHierarchy()) {
            const Box strip = BoxOf(*wafer);
            EXPECT_LE(strip.y1 - strip.y0, safe.height * GameScreen::BannerWafer::MaxAreaShare + 1) << strip;
        }
        auto* bars = Window().BottomButtons();
        if (!bars) return;
        const Box bar = BoxOf(bars->RectTransform());
        EXPECT_TRUE(fits(bar)) << "bar " << bar;
        std::vector<Box> badges;
        std::vector<std::pair<std::string, Box>> titles;
        const auto& row = bars->RectTransform();
        for (std::size_t i = 0; i < row.ChildCount(); ++i) {
            auto& button = row.GetChild(i).GetGameObject();
            if (!button.ActiveInHierarchy() || !button.GetComponent<Engine::UI::Button>()) continue;
            for (const auto& text : button.GetComponentsInChildren<Engine::UI::Text>()) {
                if (!text->GetGameObject().ActiveInHierarchy() || text->GetText().empty()) continue;
                const std::string& name = text->GetGameObject().Name();
                // A badge's text names it; the badge is the plate it is written on.
                const bool badge = name == "Count" || name == "Counter" || name == "BadgeText" || name == "Mark";
                if (badge) {
                    badges.push_back(
                        BoxOf(static_cast<const Engine::UI::RectTransform&>(*text->GetTransform().Parent())));
                } else {
                    titles.emplace_back(button.Name() + "/" + name, InkOf(*text));
                }
            }
        }
        for (const auto& [name, title] : titles) {
            EXPECT_GE(title.y0, bar.y0 - 1) << name << " " << title << " hangs below the bar " << bar;
            EXPECT_LE(title.y1, bar.y1 + 1) << name << " " << title << " sticks out of the bar " << bar;
            for (const Box& badge : badges)
                EXPECT_FALSE(title.Overlaps(badge)) << name << " " << title << " under a badge " << badge;
        }
        const float barTop = Window().BottomAnchor()->GetWorldCorners()[1].y;
        std::vector<std::pair<const char*, Box>> over;
        if (auto* caption = Part(GameScreen::GameScreenTemplates::HintCaption);
            caption && caption->GetGameObject().ActiveInHierarchy())
            over.emplace_back("caption", BoxOf(*caption));
        if (auto* bubble = Part("Bubble"); bubble && bubble->GetGameObject().ActiveInHierarchy())
            over.emplace_back("bubble", BoxOf(*bubble));
        for (const auto& [name, box] : over) {
            EXPECT_GE(box.y0, barTop - 1) << name << " " << box << " lies over the bar (top " << barTop << ")";
            EXPECT_TRUE(fits(box)) << name << " " << box << " leaves the safe area";
        }
        if (over.size() == 2) {
            EXPECT_FALSE(over[0].second.Overlaps(over[1].second)) << over[0].second << over[1].second;
        }
    }
};

TEST_P(GameScreenShots, EachModeLaidOutOnTheScreen) {
    const fs::path dir = fs::path(HD_BUILD_DIR) / "game/app/screenshots";
    fs::create_directories(dir);
    for (auto mode : {Core::GameMode::Random, Core::GameMode::HighScore, Core::GameMode::Tutorial}) {
        SCOPED_TRACE(Core::ToString(mode));
        OpenIn(mode);
        for (int i = 0; i < 3; ++i) PlayOneMove();
        if (mode == Core::GameMode::HighScore) {
            Window().Services().UndoCount->SetUndoCount(0);
            Window().Services().HintCount->SetHintsCount(2);
            const auto undo = Part(GameScreen::BottomBarParts::Undo)->GetWorldCorners();
            Window().ShowUndoTooltipAtPosition({(undo[1].x + undo[2].x) / 2, undo[1].y, 0}, "undo_description", true);
        }
        Window().ShowHint("hint_tableau_order", false);
        pump.StepFor(6);
        ExpectTheScreenLaidOut();
        pump.Step(Frame);
        auto picture = driver->Frames().Capture();
        ASSERT_NE(picture, nullptr);
        std::string error;
        std::string name = std::string("game_screen_on_device_") + Core::ToString(mode) + "_" + GetParam().profile;
        if (GetParam().language) name += std::string("_") + GetParam().language;
        const auto file = dir / (name + ".png");
        EXPECT_TRUE(picture->WritePng(file.string(), error)) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, GameScreenShots,
                         testing::Values(Device{"phone-portrait", nullptr}, Device{"phone-landscape", nullptr},
                                         Device{"tablet-landscape", nullptr}, Device{"tablet-portrait", nullptr},
                                         // long titles under the badges
                                         Device{"phone-portrait", "ru"}),
                         [](const testing::TestParamInfo<Device>& info) {
                             std::string name = info.param.profile;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             if (info.param.language) name += std::string("_") + info.param.language;
                             return name;
                         });

}  // namespace
}  // namespace Harrowdeck::App

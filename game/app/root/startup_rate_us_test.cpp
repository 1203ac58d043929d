// The rate prompt in the whole app, driven by injected pointer events: won
// games count towards it, and at the configured win its star window opens
// over the win screen, in the app's language (right to left in Arabic) with
// its stars drawn as stars; the close button gives the win screen back. With
// coins on, the win screen's coins offer waits until the star window has
// closed. Screenshots go to build/<config>/game/app/screenshots/.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/template_parts.h"
#include "engine/net/network_reachability.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/root/root_rate_us.h"
#include "game/app/scenes/testing/win_app.h"
#include "game/coins/coins_controller.h"
#include "game/rules/model/tutorial_provider.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/project_context.h"
#include "sdk/native/rateus/rate_us_logic_controller.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/rateus/rate_us_windows.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::Core::ProjectContext;
using Quillfern::RateUs::RateUsFilteredWindowController;

class RatePromptApp : public Testing::WinApp {
protected:
    void SetUp() override {
        WinApp::SetUp();
        Settings.AbGroups = {{"ab_newloop", "ab_newloop_off"}};
        // The prompt's own star window at the second win, with no quiet periods.
        Settings.Config = {{"rate_us_custom_ui", 2},
                           {"rate_us_impression", "2"},
                           {"rate_us_days_after_rate", 0},
                           {"rate_us_days_after_crash", 0},
                           {"rate_us_days_after_anr", 0}};
        // The prompt asks only with a network.
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        Engine::NetworkReachability::SetOverride(std::nullopt);
        WinApp::TearDown();
    }
    static RatePrompt& Prompt() { return *ProjectContext::GetInstance<RatePrompt>(); }
    // From the main menu: a new game, played to a win; waits for its win screen's entrance.
    Menus::WinScreenVcBase& NewGameWon() {
        NewGameFromTheMenu();
        SolveTable();
        auto& window = EnteredWindow();
        pump.StepFor(1);
        return window;
    }
    RateUsFilteredWindowController* RateWindow() const {
        return Opener().Windows()->GetController<RateUsFilteredWindowController>();
    }
    bool RateWindowOpen() const { return Opener().Windows()->IsOpened<RateUsFilteredWindowController>(); }
    Quillfern::UI::IWindowController* Top() const { return Opener().Windows()->GetTop(); }
    // The reward popup (the won deal's coins offer) on top of the win screens, or null.
    Engine::Component* Offer() const {
        auto* top = Top();
        return top && top->ScreenId() == "rewarded_popup" ? dynamic_cast<Engine::Component*>(top) : nullptr;
    }
    static bool CoinsOn() {
        auto coins = ProjectContext::GetInstance<Coins::CoinsController>();
        return coins && coins->CoinsEnabled();
    }
    // Waits for the offer and turns it down.
    void DeclineOffer() {
        ASSERT_TRUE(pump.StepUntil([&] { return Offer() != nullptr; }, 600)) << "no coins offer";
        pump.StepFor(0.6);
        auto* offer = Offer();
        ASSERT_NE(offer, nullptr);
        for (auto* cancel : Engine::FindParts<Engine::UI::RectTransform>(*offer, "CancelButton")) {
            if (!cancel->GetGameObject().ActiveInHierarchy()) continue;
            TapUi(*cancel);
            break;
        }
        EXPECT_TRUE(pump.StepUntil([&] { return Offer() == nullptr; }, 600)) << "the coins offer stayed";
        pump.StepFor(4);  // the coins fly into the balance
    }
    void StartPastTheTutorial() {
        StartAtMenuPastTheTutorial();
        if (Settings.Config.contains("shop_variant")) {
            ASSERT_TRUE(pump.StepUntil(
                [&] {
                    Sdk->WaitIdle();
                    Quillfern::Core::MainThreadDispatcher::DrainQueue();
                    return CoinsOn();
                },
                600))
                << "coins did not come on";
        }
        ProjectContext::GetInstance<Core::Tutorial::TutorialProvider>()->FinishVariables2Tutorial();
        ASSERT_TRUE(Prompt().IsInitialized());
    }
    // Two won games from the menu; at the second the star window is up and on top.
    void WinTwice() {
        StartPastTheTutorial();
        auto& first = NewGameWon();
        EXPECT_EQ(Prompt().Logic()->SuccessCounter(), 1);
        EXPECT_FALSE(RateWindowOpen()) << "the first win is before the configured one";
        // With coins on the first win's offer comes at the end of the entrance: it is turned down.
        if (CoinsOn()) DeclineOffer();
        Press(first, "MainButton");
        ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 600));
        pump.StepFor(0.6);

        NewGameWon();
        EXPECT_EQ(Prompt().Logic()->SuccessCounter(), 2);
        // The prompt's record is kept in the app's data folder.
        EXPECT_TRUE(std::filesystem::exists(Folder / "data/save/ops/com.quillfern.rateus"));
        ASSERT_TRUE(pump.StepUntil([&] { return RateWindowOpen(); }, 300)) << "no rate window at the second win";
        pump.StepFor(0.6);
        ASSERT_EQ(Top(), RateWindow()) << "the rate window is not on top";
    }
    Engine::Transform& Part(const std::string& name) const {
        auto* part = Engine::FindDescendant(RateWindow()->GetView()->GetTransform(), name);
        EXPECT_NE(part, nullptr) << name;
        return *part;
    }
    Engine::UI::Text& TextOf(const std::string& part) const {
        return *Part(part).GetGameObject().GetComponent<Engine::UI::Text>();
    }
    // The window's texts are the language's, read in its direction.
    void ExpectTheLanguagesTexts(bool rightToLeft) const {
        auto* texts = Quillfern::Localization::LocalizationControllerBase::Instance();
        ASSERT_NE(texts, nullptr);
        for (const auto& [part, key] : {std::pair{"Title", "rate_us_title"}, {"Subtitle", "rate_us_description"}}) {
            SCOPED_TRACE(part);
            const auto& text = TextOf(part);
            EXPECT_EQ(text.GetText(), texts->GetValueByKey(key));
            EXPECT_NE(text.GetText(), key);
            EXPECT_FALSE(text.GetText().empty());
            EXPECT_EQ(text.Settings().rightToLeft, rightToLeft);
            // The window is mirrored in a right-to-left language; its texts are not.
            EXPECT_GT(text.GetTransform().LossyScale().x, 0);
        }
        EXPECT_EQ(RateWindow()->GetView()->GetTransform().LocalScale().x, rightToLeft ? -1 : 1);
    }
    // On the frame as drawn: each star shows the panel in its box's corner (a star, not a square) and its
    // rim at its top point, and the first star of the row sits at the reading direction's start.
    void ExpectStarsDrawnAsStars(bool rightToLeft) {
        pump.Step(Frame);
        auto frame = driver->Frames().Capture();
        ASSERT_NE(frame, nullptr);
        const int h = frame->Height();
        auto pixel = [&](Engine::Vector3 at) {
            return frame->GetPixel(static_cast<int>(at.x), h - 1 - static_cast<int>(at.y));
        };
        const Engine::Color32 panel{242, 232, 214, 255};
        auto near = [](Engine::Color32 a, Engine::Color32 b) {
            return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
        };
        float previousX = 0;
        for (int i = 1; i <= 5; ++i) {
            SCOPED_TRACE("Star" + std::to_string(i));
            auto& star = static_cast<Engine::UI::RectTransform&>(Part("Star" + std::to_string(i)));
            ASSERT_NE(star.GetGameObject().GetComponent<Engine::UI::Image>()->Sprite(), nullptr);
            const auto c = star.GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
            const float w = std::fabs(c[2].x - c[0].x), hgt = c[2].y - c[0].y;
            const float left = std::min(c[0].x, c[2].x);
            EXPECT_TRUE(near(pixel({left + w * 0.1f, c[0].y + hgt * 0.9f, 0}), panel)) << "a square, not a star";
            EXPECT_TRUE(near(pixel({left + w * 0.9f, c[0].y + hgt * 0.9f, 0}), panel));
            EXPECT_FALSE(near(pixel({left + w * 0.5f, c[0].y + hgt * 0.85f, 0}), panel)) << "no top point";
            const float x = left + w / 2;
            if (i > 1) {
                EXPECT_EQ(x > previousX, !rightToLeft) << "the stars run in the reading direction";
            }
            previousX = x;
        }
    }
    void CloseTheRateWindow() {
        auto* close = Engine::FindDescendant(RateWindow()->GetView()->GetTransform(), "Close");
        ASSERT_NE(close, nullptr);
        TapUi(static_cast<Engine::UI::RectTransform&>(*close));
        pump.StepFor(0.6);
        EXPECT_FALSE(RateWindowOpen()) << "the close button left the rate window open";
    }
};

TEST_F(RatePromptApp, TheSecondWinOpensTheStarWindowOverTheWinScreenAndCloseGivesItBack) {
    WinTwice();
    Shoot("RateUs-phone-en");
    ExpectTheLanguagesTexts(false);
    ExpectStarsDrawnAsStars(false);
    CloseTheRateWindow();
    EXPECT_EQ(Top(), Opener().Window()) << "the win screen did not come back on top";
}

TEST_F(RatePromptApp, InArabicTheStarWindowReadsRightToLeft) {
    Language = "ar";
    WinTwice();
    Shoot("RateUs-phone-ar");
    ExpectTheLanguagesTexts(true);
    ExpectStarsDrawnAsStars(true);
}

TEST_F(RatePromptApp, OnATabletInLandscapeTheStarWindowSitsOverTheWinScreen) {
    UseProfile("tablet-landscape");
    Resize(Engine::Screen::Width(), Engine::Screen::Height());
    WinTwice();
    Shoot("RateUs-tablet-landscape-en");
    ExpectTheLanguagesTexts(false);
    ExpectStarsDrawnAsStars(false);
}

// With coins on, the won deal's coins offer would come at the end of the win screen's entrance: while the
// star window is on top it waits, and comes when the star window closes.
TEST_F(RatePromptApp, TheCoinsOfferWaitsUntilTheStarWindowHasClosed) {
    // Coins come with the new loop and a shop variant.
    Settings.AbGroups = {{"ab_newloop", "ab_newloop_on"}};
    Settings.Config["shop_variant"] = "1";
    WinTwice();
    ASSERT_TRUE(CoinsOn());
    pump.StepFor(3);
    EXPECT_TRUE(RateWindowOpen());
    EXPECT_EQ(Top(), RateWindow()) << "something opened over the star window";
    EXPECT_EQ(Offer(), nullptr);
    CloseTheRateWindow();
    EXPECT_TRUE(pump.StepUntil([&] { return Offer() != nullptr; }, 600)) << "no coins offer after the star window";
    Shoot("RateUs-then-coins-offer-phone-en");
}

}  // namespace
}  // namespace Harrowdeck::App

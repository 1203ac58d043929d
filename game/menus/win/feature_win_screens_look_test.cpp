// An event's win screen in its colours as a player sees it, phone portrait and
// tablet landscape, into the test screenshots: under the buttons the scrolled
// content fades into the event's bottom colour, and the top edge takes it too;
// scrolled up to a quest game's card, the content fades out under one top edge
// of that colour, and a drag over the rows scrolls.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/anim/particle_system.h"
#include "engine/core/template_parts.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/taps.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "game/menus/me_hub/testing/menu_windows_screen.h"
#include "game/menus/testing/menu_screen.h"
#include "game/menus/win/feature_win_screens.h"
#include "game/menus/win/win_screen_templates.h"
#include "game/rules/model/game_base.h"
#include "sdk/core/context_base.h"
#include "sdk/core/global_context.h"

namespace Harrowdeck::Menus {
namespace {

class ColouredEvent final : public IEventsWinScreenSource {
public:
    [[nodiscard]] bool IsEnabled() const override { return true; }
    [[nodiscard]] std::optional<EventWinScreenColors> GetWinScreenData() const override {
        // A purple top over a teal bottom, black shadows.
        return EventWinScreenColors{
            {0.45f, 0.2f, 0.6f, 1}, {0.3f, 0.5f, 0.6f, 1}, {0.05f, 0.45f, 0.4f, 1}, {0, 0, 0, 1}};
    }
    bool TryShowPopupOnWinScreen(std::function<void()>) override { return false; }
    bool OpenEventScreen(const std::string&) override { return false; }
};

struct EventScreenOn : Testing::OnDevice, Testing::MenuScreen {
    explicit EventScreenOn(const char* profile,
                           std::shared_ptr<IEventsWinScreenSource> events = std::make_shared<ColouredEvent>())
        : OnDevice(profile),
          MenuScreen(Engine::Screen::IsTablet() ? 1024 : 375, Engine::Screen::IsTablet() ? 768 : 667, "en") {
        manager->Initialize({settings}, std::make_shared<Testing::FixedDevice>(Engine::Screen::IsTablet()), nullptr);
        for (bool tablet : {false, true}) {
            auto& to = (tablet ? settings->tablet : settings->phone).ViewControllers;
            const auto& from = (tablet ? made.settings->tablet : made.settings->phone).ViewControllers;
            to.insert(to.end(), from.begin(), from.end());
        }
        (void)Quillfern::Core::ProjectContext::GetInstance<Testing::StatsController>();  // the test root is up
        extra->Bind<IEventsWinScreenSource>(std::move(events));
        Quillfern::Core::ProjectContext::RegisterContext(extra);
    }
    ~EventScreenOn() {
        manager->CloseAll();
        manager->Unload();
        Quillfern::Core::ProjectContext::UnregisterContext(extra);
    }

    // The events screen of a won level of `mode`, its entrance played out.
    EventsCoreWinScreenVc* Won(Core::GameMode mode, int level) {
        game.GameMode = mode;
        WinScreenSettings settings;
        settings.Game = &game;
        settings.LevelNumber = level;
        auto* window = manager->Open<EventsCoreWinScreenVc, WinScreenSettings>(settings);
        if (!window) return nullptr;
        window->PlayAnimations(nullptr);
        RunFor(5);
        return window;
    }

    WinScreenTemplates made = MakeWinScreenTemplates(RectOf(manager->GetGameObject()));
    std::shared_ptr<Quillfern::Core::ContextBase> extra =
        std::make_shared<Quillfern::Core::ContextBase>(Quillfern::Core::GlobalContext::Process());
    Core::GameBase game;
};

TEST(EventWinScreenLooks, UnderTheButtonsTheContentFadesIntoTheEventsBottomColour) {
    const Engine::Color bottom = ColouredEvent().GetWinScreenData()->GradientBottom;
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        EventScreenOn screen(profile);
        auto* window = screen.Won(Core::GameMode::PreparationEvent, 12);
        ASSERT_NE(window, nullptr);

        auto* top = Engine::FindPart<Engine::UI::Image>(*window, "TopGradient");
        ASSERT_NE(top, nullptr);
        EXPECT_EQ((Engine::Color{top->GetColor().r, top->GetColor().g, top->GetColor().b, 1}), bottom)
            << "the top edge kept the template's colour";

        auto picture = Engine::UI::Testing::CaptureCanvases(screen.width, screen.height);
        ASSERT_TRUE(picture);
        std::string error;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*picture, std::string("EventWinScreen-") + profile, error))
            << error;

        // Beside the continue button, at the foot of the screen, the picture is the bottom colour.
        const auto c = Engine::FindPart<Engine::UI::RectTransform>(*window, "ContinueButton")->GetWorldCorners();
        const int x = static_cast<int>(c[0].x) - 4;
        const int y = screen.height - 1 - static_cast<int>(c[0].y + 4);
        const auto pixel = picture->GetPixel(x, y);
        EXPECT_NEAR(pixel.r, bottom.r * 255, 12);
        EXPECT_NEAR(pixel.g, bottom.g * 255, 12);
        EXPECT_NEAR(pixel.b, bottom.b * 255, 12);
    }
}

// The daily screen's celebration in flight, phone portrait and tablet landscape: the effect of the screen's
// orientation, over the head of the screen.
TEST(DailyWinScreenLooks, TheCelebrationOfTheScreensOrientationFliesOverTheHead) {
    struct Case {
        const char* profile;
        const char* effect;
        Engine::Color color;
    } cases[] = {{"phone-portrait", DailyWInScreenVc::PortraitParticlesName, {0.98f, 0.78f, 0.25f, 1}},
                 {"tablet-landscape", DailyWInScreenVc::LandscapeParticlesName, {0.35f, 0.8f, 1, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        EventScreenOn screen(c.profile);
        screen.game.GameMode = Core::GameMode::DailyChallenge;
        WinScreenSettings settings;
        settings.Game = &screen.game;
        auto* window = screen.manager->Open<DailyWInScreenVc, WinScreenSettings>(settings);
        ASSERT_NE(window, nullptr);
        bool transitionDone = false;
        window->PlayAnimations([&] { transitionDone = true; });
        for (int frame = 0; frame < 120 && !transitionDone; ++frame) screen.Step();
        ASSERT_TRUE(transitionDone);
        auto* effect = window->ParticleSystemInstance();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->GetGameObject().Name(), std::string(c.effect) + "Instance");
        effect->SetSeed(7);
        screen.RunFor(0.35f);

        // The effect's pixels: those of its colour that hiding the effect turns back into the screen's own.
        auto shown = Engine::UI::Testing::CaptureCanvases(screen.width, screen.height);
        ASSERT_TRUE(shown);
        std::string error;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shown, std::string("DailyWinScreen-") + c.profile, error))
            << error;
        effect->GetGameObject().SetActive(false);
        auto hidden = Engine::UI::Testing::CaptureCanvases(screen.width, screen.height);
        ASSERT_TRUE(hidden);
        int dots = 0, ofItsColour = 0;
        for (int y = 0; y < screen.height; ++y)
            for (int x = 0; x < screen.width; ++x) {
                const auto a = shown->GetPixel(x, y), b = hidden->GetPixel(x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 60) continue;
                ++dots;
                const float off =
                    std::abs(a.r - c.color.r * 255) + std::abs(a.g - c.color.g * 255) + std::abs(a.b - c.color.b * 255);
                if (off < 90) ++ofItsColour;
            }
        EXPECT_GT(dots, 100) << "the celebration is on the screen";
        EXPECT_GT(ofItsColour * 2, dots) << "in the colour of the orientation's effect";
    }
}

// A quest card: a plain box whose animation ends when the test says.
class HeldWidget final : public EventWinScreenWidget {
public:
    void LaunchAnimation(std::function<void()> onComplete) override { held = std::move(onComplete); }
    std::function<void()> held;
};

class WidgetsEvent final : public IEventsWinScreenSource {
public:
    static constexpr Engine::Color CardColor{1, 0.5f, 0.1f, 1};  // orange: nothing else on the screen is
    [[nodiscard]] bool IsEnabled() const override { return true; }
    [[nodiscard]] std::optional<EventWinScreenColors> GetWinScreenData() const override {
        return ColouredEvent().GetWinScreenData();
    }
    bool TryShowPopupOnWinScreen(std::function<void()>) override { return false; }
    bool OpenEventScreen(const std::string&) override { return false; }
    std::optional<std::vector<EventWinScreenWidgetEntry>> GetWinScreenWidgetsList(Core::GameMode) override {
        card = Engine::UI::RectTransform::Create("Card");
        card->SetActive(false);
        static_cast<Engine::UI::RectTransform&>(card->GetTransform()).SetSizeDelta({343, 110});
        card->AddComponent<Engine::UI::Image>()->SetColor(CardColor);
        card->AddComponent<HeldWidget>();
        return std::vector<EventWinScreenWidgetEntry>{{card, nullptr}};
    }
    std::shared_ptr<Engine::GameObject> card;
};

// The one card of a won quest game's screen while its reveal is under way, or null.
HeldWidget* RevealedCard(EventsCoreWinScreenVc* window) {
    if (!window || window->EventWidgets().Widgets().size() != 1) return nullptr;
    auto* card = static_cast<HeldWidget*>(window->EventWidgets().Widgets()[0]);
    return card->held ? card : nullptr;
}

// A quest game's win: the content scrolls up to bring the card into view. Above the view the window is
// the edge's one colour (the bottom colour) up to its top, and under the view's top edge the content
// fades out into it rather than ending at a band of it.
TEST(EventWinScreenLooks, ScrolledUpToItsCardTheContentFadesUnderAnEdgeOfOneColourUpToTheWindowsTop) {
    const Engine::Color bottom = ColouredEvent().GetWinScreenData()->GradientBottom;
    const auto off = [&](Engine::Color32 p) {
        return std::abs(p.r - bottom.r * 255) + std::abs(p.g - bottom.g * 255) + std::abs(p.b - bottom.b * 255);
    };
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        EventScreenOn screen(profile, std::make_shared<WidgetsEvent>());
        auto* window = screen.Won(Core::GameMode::Bramble, 3);
        ASSERT_NE(RevealedCard(window), nullptr);
        ASSERT_GT(Engine::FindPart<Engine::UI::RectTransform>(*window, "Content")->AnchoredPosition().y, 50)
            << "the content is scrolled up to the card";

        auto picture = Engine::UI::Testing::CaptureCanvases(screen.width, screen.height);
        ASSERT_TRUE(picture);
        std::string error;
        EXPECT_TRUE(
            Engine::UI::Testing::SaveScreenshot(*picture, std::string("EventWinScreenScrolled-") + profile, error))
            << error;
        // Down the left margin, beside the rows.
        const int x = 3;
        const auto view = Engine::FindPart<Engine::UI::RectTransform>(*window, "Scroll")->GetWorldCorners();
        const int edge = screen.height - 1 - static_cast<int>(view[1].y);
        ASSERT_GT(edge, 20);
        int other = 0;
        for (int y = 0; y < edge - 1; ++y) other += off(picture->GetPixel(x, y)) > 30;
        EXPECT_EQ(other, 0) << "rows above the view's top edge (at " << edge << ") not of the edge's colour";
        EXPECT_LT(off(picture->GetPixel(x, edge + 2)), 40) << "the fade starts in the edge's colour";
        EXPECT_GT(off(picture->GetPixel(x, edge + 21)), 90) << "the backdrop shows near the fade's end";
    }
}

// Once the card's reveal is over the content is back at its top with the card below the view: a finger
// dragged up over the rows scrolls it into view.
TEST(EventWinScreenLooks, ADragUpOverTheRowsScrollsTheCardIntoView) {
    const Engine::Color card = WidgetsEvent::CardColor;
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        EventScreenOn screen(profile, std::make_shared<WidgetsEvent>());
        auto* window = screen.Won(Core::GameMode::Bramble, 3);
        auto* revealed = RevealedCard(window);
        ASSERT_NE(revealed, nullptr);
        revealed->held();
        screen.RunFor(3);
        const auto cardShown = [&] {
            auto picture = Engine::UI::Testing::CaptureCanvases(screen.width, screen.height);
            int n = 0;
            for (int y = 0; picture && y < screen.height; y += 2)
                for (int x = 0; x < screen.width; x += 2) {
                    const auto p = picture->GetPixel(x, y);
                    n +=
                        std::abs(p.r - card.r * 255) + std::abs(p.g - card.g * 255) + std::abs(p.b - card.b * 255) < 12;
                }
            return n;
        };
        ASSERT_EQ(cardShown(), 0) << "the card lies below the view";

        // On the statistics' first row, left of its middle.
        const auto rows = Engine::FindPart<Engine::UI::RectTransform>(*window, "Statistics")->GetWorldCorners();
        const Engine::Vector2 from{(rows[0].x * 3 + rows[2].x) / 4, rows[1].y - 20};
        screen.MouseDown(from);
        for (int step = 1; step <= 15; ++step) screen.MouseMove({from.x, from.y + 20.0f * static_cast<float>(step)});
        screen.MouseUp({from.x, from.y + 300});
        screen.RunFor(1);
        EXPECT_GT(cardShown(), 500) << "the drag left the card out of view";
    }
}

}  // namespace
}  // namespace Harrowdeck::Menus

#pragma once
// The whole app with the daily challenge against the stand-in content
// service: this month's pack with a deal for every day up to `Today`, the
// month's cup in the awards catalogue with its pictures on the stand-in CDN,
// and helpers that find the banner, the calendar and the daily game as the
// player sees them. Tests that move the day set `Today` and the module's
// clock in their constructor.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devserver/lib/awards_service.h"
#include "devserver/lib/dailychallenge_service.h"
#include "devserver/lib/dev_server.h"
#include "engine/net/network_reachability.h"
#include "engine/ui/text.h"
#include "game/adapters/dailychallenge/daily_level_provider.h"
#include "game/adapters/dailychallenge/daily_menu_banner.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_app_state_sender.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_manager.h"
#include "game/app/root/testing/test_folder_app_paths.h"
#include "game/app/scenes/testing/win_app.h"
#include "game/rules/deals/level_stores.h"
#include "game/save/records/record_codecs.h"
#include "game/session/core/games_manager.h"
#include "sdk/awards/core/art/testing/art_bundles.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/cups/testing/cup_pictures.h"
#include "sdk/dailychallenge/packs/daily_challenge_resources_provider.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/dailychallenge/ui/calendar_window/daily_challenge_calendar_window.h"
#include "sdk/net/qfr/qfr_package_writer.h"

namespace Harrowdeck::App::Testing {

class DailyApp : public WinApp {
protected:
    using ProjectContext = Quillfern::Core::ProjectContext;
    using DailyChallengeCalendarWindow = Quillfern::DailyChallenge::DailyChallengeCalendarWindow;
    using PlayClickSource = Quillfern::DailyChallenge::PlayClickSource;
    using DailyLevelProvider = Adapters::DailyChallenge::DailyLevelProvider;
    using HarrowdeckDCLevel = Adapters::DailyChallenge::HarrowdeckDCLevel;
    using HarrowdeckDailyChallengesAppStateSender = Adapters::DailyChallenge::HarrowdeckDailyChallengesAppStateSender;
    using HarrowdeckDailyChallengesManager = Adapters::DailyChallenge::HarrowdeckDailyChallengesManager;

    void SetUp() override {
        WinApp::SetUp();
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
        // The module keeps its files under the platform's folders: here, the test's folder.
        Testing::UseTestFolderAppPaths(Folder);
        ASSERT_TRUE(server.Start());
        ServeThisMonth();
        ServicesUrl = server.BaseUrl();
    }
    void TearDown() override {
        WinApp::TearDown();
        Engine::NetworkReachability::SetOverride(std::nullopt);
        Testing::UseDefaultAppPaths();
    }
    // This month's pack with a deal record for every day up to today.
    void ServeThisMonth() {
        Quillfern::QFR::QfrPackageWriter writer;
        for (int day = 1; day <= Today.Day(); ++day) {
            HarrowdeckDCLevel level;
            level.LevelId = FirstLevelId + day;
            const auto deck = Core::GameDataProvider::DBRandomLevels::FallbackDeal();
            level.CardBytes.assign(deck.begin(), deck.end());
            std::vector<std::uint8_t> record;
            Quillfern::Serializer::SerializerError error;
            ASSERT_TRUE(Quillfern::Serializer::GeneratedContainer<HarrowdeckDCLevel>::SerializeContainerSafe(
                level, record, error));
            writer.AddResource(Quillfern::DailyChallenge::DailyChallengeResourcesProvider::LevelAssetName(
                                   Engine::DateTime(Today.Year(), Today.Month(), day)),
                               record);
        }
        const auto pack = writer.Build(Quillfern::QFR::QFRDataType::TYPE_COMPRESSED).Value();
        DevServer::DailyChallengeServiceContent content;
        const auto month = Quillfern::DailyChallenge::DateTimeExtensions::ToUnixTimestamp(
            Engine::DateTime(Today.Year(), Today.Month(), 1));
        content.Months.push_back({month, 1, CupId, 10});
        content.Packs.push_back({1, "packs/month.qfr", std::string(pack.begin(), pack.end()), std::nullopt, 10});
        dc.SetContent(std::move(content));
        ServeTheMonthsCup();
    }
    // The month's cup in the awards catalogue, its pictures on the stand-in CDN.
    void ServeTheMonthsCup() {
        namespace Art = Quillfern::Awards::Testing;
        DevServer::AwardsServiceAward cup;
        cup.AwardId = CupId;
        cup.Type = "dc";
        cup.UiParams = {{"dc_month", std::to_string(Today.Month())}, {"dc_year", std::to_string(Today.Year())}};
        cup.Res = "dc/" + std::to_string(CupId);
        for (auto [suffix, size] : {std::pair{"thumbnail", 128}, std::pair{"full_screen", 512}}) {
            const auto bundle =
                Art::Bundle({{std::string("cup_") + suffix, Quillfern::DailyChallenge::Testing::CupPng(size, size)}});
            server.SetFile("/cdn/" + cup.Res + "/" + suffix, bundle);
            cup.Crc.push_back(Art::Crc(bundle));
        }
        awards.SetCatalog({server.BaseUrl() + "/cdn/"}, {cup}, "etag-1");
    }

    // A first launch: its tutorial's table is left for the main menu once the
    // month's pack is in, with `todaysProgress` stored for today (the
    // calendar's own first-run tutorial already seen).
    void ReachTheMenu(float todaysProgress) {
        StartAtMenu();
        ASSERT_NE(GameSceneContext::Current(), nullptr) << "a first launch opens the tutorial";
        const auto levels = ProjectContext::GetInstance<DailyLevelProvider>();
        ASSERT_NE(levels, nullptr);
        ASSERT_TRUE(RunUntilAnswered([&] {
            bool fromContent = false;
            const auto level = levels->GetLevel(Today, fromContent);
            return fromContent && level && level->LevelId == FirstLevelId + Today.Day();
        })) << "the month's pack never came";
        auto controller = Controller();
        ASSERT_NE(controller, nullptr);
        controller->DataController()->Data().IsTutorialShown = true;
        if (todaysProgress > 0) Sender()->ChangeLevelProgress(Today, todaysProgress);
        ProjectContext::GetInstance<Core::Tutorial::TutorialProvider>()->FinishTutorial();
        BackToMenu();
    }

    // The app started on `device` in `language` up to its main menu with the
    // daily banner shown and settled, `todaysProgress` stored for today.
    void ReachTheBanner(const std::string& device, const std::string& language, float todaysProgress) {
        UseNewLoopScreen(device, language);
        ReachTheMenu(todaysProgress);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(pump.StepUntil([] { return BannerCard() != nullptr; }, 120)) << "no daily banner on the main menu";
        pump.StepFor(1.0);
    }

    static std::shared_ptr<HarrowdeckDailyChallengesAppStateSender> Sender() {
        return ProjectContext::GetInstance<HarrowdeckDailyChallengesAppStateSender>();
    }
    static std::shared_ptr<Quillfern::DailyChallenge::DailyChallengeController> Controller() {
        auto manager = ProjectContext::GetInstance<HarrowdeckDailyChallengesManager>();
        return manager ? manager->DailyChallengeController() : nullptr;
    }
    static Quillfern::UI::WindowsManager* MenuWindowsManager() {
        auto* menu = MenuSceneContext::Current();
        return menu ? menu->Windows() : nullptr;
    }
    static std::string TopScreen() {
        auto* windows = MenuWindowsManager();
        auto* top = windows ? windows->GetTop() : nullptr;
        return top ? top->ScreenId() : "";
    }
    static DailyChallengeCalendarWindow* Calendar() {
        auto* windows = MenuWindowsManager();
        auto* calendar = windows ? dynamic_cast<DailyChallengeCalendarWindow*>(windows->GetTop()) : nullptr;
        return calendar && calendar->IsSubscribed() ? calendar : nullptr;
    }
    // The banner's card in the main menu, shown.
    static Engine::UI::RectTransform* BannerCard() {
        auto* menu = MenuSceneContext::Current();
        auto banner = menu && menu->DailyBanner() ? menu->DailyBanner()->Banner() : nullptr;
        if (!banner || !banner->GetGameObject().ActiveInHierarchy()) return nullptr;
        return static_cast<Engine::UI::RectTransform*>(&banner->GetTransform());
    }
    static Engine::UI::RectTransform* BannerButton() {
        auto* card = BannerCard();
        return card ? dynamic_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(*card, "PlayButton")) : nullptr;
    }
    static Engine::UI::Text* BannerButtonLabel() {
        auto* button = BannerButton();
        auto* part = button ? Engine::FindDescendant(*button, "Label") : nullptr;
        return part ? part->GetGameObject().GetComponent<Engine::UI::Text>().get() : nullptr;
    }
    static std::string BannerButtonText() {
        auto* text = BannerButtonLabel();
        return text ? text->GetText() : "";
    }
    // The banner's button as drawn: its text keeps clear of the button's
    // sides (the same background colour just inside each side, at the text's
    // height) and is laid out no wider than the button less its margins, nor
    // taller than the button.
    void ExpectTheBannerButtonHoldsItsText(const std::string& shot) {
        auto* button = BannerButton();
        auto* label = BannerButtonLabel();
        ASSERT_TRUE(button && label);
        Shoot(shot);
        const auto* layout = label->Layout();
        ASSERT_NE(layout, nullptr);
        const float drawn = layout->Width() / label->PixelScale();
        const float width = button->GetRect().width;
        EXPECT_LE(drawn + 2 * 8.0f, width) << "\"" << label->GetText() << "\" fills its button";
        EXPECT_LE(layout->Height() / label->PixelScale(), button->GetRect().height)
            << "\"" << label->GetText() << "\" is taller than its button";
        pump.Step(Frame);
        auto frame = driver->Frames().Capture();
        ASSERT_NE(frame, nullptr);
        const auto c = button->GetWorldCorners();
        const float y = (c[0].y + c[2].y) / 2;
        const float inset = (c[2].x - c[0].x) * 0.04f + 1;
        const auto left = PixelAt(frame, {c[0].x + inset, y, 0});
        const auto right = PixelAt(frame, {c[2].x - inset, y, 0});
        const auto middle = PixelAt(frame, {(c[0].x + c[2].x) / 2, c[0].y + 2, 0});
        EXPECT_EQ(std::vector<int>({left.r, left.g, left.b}), std::vector<int>({right.r, right.g, right.b}))
            << "text ink at one side of the button";
        EXPECT_EQ(std::vector<int>({left.r, left.g, left.b}), std::vector<int>({middle.r, middle.g, middle.b}))
            << "the button's side is not its background";
    }
    // Every shown text under `root` stays on its lines, inside its box and inside the safe area.
    static void ExpectShownTextsFit(const Engine::Component& root) {
        const auto safe = Quillfern::Core::ScreenUtils::SafeArea();
        for (const auto& text : root.GetGameObject().GetComponentsInChildren<Engine::UI::Text>()) {
            if (!text->GetGameObject().ActiveInHierarchy() || text->GetText().empty()) continue;
            SCOPED_TRACE("\"" + text->GetText() + "\"");
            const auto& rect = static_cast<Engine::UI::RectTransform&>(text->GetTransform());
            // A mirrored text has its corners the other way round.
            const auto c = rect.GetWorldCorners();
            EXPECT_GE(std::min(c[0].x, c[2].x), safe.x - 0.5f);
            EXPECT_LE(std::max(c[0].x, c[2].x), safe.x + safe.width + 0.5f);
            EXPECT_GE(std::min(c[0].y, c[2].y), safe.y - 0.5f);
            EXPECT_LE(std::max(c[0].y, c[2].y), safe.y + safe.height + 0.5f);
            const auto* layout = text->Layout();
            ASSERT_NE(layout, nullptr);
            EXPECT_LE(layout->Width() / text->PixelScale(), rect.Size().x + 1.0f) << "wider than its box";
            EXPECT_LE(layout->Height() / text->PixelScale(), rect.Size().y + 1.0f) << "taller than its box";
        }
    }
    // The frame as drawn, probed at screen points (y up).
    Engine::Color32 PixelAt(const std::shared_ptr<Engine::Texture>& frame, Engine::Vector3 at) const {
        return frame->GetPixel(static_cast<int>(at.x), frame->Height() - 1 - static_cast<int>(at.y));
    }
    static Engine::Vector3 Centre(const Engine::UI::RectTransform& rect) {
        const auto c = rect.GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, 0};
    }
    // The running daily game, once the table is dealt.
    static bool DailyGameRuns() {
        auto games = ProjectContext::GetInstance<Session::GamesManager>();
        const auto& game = games ? games->Game() : nullptr;
        return game && game->Mode() == Core::GameMode::DailyChallenge && GameSceneContext::Current() != nullptr &&
               GameSceneContext::Current()->Running();
    }
    static Session::LocalDate SelectedDay() {
        return ProjectContext::GetInstance<HarrowdeckDailyChallengesManager>()->LastSelectedDate().Date;
    }
    std::vector<std::string> StartsReported() const { return starts; }
    void RecordStarts() {
        _started =
            Sender()->LevelStarted().Subscribe([this](const Engine::DateTime& date, float, PlayClickSource source) {
                starts.push_back(std::to_string(date.Day()) + " " + std::to_string(static_cast<int>(source)));
            });
    }

    static constexpr int FirstLevelId = 5000;
    static constexpr std::uint32_t CupId = 301;
    Engine::DateTime Today = Engine::DateTime::Now().Date();
    DevServer::Server server;
    DevServer::DailyChallengeService dc{server};
    DevServer::AwardsService awards{server};
    std::vector<std::string> starts;

private:
    Quillfern::Core::Subscription _started;
};

}  // namespace Harrowdeck::App::Testing

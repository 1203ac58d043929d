// A quest event's course through the framework's real events controller,
// its events processor and public API, the framework's start conditions,
// rewards and timer host, on the test clock: launch once its four packages
// register, a won and a lost level of its own sequence with the rivals
// falling, the wait and the new attempt, completion with the award and the
// player's share, the finish popup and termination; and a timeout finish
// with termination 48 hours later.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/component_registry.h"
#include "engine/assets/template_fields.h"
#include "sdk/events/core/common/sounds/event_sound_settings_asset.h"
#include "sdk/events/core/themes/sub_controller_themes.h"
#include "sdk/events/core/ui/sub_controller_ui.h"
#include "sdk/events/ui/banner/event_banner_base.h"
#include "sdk/services/sound/playback_controller.h"

#include "sdk/events/types/quest/controller/bramblerun_event_screen_opener.h"
#include "sdk/events/types/quest/controller/testing/bramblerun_course_fixture.h"
#include "sdk/events/types/quest/progress/bramblerun_progress_utils.h"

namespace Quillfern::Events::Bramblerun {
namespace {

using namespace Testing;
using BramblerunEventCourseTest = BramblerunCourseFixture;

// Several steps lean on earlier ones: the banner must be shown before play, the lost level must
// come before the second attempt, and the finish popup must open before the banner's next showing
// ends the event. The counts of popup requests, notices and analytics run on from the launch, so a
// step added in the middle shifts the expected values below it.
TEST_F(BramblerunEventCourseTest, AnEventLaunchesIsWonAfterALossHandsOutItsRewardsAndEndsAfterItsFinishPopup) {
    Feed.ReceiveBytes(Body({Quest(1, 3600)}));
    auto event = Type->Processor.GetEvent(1);
    ASSERT_NE(event, nullptr);
    const auto* meta = event->MetaData();
    EXPECT_TRUE(meta->HasFlag(BramblerunEventFlags::ConditionsPassed));
    // The clock has not moved since the configuration arrived, so the start date equals the
    // current time exactly, with no tolerance.
    EXPECT_EQ(meta->StartDate, Core::DateTimeExt::ToUnixTimestamp(Clock.Now()));
    EXPECT_EQ(event->GeneralState(), BramblerunGeneralState::Idle);

    // Three packages are not enough; the fourth launches the event.
    event->PackagesRegistrar().RegisterBanner();
    EXPECT_FALSE(event->IsCanShowFullUi());
    const auto sequence = Sequence();
    // The levels package comes last and brings the balance and the sequence, so the launch checked
    // below happens inside RegisterLevels. Until then the event stays Idle, although its start
    // conditions have passed.
    event->PackagesRegistrar().RegisterResources();
    event->PackagesRegistrar().RegisterLocalization();
    event->PackagesRegistrar().RegisterLevels(Balance(), &sequence, false, 0);
    EXPECT_EQ(event->GeneralState(), BramblerunGeneralState::Active);
    EXPECT_TRUE(event->IsCanShowFullUi());
    EXPECT_EQ(Notices, (std::vector<std::string>{"launched 1", "show banner 1"}));
    EXPECT_EQ(Type->Ui.ShowPopupRequests(), 1);
    // The state is read back from the stored common data, not from the live event, so this holds
    // that the launch was also saved and would survive a restart.
    EXPECT_EQ(CommonOnDisk().CachedEvents->front().GeneralStateEnum(), BramblerunGeneralState::Active);
    const auto infos = Controller->PublicApi()->Events()->GetEventsInfos();
    ASSERT_EQ(infos->size(), 1U);
    EXPECT_EQ(infos->front().LevelsMode, Core::EventLevelMode::Self);
    event->OnBannerShown();

    // A won level: the first of the sequence; half of the 20 rivals fall.
    const auto first = Play(*event, true);
    EXPECT_EQ(first.LevelNum, 1U);
    EXPECT_EQ(first.LevelId, "deal_a");
    EXPECT_EQ(first.LevelMode, Core::EventLevelMode::Self);
    auto& progress = event->Progress();
    EXPECT_EQ(progress.LevelsFinished(), 1U);
    EXPECT_EQ(progress.GetEnemiesAliveCount(), 10U);
    // Of the ten rivals shown, marks(20 of 20) - marks(10 of 20) = 10 - 6 fall.
    EXPECT_EQ(progress.ProgressActual().EnemiesAlive->size(), 6U);

    // A lost level: the second; the player is out until the wait ends.
    const auto second = Play(*event, false);
    // The loss does not repeat or skip a level: the sequence goes on to its second entry, and the
    // finished count stays at the one win.
    EXPECT_EQ(second.LevelId, "deal_b");
    EXPECT_EQ(progress.LevelsFinished(), 1U);
    EXPECT_TRUE(progress.IsProgressLockedForUpdate());
    EXPECT_TRUE(event->IsEventPaused());
    // The banner's analytics carry the wait as its mode.
    const auto mode = [&]() -> std::string {
        const auto extras = event->GetAdditionsDict();
        return extras.size() == 1 && extras[0].first == "mode" ? std::get<std::string>(extras[0].second) : "<none>";
    };
    EXPECT_EQ(mode(), "pause");
    // The wait ends somewhere within these 61 seconds. Passing time alone opens the new attempt:
    // no call on the event stands between the loss and attempt 2.
    Pump.StepFor(61, 1);
    EXPECT_FALSE(event->IsEventPaused());
    EXPECT_EQ(mode(), "active");
    EXPECT_EQ(progress.AttemptNumber(), 2U);
    // The win of the first attempt is dropped, so the sequence begins again at deal_a and all
    // three levels must be won in this attempt.
    EXPECT_EQ(progress.LevelsFinished(), 0U);

    // Three wins in a row complete the event.
    EXPECT_EQ(Play(*event, true).LevelId, "deal_a");
    EXPECT_EQ(Play(*event, true).LevelId, "deal_b");
    EXPECT_EQ(Play(*event, true).LevelId, "deal_c");
    EXPECT_EQ(event->GeneralState(), BramblerunGeneralState::Finished);
    EXPECT_EQ(event->MetaData()->FinishReasonEnum(), BramblerunFinishReason::Complete);
    EXPECT_TRUE(event->MetaData()->HasFlag(BramblerunEventFlags::RewardsApplied));
    EXPECT_EQ(Type->Ui.ShowPopupRequests(), 2);  // for the finish popup
    // The count is read from the progress instead of being written as a number, because the amount
    // expected next depends on how many players are left after the third win.
    const std::uint32_t standing = progress.ProgressActual().PlayersAliveCount;
    // The configured award of 100 is divided by the number still standing. The expected value
    // comes from the same utility, so the line holds which number is handed to the split, not how
    // the split rounds.
    EXPECT_EQ(progress.GetRewards().front().Amount, BramblerunRewardsUtils::SplitRewardAmount(100, standing));
    // Sent joins the event name and the asked parameter with a space. The start and restart carry
    // no reason, which is why their entries end in a blank.
    EXPECT_EQ(Sent({"lo_start", "lo_restart", "lo_finish"}, "reason"),
              (std::vector<std::string>{"lo_start ", "lo_restart ", "lo_finish win"}));
    // One progress report for each level played, lost or won: one win, one loss, then three wins
    // make five.
    EXPECT_EQ(Sent({"lo_progress"}, "lo_type").size(), 5U);
    EXPECT_EQ(Sent({"lo_reward_claim"}, "lo_type").size(), 1U);
    // Five levels give ten entries, each start followed by its own result. The attempt change
    // shows as deal_a coming again after the loss of deal_b.
    EXPECT_EQ(Sent({"lo_level_start", "lo_level_finish", "lo_level_lose"}, "level_id"),
              (std::vector<std::string>{"lo_level_start deal_a", "lo_level_finish deal_a", "lo_level_start deal_b",
                                        "lo_level_lose deal_b", "lo_level_start deal_a", "lo_level_finish deal_a",
                                        "lo_level_start deal_b", "lo_level_finish deal_b", "lo_level_start deal_c",
                                        "lo_level_finish deal_c"}));
    // A finished event plays no more levels.
    Adapters->LevelStarts.clear();
    // The recorded starts were cleared just before, so an empty list afterwards speaks for this
    // request alone and not for the five levels already played.
    event->RequestStartLevel(Engine::Rect{});
    EXPECT_TRUE(Adapters->LevelStarts.empty());

    // The finish popup opens on the start screen: the event moves to the
    // pre-removed list; closing it hides the banner, and the banner seen
    // again ends the event.
    event->StateController().OnFinishPopupOpenFromStartScreen();
    // The move is already saved when the popup opens, before it closes, so an app closed in
    // between finds the event in the pre-removed list.
    EXPECT_EQ(CommonOnDisk().PreRemovedEvents->front().EventId, 1U);
    {
        BramblerunEventScreenOpener opener(event);
        std::string reason;
        EXPECT_FALSE(opener.NeedTryOpenEventScreen(reason));
        EXPECT_EQ(reason, "After finish popup shown");
    }
    event->StateController().OnFinishPopupCloseFromStartScreen();
    // The same call right after the launch left the event running. It ends the event here because
    // the finish popup has been opened and closed in the meantime.
    event->OnBannerShown();
    // The processor has let the event go, while the local pointer still keeps the object itself
    // alive. The lookup is therefore the proper check, not the pointer.
    EXPECT_EQ(Type->Processor.GetEvent(1), nullptr);
    EXPECT_EQ(FinishedOnDisk(), std::vector<std::uint32_t>{1});
    EXPECT_EQ(Notices, (std::vector<std::string>{"launched 1", "show banner 1", "hide banner 1", "hide banner 1",
                                                 "finished 1"}));
    // The configuration that still lists it makes no new instance.
    Feed.ReceiveBytes(Body({Quest(1, 3600)}));
    // The id stored among the finished events is what keeps the repeated configuration from
    // starting the quest a second time.
    EXPECT_EQ(Type->Processor.GetEvent(1), nullptr);
}

TEST_F(BramblerunEventCourseTest, AnEventWhoseBannerWasNeverShownEndsSilentlyAtItsFinishDate) {
    Feed.ReceiveBytes(Body({Quest(1, 600)}));
    // The pointer lives only for this call, so the test holds no reference that could keep the
    // event alive after the processor drops it.
    RegisterPackages(*Type->Processor.GetEvent(1));
    // The duration is 600 seconds, so the 601 stepped here carry the clock just past the finish
    // date. OnBannerShown is deliberately absent: with it the event would stay in the processor as
    // Finished, waiting for its popup.
    Pump.StepFor(601, 5);
    EXPECT_EQ(Type->Processor.GetEvent(1), nullptr);
    EXPECT_EQ(FinishedOnDisk(), std::vector<std::uint32_t>{1});
    EXPECT_EQ(Sent({"lo_finish"}, "reason"), std::vector<std::string>{"lo_finish time"});
    EXPECT_EQ(Type->Ui.ShowPopupRequests(), 1);  // only the launch's
    EXPECT_EQ(Notices.back(), "finished 1");
    // Nothing of it fires later in the run, not even its 48-hour end.
    Pump.StepFor(172800 + 600, 600);
    // Had the 48-hour terminator still run, the last state would read "lo_state terminated", as it
    // does for an event that stayed after its timeout.
    EXPECT_EQ(Sent({"lo_state"}, "state").back(), "lo_state time_out");
}

TEST_F(BramblerunEventCourseTest, ATimedOutEventIsStillCompletedByItsLevelsAndIsTerminatedFortyEightHoursLater) {
    Feed.ReceiveBytes(Body({Quest(1, 600)}));
    auto event = Type->Processor.GetEvent(1);
    RegisterPackages(*event);
    // This one call separates the case from the silent end: once the banner was seen, the timeout
    // leaves the event in the processor and asks for a finish popup.
    event->OnBannerShown();
    Pump.StepFor(601, 5);
    EXPECT_EQ(event->GeneralState(), BramblerunGeneralState::Finished);
    EXPECT_EQ(event->MetaData()->FinishReasonEnum(), BramblerunFinishReason::Timeout);
    // One request comes from the launch and one from the timeout. The later completion adds the
    // third.
    EXPECT_EQ(Type->Ui.ShowPopupRequests(), 2);
    EXPECT_NE(Type->Processor.GetEvent(1), nullptr);

    // The sequence's levels still count after the timeout: winning them all
    // turns the finish into a completion, and the finish popup is asked for
    // again.
    Core::EventPlayRequest request;
    // The completions go through the public API with a hand-made request instead of the play
    // button, since a finished event no longer starts levels from it. Type and id stay the same
    // for the three calls and only the level id changes.
    request.EventType = 106;
    request.EventId = 1;
    for (const char* level : {"deal_a", "deal_b", "deal_c"}) {
        request.LevelId = level;
        Controller->PublicApi()->Levels()->EventLevelCompleted(request, 30, {}, {});
    }
    EXPECT_EQ(event->MetaData()->FinishReasonEnum(), BramblerunFinishReason::Complete);
    // Both finishes are reported, in order: the completion replaces the stored reason but does not
    // take back the timeout already sent.
    EXPECT_EQ(Sent({"lo_finish"}, "reason"), (std::vector<std::string>{"lo_finish time", "lo_finish win"}));
    EXPECT_EQ(Type->Ui.ShowPopupRequests(), 3);
    // An event refers to its controller by plain reference, so the test gives up its own pointer
    // before the restart rather than let the event outlive that controller.
    event.reset();

    // The app opens again after the 48 hours: the event is terminated.
    Clock.Jump(172800 + 60);
    // The jump of 48 hours and 60 seconds puts the clock beyond the termination time whether it is
    // counted from the timeout or from the completion moments later.
    Restart();
    Feed.ReceiveBytes(Body({Quest(1, 600)}));
    EXPECT_EQ(Type->Processor.GetEvent(1), nullptr);
    EXPECT_EQ(FinishedOnDisk(), std::vector<std::uint32_t>{1});
    const auto states = Sent({"lo_state"}, "state");
    EXPECT_EQ(states.back(), "lo_state terminated");
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun

namespace Quillfern::Events::Bramblerun {
namespace {

TEST_F(BramblerunEventCourseTest, StartConditionsNotYetReachedRestartWithANewConfigurationAndGiveTheStartDate) {
    // The moment is taken once, and the start conditions and expected dates below are offsets from
    // it. Reading the clock again after a step would shift them.
    const std::uint32_t now = Core::DateTimeExt::ToUnixTimestamp(Clock.Now());
    auto quest = Quest(1, 600);
    quest.Meta->StartConditions = std::map<std::uint32_t, std::uint32_t>{{1, now + 100}};
    Feed.ReceiveBytes(Body({quest}));
    const auto event = Type->Processor.GetEvent(1);
    EXPECT_FALSE(event->MetaData()->HasFlag(BramblerunEventFlags::ConditionsPassed));
    BramblerunEventScreenOpener opener(event);
    std::string reason;
    EXPECT_FALSE(opener.NeedTryOpenEventScreen(reason));
    EXPECT_EQ(reason, "Before start conditions passed");

    // Later conditions and a longer run arrive before the first are met.
    auto later = quest;
    later.Meta->UpdatedAtUnix += 1;
    later.Meta->DurationSec = 900;
    later.Meta->StartConditions = std::map<std::uint32_t, std::uint32_t>{{1, now + 300}};
    Feed.ReceiveBytes(Body({later}));
    // The longer run is accepted because the event is still Idle and no balance has been applied;
    // no package is registered in this test. After a balance the stored duration would stay.
    EXPECT_EQ(event->MetaData()->Duration, 900U);
    // At now + 150 the first condition of now + 100 would have been met, so a flag still missing
    // shows that the old conditions were really replaced by those of now + 300.
    Pump.StepFor(150, 5);
    EXPECT_FALSE(event->MetaData()->HasFlag(BramblerunEventFlags::ConditionsPassed));
    // Together the steps reach now + 310, ten seconds past the new condition.
    Pump.StepFor(160, 5);
    ASSERT_TRUE(event->MetaData()->HasFlag(BramblerunEventFlags::ConditionsPassed));
    // The start date is the time named by the condition, not the later moment at which the clock
    // was stepped past it, so a late check does not lengthen the event.
    EXPECT_EQ(event->StartDate(), now + 300);
    EXPECT_TRUE(opener.NeedTryOpenEventScreen(reason));
    // The string still held the earlier refusal, so an empty value shows that a positive answer
    // clears it.
    EXPECT_EQ(reason, "");
    // 300 seconds to the start plus the updated run of 900 give 1200; the first duration of 600
    // would have given 900.
    EXPECT_EQ(event->FinishDate(), now + 1200);

    // Once reached, a new configuration's conditions change nothing.
    auto again = later;
    again.Meta->UpdatedAtUnix += 1;
    again.Meta->StartConditions = std::map<std::uint32_t, std::uint32_t>{{1, now + 5000}};
    Feed.ReceiveBytes(Body({again}));
    EXPECT_TRUE(event->MetaData()->HasFlag(BramblerunEventFlags::ConditionsPassed));
    EXPECT_EQ(event->StartDate(), now + 300);
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun

namespace Quillfern::Events::Bramblerun {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A package as a finished download leaves it: in use and registered.
void OnDevice(Core::SubControllers::SubControllerPackages& packages, const Core::MasterConfigEventPackage& package,
              const Bytes& bytes) {
    // The path is built from the package's type, id and update time, so the same package object
    // must later appear in the configuration for the file to be found.
    const fs::path full =
        Core::PackagesUtils::GetPackagePathUpdateFull(package.PackageType, package.PackageId, package.UpdatedAtUnix);
    fs::create_directories(full.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the bytes are
    // completely written before the package is entered in the registry.
    std::ofstream(full, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed ASSERT leaves only this helper, not the test that called it. It also requires the
    // helper to return void.
    ASSERT_TRUE(
        packages.Caching().AddToRegistry(package, Core::AnalyticsEventMeta{"quest_1", 1, "bramble-run", "1.8.0"}));
}

// A banner view of the banner package: any event banner will do here.
class CourseBanner final : public Core::EventBannerBase {
public:
    [[nodiscard]] std::string BannerType() const override { return "course"; }

protected:
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
};

Bytes ToBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// The banner package: its index, the view and the banner's texts.
Bytes BannerPackage() {
    auto& registry = Engine::Assets::ComponentRegistry::Shared();
    // The component registry is shared by the whole process and several tests build this package,
    // so the type is registered only the first time. The name must match the "type" in the view's
    // template below.
    if (registry.Find("CourseBanner") == nullptr) Engine::Assets::RegisterType<CourseBanner>(registry, "CourseBanner");
    // The paths in the index are the names under which the assets are added below: "Banner" leads
    // to the template, "Texts" to the localization and "Themes" to the colours.
    const std::string data = R"({"BannerPhonePath":"Banner","LocalizationsPath":"Texts","ThemesPath":"Themes"})";
    const std::string view = R"({"root":{"name":"Banner","components":[{"type":"CourseBanner"}]}})";
    const std::string texts =
        R"({"Files":[{"LanguageCode":"en","IsDefault":true,"Texts":{"LocalizationList":[{"Key":"k","Value":"v"}]}}]})";
    const std::string themes =
        R"({"Themes":[{"Key":"Light","IsDefault":true,"Colors":{"bramble_banner_top":"#2E7D4F"}}]})";
    return Core::EventAssetBundle::Build(
        {{{"BramblerunEventBannerData.asset", "BramblerunEventBannerData"}, ToBytes(data)},
         {{"Banner", "Template"}, ToBytes(view)},
         {{"Texts", "LocalizationFiles"}, ToBytes(texts)},
         {{"Themes", "ThemesProvider"}, ToBytes(themes)}});
}

// A window the resources package's scene settings bring.
class CourseWindow final : public UI::AbstractWindowViewController {
public:
    [[nodiscard]] std::string ScreenId() const override { return "course_window"; }
};

// The resources package: its index and the eleven assets it names.
Bytes ResourcesPackage() {
    const char* names[] = {"Scene", "Themes",  "Sounds", "Tutorial", "Rewards", "Screen",
                           "Card",  "Content", "Promo",  "Lose",     "Welcome"};
    // Both arrays are read by the same index, so their order and length must agree: entry 9, for
    // example, writes "Lose" under FinishContentLosePath. A new asset needs a line in each.
    const char* fields[] = {"UiSceneSettingsPath",
                            "ThemesPath",
                            "SoundsPath",
                            "TutorialsPath",
                            "RewardsPath",
                            "ScreenSettingsPath",
                            "WinScreenWidgetBasePath",
                            "WinScreenWidgetContentPath",
                            "WinScreenPromoWidgetScriptablePath",
                            "FinishContentLosePath",
                            "WelcomePopupContent"};
    nlohmann::json index;
    std::vector<std::pair<Core::EventAssetBundle::Asset, Bytes>> assets;
    auto& registry = Engine::Assets::ComponentRegistry::Shared();
    if (registry.Find("CourseWindow") == nullptr) Engine::Assets::RegisterType<CourseWindow>(registry, "CourseWindow");
    // The scene settings, themes and sounds are read; the others are only looked for.
    const std::map<std::string, std::pair<const char*, std::string>> typed = {
        {"Scene", {"SceneSettings", R"({"Phone":["Window"],"Tablet":["Window"]})"}},
        {"Themes",
         {"ThemesProvider", R"({"Themes":[{"Key":"Light","IsDefault":true,"Colors":{"win_top":"#C04010"}}]})"}},
        {"Sounds", {"SoundSettings", R"({"Sounds":[{"Id":"click","Clips":[{"Clip":"button_click"}]}]})"}}};
    // Each pass does two things for one asset: it names it in the index and adds it to the bundle.
    // An asset with an entry in typed gets its real kind and content, any other an empty record
    // that merely has to exist.
    for (std::size_t i = 0; i < std::size(names); ++i) {
        index[fields[i]] = names[i];
        const auto kind = typed.find(names[i]);
        if (kind != typed.end()) {
            assets.push_back({{names[i], kind->second.first}, ToBytes(kind->second.second)});
        } else {
            assets.push_back({{names[i], "Record"}, ToBytes("{}")});
        }
    }
    // The window template is missing from the index because the scene settings name it instead,
    // under both Phone and Tablet.
    assets.push_back({{"Window", "Template"},
                      ToBytes(R"({"root":{"name":"Window","rect":{},"components":[{"type":"CourseWindow"}]}})")});
    // The index can be written out only after the loop has filled it. With it and the window the
    // bundle holds thirteen assets.
    assets.push_back({{"BramblerunEventBundleData.asset", "BramblerunEventBundleData"}, ToBytes(index.dump())});
    return Core::EventAssetBundle::Build(assets);
}

// The four packages of Quest(1) as downloaded.
void PutPackages(Core::SubControllers::SubControllerPackages& packages, const MasterConfigEvent& quest) {
    QFR::QfrPackageWriter levels;
    levels.AddResource("bramblerun_balance",
                       BramblerunEventBalanceDataGeneratedContainer::SerializeContainer(Balance()));
    levels.AddResource("bramblerun_sequence",
                       BramblerunEventSequenceDataGeneratedContainer::SerializeContainer(Sequence()));
    const std::string texts = R"({"Files":[{"LanguageCode":"en","IsDefault":true,"Texts":{"LocalizationList":[
        {"Key":"um_bramble_title","Value":"Bramble Run"}]}}]})";
    // The position in the quest's package list decides which type and id the bytes are stored
    // under: banner, resources, localization, levels. If the fixture changes that order, these
    // four calls must follow.
    OnDevice(packages, (*quest.Packages)[0], BannerPackage());
    OnDevice(packages, (*quest.Packages)[1], ResourcesPackage());
    OnDevice(packages, (*quest.Packages)[2],
             Core::EventAssetBundle::Build({{{"BramblerunLocalizationFiles_Full.asset", "LocalizationFiles"},
                                             Bytes(texts.begin(), texts.end())}}));
    OnDevice(packages, (*quest.Packages)[3], levels.Build(QFR::QFRDataType::TYPE_UNCOMPRESSED).Value());
}

// What the banner and resources packages give serves the event (banner themes on part 0, the event's own
// themes, its marked sounds, its window templates) until the registrar takes it back.
TEST_F(BramblerunEventCourseTest, ThePackagesThemesSoundsAndSceneSettingsServeTheEventUntilItUnregisters) {
    // The finder is static and outlives the controller, so it is set back at the end of the test.
    // It answers every clip name, which spares the package a real audio file.
    Core::EventSoundSettingsAsset::SetClipFinder([](const std::string& name) {
        return std::make_shared<SoundEngine::AudioClip>(SoundEngine::AudioClip{name, 0.5, ""});
    });
    // The additions are handed over before the restart, because the restart sets up the controller
    // that is to contain them.
    ExtraSubControllers = [](Core::EventsSubControllers& sub) {
        sub.Ui = std::make_unique<Core::SubControllerUi>();
        sub.Themes = std::make_unique<Core::SubControllerThemes>();
    };
    Restart(true);
    auto* packages = dynamic_cast<Core::SubControllers::SubControllerPackages*>(Controller->Packages());
    ASSERT_NE(packages, nullptr);
    const auto quest = Quest(1, 3600);
    // The files are in place before the configuration arrives, so the event finds them downloaded
    // at once and is fully registered when ReceiveBytes returns.
    PutPackages(*packages, quest);
    Feed.ReceiveBytes(Body({quest}));
    const auto event = Type->Processor.GetEvent(1);
    ASSERT_NE(event, nullptr);
    ASSERT_TRUE(event->PackagesRegistrar().IsAllRegistered());
    auto* themes = Type->Ui.Themes();
    auto* ui = dynamic_cast<Core::SubControllerUi*>(Controller->Ui());
    ASSERT_NE(themes, nullptr);
    ASSERT_NE(ui, nullptr);
    // The window lookup below passes only a type and no event id, so the event has to be made the
    // current one first.
    ui->SetCurrent(106, 1);

    struct Served {
        bool bannerTop, winTop, window, click;
        // The defaulted comparison lets one EXPECT_EQ cover all four answers, before and after
        // unregistering.
        bool operator==(const Served&) const = default;
    };
    // Each call asks all four services afresh, so the same lambda serves for both moments and
    // nothing is remembered between them.
    const auto served = [&] {
        Themes::Color color;
        const bool bannerTop = themes->GetColor(106, 1, 0, "bramble_banner_top", color, false, false);
        // The event's own themes are asked for without a part number, while the banner's colour
        // above needs part 0.
        const bool winTop = themes->GetColor(106, 1, "win_top", color, false, false);
        const bool window = ui->SceneSettingsProcessor().GetViewController(typeid(CourseWindow), false) != nullptr;
        const auto id = SubControllerSounds::EventSoundId(1, "click");
        // The sound is judged by the change in the count, not by the count itself: one started by
        // the first call may still be playing during the second, after its registration is gone.
        const int before = SoundEngine::PlaybackController::GetPlayingSounds(id);
        SoundEngine::PlaybackController::PlaySound(id);
        const bool click = SoundEngine::PlaybackController::GetPlayingSounds(id) > before;
        return Served{bannerTop, winTop, window, click};
    };
    EXPECT_EQ(served(), (Served{true, true, true, true}));
    Themes::Color top;
    ASSERT_TRUE(themes->GetColor(106, 1, 0, "bramble_banner_top", top, false, false));
    // The bundle's "#2E7D4F" splits into 46, 125 and 79, each divided by 255, about 0.18, 0.49 and
    // 0.31. The text gives no alpha, so the colour is opaque.
    EXPECT_EQ(top, (Themes::Color{0x2E / 255.0f, 0x7D / 255.0f, 0x4F / 255.0f, 1}));

    event->PackagesRegistrar().UnregisterAll();
    EXPECT_EQ(served(), (Served{false, false, false, false}));
    Core::EventSoundSettingsAsset::SetClipFinder(nullptr);
    SoundEngine::PlaybackController::Shutdown();
}

TEST_F(BramblerunEventCourseTest, DownloadedPackagesPassTheirValidatorsOnceTheStartConditionsAreMetAndLaunchIt) {
    Restart(true);
    auto* packages = dynamic_cast<Core::SubControllers::SubControllerPackages*>(Controller->Packages());
    ASSERT_NE(packages, nullptr);
    const auto quest = Quest(1, 3600);
    PutPackages(*packages, quest);

    int validated = 0;
    // The subscription is made before the configuration is fed, since validation already happens
    // during that call, and it is kept in a local so that it lasts until the test ends. Only
    // notices for event 1 are counted.
    auto subscription = Type->Processor.EventLevelsValidated().Subscribe(
        [&](std::uint32_t, std::uint32_t id, std::uint32_t) { validated += id == 1 ? 1 : 0; });
    Feed.ReceiveBytes(Body({quest}));
    const auto event = Type->Processor.GetEvent(1);
    ASSERT_NE(event, nullptr);
    EXPECT_TRUE(event->IsAllPackagesDownloaded());
    EXPECT_TRUE(event->IsLevelsValid());
    // Exactly one notice: the levels package must not be applied a second time when the other
    // packages register.
    EXPECT_EQ(validated, 1);
    EXPECT_TRUE(event->PackagesRegistrar().IsRegisteredLocalization());
    EXPECT_EQ(event->Progress().LevelsTotal(), 3U);
    // The 20 rivals of the balance and the player make 21.
    EXPECT_EQ(event->Progress().PlayersTotal(), 21U);
    EXPECT_TRUE(event->MetaData()->HasFlag(BramblerunEventFlags::BalanceApplied));
    EXPECT_TRUE(event->PackagesRegistrar().IsRegisteredBanner());
    EXPECT_TRUE(event->PackagesRegistrar().IsRegisteredResources());
    // The banner's view comes from its package.
    EXPECT_NE(Type->Banner.GetBanner(*event), nullptr);
    EXPECT_TRUE(event->IsCanShowFullUi());
    // The test calls no Register method itself, so the launch follows from the downloaded packages
    // passing their validators.
    EXPECT_EQ(Notices, (std::vector<std::string>{"launched 1", "show banner 1"}));
}

TEST_F(BramblerunEventCourseTest, AShownEventWhoseFinishDatePassedWhileClosedLaunchesAgainFinishedForItsPopup) {
    Restart(true);
    const auto quest = Quest(1, 3600);
    // The packages are put on the device once. The two later restarts work from the same files.
    PutPackages(*dynamic_cast<Core::SubControllers::SubControllerPackages*>(Controller->Packages()), quest);
    Feed.ReceiveBytes(Body({quest}));
    auto event = Type->Processor.GetEvent(1);
    event->PackagesRegistrar().RegisterBanner();
    event->PackagesRegistrar().RegisterResources();
    ASSERT_EQ(event->GeneralState(), BramblerunGeneralState::Active);
    // Without a shown banner the event would simply end at its finish date, and the last part of
    // the test would find no event to launch again.
    event->OnBannerShown();
    event.reset();

    // A restart while it runs launches it again without a second start.
    Restart(true);
    Feed.ReceiveBytes(Body({quest}));
    event = Type->Processor.GetEvent(1);
    event->PackagesRegistrar().RegisterBanner();
    event->PackagesRegistrar().RegisterResources();
    EXPECT_TRUE(event->IsCanShowFullUi());
    // The recorded analytics carry over the restart, so a single entry means that the second
    // launch of a running event reported no new start.
    EXPECT_EQ(Sent({"lo_start"}, "lo_type").size(), 1U);
    event.reset();

    // The app opens again an hour after the finish date.
    Clock.Jump(3700);
    // The jump of 3700 seconds against a run of 3600 leaves the clock about 100 seconds past the
    // finish date and far inside the 48 hours, so the event comes back as Finished and not
    // terminated.
    Restart(true);
    Feed.ReceiveBytes(Body({quest}));
    event = Type->Processor.GetEvent(1);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->GeneralState(), BramblerunGeneralState::Finished);
    EXPECT_EQ(event->MetaData()->FinishReasonEnum(), BramblerunFinishReason::Timeout);
    event->PackagesRegistrar().RegisterBanner();
    event->PackagesRegistrar().RegisterResources();
    EXPECT_TRUE(event->IsCanShowFullUi());
    EXPECT_EQ(Notices, (std::vector<std::string>{"launched 1", "show banner 1"}));
    EXPECT_EQ(Type->Ui.ShowPopupRequests(), 1);
    EXPECT_EQ(Sent({"lo_finish"}, "reason"), std::vector<std::string>{"lo_finish time"});
    const auto states = Sent({"lo_state"}, "state");
    EXPECT_EQ(states.back(), "lo_state time_out");
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun

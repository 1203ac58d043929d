// The awards module's installer (awards_installer.h). A tapped monthly cup
// opens the daily challenge's calendar of the loaded menu scene.

#include <cstdint>
#include <cstdio>
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"

#include "game/adapters/awards/harrowdeck_awards_manager.h"
#include "game/adapters/awards/i_awards_calendar.h"
#include "game/app/root/awards_installer.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/menus/tabbar/me_tab_badge.h"
#include "game/save/data_provider_wrapper.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "sdk/awards/ui/screen/awards_screen_vc.h"
#include "sdk/core/screen/device_type.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/ui/calendar_opener/daily_challenge_calendar_opener.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::App {

using Adapters::Awards::HarrowdeckAwardsManager;

// The manager, and its subscription to the windows manager of the menu
// scene that is loaded (none in the game scene).
struct RootAwards {
    explicit RootAwards(std::shared_ptr<HarrowdeckAwardsManager> manager) : Manager(std::move(manager)) {
        _sceneLoaded = Engine::SceneManager::SceneLoaded().Add([this](Engine::Scene) { FollowMenuScene(); });
    }
    ~RootAwards() { Engine::SceneManager::SceneLoaded().Remove(_sceneLoaded); }
    RootAwards(const RootAwards&) = delete;
    RootAwards& operator=(const RootAwards&) = delete;

    void FollowMenuScene() const {
        auto* menu = MenuSceneContext::Current();
        if (menu && menu->Windows())
            Manager->Subscribe(*menu->Windows());
        else
            Manager->Unsubscribe();
    }

    std::shared_ptr<HarrowdeckAwardsManager> Manager;
    // The daily challenge's calendar a tapped cup opens.
    std::shared_ptr<Adapters::Awards::IAwardsCalendar> Calendar;

private:
    Engine::CallbackList<Engine::Scene>::Token _sceneLoaded = 0;
};

namespace {

// The trophy room's tabs and badges as the game offers them.
Quillfern::Awards::AwardsManagerSettings HarrowdeckAwardsSettings() {
    Quillfern::Awards::AwardsManagerSettings::Values values;
    values.Options = Quillfern::Awards::ActiveOptions::Challenges | Quillfern::Awards::ActiveOptions::Events;
    values.EnabledSwipes = true;
    values.ShowProgressOnZero = true;
    values.ShowNewAwardsBadges = true;
    return Quillfern::Awards::AwardsManagerSettings(values, nullptr);
}

// The daily challenge's calendar as the awards open it from a monthly cup: the calendar window of the
// menu scene (its opener is registered while one is built), on the cup's month.
class DailyCalendarForAwards final : public Adapters::Awards::IAwardsCalendar {
public:
    void OpenCalendar(const Adapters::Awards::AwardsCalendarRequest& request) override {
        namespace DC = Quillfern::DailyChallenge;
        DC::OpenCalendarRequest open;
        open.Placement = static_cast<DC::ShowCalendarPlacement>(request.Placement);
        open.Month = DC::DateTimeExtensions::FromUnixTimestamp(request.MonthDate);
        open.ResetSelectedMonth = request.ResetSelectedMonth;
        open.AutoPlay = request.AutoClickPlay;
        // Without anchors nothing flies in.
        if (!DC::DailyChallengeCalendarOpener::OpenCalendar(open))
            std::fprintf(stderr, "[root] a cup's calendar was asked for where no calendar is built\n");
    }
};

// The awards module's unwatched awards as the Me tab's badge counts them.
class UnwatchedAwards final : public Menus::IUnwatchedAwards {
public:
    explicit UnwatchedAwards(std::shared_ptr<HarrowdeckAwardsManager> awards) : _awards(std::move(awards)) {}
    [[nodiscard]] std::int32_t GetTotalUnwatched() const override { return _awards->Manager().GetTotalUnwatched(); }
    Quillfern::Core::Event<>& UnwatchedCountChanged() override { return _awards->Manager().UnwatchedCountChanged; }

private:
    std::shared_ptr<HarrowdeckAwardsManager> _awards;
};

}  // namespace

AwardsInstalled InstallAwards(const AwardsInput& input) {
    auto object = Engine::GameObject::Create(HarrowdeckAwardsManager::TemplateName);
    auto manager = object->AddComponent<HarrowdeckAwardsManager>();
    manager->Settings = HarrowdeckAwardsSettings();
    manager->Services = Quillfern::Awards::AwardsServicesSettings::OnBase(input.BaseUrl);
    manager->AppVersion = input.AppVersion;
    manager->Window = Adapters::Awards::AwardsWindowType::Of<Quillfern::Awards::AwardsScreenVc>();
    auto awards = std::make_shared<RootAwards>(manager);
    awards->Calendar = std::make_shared<DailyCalendarForAwards>();
    AwardsOutputs outputs;
    outputs.Manager = manager;
    outputs.Calendar = awards->Calendar;
    return {std::move(awards), std::move(outputs)};
}

void StartAwards(RootAwards& awards, const AwardsStartInput& input) {
    awards.Manager->Init(input.Data, std::make_shared<Quillfern::Json::StandardJsonProvider>(), input.App,
                         input.DeviceType, input.Hub, input.Localization, input.Audio, input.Ab,
                         {input.Queue, awards.Calendar});
}

std::shared_ptr<Menus::MeBadgesController> MakeMeBadges(const RootAwards& awards) {
    if (!awards.Manager->IsInitialized()) return nullptr;
    return std::make_shared<Menus::MeBadgesController>(std::make_shared<UnwatchedAwards>(awards.Manager));
}

}  // namespace Harrowdeck::App

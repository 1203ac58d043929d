/*
 * Builds the data of the two tournament cards, promo and progress, that the host can place among
 * its own widgets. GetWidget lets the selection helper pick a card; the promo card is filled in at
 * once from the bundle, while the progress card gets a ProgressWidgetHost and asks it for live
 * data later. Both cards carry callbacks that report analytics through Report. A card may outlive
 * the provider, so the callbacks and the host hold a weak copy of its `_alive` token and test it
 * before they touch the provider or the module.
 */
#include "sdk/tournaments/ui/popups/tournaments_ui_widgets_provider.h"

#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/core/q_time.h"
#include "sdk/tournaments/integration/i_tournaments_sounds_adapter.h"
#include "sdk/tournaments/integration/tournaments_initialization_data.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/bundles/tournaments_bundle_data.h"
#include "sdk/tournaments/ui/localization/tournaments_localization_controller.h"
#include "sdk/tournaments/ui/popups/i_tournaments_ui_module.h"
#include "sdk/ui/widgets/quill_base_widget.h"
#include "sdk/ui/widgets/quill_promo_widget_content.h"
#include "sdk/ui/widgets/quill_widget_timer.h"

namespace Quillfern::Tournaments {

namespace {

namespace W = Ui::Widgets;

// The order matters: system, subsystem, item.
W::QuillWidgetId IdOf(const TournamentsQuillWidgetIdSettings& settings) {
    return {settings.SystemId, settings.SubsystemId, settings.ItemId};
}

// The progress card's way into the module; `alive` is the provider's.
class ProgressWidgetHost final : public ITournamentsWidgetHost {
public:
    ProgressWidgetHost(ITournamentsUiModule& module, std::shared_ptr<TournamentsInitializationData> data,
                       std::shared_ptr<const TournamentsSettings> settings,
                       TournamentsLocalizationController* localization, std::function<void()> open,
                       std::weak_ptr<bool> alive)
        : _module(module),
          _data(std::move(data)),
          _settings(std::move(settings)),
          _localization(localization),
          _open(std::move(open)),
          _alive(std::move(alive)) {}

    // The token expires with the provider. `_module` is a plain reference, so the methods here
    // that use it test this first; `_data` and `_settings` are shared and stay valid regardless.
    [[nodiscard]] bool IsEnabled() const override { return !_alive.expired(); }
    [[nodiscard]] std::shared_ptr<TournamentEvent> CurrentTournament() const override {
        return IsEnabled() ? _module.CurrentTournament() : nullptr;
    }
    // A silent tournament counts as absent, and so does one in a state other than Active.
    [[nodiscard]] bool HasActiveAndVisibleTournament() const override {
        const auto tournament = CurrentTournament();
        return tournament && !tournament->Silent && tournament->State == TournamentState::Active;
    }
    // Binds to the tournament that is current at the time of the call. When another tournament
    // takes its place the caller has to subscribe again; with none the returned subscription is
    // empty.
    [[nodiscard]] Core::Subscription SubscribeTournamentUpdated(std::function<void()> handler) override {
        const auto tournament = CurrentTournament();
        if (!tournament) return {};
        return tournament->OnTournamentUpdated.Subscribe(std::move(handler));
    }
    void SoundClick() override {
        if (IsEnabled() && _data->SoundsAdapter) _data->SoundsAdapter->SoundRequested(TournamnetsSoundPlacement::click);
    }
    void OpenTournament() override {
        if (IsEnabled() && _open) _open();
    }
    // Empty text for an empty key, without a localization controller, or once the provider is
    // gone, so the card needs no checks of its own.
    [[nodiscard]] std::string Text(const std::string& key) const override {
        if (key.empty() || !IsEnabled() || _localization == nullptr) return {};
        return _localization->GetTranslation(key, true);
    }
    [[nodiscard]] bool IsArabic() const override {
        return IsEnabled() && _localization != nullptr && _localization->IsArabic();
    }
    // Needs no token test: the host shares ownership of the settings. Null when the provider was
    // given none.
    [[nodiscard]] const TournamentsSettings* Settings() const override { return _settings.get(); }
    void TrySendRequestToServer(RequestReason reason) override {
        if (IsEnabled()) _module.TrySendRequestToServer(reason);
    }
    void LockOrientation(bool locked) override {
        // Without the host's autorotation setting both calls do nothing; otherwise unlocking would
        // set free a screen the host wants fixed.
        if (!IsEnabled() || !_data->EnabledAutorotation) return;
        if (!locked) {
            Engine::Screen::SetOrientation(Engine::ScreenOrientation::AutoRotation);
            return;
        }
        // A freely rotating screen names no orientation: its shape tells.
        auto current = Engine::Screen::Orientation();
        // Locking needs a concrete orientation, since setting AutoRotation again would lock
        // nothing. At 1920x1080 this picks LandscapeLeft, at 1080x1920 Portrait; a square screen
        // also gets Portrait because the comparison is strict. An orientation that is already
        // concrete is kept.
        if (current == Engine::ScreenOrientation::AutoRotation || current == Engine::ScreenOrientation::Unknown) {
            current = Engine::Screen::Width() > Engine::Screen::Height() ? Engine::ScreenOrientation::LandscapeLeft
                                                                         : Engine::ScreenOrientation::Portrait;
        }
        Engine::Screen::SetOrientation(current);
    }

private:
    ITournamentsUiModule& _module;
    std::shared_ptr<TournamentsInitializationData> _data;
    std::shared_ptr<const TournamentsSettings> _settings;
    TournamentsLocalizationController* _localization;
    std::function<void()> _open;
    std::weak_ptr<bool> _alive;
};

}  // namespace

TournamentsUiWidgetsProvider::TournamentsUiWidgetsProvider(ITournamentsUiModule& module,
                                                           std::shared_ptr<TournamentsInitializationData> data,
                                                           std::shared_ptr<const TournamentsSettings> settings,
                                                           TournamentsLocalizationController* localization,
                                                           std::function<void()> openTournament)
    : _module(module),
      _data(std::move(data)),
      _settings(std::move(settings)),
      _localization(localization),
      _openTournament(std::move(openTournament)) {}

// The helper decides from the host's setup, the game mode and whether the tournament has a score.
// No card comes back when it picks neither type, or when the chosen builder lacks what it needs.
std::optional<W::QuillWidgetDataPair> TournamentsUiWidgetsProvider::GetWidget(int gameMode,
                                                                              bool tournamentHasScore) const {
    // Turns an absent setup into a null pointer for the helper; the pointer refers into `_data`
    // and is used for this call alone.
    const W::QuillWidgetSetup* setup = _data->WidgetSetup ? &*_data->WidgetSetup : nullptr;
    switch (W::WidgetSelectionHelper::GetWidgetType(setup, gameMode, tournamentHasScore)) {
        case W::WidgetSelectionHelper::WidgetType::Progress:
            return GetProgressWidgetDataPair(gameMode);
        case W::WidgetSelectionHelper::WidgetType::Promo:
            return GetPromoWidgetDataPair(gameMode);
        default:
            return std::nullopt;
    }
}

std::optional<W::QuillWidgetDataPair> TournamentsUiWidgetsProvider::GetPromoWidgetDataPair(int gameMode) const {
    const auto bundle = _module.CurrentBundleData();
    const auto tournament = _module.CurrentTournament();
    // Templates, the bundle's promo asset and a tournament are all required, since the code below
    // dereferences them. Localization and the sprite are optional: the card is then built with
    // empty texts or no picture.
    if (!_settings || !_settings->BaseWidgetTemplate() || !_settings->PromoWidgetContentTemplate() || !bundle ||
        !bundle->PromoWidgetAsset || !tournament) {
        return std::nullopt;
    }
    const auto id = IdOf(_settings->PromoWidgetId());
    const auto& asset = *bundle->PromoWidgetAsset;
    const auto text = [this](const char* key) {
        return _localization != nullptr ? _localization->GetTranslation(key, true) : std::string();
    };
    auto content = std::make_shared<W::QuillPromoWidgetContentData>(id, PromoContentHeight, false);
    content->Title = text("tournaments_promo_widget_title");
    content->Text = text("tournaments_promo_widget_description");
    content->TitleColor = asset.TitleColor;
    content->TextColor = asset.TextColor;
    const auto sprite = _module.LoadPromoWidgetSprite(_localization != nullptr && _localization->IsArabic());
    content->Sprite = sprite;
    content->Background = asset.Background;
    if (sprite) {
        // The sprite (and its picture) was made for this card alone: the
        // card lets go of it when it unloads.
        const std::weak_ptr<W::QuillPromoWidgetContentData> weak = content;
        // The content owns this function, so capturing the shared pointer itself would form a
        // cycle and the content would not be freed. The weak pointer avoids that.
        content->OnUnload = [weak] {
            if (const auto loaded = weak.lock()) loaded->Sprite.reset();
        };
    }

    auto widget = std::make_shared<W::QuillBaseWidgetData>();
    widget->Id = id;
    widget->ContentData = {_settings->PromoWidgetContentTemplate(), content};
    // The end in device time: the clocks' offset applied to the server's end.
    const std::int64_t deviceNow = Core::QTime::UtcNow().ToUnixMilliseconds() / 1000;
    // The timer compares with the device's clock, which may differ from the server's. With an end
    // of 10000, server time 9400 and device time 9700, the result is 10300: still 600 seconds away
    // on the device.
    const std::int64_t endDevice = tournament->FinishDate - _module.ServerTimeStamp() + deviceNow;
    // Seconds go back to milliseconds here, and the timer is given local time, not UTC.
    widget->TimerData = std::make_shared<W::QuillWidgetTimerData>(
        Engine::DateTime::FromUnixMilliseconds(endDevice * 1000).ToLocalTime());
    // The button and show callbacks capture `this` as a bare pointer, so each tests the token
    // before using it. A weak copy is needed: a shared one would keep the token alive and the test
    // would always pass. The test and the use are separate steps, so the callbacks must run on the
    // thread that destroys the provider.
    const std::weak_ptr<bool> alive = _alive;
    widget->ButtonData = std::make_shared<W::QuillWidgetButtonData>(
        text("tournaments_promo_widget_button"), [this, alive](const W::QuillAbstractWidgetControllerData& data) {
            if (alive.expired()) return;
            // Reported before the window opens, so the analytics describe the tournament as it was
            // at the click.
            Report(data, TournamentsAnalytics::TournamentWidgetType::promo, true);
            if (_openTournament) _openTournament();
        });
    widget->ButtonData->Id = id;
    widget->AnalyticsData = std::make_shared<W::QuillWidgetAnalyticsData>();
    widget->AnalyticsData->GameMode = gameMode;
    widget->AnalyticsData->WidgetShow = [this, alive](const W::QuillAbstractWidgetControllerData& data) {
        if (!alive.expired()) Report(data, TournamentsAnalytics::TournamentWidgetType::promo, false);
    };
    return W::QuillWidgetDataPair{_settings->BaseWidgetTemplate(), widget};
}

// Unlike the promo card this needs no bundle or tournament at build time: the card asks its host
// for the tournament when it wants it.
std::optional<W::QuillWidgetDataPair> TournamentsUiWidgetsProvider::GetProgressWidgetDataPair(int gameMode) const {
    if (!_settings || !_settings->ProgressWidgetTemplate()) return std::nullopt;
    auto widget = std::make_shared<TournamentsWidgetControllerData>();
    widget->Id = IdOf(_settings->ProgressWidgetId());
    widget->AnalyticsData = std::make_shared<W::QuillWidgetAnalyticsData>();
    widget->AnalyticsData->GameMode = gameMode;
    const std::weak_ptr<bool> alive = _alive;
    widget->AnalyticsData->WidgetShow = [this, alive](const W::QuillAbstractWidgetControllerData& data) {
        if (!alive.expired()) Report(data, TournamentsAnalytics::TournamentWidgetType::progress, false);
    };
    // The card's own see-all button opens the boards; its click only reports.
    widget->OnClick = [this, alive](const W::QuillAbstractWidgetControllerData& data) {
        if (!alive.expired()) Report(data, TournamentsAnalytics::TournamentWidgetType::progress, true);
    };
    // The host gets its own copy of the open function and the weak token, so the card can keep it
    // after the provider is gone; its calls into the module then do nothing.
    widget->Host =
        std::make_shared<ProgressWidgetHost>(_module, _data, _settings, _localization, _openTournament, alive);
    return W::QuillWidgetDataPair{_settings->ProgressWidgetTemplate(), widget};
}

// The pair is unpacked by Report as total and best place. An uncalibrated tournament gives -1 for
// both.
std::pair<int, int> TournamentsUiWidgetsProvider::GetPlaces(const TournamentEvent& tournament) {
    if (!tournament.IsCalibrated()) return {-1, -1};
    return tournament.GetPlaces();
}

// The first match wins, so the order is the priority: a finished tournament looked at offline is
// reported as no_internet, not time_out, and a finished one that was not calibrated as time_out.
TournamentsAnalytics::TournamentStateAnalytics TournamentsUiWidgetsProvider::GetTournamentAnalyticsState(
    const TournamentEvent& tournament) {
    using State = TournamentsAnalytics::TournamentStateAnalytics;
    if (!Core::ApplicationUtils::IsInternetConnection()) return State::no_internet;
    if (tournament.IsFinished) return State::time_out;
    if (!tournament.IsCalibrated()) return State::calibraion;
    return State::active;
}

void TournamentsUiWidgetsProvider::Report(const W::QuillAbstractWidgetControllerData& data,
                                          TournamentsAnalytics::TournamentWidgetType type, bool click) const {
    const auto tournament = _module.CurrentTournament();
    // Skips a calibrated tournament whose leaderboards are not there, as it has no places to
    // report. One still in calibration passes without leaderboards and is sent with places -1 and
    // -1.
    if (!tournament || (!tournament->HasLeaderboards() && tournament->IsCalibrated())) return;
    const auto [total, best] = GetPlaces(*tournament);
    const auto state = GetTournamentAnalyticsState(*tournament);
    // Falls back to position 0 when the card carries no analytics data.
    const int position = data.AnalyticsData ? data.AnalyticsData->WidgetPosition : 0;
    if (click) {
        TournamentsAnalytics::WidgetAction(tournament->Name, total, best, state, type,
                                           TournamentsAnalytics::TournamentWidgetAction::open, position);
    } else {
        TournamentsAnalytics::WidgetShow(tournament->Name, total, best, state, type, position);
    }
}

}  // namespace Quillfern::Tournaments

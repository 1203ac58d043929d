/*
 * Fills in the win screens of the feature modes on top of the classic one: their colours, text
 * lines, popups, widgets and ways out. OnInit finds the window's parts and colours them, so it has
 * to run before OnSubscribe, which links the continue button found there. Showing the window
 * places the tournaments widget first and then runs the classic show. After a win the event
 * screens chain their popups through callbacks, each step starting the next. Continue reports the
 * action, unsubscribes, hides the window and hands over to the menu or, for bramble games, to the
 * event's own screen.
 */
#include "game/menus/win/feature_win_screens.h"

#include <cstdio>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/win/localized_label.h"
#include "game/rules/model/game_base.h"
#include "game/save/services/audio_manager.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "sdk/ui/gradients/band_gradient.h"

namespace Harrowdeck::Menus {
namespace {

// Defaults for a live-ops theme or an event that supplies no colours; both ColorsOf functions
// build the same set from them: red top and bottom, yellow middle, blue shadow.
const Engine::Color kRed{1, 0, 0, 1};
const Engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
const Engine::Color kBlue{0, 0, 1, 1};

Engine::Color Opaque(Engine::Color c) {
    return {c.r, c.g, c.b, 1};
}

}  // namespace

// ---- shared ---------------------------------------------------------------

void FeatureWinScreenVc::OnInit() {
    WinScreenVc::OnInit();
    _continueButton = Engine::FindPart<Engine::UI::Button>(*this, "ContinueButton");
    _title = Engine::FindPart<Engine::UI::Text>(*this, "Title");
    _backgroundGradient = Engine::FindPart<Quillfern::UI::Elements::QuillGradientMeshEffect>(*this, "Background");
}

void FeatureWinScreenVc::OnSubscribe() {
    WinScreenVc::OnSubscribe();
    // The animation check runs on each tap, not when linking, so a tap during the animation is
    // dropped rather than queued.
    _continueLinks.Add(_continueButton, [this] {
        if (_animating) return;
        OnContinue();
    });
    SubscribeTournaments();
}

// Undoes OnSubscribe with the base class last, so this class's own links are gone before the
// classic screen lets go of its own.
void FeatureWinScreenVc::OnUnsubscribe() {
    _continueLinks.Clear();
    UnsubscribeTournaments();
    WinScreenVc::OnUnsubscribe();
}

void FeatureWinScreenVc::ShowLogic(Quillfern::UI::Callback onComplete) {
    // Asking for the position is more than a read: the event screen's override makes its bramble
    // widgets there and returns their count. It therefore has to come before the tournaments
    // widget is placed.
    ShowTournamentsWidget(TournamentsWidgetPosition());
    WinScreenVc::ShowLogic(std::move(onComplete));
}

// The shared way out for screens that end in the menu. The order matters: handlers come off before
// the window hides, and the first window is stored before GoToMenu so that the menu can open on
// it. Either settings hook may be unset, and is then skipped.
void FeatureWinScreenVc::LeaveFor(MenuFirstWindow window, const std::string& action) {
    SendWinScreenActionEvent(action);
    PlayButtonClickSound();
    SetCurrentPlacement();
    Unsubscribe();
    Hide(false, false, nullptr);
    if (_settings.SetMenuFirstWindow) _settings.SetMenuFirstWindow(static_cast<int>(window));
    if (_settings.GoToMenu) _settings.GoToMenu();
}

// The title takes the text of LiveOpsDescriptionKey on the event and preparation screens too, not
// just the live-ops one. The number goes into the deal text's first argument, so level 12 fills
// {0} with "12". Either label may be absent from the window.
void FeatureWinScreenVc::SetTitleAndDealText(int levelNumber) {
    const auto* localization = _services.localization.get();
    std::string description = LocalizedLabel::TextOf(localization, LiveOpsDescriptionKey);
    // Tablets read it on one line.
    if (IsTablet())
        for (auto& c : description)
            if (c == '\n') c = ' ';
    if (_title) _title->SetText(description);
    if (_descriptionLabel)
        _descriptionLabel->SetText(
            WithFirstArgument(LocalizedLabel::TextOf(localization, DealKey), std::to_string(levelNumber)));
}

WinScreenGradientColors WinScreenGradientColors::Of(const WinScreenColors& colors) {
    // Keeps the red, green and blue and drops only the alpha, so a fade between this and the full
    // colour changes opacity without shifting the hue.
    const auto seeThrough = [](Engine::Color c) { return Engine::Color{c.r, c.g, c.b, 0}; };
    WinScreenGradientColors out;
    out.Background = {{ColorTop, colors.Top}, {ColorMiddle, colors.Middle}, {ColorBottom, colors.Bottom}};
    out.TopGradient = {{GradientStart, seeThrough(colors.Top)}, {GradientEnd, colors.Bottom}};
    // The middle and bottom stops share one colour, which makes the fade solid from the middle
    // stop down; only the part above it is see-through.
    out.BottomGradient = {
        {ColorTop, seeThrough(colors.Bottom)}, {ColorMiddle, colors.Bottom}, {ColorBottom, colors.Bottom}};
    return out;
}

namespace {

using Quillfern::UI::Elements::QuillGradientAsset;
using Quillfern::UI::Elements::QuillGradientMeshEffect;

// Gives a vertical three-stop gradient its top, middle and bottom colours, keeping the middle stop's place.
void SetThreeStops(QuillGradientMeshEffect& effect, const std::map<std::string, Engine::Color>& stops) {
    // A private copy of the stops: copies of a template share its asset.
    auto asset = std::make_shared<QuillGradientAsset>(effect.Asset ? *effect.Asset : QuillGradientAsset{});
    asset->Type = Quillfern::UI::Elements::QuillGradientType::VerticalLinear;
    // Only an asset with exactly three points has a middle stop to keep; with another count, or no
    // asset, the middle goes halfway, at 0.5.
    const float middle = asset->Points.size() == 3 ? asset->Points[1].Position : 0.5f;
    // Positions run upwards, so 0 is the bottom edge and 1 the top; the points are listed in
    // rising order.
    asset->Points = {{0, stops.at(WinScreenGradientColors::ColorBottom)},
                     {middle, stops.at(WinScreenGradientColors::ColorMiddle)},
                     {1, stops.at(WinScreenGradientColors::ColorTop)}};
    effect.Asset = std::move(asset);
    effect.SetDirty();
}

}  // namespace

// Needs the parts found by FeatureWinScreenVc::OnInit: called earlier, it would find
// _backgroundGradient null and leave the backdrop uncoloured. Named parts that the window lacks
// are skipped.
void FeatureWinScreenVc::ApplyColors(const WinScreenColors& colors) {
    _colors = colors;
    const auto gradients = WinScreenGradientColors::Of(colors);
    for (auto* shadow : Engine::FindParts<Engine::UI::Image>(*this, "Shadow")) shadow->SetColor(colors.Shadow);
    for (auto* graphic : Engine::FindParts<Engine::UI::Graphic>(*this, "Colored")) graphic->SetColor(colors.Bottom);
    // The top edge (the dummy behind it and the scrolled content's fade) ends in the bottom colour; the
    // scroll handler fades it in and out, so each keeps its own alpha.
    for (const char* edge : {"TopDummy", "TopGradient"}) {
        if (auto* top = Engine::FindPart<Engine::UI::Image>(*this, edge)) {
            auto c = Opaque(gradients.TopGradient.at(WinScreenGradientColors::GradientEnd));
            c.a = top->GetColor().a;
            top->SetColor(c);
        }
    }
    if (auto* bottom = Engine::FindPart<QuillGradientMeshEffect>(*this, "BottomGradient")) {
        // The fade's solid part under the buttons keeps its height: only the colours change.
        auto asset = std::make_shared<QuillGradientAsset>(bottom->Asset ? *bottom->Asset : QuillGradientAsset{});
        const auto& stops = gradients.BottomGradient;
        for (std::size_t i = 0; i < asset->Points.size(); ++i) {
            // The last point is the top one, unless it is also the first. Three points become
            // bottom, middle, top; two become bottom, top; a single point takes the bottom colour.
            const bool top = i + 1 == asset->Points.size() && i > 0;
            asset->Points[i].Color = stops.at(top      ? WinScreenGradientColors::ColorTop
                                              : i == 0 ? WinScreenGradientColors::ColorBottom
                                                       : WinScreenGradientColors::ColorMiddle);
        }
        bottom->Asset = std::move(asset);
        bottom->SetDirty();
    }
    if (_backgroundGradient) SetThreeStops(*_backgroundGradient, gradients.Background);
}

// ---- daily ----------------------------------------------------------------

std::string DailyWInScreenVc::DayKey(int month) {
    // The two-digit padding is part of the key: month 3 gives "month_03_day", 12 characters plus
    // the terminator, which fits in the 16.
    char key[16];
    std::snprintf(key, sizeof key, "month_%02d_day", month);
    return key;
}

void DailyWInScreenVc::OnInit() {
    // Set before the base initialises, because OnLanguageChange reads it and would otherwise fall
    // back to the default day.
    _daily = HandedDown<WinScreenServices>(*this)->Daily;
    FeatureWinScreenVc::OnInit();
    if (_services.analytics) _services.analytics->SendDCWinScreen();
}

void DailyWInScreenVc::OnLanguageChange() {
    WinScreenVc::OnLanguageChange();
    if (!_descriptionLabel) return;
    const auto* localization = _services.localization.get();
    // Without a daily source the date is the default Day, the first day of month 1.
    const auto date = _daily ? _daily->LastSelectedDate() : IDailyGameSource::Day{};
    // The text is built in two steps: the day number goes into the month's text, and that result
    // into the description. For 14 March, if the "month_03_day" text reads "March {0}", the
    // description's {0} becomes "March 14".
    const std::string day =
        WithFirstArgument(LocalizedLabel::TextOf(localization, DayKey(date.month)), std::to_string(date.day));
    _descriptionLabel->SetText(WithFirstArgument(LocalizedLabel::TextOf(localization, _keyDescription), day));
}

void DailyWInScreenVc::PlayAnimations(std::function<void()> onComplete) {
    TakeAnimationLock();
    PrepareScrollAnimation();
    // onComplete follows the end of the transition directly; it does not wait for the rows' reveal
    // at the end of the frame or for the firework sound 0.25 seconds later.
    PlayTransition([this, onComplete = std::move(onComplete)] {
        OnTransitionFinished(false);
        if (onComplete) onComplete();
    });
}

void DailyWInScreenVc::OnTransitionFinished(bool instant) {
    RunParticles();
    if (instant) {
        PlayScrollAnimations(true);
    } else {
        StartRoutine(PlayScrollAtEndOfFrame());
    }
    StartRoutine(FireworkAfterDelay());
}

Engine::Routine DailyWInScreenVc::PlayScrollAtEndOfFrame() {
    co_await Engine::Wait::EndOfFrame();
    PlayScrollAnimations(false);
}

Engine::Routine DailyWInScreenVc::FireworkAfterDelay() {
    co_await Engine::Wait::Seconds(FireworkDelay);
    if (_services.audio) _services.audio->PlaySound(Core::Data::SoundType::Firework);
}

void DailyWInScreenVc::RunParticles() {
    // Without a manager the orientation is unknown and the portrait template is used.
    const bool landscape = _manager && _manager->Orientation() != Quillfern::UI::QuillScreenOrientation::Portrait;
    auto* source = Engine::FindPartObject(*this, landscape ? LandscapeParticlesName : PortraitParticlesName);
    if (!source) return;
    // The effect belongs to the scene, not to the window: it goes on while the window leaves.
    auto* parent = GetTransform().Parent();
    // A window without a parent takes the effect itself, and the effect then shares the window's
    // lifetime.
    auto effect = Engine::Instantiate(*source, parent ? parent : &GetTransform());
    effect->SetName(source->Name() + "Instance");
    if (auto* anchor = Engine::FindPartObject(*this, WinScreenParticles::AnchorName))
        effect->GetTransform().SetPosition(anchor->GetTransform().Position());
    // The template is an inactive part, so its copy has to be switched on before the particle
    // system is played.
    effect->SetActive(true);
    auto particles = effect->GetComponent<Engine::Anim::ParticleSystem>();
    if (!particles) return;
    particles->Play();
    _particleSystemInstance = particles.get();
}

void DailyWInScreenVc::OnContinue() {
    // The per-second updates go on before the window leaves.
    _services.ResumeUpdates();
    LeaveFor(MenuFirstWindow::DailyGame);
}

// ---- live-ops -------------------------------------------------------------

WinScreenColors LiveOpsWinScreenVc::ColorsOf(const ILiveOpsTheme* theme) {
    Engine::Color top, bottom, shadow;
    // All or nothing: a theme with gradient colours but no shadow gets the three defaults, so
    // theme and default colours never mix. The lookups may already have written to the variables,
    // which is why each one is set again.
    if (!theme || !theme->TryGetEventGradientColor(top, bottom) || !theme->TryGetWinScreenShadowColor(shadow)) {
        top = kYellow;
        bottom = kRed;
        shadow = kBlue;
    }
    // The theme's top colour is the light middle of the backdrop.
    return {bottom, top, bottom, shadow};
}

void LiveOpsWinScreenVc::OnInit() {
    FeatureWinScreenVc::OnInit();
    ApplyColors(ColorsOf(_win->LiveOpsTheme.get()));
}

void LiveOpsWinScreenVc::OnLanguageChange() {
    WinScreenVc::OnLanguageChange();
    SetTitleAndDealText(_settings.LevelNumber);
}

// ---- events ---------------------------------------------------------------

std::string EventsCoreWinScreenVc::ScreenNameOf(Core::GameMode mode) {
    switch (mode) {
        case Core::GameMode::PreparationEvent:
            return "preparation_event_win_screen";
        case Core::GameMode::Bramble:
            return "bramble_win_screen";
        case Core::GameMode::StoryBook:
            return "story_book_win_screen";
        default:
            return "empty_event_win_screen";
    }
}

// Modes without a window of their own, Random among them, lead to the menu's main window.
MenuFirstWindow EventsCoreWinScreenVc::GetScreenType(Core::GameMode mode) {
    switch (mode) {
        case Core::GameMode::PreparationEvent:
            return MenuFirstWindow::PreparationEvent;
        case Core::GameMode::Bramble:
            return MenuFirstWindow::Bramble;
        case Core::GameMode::StoryBook:
            return MenuFirstWindow::StoryBook;
        default:
            return MenuFirstWindow::Main;
    }
}

WinScreenColors EventsCoreWinScreenVc::ColorsOf(const std::optional<EventWinScreenColors>& colors) {
    if (!colors) return {kRed, kYellow, kRed, kBlue};
    return {colors->GradientTop, colors->GradientCenter, colors->GradientBottom, colors->Shadow};
}

void EventPopupsWinScreenVc::OnInit() {
    _events = HandedDown<WinScreenServices>(*this)->Events;
    FeatureWinScreenVc::OnInit();
    // A disabled event framework is not asked for colours; the screen then takes the defaults, as
    // it does without a source.
    const bool enabled = _events && _events->IsEnabled();
    SetupColors(enabled ? _events->GetWinScreenData() : std::nullopt);
}

void EventPopupsWinScreenVc::OnSubscribe() {
    FeatureWinScreenVc::OnSubscribe();
    if (auto* request = _events ? _events->ShowPopupRequest() : nullptr)
        _showPopupRequest = request->Subscribe([this] { ShowPopups(); });
}

void EventPopupsWinScreenVc::OnUnsubscribe() {
    _showPopupRequest.Reset();
    FeatureWinScreenVc::OnUnsubscribe();
}

void EventPopupsWinScreenVc::SetupColors(const std::optional<EventWinScreenColors>& colors) {
    ApplyColors(EventsCoreWinScreenVc::ColorsOf(colors));
}

// The screen counts as ready only after the coins popup, if there is one, so the event widgets do
// not scroll and animate beneath it. Then come the event types' popups and last TryShowPopups.
void EventPopupsWinScreenVc::ShowPopups() {
    auto rest = [this] {
        OnScreenReady();
        TryShowEventsCoreFinishPopup([this] { TryShowPopups(); });
    };
    if (_coins.Enabled()) {
        ShowCoinsPopup(std::move(rest));
        return;
    }
    rest();
}

void EventPopupsWinScreenVc::TryShowPopups() {
    auto* top = _manager ? _manager->GetTop() : nullptr;
    // A rate dialog on top holds the tournament popup back until it closes, so the two do not
    // stack.
    if (top && IsRateDialog(*top)) {
        WaitForRateUsClosed([this] { TryShowTournamentsFinishPopupAfterRateUs(); });
        return;
    }
    _tournaments.ShowPendingPopUp();
}

void EventsCoreWinScreenVc::OnInit() {
    EventPopupsWinScreenVc::OnInit();
    auto* widgets = Engine::FindPart<Engine::UI::RectTransform>(*this, "Widgets");
    _eventWidgets.Init(widgets, Engine::FindPartObject(*this, "WidgetSpacing"),
                       Engine::FindPart<Engine::UI::RectTransform>(*this, "WidgetFocusAnchor"),
                       Engine::FindPart<Engine::UI::ScrollRect>(*this, "Scroll"),
                       Engine::FindPart<Engine::UI::RectTransform>(*this, "Content"));
    SetCurrentPlacement();
}

int EventsCoreWinScreenVc::ShowEventsWidgets(int firstWidgetPosition) {
    // Checked before the framework is asked, so a repeated show does not request a second list.
    if (_eventWidgets.Created()) return 0;
    const auto list = _events ? _events->GetWinScreenWidgetsList(Mode()) : std::nullopt;
    return _eventWidgets.Create(list ? &*list : nullptr, firstWidgetPosition);
}

int EventsCoreWinScreenVc::TournamentsWidgetPosition() {
    // Event widgets are numbered from 0, so their count is the next free position: with two
    // widgets at 0 and 1, the tournaments widget gets 2. Other modes make no widgets here.
    return Mode() == Core::GameMode::Bramble ? ShowEventsWidgets(0) : 0;
}

void EventsCoreWinScreenVc::OnScreenReady() {
    // This only starts the scroll and the animations; the base's ready step follows without
    // waiting for them.
    _eventWidgets.BringNewestIntoView(GetGameObject());
    EventPopupsWinScreenVc::OnScreenReady();
}

void EventsCoreWinScreenVc::OnSubscribe() {
    EventPopupsWinScreenVc::OnSubscribe();
    _eventWidgets.Subscribe();
}

void EventsCoreWinScreenVc::OnUnsubscribe() {
    _eventWidgets.Unsubscribe();
    EventPopupsWinScreenVc::OnUnsubscribe();
}

void EventsCoreWinScreenVc::OnDestroyed() {
    EventPopupsWinScreenVc::OnDestroyed();
    _eventWidgets.Clear();
}

void EventsCoreWinScreenVc::OnLanguageChange() {
    // ScreenId() returns this name, so it is updated before the base code runs. Without a game the
    // previous name stays, at first the "empty_event_win_screen" default.
    if (_settings.Game) _screenName = ScreenNameOf(_settings.Game->GameMode);
    WinScreenVc::OnLanguageChange();
    SetTitleAndDealText(_settings.LevelNumber);
}

void EventPopupsWinScreenVc::TryShowEventsCoreFinishPopup(std::function<void()> onFinished) {
    // The window and the callback are passed as arguments, not captured: arguments live in the
    // coroutine's frame, while captures would die with the temporary lambda before the routine
    // resumes.
    StartRoutine([](EventPopupsWinScreenVc* self, std::function<void()> done) -> Engine::Routine {
        co_await Engine::Wait::NextFrame();
        // Closing a popup starts another round. With two waiting, the first opens, its close opens
        // the second, and the round after that finds none and calls done. The callback holds its
        // own copy of done, since this round still needs it when nothing opens.
        auto again = self->_lifetime.Guard([self, done] { self->TryShowEventsCoreFinishPopup(done); });
        if (self->_events && self->_events->IsEnabled() && self->_events->TryShowPopupOnWinScreen(again)) co_return;
        if (done) done();
    }(this, std::move(onFinished)));
}

void PreparationWinScreenVc::OnLanguageChange() {
    WinScreenVc::OnLanguageChange();
    SetTitleAndDealText(_settings.LevelNumber);
}

void EventsCoreWinScreenVc::OpenMain() {
    // This control does not pass through the continue button's handler, so it makes the animation
    // check itself.
    if (_animating) return;
    LeaveFor(MenuFirstWindow::Main, "main_screen");
}

void EventsCoreWinScreenVc::OnContinue() {
    // Without a game the mode counts as Random, which leads to the main window.
    const auto mode = _settings.Game ? _settings.Game->GameMode : Core::GameMode::Random;
    if (mode != Core::GameMode::Bramble) {
        LeaveFor(GetScreenType(mode));
        return;
    }
    // The same steps as LeaveFor, except that no first window is stored yet: the event's screen is
    // tried first, and when it opens the menu settings stay untouched.
    SendWinScreenActionEvent("continue");
    PlayButtonClickSound();
    SetCurrentPlacement();
    Unsubscribe();
    Hide(false, false, nullptr);
    if (_events && _events->IsEnabled() && _events->OpenEventScreen("win_screen")) return;
    // The event's screen could not open: the menu's main window.
    if (_settings.SetMenuFirstWindow) _settings.SetMenuFirstWindow(static_cast<int>(MenuFirstWindow::Main));
    if (_settings.GoToMenu) _settings.GoToMenu();
}

}  // namespace Harrowdeck::Menus

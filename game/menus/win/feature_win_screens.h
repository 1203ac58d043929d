#pragma once
// The win screens of the feature modes, over the classic one: the daily
// challenge, the live-ops level and the live-event levels (preparation,
// bramble, story book). They differ in their colours, their description
// line, their popups and where the continue button ("ContinueButton")
// leads. The features reach them through the small interfaces below, bound
// in the service container when the feature exists; without one each screen
// takes its defaults.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/ui/color.h"
#include "game/menus/win/event_win_screen_widgets.h"
#include "game/menus/win/win_screen_vc.h"
#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"
#include "sdk/core/subscription.h"
#include "sdk/core/type_key.h"

namespace Engine::Anim {
class ParticleSystem;
}
namespace Engine::UI {
class Graphic;
class Image;
}  // namespace Engine::UI
namespace Quillfern::UI::Elements {
class QuillGradientMeshEffect;
}

namespace Harrowdeck::Menus {

// The daily challenge's last chosen day and the id of its level.
class IDailyGameSource {
    QF_TYPE(IDailyGameSource);
    struct Day {
        int year = 0, month = 1, day = 1;
    };
    virtual ~IDailyGameSource() = default;
    [[nodiscard]] virtual Day LastSelectedDate() const = 0;
    [[nodiscard]] virtual std::string CurrentLevelId() const = 0;
};

// The live-ops theme's colours; each lookup is false when the theme lacks the colour.
class ILiveOpsTheme {
    QF_TYPE(ILiveOpsTheme);
    virtual ~ILiveOpsTheme() = default;
    virtual bool TryGetEventGradientColor(Engine::Color& top, Engine::Color& bottom) const = 0;
    virtual bool TryGetWinScreenShadowColor(Engine::Color& shadow) const = 0;
};

// The colour set an event hands to its win screen.
struct EventWinScreenColors {
    Engine::Color GradientTop, GradientCenter, GradientBottom, Shadow;
};

// What the event win screens ask of the live-event framework through the game's wrapper.
class IEventsWinScreenSource {
    QF_TYPE(IEventsWinScreenSource);
    virtual ~IEventsWinScreenSource() = default;
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    // The colours of the event whose level was just won; none without a play request or a colour set.
    [[nodiscard]] virtual std::optional<EventWinScreenColors> GetWinScreenData() const = 0;
    // True when an event type opened a popup; `onClosed` runs when it closes.
    virtual bool TryShowPopupOnWinScreen(std::function<void()> onClosed) = 0;
    // True when the event's own screen opened for the won level.
    virtual bool OpenEventScreen(const std::string& placement) = 0;
    // Raised when the framework wants the win screen's popups shown again (none: never).
    virtual Quillfern::Core::Event<>* ShowPopupRequest() { return nullptr; }
    // The event types' widgets for the win screen of a game of `mode` (none: no widgets).
    virtual std::optional<std::vector<EventWinScreenWidgetEntry>> GetWinScreenWidgetsList(Core::GameMode mode) {
        (void)mode;
        return std::nullopt;
    }
};

// The colouring of the live-ops and event screens: the backdrop's three
// stops, the shadows, the tinted graphics and the top edge.
struct WinScreenColors {
    Engine::Color Top, Middle, Bottom, Shadow;
};

// The colour stops of the three gradients of a coloured win screen, by their
// property names: the backdrop's three stops (top, middle, bottom), the top
// edge's fade (from a see-through tint of the top colour to the bottom
// colour) and the fade under the buttons (from the see-through bottom colour
// down to the bottom colour).
struct WinScreenGradientColors {
    static constexpr const char* ColorTop = "_ColorTop";
    static constexpr const char* ColorMiddle = "_ColorMiddle";
    static constexpr const char* ColorBottom = "_ColorBottom";
    static constexpr const char* GradientStart = "_ColorGradient1";
    static constexpr const char* GradientEnd = "_ColorGradient2";

    std::map<std::string, Engine::Color> Background, TopGradient, BottomGradient;

    [[nodiscard]] static WinScreenGradientColors Of(const WinScreenColors& colors);
};

// The first window the menu opens (ScreenType values).
enum class MenuFirstWindow : int {
    Main = 0,
    DailyGame = 1,
    LiveOpsWin = 2,
    PreparationEvent = 7,
    Bramble = 8,
    StoryBook = 9
};

// The continue button's screens: a continue button, the colours and the deal-number description.
class FeatureWinScreenVc : public WinScreenVc {
public:
    static constexpr const char* LiveOpsDescriptionKey = "liveops_win_screen_description";
    static constexpr const char* DealKey = "deal_number";
    [[nodiscard]] const WinScreenColors& AppliedColors() const { return _colors; }

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    // The tournaments widget (at TournamentsWidgetPosition), then the classic show.
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    virtual int TournamentsWidgetPosition() { return 0; }
    virtual void OnContinue() = 0;
    // Leaves for the menu on `window`, after the common steps of a way out reported as `action`.
    void LeaveFor(MenuFirstWindow window, const std::string& action = "continue");
    void ApplyColors(const WinScreenColors& colors);
    // The title and the deal-number description line.
    void SetTitleAndDealText(int levelNumber);

    Engine::UI::Button* _continueButton = nullptr;

private:
    Quillfern::UI::Elements::QuillGradientMeshEffect* _backgroundGradient = nullptr;
    Engine::UI::Text* _title = nullptr;
    WinScreenColors _colors{};
    Quillfern::UI::ButtonLinks _continueLinks;
};

class DailyWInScreenVc final : public FeatureWinScreenVc {
public:
    static constexpr const char* ScreenName = "daily_win_screen";
    // The description's text key (it takes the day text as {0}).
    std::string _keyDescription = "dc_win_screen_description";
    // The celebration templates by orientation (inactive parts of the window).
    static constexpr const char* PortraitParticlesName = "PortraitParticles";
    static constexpr const char* LandscapeParticlesName = "LandscapeParticles";
    // The firework sounds this long after the transition.
    static constexpr float FireworkDelay = 0.25f;
    [[nodiscard]] std::string ScreenId() const override { return ScreenName; }
    // "month_" + the month as two digits + "_day".
    [[nodiscard]] static std::string DayKey(int month);
    // No picture flies in: the transition, then the particles and the reveal of the rows.
    void PlayAnimations(std::function<void()> onComplete) override;
    // A celebration made from the template of the current orientation, at the particles' anchor.
    void RunParticles() override;
    // The celebration made last (it stays in the scene); null before the first.
    [[nodiscard]] Engine::Anim::ParticleSystem* ParticleSystemInstance() const { return _particleSystemInstance; }

protected:
    void OnInit() override;
    void OnLanguageChange() override;
    void InitGameView() override {}
    void ResizeGameView() override {}
    void OnContinue() override;
    // The transition has ended: the particles, the reveal (at once when `instant`, else one frame on) and the
    // firework.
    void OnTransitionFinished(bool instant);

private:
    Engine::Routine PlayScrollAtEndOfFrame();
    Engine::Routine FireworkAfterDelay();

    std::shared_ptr<IDailyGameSource> _daily;
    Engine::Anim::ParticleSystem* _particleSystemInstance = nullptr;
};

class LiveOpsWinScreenVc final : public FeatureWinScreenVc {
public:
    static constexpr const char* ScreenName = "live_ops_win_screen";
    [[nodiscard]] std::string ScreenId() const override { return ScreenName; }
    // The theme's colours, or the defaults when it lacks either.
    [[nodiscard]] static WinScreenColors ColorsOf(const ILiveOpsTheme* theme);

protected:
    void OnInit() override;
    void OnLanguageChange() override;
    void OnContinue() override { LeaveFor(MenuFirstWindow::LiveOpsWin); }
};

// The event and preparation screens' popups: the coins popup, then the
// event types' popups one after another until none is left, then the
// rate-dialog check and the waiting tournament popup.
class EventPopupsWinScreenVc : public FeatureWinScreenVc {
protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowPopups() override;
    void TryShowPopups() override;
    // The event types' popups one after another until none is left.
    void TryShowEventsCoreFinishPopup(std::function<void()> onFinished);
    // The event's colour set, or the defaults without one.
    void SetupColors(const std::optional<EventWinScreenColors>& colors);

    std::shared_ptr<IEventsWinScreenSource> _events;

private:
    Quillfern::Core::Subscription _showPopupRequest;
    // The callback handed to the framework does nothing once the window is gone.
    Quillfern::Core::Lifetime _lifetime;
};

class EventsCoreWinScreenVc final : public EventPopupsWinScreenVc {
public:
    [[nodiscard]] std::string ScreenId() const override { return _screenName; }
    // The screen id of a game mode's event win screen.
    [[nodiscard]] static std::string ScreenNameOf(Core::GameMode mode);
    [[nodiscard]] static MenuFirstWindow GetScreenType(Core::GameMode mode);
    // The event's colours, or the defaults without a colour set.
    [[nodiscard]] static WinScreenColors ColorsOf(const std::optional<EventWinScreenColors>& colors);
    // Makes the event types' widgets (once); returns how many.
    int ShowEventsWidgets(int firstWidgetPosition);
    [[nodiscard]] const EventWinScreenWidgets& EventWidgets() const { return _eventWidgets; }

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnDestroyed() override;
    void OnLanguageChange() override;
    void OnContinue() override;
    // Bramble games show their widgets first; the tournaments widget comes after them.
    int TournamentsWidgetPosition() override;
    // The newest widget into view and the widgets' animations, then ready.
    void OnScreenReady() override;
    // A main-menu control: the menu opens on its main window.
    void OnMainButtonClick() override { OpenMain(); }
    void OpenMain();

private:
    std::string _screenName = "empty_event_win_screen";
    EventWinScreenWidgets _eventWidgets;
};

// A preparation-event win screen: the event's colours and popups, no
// widgets; continue opens the menu on the preparation event.
class PreparationWinScreenVc final : public EventPopupsWinScreenVc {
public:
    static constexpr const char* ScreenName = "preparation_event_win_screen";
    [[nodiscard]] std::string ScreenId() const override { return ScreenName; }

protected:
    void OnLanguageChange() override;
    void OnContinue() override { LeaveFor(MenuFirstWindow::PreparationEvent); }
};

}  // namespace Harrowdeck::Menus

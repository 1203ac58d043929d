#pragma once
// CommonEventScreenOpenerBase<T>: what happens when the player asks for one
// event's screen. The screen opens at once when the event can show its full
// UI; a package or combination that failed validation gives the
// something-wrong alert; otherwise a loading screen waits for the packages
// (requesting them again when every request had ended) or an alert says why
// the event cannot open (no space, no internet, something wrong).
//
// While the loading screen waits, the first of these ends the wait: the
// event can show its full UI (its screen opens), a download, validation or
// combination failure (an alert whose buttons lead to the start screen, or
// the start screen at once when the alert cannot show), the player closing
// the loading screen, or the event's termination (start screen).
//
// The event type derives it and answers what the opener needs to know about
// its packages; the screens themselves open through the four delegates it
// hands in with every TryOpen.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/network_reachability.h"
#include "sdk/core/event.h"
#include "sdk/events/core/analytics/analytics_types.h"
#include "sdk/events/core/network/sub_controller_network.h"

namespace Quillfern::Events::Core {

// JOIN: the part of the common event instance contract (ICommonEventInstance)
// the opener uses: whether the full UI can show, and its notice.
template <typename T>
concept ScreenOpenerEvent = requires(T& ev) {
    { ev.IsCanShowFullUi() } -> std::convertible_to<bool>;
    { ev.CanShowFullUi() } -> std::same_as<Quillfern::Core::Event<>&>;
};

template <ScreenOpenerEvent T>
class CommonEventScreenOpenerBase {
public:
    using Action = std::function<void()>;
    // True when the event's screen opened.
    using CommonOpenEventScreenDelegate = std::function<bool(T& ev, const std::string& placement)>;
    // True when the loading screen opened; onClosed runs when the player closes it.
    using CommonOpenLoadingScreenDelegate = std::function<bool(T& ev, Action onClosed)>;
    // True when the alert showed.
    using CommonShowAlertPopupDelegate =
        std::function<bool(T& ev, EventsAlertPopupType popupType, Action onClick1, Action onClick2,
                           const std::string& placement, bool useBack)>;
    using CommonOpenStartScreenDelegate = std::function<void()>;
    using DownloadFailHandler = std::function<void(PackageCallbackReason)>;

    struct DownloadInfo {
        bool OfflineError = false;
        bool SpaceError = false;
        bool OtherError = false;
        bool AllRequestsFinished = false;
    };

    CommonEventScreenOpenerBase(std::uint32_t eventTypeId, std::shared_ptr<T> ev)
        : _eventTypeId(eventTypeId), _ev(std::move(ev)), _self(std::make_shared<CommonEventScreenOpenerBase*>(this)) {}
    virtual ~CommonEventScreenOpenerBase() = default;
    CommonEventScreenOpenerBase(const CommonEventScreenOpenerBase&) = delete;
    CommonEventScreenOpenerBase& operator=(const CommonEventScreenOpenerBase&) = delete;

    [[nodiscard]] std::uint32_t EventTypeId() const { return _eventTypeId; }
    [[nodiscard]] T& Ev() const { return *_ev; }
    [[nodiscard]] bool IsWaitingOnLoadingScreen() const { return _waiting; }

    // True when the event screen, the loading screen or an alert was shown.
    bool TryOpen(CommonOpenEventScreenDelegate openEventScreen, CommonOpenLoadingScreenDelegate openLoadingScreen,
                 CommonShowAlertPopupDelegate showAlertPopup, CommonOpenStartScreenDelegate openStartScreen,
                 const std::string& placement) {
        _openEventScreen = std::move(openEventScreen);
        _openLoadingScreen = std::move(openLoadingScreen);
        _showAlertPopup = std::move(showAlertPopup);
        _openStartScreen = std::move(openStartScreen);
        _placement = placement;

        std::string error;
        if (!IsCanTryOpenEventScreen(error)) return false;
        if (_ev->IsCanShowFullUi()) return _openEventScreen && _openEventScreen(*_ev, _placement);
        if (IsHasValidationError() || IsHasCrossValidationError()) return ShowAlertSomethingWrong(true);

        const DownloadInfo info = GetDownloadInfo();
        if (info.AllRequestsFinished && IsHaveSpaceToDownload()) {
            if (Engine::NetworkReachability::HasInternet()) return Listen(true);
            return ShowAlertOffline(true);
        }
        if (!info.OfflineError && !info.SpaceError && !info.OtherError) return Listen(false);
        if (info.SpaceError) return ShowAlertSpace(true);
        if (info.OfflineError) return ShowAlertOffline(true);
        return ShowAlertSomethingWrong(true);
    }

    // The event was terminated: a waiting loading screen gives way to the start screen.
    void OnTerminated() {
        if (!_waiting) return;
        StopWaiting();
        StartScreen();
    }

    bool ShowAlertSomethingWrong(bool useBack) { return ShowAlert(EventsAlertPopupType::SomethingWrong, useBack); }
    bool ShowAlertSpace(bool useBack) { return ShowAlert(EventsAlertPopupType::NoDiskSpace, useBack); }
    bool ShowAlertOffline(bool useBack) { return ShowAlert(EventsAlertPopupType::NoInternet, useBack); }
    // Without useBack both buttons lead to the start screen; with it they do nothing more.
    bool ShowAlert(EventsAlertPopupType popupType, bool useBack) {
        if (!_showAlertPopup) return false;
        Action toStart;
        if (!useBack) toStart = Guarded([](CommonEventScreenOpenerBase& self) { self.StartScreen(); });
        return _showAlertPopup(*_ev, popupType, toStart, toStart, _placement, useBack);
    }
    void StartScreen() {
        if (_openStartScreen) _openStartScreen();
    }

protected:
    virtual bool IsCanTryOpenEventScreen(std::string& error) = 0;
    virtual bool IsHasValidationError() = 0;
    virtual bool IsHasCrossValidationError() = 0;
    virtual DownloadInfo GetDownloadInfo() = 0;
    virtual bool IsHaveSpaceToDownload() { return true; }
    virtual void ResetFailsAndRestartDownload() = 0;
    virtual void SubscribeToFails(DownloadFailHandler onDownloadFail, Action onValidationFail,
                                  Action onCrossValidationFail) = 0;
    virtual void UnsubscribeFromFails() = 0;

private:
    // An action that runs only while the opener lives.
    Action Guarded(std::function<void(CommonEventScreenOpenerBase&)> body) {
        std::weak_ptr<CommonEventScreenOpenerBase*> self = _self;
        return [self, body = std::move(body)] {
            if (auto alive = self.lock()) body(**alive);
        };
    }

    bool Listen(bool restart) {
        if (!_openLoadingScreen) return false;
        if (!_openLoadingScreen(*_ev, Guarded([](CommonEventScreenOpenerBase& self) { self.StopWaiting(); })))
            return false;
        std::weak_ptr<CommonEventScreenOpenerBase*> self = _self;
        SubscribeToFails(
            [self](PackageCallbackReason reason) {
                if (auto alive = self.lock()) (*alive)->OnDownloadFail(reason);
            },
            Guarded([](CommonEventScreenOpenerBase& opener) { opener.OnValidationFail(); }),
            Guarded([](CommonEventScreenOpenerBase& opener) { opener.OnValidationFail(); }));
        _fullUi = _ev->CanShowFullUi().Subscribe(Guarded([](CommonEventScreenOpenerBase& opener) {
            opener.StopWaiting();
            if (opener._openEventScreen) (void)opener._openEventScreen(*opener._ev, opener._placement);
        }));
        _waiting = true;
        if (restart) ResetFailsAndRestartDownload();
        return true;
    }

    void StopWaiting() {
        _waiting = false;
        UnsubscribeFromFails();
        _fullUi.Reset();
    }

    void OnDownloadFail(PackageCallbackReason reason) {
        StopWaiting();
        const auto type = reason == PackageCallbackReason::NoSpace      ? EventsAlertPopupType::NoDiskSpace
                          : reason == PackageCallbackReason::NoInternet ? EventsAlertPopupType::NoInternet
                                                                        : EventsAlertPopupType::SomethingWrong;
        if (!ShowAlert(type, false)) StartScreen();
    }

    void OnValidationFail() {
        StopWaiting();
        if (!ShowAlertSomethingWrong(false)) StartScreen();
    }

    std::uint32_t _eventTypeId;
    std::shared_ptr<T> _ev;
    CommonOpenEventScreenDelegate _openEventScreen;
    CommonOpenLoadingScreenDelegate _openLoadingScreen;
    CommonShowAlertPopupDelegate _showAlertPopup;
    CommonOpenStartScreenDelegate _openStartScreen;
    std::string _placement;
    bool _waiting = false;
    Quillfern::Core::Subscription _fullUi;
    // Actions handed out hold it weakly.
    std::shared_ptr<CommonEventScreenOpenerBase*> _self;
};

}  // namespace Quillfern::Events::Core

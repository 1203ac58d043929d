#pragma once
// FinishPopUpBase<T>: the one-button popups that close a tournament step
// (next time, calibration finished). The button and the back key both
// report "ok" for a record with a tournament, request the click sound and
// close the popup; the record's close callback runs one frame after the
// popup has hidden. The record's canvas sorting applies while it shows.
//
// Parts: "ActionButton" (a button). The canvas is the root's own.

#include <optional>

#include "sdk/tournaments/analytics/tournaments_analytics.h"
#include "sdk/tournaments/ui/finished/tournaments_popup_services.h"
#include "sdk/ui/windows/popup_window.h"

namespace Engine::UI {
class Button;
}  // namespace Engine::UI

namespace Quillfern::Tournaments {

template <typename T>
class FinishPopUpBase : public UI::PopupWindow, public UI::IOpen<T> {
public:
    FinishPopUpBase() = default;
    // A template copy: the parts are found again by OnInit.
    FinishPopUpBase(const FinishPopUpBase& other) : PopupWindow(other) {}
    FinishPopUpBase& operator=(const FinishPopUpBase&) = delete;

    void Open(const T& settings) override;
    [[nodiscard]] virtual TournamentsAnalytics::PopupType AnalyticsPopUpType() const = 0;
    // A record with a tournament.
    [[nodiscard]] virtual bool IsSettingsValid() const;
    // Null: the module root's services.
    void SetServices(const TournamentsPopupServices* services) { _services = services; }
    // The button's handler (the back key's too).
    void OnButtonPressed();

    std::optional<T> Settings;

protected:
    void OnInit() override;
    void ShowLogic(UI::Callback onComplete) override;
    void OnSubscribe() override;
    void AfterHide() override;
    [[nodiscard]] const TournamentsPopupServices& Services() const {
        return _services != nullptr ? *_services : TournamentsPopupServices::FromRoot();
    }

    Engine::UI::Button* _actionButton = nullptr;

private:
    const TournamentsPopupServices* _services = nullptr;
};

}  // namespace Quillfern::Tournaments

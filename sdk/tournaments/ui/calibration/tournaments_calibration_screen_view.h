#pragma once
// The calibration screen's view: how many games are left, a play button
// (optional), an info button and a back button. The canvas sorting follows
// the settings' ScreenSortingOrder (it overrides for 0 or more); hiding tells
// the host (CloseTournamentsScreen) that the tournaments screen has closed.
// The controller drives it.
//
// Parts: "BackButton", "HelpButton", "PlayButton" (optional), "Description"
// (a label, optional); a particle state setter on the root (optional). The
// lazy image setters below it show their images while the screen shows.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/vector.h"
#include "sdk/ui/windows/abstract_window_view.h"

namespace Engine::UI {
class Button;
class Canvas;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Tournaments {

class ICalibrationScreenHost;
class LazyImageSetterController;
class TournamentsCalibrationScreenParticleStateSetter;

class TournamentsCalibrationScreenView : public UI::AbstractWindowView {
public:
    TournamentsCalibrationScreenView() = default;
    // A template copy: the parts are found again by Init.
    TournamentsCalibrationScreenView(const TournamentsCalibrationScreenView& other) : AbstractWindowView(other) {}
    TournamentsCalibrationScreenView& operator=(const TournamentsCalibrationScreenView&) = delete;

    void Init() override;
    using AbstractWindowView::Subscribe;
    void SetHost(ICalibrationScreenHost* host) { _host = host; }
    virtual void Subscribe(std::function<void()> onBack, std::function<void()> onInfo,
                           std::function<void(Engine::Rect)> onPlay);
    // Sets the description (rich text: its colour and alpha tags show) when
    // the view has one.
    void SetDescriptionText(const std::string& text);
    void OnOrientationChanged(UI::QuillScreenOrientation orientation) override;

protected:
    void ShowLogic(UI::Callback onComplete) override;
    void HideLogic(UI::Callback onComplete) override;
    void OnUnsubscribe() override;

    Engine::UI::Canvas* _windowCanvas = nullptr;
    Engine::UI::Button* _backBtn = nullptr;
    Engine::UI::Button* _helpBtn = nullptr;
    Engine::UI::Button* _actionBtn = nullptr;
    Engine::UI::RectTransform* _actionBtnRect = nullptr;
    Engine::UI::Text* _description = nullptr;
    TournamentsCalibrationScreenParticleStateSetter* _particleStateSetter = nullptr;
    std::vector<std::shared_ptr<LazyImageSetterController>> _lazySetters;
    ICalibrationScreenHost* _host = nullptr;
};

}  // namespace Quillfern::Tournaments

/*
 * Finds the window's parts once in Init and keeps plain pointers to them, each tested for null
 * before use, so a template may leave parts out. Subscribe connects the buttons to the
 * controller's callbacks. Showing applies the host's sorting order and starts the lazy image
 * setters, and hiding stops them and notifies the host, so the host has to be set before the
 * window is shown.
 */
#include "sdk/tournaments/ui/calibration/tournaments_calibration_screen_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/ui/bundles/lazy_image_setters.h"
#include "sdk/tournaments/ui/calibration/i_calibration_screen_host.h"
#include "sdk/tournaments/ui/calibration/tournaments_calibration_screen_particle_state_setter.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

void TournamentsCalibrationScreenView::Init() {
    AbstractWindowView::Init();
    _windowCanvas = GetComponent<Engine::UI::Canvas>().get();
    _backBtn = UI::FindPart<Engine::UI::Button>(*this, "BackButton");
    _helpBtn = UI::FindPart<Engine::UI::Button>(*this, "HelpButton");
    _actionBtn = UI::FindPart<Engine::UI::Button>(*this, "PlayButton");
    _actionBtnRect = UI::FindRect(*this, "PlayButton");
    _description = UI::FindPart<Engine::UI::Text>(*this, "Description");
    _particleStateSetter = GetComponent<TournamentsCalibrationScreenParticleStateSetter>().get();
    if (_particleStateSetter != nullptr) _particleStateSetter->Initialize();
    // Inactive children are included, so setters on objects that are switched off at this point
    // are also shown and hidden.
    _lazySetters = GetGameObject().GetComponentsInChildren<LazyImageSetterController>(Engine::IncludeInactive::Yes);
}

void TournamentsCalibrationScreenView::ShowLogic(UI::Callback onComplete) {
    if (_windowCanvas != nullptr && _host != nullptr) {
        const int order = _host->Settings().ScreenSortingOrder();
        // A negative order leaves the canvas in its inherited sorting; 0 is a real order and
        // overrides it.
        _windowCanvas->overrideSorting = order >= 0;
        if (order >= 0) _windowCanvas->sortingOrder = order;
    }
    for (const auto& setter : _lazySetters) setter->Show();
    AbstractWindowView::ShowLogic(std::move(onComplete));
}

void TournamentsCalibrationScreenView::HideLogic(UI::Callback onComplete) {
    AbstractWindowView::HideLogic(std::move(onComplete));
    for (const auto& setter : _lazySetters) setter->Hide();
    // The host is told within this call, not from onComplete.
    if (_host != nullptr) _host->CloseTournamentsScreen();
}

void TournamentsCalibrationScreenView::Subscribe(std::function<void()> onBack, std::function<void()> onInfo,
                                                 std::function<void(Engine::Rect)> onPlay) {
    // Clearing first keeps a second Subscribe from firing each callback twice per click. It
    // removes every handler on these buttons, including ones added elsewhere.
    OnUnsubscribe();
    if (_backBtn != nullptr) _backBtn->onClick.Add(std::move(onBack));
    if (_helpBtn != nullptr) _helpBtn->onClick.Add(std::move(onInfo));
    if (_actionBtn != nullptr && _actionBtnRect != nullptr) {
        // A local copy lets the handler capture the rectangle pointer alone instead of the view.
        auto* rect = _actionBtnRect;
        _actionBtn->onClick.Add([rect, onPlay = std::move(onPlay)] {
            // Measured at click time, so a layout change since subscribing is taken into account.
            // Corners 0 and 2 are used as opposite ones: (100, 50) and (300, 130) give x 100, y
            // 50, width 200 and height 80.
            const auto c = rect->GetWorldCorners();
            if (onPlay) onPlay(Engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y});
        });
    }
}

void TournamentsCalibrationScreenView::OnUnsubscribe() {
    for (auto* button : {_backBtn, _helpBtn, _actionBtn}) {
        if (button != nullptr) button->onClick.Clear();
    }
}

void TournamentsCalibrationScreenView::SetDescriptionText(const std::string& text) {
    if (_description != nullptr) _description->SetText(text);
}

void TournamentsCalibrationScreenView::OnOrientationChanged(UI::QuillScreenOrientation orientation) {
    AbstractWindowView::OnOrientationChanged(orientation);
    if (_particleStateSetter != nullptr) _particleStateSetter->OnOrientationChanged();
}

}  // namespace Quillfern::Tournaments

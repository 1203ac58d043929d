/*
 * Finds the timer's parts on the first Apply and from then on listens to the root rect's size
 * changes. Apply lifts the cap and OnSizeChanged sets it, so the cap lasts from a large enough
 * growth until the next Apply.
 */
#include "sdk/tournaments/ui/banner/tournament_banner_timer_size_fitter.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

TournamentBannerTimerSizeFitter::~TournamentBannerTimerSizeFitter() {
    // The rect may be gone before the fitter, so it is reached through the handle and not through
    // `_rootTransform`.
    if (auto watched = _watched.Get(); watched && _watch != 0) watched->DimensionsChanged.Remove(_watch);
}

void TournamentBannerTimerSizeFitter::Bind() {
    if (_bound) return;
    _bound = true;
    _rootTransform = UI::FindRect(*this, "TimerRoot");
    if (_rootTransform != nullptr) {
        _rootLayoutElement = _rootTransform->GetGameObject().GetComponent<Engine::UI::LayoutElement>().get();
        _watched = Engine::Handle<Engine::UI::RectTransform>(*_rootTransform);
        // The listener holds a handle, so an event that arrives after the fitter is gone does
        // nothing.
        const Engine::Handle<TournamentBannerTimerSizeFitter> self(*this);
        _watch = _rootTransform->DimensionsChanged.Add([self] {
            if (auto fitter = self.Get()) fitter->OnSizeChanged();
        });
    }
    _text = UI::FindPart<Engine::UI::Text>(*this, "Timer");
}

void TournamentBannerTimerSizeFitter::Apply() {
    Bind();
    if (_text != nullptr) {
        auto settings = _text->Settings();
        settings.autoSize = false;
        _text->SetSettings(settings);
    }
    if (_rootLayoutElement != nullptr) _rootLayoutElement->SetPreferredWidth(-1);
}

void TournamentBannerTimerSizeFitter::OnSizeChanged() {
    if (_rootTransform == nullptr) return;
    const float width = _rootTransform->GetRect().width;
    if (std::fabs(width - _cachedWidth) <= _DeltaForApplying) return;
    // Remembered even below the maximum, so the next change is measured from the last accepted
    // width: after 110, a width of 110.9 is ignored.
    _cachedWidth = width;
    if (width <= _maxSize) return;
    if (_text != nullptr) {
        auto settings = _text->Settings();
        settings.autoSize = true;
        _text->SetSettings(settings);
    }
    if (_rootLayoutElement != nullptr) _rootLayoutElement->SetPreferredWidth(_maxSize);
}

}  // namespace Quillfern::Tournaments

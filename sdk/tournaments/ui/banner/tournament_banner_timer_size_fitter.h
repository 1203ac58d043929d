#pragma once
// Keeps the round banner's countdown from growing past a width: each
// countdown start turns the label's auto-sizing off and clears the root's
// preferred width; when the watched rect's width then changes by more than
// 1.0 and is above the maximum, the label auto-sizes and the root is held at
// the maximum.
//
// Parts (set by the template, found below the fitter's object by name):
// "TimerRoot" (the layout element and the watched rect) and "Timer" (the
// label). `_maxSize` is the template's.

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

#include "engine/ui/rect_transform.h"

namespace Engine::UI {
class LayoutElement;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Tournaments {

class TournamentBannerTimerSizeFitter final : public Engine::Behaviour {
public:
    static constexpr float _DeltaForApplying = 1.0f;

    TournamentBannerTimerSizeFitter() = default;
    TournamentBannerTimerSizeFitter(const TournamentBannerTimerSizeFitter& other)
        : Engine::Behaviour(other), _maxSize(other._maxSize) {}
    TournamentBannerTimerSizeFitter& operator=(const TournamentBannerTimerSizeFitter&) = delete;
    ~TournamentBannerTimerSizeFitter() override;

    float _maxSize = 0;

    void Apply();

private:
    void Bind();
    void OnSizeChanged();

    Engine::UI::LayoutElement* _rootLayoutElement = nullptr;
    Engine::UI::RectTransform* _rootTransform = nullptr;
    Engine::Handle<Engine::UI::RectTransform> _watched;
    Engine::UI::Text* _text = nullptr;
    float _cachedWidth = 0;
    std::uint64_t _watch = 0;
    bool _bound = false;
};

}  // namespace Quillfern::Tournaments

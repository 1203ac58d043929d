#pragma once
// Holders of the parts the calendar's star flight animates, and the
// process-wide screencast switch (while set, the module's popups show and
// hide at once; nothing in the module sets it).

#include <memory>

#include "engine/core/behaviour.h"

namespace Engine::UI {
class RectTransform;
class Canvas;
class Image;
class CanvasGroup;
}  // namespace Engine::UI

namespace Quillfern::DailyChallenge {

class DailyChallengeAnimationBehaviour : public Engine::Behaviour {
public:
    Engine::UI::RectTransform* Rect = nullptr;
    std::shared_ptr<Engine::UI::Canvas> Canvas;
    std::shared_ptr<Engine::UI::Image> Image;
};

class DailyChallengeAnimationInvertedMask : public Engine::Behaviour {
public:
    Engine::UI::RectTransform* MaskImageRect = nullptr;
    std::shared_ptr<Engine::UI::Image> MaskImage;
    std::shared_ptr<Engine::UI::Canvas> Canvas;
    std::shared_ptr<Engine::UI::CanvasGroup> CanvasGroup;
};

struct DailyChallengeScreencastSettings {
    static inline bool IsScreencast = false;
};

}  // namespace Quillfern::DailyChallenge

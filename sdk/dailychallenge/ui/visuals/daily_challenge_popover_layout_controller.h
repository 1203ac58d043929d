#pragma once
// DailyChallengePopoverLayoutController: sizes a text bubble to its localized
// text. The text is as wide as the bubble less the side padding and as high
// as it needs at that width; the bubble's height follows the text plus the
// top and bottom padding, its width its anchors. Runs when activated.

#include <memory>

#include "engine/core/behaviour.h"

namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI
namespace Quillfern::Localization {
class LocalizedRichTextField;
}

namespace Quillfern::DailyChallenge {

class DailyChallengePopoverLayoutController : public Engine::Behaviour {
public:
    Engine::UI::RectTransform* Content = nullptr;
    std::shared_ptr<Engine::UI::Text> Text;
    std::shared_ptr<Localization::LocalizedRichTextField> Localization;
    float PaddingLeft = 16;
    float PaddingTop = 8;

    void UpdateLayout();

protected:
    void OnEnable() override { UpdateLayout(); }
};

}  // namespace Quillfern::DailyChallenge

#pragma once
// LiveOpsSliderPage: one page of a live-ops slider (reward or tutorial),
// whose height is its localized description's plus `_additionalHeight`.

#include "engine/core/behaviour.h"

namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Localization {
class LocalizedRichTextComponent;
}  // namespace Quillfern::Localization

namespace LiveOps {

class LiveOpsSliderPage : public Engine::Behaviour {
public:
    Engine::UI::Text* _description = nullptr;
    Quillfern::Localization::LocalizedRichTextComponent* _localized = nullptr;
    float _additionalHeight = 0;

    LiveOpsSliderPage() = default;
    LiveOpsSliderPage(const LiveOpsSliderPage& other)
        : Engine::Behaviour(other),
          _description(other._description),
          _localized(other._localized),
          _additionalHeight(other._additionalHeight) {}

    // The page's layout rectangle.
    [[nodiscard]] Engine::UI::RectTransform* Rt() const;
    // Starts the description's localized text (it fills in its text) and
    // answers the description's preferred height plus the extra height.
    virtual float ShowAndGetHeight();

protected:
    // Points the part fields at this copy's parts, once, at first use (a
    // copy's parts may not all exist while it wakes).
    virtual void BindParts();

private:
    bool _bound = false;
};

}  // namespace LiveOps

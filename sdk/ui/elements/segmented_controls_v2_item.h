#pragma once
// One segment of the tab switch: a selected and a deselected title in the
// same place (cross-faded on selection), a button and an optional badge.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"
#include "sdk/ui/elements/segmented_controls_setup.h"

namespace Engine::UI {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::UI {

class SegmentedControlsV2Badge : public Engine::Behaviour {
public:
    Engine::UI::Text* _text = nullptr;
    Engine::UI::Image* _background = nullptr;

    // A badge object (background with a centred text) under `parent`.
    static std::shared_ptr<SegmentedControlsV2Badge> Create(Engine::Transform& parent);
    void Configure(const SegmentedControlsColorSetup& colors);
    void Configure(const std::optional<std::string>& text, const SegmentedControlsColorSetup& colors);
    // None hides the badge, a text shows it.
    void Setup(const std::optional<std::string>& text, bool animated = false);
};

struct SegmentedControlsV2ItemSetup {
    bool IsOn = false;
    std::function<void()> OnClick;
    std::string Text;
    std::optional<std::string> BadgeValue;
    float SelectionDuration = 0.3f;
    float SelectionDurationIn = 0.1f;
    float MinScale = 0.9f;
    SegmentedControlsColorSetup Colors;
    // The kit's switch for the press-shrink of segment titles.
    bool EnableScaleAnimation = false;
};

class SegmentedControlsV2Item : public Engine::Behaviour,
                                public Engine::UI::IPointerDownHandler,
                                public Engine::UI::IPointerExitHandler {
public:
    Engine::UI::Text* _selectedText = nullptr;
    Engine::UI::Text* _deselectedText = nullptr;
    Engine::UI::Button* _button = nullptr;
    Engine::Transform* _badgeParent = nullptr;

    // A segment object (button, two titles, badge corner) under `parent`.
    static std::shared_ptr<SegmentedControlsV2Item> Create(Engine::Transform& parent);

    void Init(SegmentedControlsV2ItemSetup setup);
    void SetSelection(bool selected, bool animated);
    void SetBadge(const std::optional<std::string>& value, bool animated);
    [[nodiscard]] bool IsSelected() const { return _selectionIsOn; }
    [[nodiscard]] SegmentedControlsV2Badge* Badge() const { return _badge.get(); }
    [[nodiscard]] const SegmentedControlsV2ItemSetup& Settings() const { return _settings; }

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerExit(Engine::UI::PointerEventData& eventData) override;
    virtual void TextAnimationDown();
    virtual void TextAnimationUp();

protected:
    void OnDestroy() override;

private:
    void SetTextAlpha(Engine::UI::Text& text, float alpha);
    Engine::Anim::Tween FadeText(Engine::UI::Text& text, float alpha, bool activateAtStart, bool deactivateAtEnd);
    Engine::Anim::Tween ScaleTexts(float scale, float seconds);

    SegmentedControlsV2ItemSetup _settings;
    std::shared_ptr<SegmentedControlsV2Badge> _badge;
    bool _selectionIsOn = false;
    float _selectionAlpha = 1, _deselectionAlpha = 1;
    Engine::Anim::Tween _sequence, _sequenceClick;
};

}  // namespace Quillfern::UI

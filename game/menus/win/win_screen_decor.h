#pragma once
// The win screens' decoration and entrance: the picture's shadow and border,
// the device-dependent gaps of the layout, the staggered reveal of the
// content rows, the window's fade-in transition and the drag-end relay of
// the scroll view.

#include <functional>
#include <optional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/ui/event_handlers.h"
#include "game/save/animations/animation_configs.h"
#include "sdk/ui/windows/window_types.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class LayoutElement;
class RectTransform;
}  // namespace Engine::UI

namespace Harrowdeck::Menus {

class IWinScreenLayout;

// The picture's shadow: a root and two halves side by side.
class NHSShadow : public Engine::Behaviour {
public:
    static constexpr float WidthMultiplier = 1.2286f;
    static constexpr float HeightMultiplier = 1.2857f;
    Engine::UI::RectTransform* _root = nullptr;
    Engine::UI::RectTransform* _left = nullptr;
    Engine::UI::RectTransform* _right = nullptr;

    void Init(const IWinScreenLayout& winScreen) { _winScreen = &winScreen; }
    // The picture side times the multipliers.
    [[nodiscard]] Engine::Vector2 ShadowSize() const;
    void SetSize(float width, float height);
    void SetSize();

protected:
    void Awake() override;

private:
    const IWinScreenLayout* _winScreen = nullptr;
};

// The picture sits inset in its border on all four sides.
class GameViewBorder : public Engine::Behaviour {
public:
    static constexpr float DefaultBorderSize = 10;
    Engine::UI::RectTransform* _gameView = nullptr;

    [[nodiscard]] float BorderSize() const { return DefaultBorderSize; }
    void SetSize(float inset);
    void SetSize() { SetSize(DefaultBorderSize); }

protected:
    void Awake() override;
};

// A gap whose height depends on the device: tablets by orientation, phones
// by aspect ratio (0.56 or wider: the phone height, else the long-phone one).
class SpacingElement : public Engine::Behaviour {
public:
    Engine::UI::LayoutElement* _layoutElement = nullptr;
    float _phoneHeight = 0;
    float _longPhoneHeight = 0;
    float _portraitHeight = 0;
    float _landscapeHeight = 0;
    bool _heightEqualWidth = false;
    Engine::CallbackList<float> HeightApplied;

    [[nodiscard]] float PhoneHeight() const { return _phoneHeight; }
    [[nodiscard]] float LongPhoneHeight() const { return _longPhoneHeight; }
    void ApplyHeight(float aspectRatio, bool isTablet, Quillfern::UI::QuillScreenOrientation orientation);

protected:
    void Awake() override;
};

// Follows its spacing element: a square of the applied height times 1.195.
class DailyWinScreenShadow : public Engine::Behaviour {
public:
    static constexpr float SizeMultiplier = 1.195f;
    Engine::UI::RectTransform* _rectTransform = nullptr;
    SpacingElement* _spacingElement = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::CallbackList<float>::Token _token = 0;
};

// The content rows come in one after another: each active row fades in and
// moves up by NodeOffset, the next starting Duration + Delay later.
class WinScreenScrollAnimation : public Engine::Behaviour {
public:
    struct ScrollNode {
        Engine::UI::RectTransform* rectTransform = nullptr;
        Engine::UI::CanvasGroup* canvasGroup = nullptr;
    };
    std::vector<ScrollNode> _scrollNodes;
    Engine::CallbackList<> OnComplete;

    void Initialize(const Core::Data::WinScreenScrollAnimationConfig& config);
    void Play(bool instant);
    [[nodiscard]] std::size_t NodesToRun() const { return _scrollNodesToExecute.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float _delay = 0.1f, _duration = 0.6f;
    Engine::Anim::Ease _ease = Engine::Anim::Ease::InOutCubic;
    std::vector<ScrollNode> _scrollNodesToExecute;
    std::vector<float> _startPositionsY;
    std::optional<Engine::Anim::Sequence> _sequence;
};

// The window's fade-in under the white overlay: the background, then the
// overlay fades out, then the picture group (or the win layer without one).
class WinScreenTransitionAnimation : public Engine::Behaviour {
public:
    Engine::UI::Image* _background = nullptr;
    Engine::UI::CanvasGroup* _gameViewFakeCanvasGroup = nullptr;
    Engine::UI::CanvasGroup* _winLayerCanvasGroup = nullptr;
    // Fades the scene's white overlay out and then calls back (the overlay
    // takes its own time); without one the next step runs at once.
    std::function<void(std::function<void()>)> FadeOutOverlay;

    void Init(const Core::Data::WinScreenTransitionAnimationConfig& config);
    void Play(bool instant, std::function<void()> onComplete);

protected:
    void Awake() override;

private:
    float _backgroundFadeInDuration = 0.1f, _gameViewFakeFadeInDuration = 0.3f;
    Engine::Anim::Ease _ease = Engine::Anim::Ease::InOutCubic;
};

// Runs the window's scroll-reach test when a drag of the content ends.
class WinScreenScrollDragHandler : public Engine::Behaviour, public Engine::UI::IEndDragHandler {
public:
    void Init(IWinScreenLayout& winScreen) { _winScreen = &winScreen; }
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

private:
    IWinScreenLayout* _winScreen = nullptr;
};

}  // namespace Harrowdeck::Menus

#pragma once
// LiveOpsLevelPreviewController: the bubble over an event screen that shows
// a picture of the selected level's deal, with an arrow pointing at the
// level. The screen hands it a pending target (SetData) and switches to it
// with ChangeView; ShowAnimation and HideAnimation fade the whole bubble
// (input is off during a fade and while hidden). A new fade completes the
// running one first, callback included.
//
// Parts by name below the component's object: "Arrow" (rectangle),
// "Picture" (image). The object itself carries the CanvasGroup and the
// Button; its rectangle is the bubble's.

#include <functional>
#include <optional>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "sdk/liveops/ui/preview/level_preview_data.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace LiveOps {

class LiveOpsController;
class LiveOpsResourceManager;

class LiveOpsLevelPreviewController : public Engine::Behaviour {
public:
    static constexpr float _Epsilon = 0.001f;

    float _hideDuration = 0.2f;
    float _showDuration = 0.33f;
    float _offsetClean = 4;
    float _offsetWithProgress = 2;

    LiveOpsLevelPreviewController() = default;
    // A copy finds its own parts and starts without targets.
    LiveOpsLevelPreviewController(const LiveOpsLevelPreviewController& other)
        : Engine::Behaviour(other),
          _hideDuration(other._hideDuration),
          _showDuration(other._showDuration),
          _offsetClean(other._offsetClean),
          _offsetWithProgress(other._offsetWithProgress) {}

    // The current target's level, or null; its stage, or -1.
    [[nodiscard]] LiveOpsLevel* Level() const;
    [[nodiscard]] int Stage() const;
    // The target alpha is 1.
    [[nodiscard]] bool IsShown() const;
    [[nodiscard]] const std::optional<LevelPreviewData>& Current() const { return _current; }
    [[nodiscard]] const std::optional<LevelPreviewData>& Target() const { return _target; }

    // At each showing of a previewing screen: takes the services from the
    // live-ops context and hides the bubble at once.
    void Initialize();
    // A new pending target; the bubble shows it after ChangeView.
    void SetData(LiveOpsLevel* level, Engine::UI::RectTransform* parent, Engine::UI::RectTransform* target,
                 Engine::UI::RectTransform* additionalTarget, float scale, bool isNewLevel);
    // Places the bubble under `screen`, keeping its local placement.
    void OnScreenShow(Engine::Transform& screen);
    // Switches to the pending target: animated, fade out, switch, fade in;
    // else at once, shown with input on.
    void ChangeView(bool animated, std::function<void()> callback = {});
    // Ignored while a target is pending (the callback is not run).
    void ShowAnimation(bool animated, std::function<void()> callback = {}, float delay = 0);
    void HideAnimation(bool animated, std::function<void()> callback = {});
    // Follows the target now and in each of the next two frames.
    virtual void UpdatePosition();
    // Forgets both targets and releases the pictures.
    void OnScreenHide();
    // Fades to shown or hidden (see the header comment).
    void SetAlpha(bool show, bool animated, float delay = 0, std::function<void()> callback = {});

    // The bubble's click.
    Engine::CallbackList<>& onClick();

    [[nodiscard]] Engine::UI::RectTransform* PreviewRt() const { return _previewRt; }
    [[nodiscard]] Engine::UI::RectTransform* ArrowRt() const { return _arrowRt; }
    [[nodiscard]] Engine::UI::Image* PreviewImage() const { return _previewImage; }
    [[nodiscard]] Engine::UI::CanvasGroup* Group() const { return _canvasGroup; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Shows the current target's picture; nothing in the base.
    virtual void SetPreviewData() {}
    // Releases the pictures; nothing in the base.
    virtual void UnloadPreviews() {}

    LiveOpsResourceManager* ResourceManager = nullptr;
    LiveOpsController* EventsController = nullptr;
    Engine::UI::Image* _previewImage = nullptr;

private:
    void FindParts();
    void ChangeViewInternal();
    void SetPosition();
    void SetInput(bool on);

    Engine::UI::RectTransform* _previewRt = nullptr;
    Engine::UI::RectTransform* _arrowRt = nullptr;
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
    Engine::UI::Button* _button = nullptr;
    std::optional<LevelPreviewData> _current;
    std::optional<LevelPreviewData> _target;
    Engine::Anim::Tween _alphaTween;
    float _alpha = 0;
    bool _isDirty = false;
    bool _isDestroying = false;
};

}  // namespace LiveOps

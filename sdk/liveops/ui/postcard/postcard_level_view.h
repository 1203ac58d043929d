#pragma once
// PostcardLevelView: one level cell on a playable postcard. An unlocked or
// played level shows its icon (smaller with a progress ring once it has
// progress), a locked one shows it without taking taps, and a solved one
// leaves an empty place through which the postcard shows. The selected
// cell wears the selection colours and pulses.
//
// Parts by name: "Content" (scaled to the cell: scale 1 in an 80 x 80
// cell), "Border", "Background" and "Icon" (images), "ProgressParent",
// "ProgressTemplate" (an inactive LiveOpsRadialProgressBar). The cell's own
// object carries the Button.

#include <functional>
#include <memory>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/vector.h"
#include "sdk/liveops/ui/postcard/postcard_settings.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Engine::UI {
class Button;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace LiveOps {

struct LiveOpsLevel;
class LiveOpsRadialProgressBar;

namespace Postcard {

class PostcardStageView;

class PostcardLevelView : public Engine::Behaviour {
public:
    static constexpr float _RelativeSize = 0.0125f;

    std::shared_ptr<const PostcardLevelViewSettings> _viewSettings = std::make_shared<PostcardLevelViewSettings>();

    PostcardLevelView() = default;
    // A copy keeps the settings and finds its own parts.
    PostcardLevelView(const PostcardLevelView& other) : Engine::Behaviour(other), _viewSettings(other._viewSettings) {}

    void Initialize(LiveOpsLevel* level, PostcardStageView* parent, std::function<void(PostcardLevelView&)> onClick);
    // Pulses with the selection colours, or back to the level's own.
    void Select(bool selected);
    // The cell's size: the content is scaled to it.
    void Resize(Engine::Vector2 cellSize);
    void ApplyViewSettings(const LiveOpsLevel& level);
    // Colours of `difficulty` (fully transparent without an entry).
    void SetViewSettings(int difficulty);
    // The decoration of `backgroundId`, beneath the ring.
    void SetBackground(int backgroundId);

    [[nodiscard]] LiveOpsLevel* Level() const { return _level; }
    [[nodiscard]] PostcardStageView* Parent() const { return _parent; }
    [[nodiscard]] bool IsNewLevel() const { return _isNewLevel; }
    [[nodiscard]] bool IsSelected() const { return _selection.IsActive(); }
    [[nodiscard]] Engine::UI::RectTransform* LockerRt() const;
    [[nodiscard]] Engine::UI::RectTransform* ProgressBarTransform() const;
    [[nodiscard]] LiveOpsRadialProgressBar* ProgressBar() const { return _progressBar; }
    // The content's vertical scale.
    [[nodiscard]] float CellScale() const;
    [[nodiscard]] Engine::UI::RectTransform& Rect() const;
    [[nodiscard]] Engine::UI::Image* Icon() const { return _icon; }
    [[nodiscard]] Engine::UI::Image* Background() const { return _backgroundImage; }
    [[nodiscard]] Engine::Vector3 TargetScale() const { return _targetScale; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FindParts();
    void ShowContent(bool shown);
    void OnButtonClick();

    Engine::GameObject* _levelAllGO = nullptr;
    Engine::GameObject* _border = nullptr;
    Engine::UI::Image* _backgroundImage = nullptr;
    Engine::UI::Image* _icon = nullptr;
    Engine::UI::Button* _button = nullptr;
    LiveOpsRadialProgressBar* _progressBarTemplate = nullptr;
    Engine::GameObject* _progressBarParent = nullptr;
    std::function<void(PostcardLevelView&)> _onLevelClick;
    LiveOpsRadialProgressBar* _progressBar = nullptr;
    Engine::Anim::Tween _selection;
    Engine::Vector3 _targetScale{1, 1, 1};
    LiveOpsLevel* _level = nullptr;
    PostcardStageView* _parent = nullptr;
    bool _isNewLevel = true;
    Engine::CallbackList<>::Token _clickToken = 0;
};

}  // namespace Postcard
}  // namespace LiveOps

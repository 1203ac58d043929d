#pragma once
// LiveOpsAwardView: an award picture with a loading shimmer and an offline
// placeholder. Show asks the awards module for the award's thumbnail and
// shimmers until it arrives; a failure (or no awards module) shows the
// offline icon. Hide releases the shown picture to the awards module and
// puts the placeholder back.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/ui/image.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine

namespace LiveOps {

class LiveOpsAwardView : public Engine::Behaviour {
public:
    bool _setAward = true;
    Engine::UI::Image* _awardImage = nullptr;
    Engine::UI::Image* _noWifiIcon = nullptr;
    Engine::UI::Image* _skeletonImage = nullptr;
    Engine::GameObject* _skeletonMask = nullptr;
    Engine::UI::SpritePtr _stubSprite;
    float _stubPPUMultiplier = 1;
    std::string _stubColor;  // theme colour key of the placeholder
    float _animationOffset = 20;

    LiveOpsAwardView() = default;
    LiveOpsAwardView(const LiveOpsAwardView& other);

    // Ignored unless `_setAward`.
    void Show(std::uint32_t awardId);
    // Ignored unless `_setAward` and shown.
    void Hide();

    [[nodiscard]] bool IsShowAward() const { return _isShowAward; }
    [[nodiscard]] bool IsShowPlaceholder() const { return _isShowPlaceholder; }
    [[nodiscard]] bool IsShowSkeleton() const { return _isShowSkeleton; }
    [[nodiscard]] bool IsActive() const { return _isActive; }
    // The award of the last Show.
    [[nodiscard]] std::uint32_t AwardId() const { return _awardId; }

protected:
    void OnDestroy() override;

private:
    // Points the part fields at this copy's parts, once, at first use.
    void BindParts();
    void ShowSkeleton();
    void HideSkeleton();
    void ShowPlaceholder();
    void HidePlaceholder();
    void ShowAward(const std::shared_ptr<Engine::Sprite>& sprite);
    void HideAward();
    void StopShimmer();

    Engine::Anim::Tween _skeletonTween;
    std::shared_ptr<Engine::Sprite> _shownSprite;
    std::uint32_t _awardId = 0;
    std::uint32_t _request = 0;  // answers of older requests are dropped
    bool _isShowAward = false;
    bool _isShowPlaceholder = false;
    bool _isShowSkeleton = false;
    bool _isActive = false;
    bool _bound = false;
};

}  // namespace LiveOps

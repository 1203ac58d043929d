#pragma once
// LiveOpsTutorialPostcardStep1: the animated hand of the postcard tutorial
// page. While active it loops: the hand fades in, moves over three points,
// taps (shrinks while the cell fades in, grows back) and fades out with the
// cell. In Arabic, when asked, the hand is mirrored.

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"

namespace Engine::UI {
class Image;
}  // namespace Engine::UI

namespace LiveOps {

class LiveOpsTutorialPostcardStep1 : public Engine::Behaviour {
public:
    Engine::UI::Image* _hand = nullptr;
    Engine::UI::Image* _cell = nullptr;
    Engine::Vector2 _handPos0{}, _handPos1{}, _handPos2{}, _handPos3{};
    Engine::Vector3 _handScale{0.825f, 0.825f, 1};
    float _durationFadeOn = 0.4f;
    float _durationMove = 0.5f;
    float _durationScaleClick = 0.3f;
    float _durationCellFadeOn = 0.1f;
    float _delayCellFadeOn = 0.2f;
    float _durationFadeOff = 0.3f;
    bool _fixHandOnArabic = false;
    Engine::Anim::Ease _ease = Engine::Anim::Ease::InOutCubic;

    LiveOpsTutorialPostcardStep1() = default;
    LiveOpsTutorialPostcardStep1(const LiveOpsTutorialPostcardStep1& other);

    // One loop's length.
    [[nodiscard]] float LoopSeconds() const {
        return _durationFadeOn + 3 * _durationMove + 2 * _durationScaleClick + _durationFadeOff;
    }
    [[nodiscard]] bool IsPlaying() const { return _animation.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    void Stop();

    Engine::Anim::Tween _animation;
};

}  // namespace LiveOps

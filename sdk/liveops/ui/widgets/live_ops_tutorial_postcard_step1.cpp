/*
 * Builds a looping tween sequence whenever the component is enabled and kills it on disable or
 * destroy. OnEnable first puts the hand and cell in their starting pose, then appends the hand's
 * steps one after another and inserts the cell's two fades at computed times beside them. The
 * tweens reach their targets through handles that are checked at each read and write.
 */
#include "sdk/liveops/ui/widgets/live_ops_tutorial_postcard_step1.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/liveops/resources/localization/live_ops_localization.h"
#include "sdk/liveops/ui/widgets/rebind_to_copy.h"

namespace LiveOps {

namespace A = Engine::Anim;

// The running animation is left out of the copy, so that a copy cannot stop the sequence of the
// object it came from.
LiveOpsTutorialPostcardStep1::LiveOpsTutorialPostcardStep1(const LiveOpsTutorialPostcardStep1& other)
    : Engine::Behaviour(other),
      _hand(other._hand),
      _cell(other._cell),
      _handPos0(other._handPos0),
      _handPos1(other._handPos1),
      _handPos2(other._handPos2),
      _handPos3(other._handPos3),
      _handScale(other._handScale),
      _durationFadeOn(other._durationFadeOn),
      _durationMove(other._durationMove),
      _durationScaleClick(other._durationScaleClick),
      _durationCellFadeOn(other._durationCellFadeOn),
      _delayCellFadeOn(other._delayCellFadeOn),
      _durationFadeOff(other._durationFadeOff),
      _fixHandOnArabic(other._fixHandOnArabic),
      _ease(other._ease) {}

void LiveOpsTutorialPostcardStep1::Stop() {
    if (_animation.IsActive()) _animation.Kill();
    _animation = {};
}

namespace {
// Changes alpha alone: each write starts from the image's current colour, so red, green and blue
// are kept.
A::Tween Fade(const Engine::Handle<Engine::UI::Image>& image, float to, float seconds) {
    return A::To<float>(
        [image] {
            auto i = image.Get();
            return i ? i->GetColor().a : 0.0f;
        },
        [image](float a) {
            if (auto i = image.Get()) {
                auto c = i->GetColor();
                c.a = a;
                i->SetColor(c);
            }
        },
        to, seconds);
}
}  // namespace

void LiveOpsTutorialPostcardStep1::OnEnable() {
    // Both parts are rebound before the tweens capture them, so that a copy animates its own hand
    // and cell.
    RebindToCopy(*this, _hand);
    RebindToCopy(*this, _cell);
    if (!_hand || !_cell) return;
    Stop();
    Engine::Vector3 rest{1, 1, 1};
    Engine::Vector3 tap = _handScale;
    // Both poses are mirrored together. If only one were, the x scale would pass through zero
    // during the tap; with the default scale it goes from -1 to -0.825 and back.
    if (_fixHandOnArabic && Localization::LiveOpsLocalization::IsArabic()) {
        rest.x = -rest.x;
        tap.x = -tap.x;
    }
    auto* handRect = dynamic_cast<Engine::UI::RectTransform*>(&_hand->GetTransform());
    handRect->SetLocalScale(rest);
    _hand->SetColor({1, 1, 1, 0});
    handRect->SetAnchoredPosition(_handPos0);
    _cell->SetColor({1, 1, 1, 0});

    const Engine::Handle<Engine::UI::Image> hand(*_hand), cell(*_cell);
    const Engine::Handle<Engine::UI::RectTransform> rect(*handRect);
    auto move = [rect](Engine::Vector2 to, float seconds) {
        return A::To<Engine::Vector2>(
            [rect] {
                auto r = rect.Get();
                return r ? r->AnchoredPosition() : Engine::Vector2{};
            },
            [rect](Engine::Vector2 p) {
                if (auto r = rect.Get()) r->SetAnchoredPosition(p);
            },
            to, seconds);
    };
    auto scale = [rect](Engine::Vector3 to, float seconds) {
        return A::To<Engine::Vector3>(
            [rect] {
                auto r = rect.Get();
                return r ? r->LocalScale() : Engine::Vector3{1, 1, 1};
            },
            [rect](Engine::Vector3 s) {
                if (auto r = rect.Get()) r->SetLocalScale(s);
            },
            to, seconds);
    };
    auto sequence = A::Sequence::Create();
    sequence.Append(Fade(hand, 1, _durationFadeOn).SetEase(_ease));
    for (const auto& to : {_handPos1, _handPos2, _handPos3}) sequence.Append(move(to, _durationMove).SetEase(_ease));
    // The tap starts when the three moves end, at 0.4 + 3 x 0.5 = 1.9 s by default. The cell's
    // fade then runs from 2.1 s to 2.2 s, ending just as the hand is smallest.
    const float tapAt = _durationFadeOn + 3 * _durationMove;
    sequence.Append(scale(tap, _durationScaleClick).SetEase(_ease));
    sequence.Insert(tapAt + _delayCellFadeOn, Fade(cell, 1, _durationCellFadeOn).SetEase(_ease));
    sequence.Append(scale(rest, _durationScaleClick).SetEase(_ease));
    // By default 1.9 + 2 x 0.3 = 2.5 s, when the hand has grown back, so hand and cell fade out
    // together.
    const float offAt = tapAt + 2 * _durationScaleClick;
    sequence.Append(Fade(hand, 0, _durationFadeOff).SetEase(_ease));
    sequence.Insert(offAt, Fade(cell, 0, _durationFadeOff).SetEase(_ease));
    // LoopSeconds adds up the same steps, so a change to the hand's chain must be made there too.
    sequence.SetLoops(-1);
    sequence.SetLink(GetGameObject());
    _animation = sequence;
}

}  // namespace LiveOps

/*
 * Plays the entrance of a win screen in stages: a fake game view is resized and moved onto the
 * real one, the win layer fades in, then the top node and after it the bottom node slide into
 * place. Initialize must come before Run, because it stores the durations, eases and target
 * positions that Run and its callbacks use. Run puts the first two stages on one sequence, whose
 * callbacks start the slides as separate tweens. Parts that are missing are skipped.
 */
#include "game/menus/win/endless_mode_win_screen_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Harrowdeck::Menus {

namespace Anim = Engine::Anim;

void EndlessModeWinScreenAnimation::Awake() {
    Engine::RebindPart(*this, _gameViewRoot);
    Engine::RebindPart(*this, _gameViewFake);
    Engine::RebindPart(*this, _middleNode);
    Engine::RebindPart(*this, _topNode);
    Engine::RebindPart(*this, _bottomNode);
    Engine::RebindPart(*this, _winLayer);
}

void EndlessModeWinScreenAnimation::OnDestroy() {
    // The slides are not part of the sequence, so killing it alone would leave them running; each
    // of the three is empty until its stage has started. The cast gives the list one common
    // pointer type.
    for (auto* tween :
         {static_cast<Anim::Tween*>(_showSequence ? &*_showSequence : nullptr),
          _topNodeTweener ? &*_topNodeTweener : nullptr, _bottomNodeTweener ? &*_bottomNodeTweener : nullptr}) {
        if (tween && tween->IsActive()) tween->Kill();
    }
}

void EndlessModeWinScreenAnimation::Initialize(std::function<std::pair<float, float>()> finalPositions, bool tablet,
                                               const Core::Data::HighscoreWinScreenAnimationConfig& config) {
    _finalPositions = std::move(finalPositions);
    _config = config;
    // Positions and config are stored before this check, so the fade and the slides work without a
    // fake view.
    if (!_gameViewFake) return;
    if (tablet) {
        const auto size = _gameViewFake->SizeDelta();
        // The scale multiplies the current size: with 1.5, 400 by 600 becomes 600 by 900. A second
        // call on a tablet would enlarge it again.
        _gameViewFake->SetSizeDelta({size.x * config.TabletGameViewFakeScale, size.y * config.TabletGameViewFakeScale});
    }
    if (_gameViewRoot) _gameViewFake->SetPosition(_gameViewRoot->Position());
}

Anim::Tween EndlessModeWinScreenAnimation::MoveNode(Engine::UI::RectTransform* node, float to, float seconds) {
    // Only y is animated; x is read back at each step and kept. The node must not be null, which
    // both callers check.
    auto tween = Anim::To<float>([node] { return node->AnchoredPosition().y; },
                                 [node](float y) {
                                     node->SetAnchoredPosition({node->AnchoredPosition().x, y});
                                 },
                                 to, seconds);
    if (_config.Curve) {
        tween.SetEase(*_config.Curve);
    } else {
        tween.SetEase(Anim::Ease::OutCubic);
    }
    return tween.SetLink(node->GetGameObject());
}

void EndlessModeWinScreenAnimation::Run() {
    for (auto* node : {_topNode, _bottomNode}) {
        if (!node) continue;
        const float height = node->GetRect().height;
        // Both nodes start two heights from their anchor, on opposite sides: a height of 100 puts
        // the top node at 200 and the bottom node at -200. The slides later start from there.
        node->SetAnchoredPosition({0, node == _topNode ? 2 * height : -2 * height});
    }
    const float scale = _config.ScaleDuration, fade = _config.FadeDuration;
    const auto ease = _config.ShowSequenceEase;
    _showSequence = Anim::Sequence::Create();
    auto& sequence = *_showSequence;
    if (_gameViewFake) {
        sequence.SetLink(_gameViewFake->GetGameObject());
        if (_gameViewRoot) {
            auto* fake = _gameViewFake;
            auto* root = _gameViewRoot;
            const auto fromSize = fake->SizeDelta();
            const auto toSize = root->GetRect();
            const auto fromAt = fake->Position();
            const auto toAt = root->Position();
            // Blends from the values captured above, so later moves of the real view are not
            // followed. A width going from 600 to 400 is 500 at t = 0.5; z stays the fake's own.
            sequence.Insert(0, Anim::Float(0, 1, scale, [=](float t) {
                                   fake->SetSizeDelta({fromSize.x + (toSize.width - fromSize.x) * t,
                                                       fromSize.y + (toSize.height - fromSize.y) * t});
                                   fake->SetPosition({fromAt.x + (toAt.x - fromAt.x) * t,
                                                      fromAt.y + (toAt.y - fromAt.y) * t, fromAt.z});
                               }).SetEase(ease));
        }
    }
    if (_winLayer) {
        auto* layer = _winLayer;
        sequence.Insert(
            scale, Anim::To<float>([layer] { return layer->alpha; }, [layer](float a) { layer->alpha = a; }, 1.0f, fade)
                       .SetEase(ease));
    }
    const float top = _config.TopNodeMoveDuration;
    // With a scale of 0.5, a fade of 0.3 and a top slide of 0.4, the fade is placed at 0.5, the
    // top slide at 0.8 and the bottom slide at 1.2 on the sequence's timeline.
    sequence.InsertCallback(scale + fade, [this] { StartTopTween(); });
    sequence.InsertCallback(scale + fade + top, [this] { StartBottomTween(); });
    sequence.SetEase(ease);
    // Completion belongs to the sequence alone and does not wait for the bottom slide. The fake is
    // hidden before the event is raised, so listeners already find the real view uncovered by it.
    sequence.OnComplete([this] {
        if (_gameViewFake) _gameViewFake->GetGameObject().SetActive(false);
        OnComplete.Raise();
    });
}

void EndlessModeWinScreenAnimation::StartTopTween() {
    if (!_topNode) return;
    // Asked for when the slide starts, not in Run, so the target reflects the layout at that
    // moment. Without a callback the node goes to 0.
    const float to = _finalPositions ? _finalPositions().first : 0;
    _topNodeTweener = MoveNode(_topNode, to, _config.TopNodeMoveDuration);
}

void EndlessModeWinScreenAnimation::StartBottomTween() {
    if (!_bottomNode) return;
    const float to = _finalPositions ? _finalPositions().second : 0;
    _bottomNodeTweener = MoveNode(_bottomNode, to, _config.BottomNodeMoveDuration);
}

void EndlessModeWinScreenAnimation::SetMiddleNodeSize(float size) {
    if (_middleNode) _middleNode->SetSizeDelta({size, size});
}

}  // namespace Harrowdeck::Menus

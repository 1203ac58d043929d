/*
 * Switches a level button between its looks and flies the medal off its badge. Setup stores the
 * index and tap callback, applies the state, prepares the badge and subscribes to the button; from
 * then on SetState changes look, tapping and pulse together. A tap runs from the button through
 * OnClick to the stored callback, while the pointer handlers rest the pulse during a press. Parts
 * and running tweens live in Fresh state, so a level copied from a template looks up its own.
 */
#include "sdk/liveops/ui/map/map_level.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace LiveOps::Map {

namespace {
using Engine::UI::RectTransform;
namespace Tweens = Engine::UI::Tweens;

RectTransform& RectOf(Engine::Component& c) {
    return static_cast<RectTransform&>(c.GetTransform());
}
}  // namespace

// --- BadgeController ---

Engine::GameObject* BadgeController::BadgeObject() const {
    return Engine::FindPartObject(*this, "Medal");
}

void BadgeController::Setup(const Engine::UI::SpritePtr& sprite, bool show) {
    auto* badge = BadgeObject();
    if (sprite && badge) {
        // The image is looked up or added once and then reused. It takes no raycasts, so the medal
        // does not catch presses meant for the level's button.
        if (!_state->_badgeImage) {
            auto image = badge->GetComponent<Engine::UI::Image>();
            if (!image) image = badge->AddComponent<Engine::UI::Image>();
            image->preserveAspect = true;
            image->raycastTarget = false;
            _state->_badgeImage = image.get();
        }
        _state->_badgeImage->SetSprite(sprite);
    }
    SetState(show && sprite != nullptr, false, nullptr);
}

// `_isShow` changes at once, even though an animated hide keeps the medal visible until the
// fly-off ends. Only hiding is animated; otherwise the object is switched and `done` runs before
// the return.
void BadgeController::SetState(bool show, bool animated, std::function<void()> done) {
    _isShow = show;
    auto* badge = BadgeObject();
    if (!animated || show) {
        if (badge) badge->SetActive(show);
        if (done) done();
        return;
    }
    _state->_sequence.Kill(Engine::Anim::Complete::Yes);
    if (!badge) {
        if (done) done();
        return;
    }
    auto& rect = static_cast<RectTransform&>(badge->GetTransform());
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Append(Tweens::AnchorPosY(rect, _animationBadgeUpPositionFinish, _animationBadgeUpDuration)
                        .SetEase(_animationBadgeUpEase));
    sequence.Append(Tweens::Scale(rect, 0.0f, _animationBadgeScaleDuration).SetEase(_animationBadgeScaleEase));
    const float start = _animationBadgeUpPositionStart;
    Engine::Handle<BadgeController> self(*this);
    sequence.AppendCallback([self, start] {
        auto host = self.Get();
        auto* object = host ? host->BadgeObject() : nullptr;
        if (!object) return;
        // Once the medal is inactive, its height and scale go back to their starting values;
        // otherwise the next show would bring up a medal of zero size at the end position.
        object->SetActive(false);
        auto& r = static_cast<RectTransform&>(object->GetTransform());
        Exts::SetAnchoredPositionY(r, start);
        r.SetLocalScale({1, 1, 1});
    });
    sequence.SetUpdate(Engine::Anim::UpdateTime::Unscaled).SetLink(GetGameObject());
    // The finished sequence is dropped before `done` runs, so a `done` that starts another fly-off
    // finds no old one to complete. `done` runs even if the badge is gone by then.
    sequence.OnComplete([self, done = std::move(done)] {
        if (auto host = self.Get()) host->_state->_sequence = {};
        if (done) done();
    });
    _state->_sequence = sequence;
}

void BadgeController::CloseLogic() {
    _state->_sequence.Kill(Engine::Anim::Complete::Yes);
}

// --- MapLevel ---

MapLevel::Parts& MapLevel::Find() const {
    // `found` is set before the lookups, so they run once per instance; a part that is absent
    // stays null, and the code using it checks for that.
    auto& p = _parts.value;
    if (p.found) return p;
    p.found = true;
    // The button sits on the level's own object, so that the level hears its
    // presses; a child "Button" is taken otherwise.
    p._button = GetGameObject().GetComponent<Engine::UI::Button>().get();
    if (!p._button) p._button = Engine::FindPart<Engine::UI::Button>(*this, "Button");
    p._contentImage = Engine::FindPart<Engine::UI::Image>(*this, "Content");
    p._statesParent = Engine::FindDescendant(GetTransform(), "States");
    p._textTemplate = Engine::FindPartObject(*this, "TextTemplate");
    p._textParent = Engine::FindDescendant(GetTransform(), "TextParent");
    p._innerImageHolder = dynamic_cast<RectTransform*>(Engine::FindDescendant(GetTransform(), "InnerHolder"));
    p._badge = Engine::FindPart<BadgeController>(*this, "Badge");
    return p;
}

RectTransform& MapLevel::RT() const {
    return static_cast<RectTransform&>(GetTransform());
}
Engine::Transform* MapLevel::GetProgressBarParent() const {
    return Find()._statesParent;
}
BadgeController* MapLevel::Badge() const {
    return Find()._badge;
}
Engine::UI::Button* MapLevel::LevelButton() const {
    return Find()._button;
}

void MapLevel::Setup(MapNode* node, int index, MapLevelStateType state, const Engine::UI::SpritePtr& badge,
                     LevelTapCallback onClick) {
    _index = index;
    _onClickCallback = std::move(onClick);
    _parent = node;
    SetState(state, false, nullptr);
    _hasBadge = badge != nullptr;
    auto& p = Find();
    if (p._badge) p._badge->Setup(badge, true);
    // A zero token means that no listener has been added yet. Later calls only swap
    // `_onClickCallback`, which OnClick reads at tap time, so repeated setups do not make one tap
    // fire twice.
    if (p._button && p.clickToken == 0) {
        Engine::Handle<MapLevel> self(*this);
        p.clickToken = p._button->onClick.Add([self] {
            if (auto level = self.Get()) level->OnClick();
        });
    }
}

void MapLevel::OnClick() {
    auto& p = Find();
    if (_onClickCallback && p._button) _onClickCallback(_index, RectOf(*p._button));
}

void MapLevel::KillPulse(bool complete) {
    _parts->_selectedAnimation.Kill(complete ? Engine::Anim::Complete::Yes : Engine::Anim::Complete::No);
    _parts->_selectedAnimation = {};
}

void MapLevel::SetState(MapLevelStateType state, bool animated, std::function<void()> done) {
    auto& p = Find();
    KillPulse(true);
    // The pulse can stop at a scale between 1 and 7/6 (the default `_animationScaleValue`), so a
    // level that was Current goes back to 1. This tests the old state and has to come before
    // `_state` is overwritten.
    if (_state == MapLevelStateType::Current && p._statesParent) p._statesParent->SetLocalScale({1, 1, 1});
    _state = state;
    switch (state) {
        case MapLevelStateType::Hidden:
            GetGameObject().SetActive(false);
            if (p._button) p._button->SetInteractable(false);
            break;
        case MapLevelStateType::Locked:
            GetGameObject().SetActive(true);
            ShowLocked(p);
            if (p._button) p._button->SetInteractable(false);
            break;
        case MapLevelStateType::Current:
            GetGameObject().SetActive(true);
            ShowCurrent(p);
            if (p._button) p._button->SetInteractable(true);
            if (p._statesParent) {
                // A loop count of -1 with Yoyo runs up and back without end, so the pulse lasts
                // until KillPulse. Unscaled time keeps it moving while game time is paused.
                p._selectedAnimation = Tweens::Scale(*p._statesParent, _animationScaleValue, _animationScaleDuration)
                                           .SetEase(_animationScaleEase)
                                           .SetLoops(-1, Engine::Anim::LoopType::Yoyo)
                                           .SetUpdate(Engine::Anim::UpdateTime::Unscaled);
            }
            break;
        case MapLevelStateType::Done:
            GetGameObject().SetActive(true);
            ShowDone(p);
            if (p._button) p._button->SetInteractable(false);
            if (_hasBadge && p._badge) {
                // The badge takes over `done`, which is moved away here, so the return skips the
                // call below. Without animation the badge hides and calls it at once.
                p._badge->SetState(false, animated, std::move(done));
                return;
            }
            break;
        default:
            return;
    }
    if (done) done();
}

void MapLevel::ShowLocked(Parts& p) {
    if (p._textInstance) p._textInstance->GetGameObject().SetActive(false);
    if (p._innerImageHolder) p._innerImageHolder->GetGameObject().SetActive(false);
    if (p._contentImage) p._contentImage->SetType(Engine::UI::Image::Type::Simple);
    ShowContent(p, false, _lockedSize, _lockedSprite, _lockedColor);
}

// In the stretched case `size` is added to the parent's size, so the Current default {0, 0} fills
// the parent exactly. With both anchors in the centre `size` is the whole size: the Locked default
// {60, 60} gives a 60 by 60 image.
void MapLevel::ShowContent(Parts& p, bool stretched, Engine::Vector2 size, const Engine::UI::SpritePtr& sprite,
                           Engine::Color32 color) {
    if (!p._contentImage) return;
    auto& rect = p._contentImage->Rect();
    if (stretched)
        rect.SetAnchors({0, 0}, {1, 1});
    else
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    p._contentImage->SetSprite(sprite);
    p._contentImage->SetColor(Engine::Color::From(color));
}

void MapLevel::ShowCurrent(Parts& p) {
    // The label is copied for the first Current look and kept for later ones. The template is
    // inactive, so its copy has to be switched on.
    if (!p._textInstance && p._textTemplate && p._textParent) {
        auto copy = Engine::Instantiate(*p._textTemplate, p._textParent);
        copy->SetActive(true);
        auto& r = static_cast<RectTransform&>(copy->GetTransform());
        r.SetSizeDelta({0, 0});
        p._textInstance = copy->GetComponent<Engine::UI::Text>().get();
    }
    if (p._textInstance) {
        p._textInstance->GetGameObject().SetActive(true);
        // Indexes count from 0 and labels from 1: `_index` 4 shows "5".
        p._textInstance->SetText(std::to_string(_index + 1));
    }
    if (p._innerImageHolder) p._innerImageHolder->GetGameObject().SetActive(false);
    ShowContent(p, true, _currentSize, _currentSprite, _currentColor);
}

void MapLevel::ShowDone(Parts& p) {
    if (p._textInstance) p._textInstance->GetGameObject().SetActive(false);
    if (p._innerImageHolder) {
        if (!p._innerImage) {
            auto image = p._innerImageHolder->GetGameObject().GetComponent<Engine::UI::Image>();
            if (!image) image = p._innerImageHolder->GetGameObject().AddComponent<Engine::UI::Image>();
            image->SetType(Engine::UI::Image::Type::Simple);
            image->raycastTarget = false;
            p._innerImage = image.get();
        }
        p._innerImageHolder->GetGameObject().SetActive(true);
        p._innerImageHolder->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        p._innerImageHolder->SetSizeDelta(_doneSizeInner);
        p._innerImage->SetSprite(_doneSpriteInner);
        p._innerImage->SetColor(Engine::Color::From(_doneColorInner));
    }
    ShowContent(p, true, _doneSizeOut, _doneSpriteOut, _doneColorOut);
}

void MapLevel::CloseLogic() {
    KillPulse(false);
    if (auto* badge = Find()._badge) badge->CloseLogic();
}

// SetState leaves the button interactable only for Current, so presses on other looks end here.
// The level rests at scale 1 while it is held.
void MapLevel::OnPointerDown(Engine::UI::PointerEventData& /*eventData*/) {
    auto& p = Find();
    if (!p._button || !p._button->IsInteractable()) return;
    KillPulse(true);
    if (_state == MapLevelStateType::Current && p._statesParent) p._statesParent->SetLocalScale({1, 1, 1});
}

void MapLevel::OnPointerUp(Engine::UI::PointerEventData& /*eventData*/) {
    auto& p = Find();
    if (!p._button || !p._button->IsInteractable()) return;
    // Applying the same state again restarts the pulse that the press stopped.
    SetState(_state, false, nullptr);
}

}  // namespace LiveOps::Map

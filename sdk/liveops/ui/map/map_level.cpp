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
        if (!_state->image) {
            auto image = badge->GetComponent<Engine::UI::Image>();
            if (!image) image = badge->AddComponent<Engine::UI::Image>();
            image->preserveAspect = true;
            image->raycastTarget = false;
            _state->image = image.get();
        }
        _state->image->SetSprite(sprite);
    }
    SetState(show && sprite != nullptr, false, nullptr);
}

void BadgeController::SetState(bool show, bool animated, std::function<void()> done) {
    _isShow = show;
    auto* badge = BadgeObject();
    if (!animated || show) {
        if (badge) badge->SetActive(show);
        if (done) done();
        return;
    }
    _state->sequence.Kill(Engine::Anim::Complete::Yes);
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
        object->SetActive(false);
        auto& r = static_cast<RectTransform&>(object->GetTransform());
        Exts::SetAnchoredPositionY(r, start);
        r.SetLocalScale({1, 1, 1});
    });
    sequence.SetUpdate(Engine::Anim::UpdateTime::Unscaled).SetLink(GetGameObject());
    sequence.OnComplete([self, done = std::move(done)] {
        if (auto host = self.Get()) host->_state->sequence = {};
        if (done) done();
    });
    _state->sequence = sequence;
}

void BadgeController::CloseLogic() {
    _state->sequence.Kill(Engine::Anim::Complete::Yes);
}

// --- MapLevel ---

MapLevel::Parts& MapLevel::Find() const {
    auto& p = _parts.value;
    if (p.found) return p;
    p.found = true;
    // The button sits on the level's own object, so that the level hears its
    // presses; a child "Button" is taken otherwise.
    p.button = GetGameObject().GetComponent<Engine::UI::Button>().get();
    if (!p.button) p.button = Engine::FindPart<Engine::UI::Button>(*this, "Button");
    p.content = Engine::FindPart<Engine::UI::Image>(*this, "Content");
    p.states = Engine::FindDescendant(GetTransform(), "States");
    p.textTemplate = Engine::FindPartObject(*this, "TextTemplate");
    p.textParent = Engine::FindDescendant(GetTransform(), "TextParent");
    p.innerHolder = dynamic_cast<RectTransform*>(Engine::FindDescendant(GetTransform(), "InnerHolder"));
    p.badge = Engine::FindPart<BadgeController>(*this, "Badge");
    return p;
}

RectTransform& MapLevel::RT() const {
    return static_cast<RectTransform&>(GetTransform());
}
Engine::Transform* MapLevel::GetProgressBarParent() const {
    return Find().states;
}
BadgeController* MapLevel::Badge() const {
    return Find().badge;
}
Engine::UI::Button* MapLevel::LevelButton() const {
    return Find().button;
}

void MapLevel::Setup(MapNode* node, int index, MapLevelStateType state, const Engine::UI::SpritePtr& badge,
                     LevelTapCallback onClick) {
    _index = index;
    _onClickCallback = std::move(onClick);
    _parent = node;
    SetState(state, false, nullptr);
    _hasBadge = badge != nullptr;
    auto& p = Find();
    if (p.badge) p.badge->Setup(badge, true);
    if (p.button && p.clickToken == 0) {
        Engine::Handle<MapLevel> self(*this);
        p.clickToken = p.button->onClick.Add([self] {
            if (auto level = self.Get()) level->OnClick();
        });
    }
}

void MapLevel::OnClick() {
    auto& p = Find();
    if (_onClickCallback && p.button) _onClickCallback(_index, RectOf(*p.button));
}

void MapLevel::KillPulse(bool complete) {
    _parts->pulse.Kill(complete ? Engine::Anim::Complete::Yes : Engine::Anim::Complete::No);
    _parts->pulse = {};
}

void MapLevel::SetState(MapLevelStateType state, bool animated, std::function<void()> done) {
    auto& p = Find();
    KillPulse(true);
    if (_state == MapLevelStateType::Current && p.states) p.states->SetLocalScale({1, 1, 1});
    _state = state;
    switch (state) {
        case MapLevelStateType::Hidden:
            GetGameObject().SetActive(false);
            if (p.button) p.button->SetInteractable(false);
            break;
        case MapLevelStateType::Locked:
            GetGameObject().SetActive(true);
            ShowLocked(p);
            if (p.button) p.button->SetInteractable(false);
            break;
        case MapLevelStateType::Current:
            GetGameObject().SetActive(true);
            ShowCurrent(p);
            if (p.button) p.button->SetInteractable(true);
            if (p.states) {
                p.pulse = Tweens::Scale(*p.states, _animationScaleValue, _animationScaleDuration)
                              .SetEase(_animationScaleEase)
                              .SetLoops(-1, Engine::Anim::LoopType::Yoyo)
                              .SetUpdate(Engine::Anim::UpdateTime::Unscaled);
            }
            break;
        case MapLevelStateType::Done:
            GetGameObject().SetActive(true);
            ShowDone(p);
            if (p.button) p.button->SetInteractable(false);
            if (_hasBadge && p.badge) {
                p.badge->SetState(false, animated, std::move(done));
                return;
            }
            break;
        default:
            return;
    }
    if (done) done();
}

void MapLevel::ShowLocked(Parts& p) {
    if (p.text) p.text->GetGameObject().SetActive(false);
    if (p.innerHolder) p.innerHolder->GetGameObject().SetActive(false);
    if (p.content) p.content->SetType(Engine::UI::Image::Type::Simple);
    ShowContent(p, false, _lockedSize, _lockedSprite, _lockedColor);
}

void MapLevel::ShowContent(Parts& p, bool stretched, Engine::Vector2 size, const Engine::UI::SpritePtr& sprite,
                           Engine::Color32 color) {
    if (!p.content) return;
    auto& rect = p.content->Rect();
    if (stretched)
        rect.SetAnchors({0, 0}, {1, 1});
    else
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    p.content->SetSprite(sprite);
    p.content->SetColor(Engine::Color::From(color));
}

void MapLevel::ShowCurrent(Parts& p) {
    if (!p.text && p.textTemplate && p.textParent) {
        auto copy = Engine::Instantiate(*p.textTemplate, p.textParent);
        copy->SetActive(true);
        auto& r = static_cast<RectTransform&>(copy->GetTransform());
        r.SetSizeDelta({0, 0});
        p.text = copy->GetComponent<Engine::UI::Text>().get();
    }
    if (p.text) {
        p.text->GetGameObject().SetActive(true);
        p.text->SetText(std::to_string(_index + 1));
    }
    if (p.innerHolder) p.innerHolder->GetGameObject().SetActive(false);
    ShowContent(p, true, _currentSize, _currentSprite, _currentColor);
}

void MapLevel::ShowDone(Parts& p) {
    if (p.text) p.text->GetGameObject().SetActive(false);
    if (p.innerHolder) {
        if (!p.innerImage) {
            auto image = p.innerHolder->GetGameObject().GetComponent<Engine::UI::Image>();
            if (!image) image = p.innerHolder->GetGameObject().AddComponent<Engine::UI::Image>();
            image->SetType(Engine::UI::Image::Type::Simple);
            image->raycastTarget = false;
            p.innerImage = image.get();
        }
        p.innerHolder->GetGameObject().SetActive(true);
        p.innerHolder->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        p.innerHolder->SetSizeDelta(_doneSizeInner);
        p.innerImage->SetSprite(_doneSpriteInner);
        p.innerImage->SetColor(Engine::Color::From(_doneColorInner));
    }
    ShowContent(p, true, _doneSizeOut, _doneSpriteOut, _doneColorOut);
}

void MapLevel::CloseLogic() {
    KillPulse(false);
    if (auto* badge = Find().badge) badge->CloseLogic();
}

void MapLevel::OnPointerDown(Engine::UI::PointerEventData& /*eventData*/) {
    auto& p = Find();
    if (!p.button || !p.button->IsInteractable()) return;
    KillPulse(true);
    if (_state == MapLevelStateType::Current && p.states) p.states->SetLocalScale({1, 1, 1});
}

void MapLevel::OnPointerUp(Engine::UI::PointerEventData& /*eventData*/) {
    auto& p = Find();
    if (!p.button || !p.button->IsInteractable()) return;
    SetState(_state, false, nullptr);
}

}  // namespace LiveOps::Map

/*
 * Builds the tween sequences for two particular state changes of a reward entry and returns an
 * empty tween for the others, which leaves the look to the caller. GetSequence resolves the parts,
 * then picks Open or PopIn by the pair of states. Both put the parts into their starting pose at
 * once, before the sequence is returned, and end in a callback that sets final values and then
 * reports completion.
 */
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_level_item_transition.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace Quillfern::Event::Preparation {

namespace T = Engine::UI::Tweens;
using Engine::Anim::Tween;

void EventPreparationLevelItemTransition::FindParts() {
    auto rect = [this](const char* name) {
        auto* t = Engine::FindDescendant(GetTransform(), name);
        return t ? dynamic_cast<Engine::UI::RectTransform*>(t) : nullptr;
    };
    // Looks up only parts that are still null, so the repeated calls from GetSequence cost little
    // once everything is found.
    if (!_bigBackground) _bigBackground = rect("BigBackground");
    if (!_smallBackground) _smallBackground = rect("SmallBackground");
    if (!_giftBox) _giftBox = rect("GiftBox");
    if (!_number) _number = rect("Number");
    if (!_lockedGiftBox) _lockedGiftBox = Engine::FindPart<Engine::UI::Image>(*this, "LockedGiftBox");
    if (!_progressGroup) _progressGroup = Engine::FindPart<Engine::UI::CanvasGroup>(*this, "Progress");
}

Tween EventPreparationLevelItemTransition::GetSequence(EventPreparationLevelState lastState,
                                                       EventPreparationLevelState state,
                                                       std::function<void()> updateView,
                                                       std::function<void()> onComplete) {
    FindParts();
    using S = EventPreparationLevelState;
    // Opening changes the backgrounds itself and does not use `updateView`; only the pop-in
    // redraws the entry.
    if (lastState == S::Locked && state == S::CurrentEmpty) return Open(std::move(onComplete));
    if (lastState == S::CurrentEmpty && state == S::Current) return PopIn(std::move(updateView), std::move(onComplete));
    return {};
}

Tween EventPreparationLevelItemTransition::Open(std::function<void()> onComplete) {
    // Without both backgrounds there is no size to grow from or to, and the empty tween lets the
    // entry cross-fade instead.
    if (!_bigBackground || !_smallBackground) return {};
    // Must be read before the resize below, as it is the size to grow back to. With a big
    // background 200 wide and a small one 120 wide, it jumps to 120 and then grows to 200.
    const auto size = _bigBackground->SizeDelta();
    _bigBackground->GetGameObject().SetActive(true);
    _smallBackground->GetGameObject().SetActive(false);
    _bigBackground->SetSizeDelta(_smallBackground->SizeDelta());
    Engine::Handle<EventPreparationLevelItemTransition> self(*this);
    auto s = Engine::Anim::Sequence::Create();
    s.SetLink(GetGameObject());
    s.Append(T::SizeDelta(*_bigBackground, size, DurationDefault));
    if (_lockedGiftBox) s.Join(T::Fade(*_lockedGiftBox, 0, DurationDefault));
    s.AppendCallback([self, size, onComplete = std::move(onComplete)] {
        if (auto t = self.Get()) {
            // The exact size matters beyond this run: the next Open reads it as its target.
            t->_bigBackground->SetSizeDelta(size);
            if (t->_lockedGiftBox) {
                // Undoes the fade's alpha of 0, so the image is visible when it is next switched
                // on.
                t->_lockedGiftBox->SetColor(Engine::Color::White());
                t->_lockedGiftBox->GetGameObject().SetActive(false);
            }
        }
        // Outside the check, so the caller is told even if this component is gone.
        if (onComplete) onComplete();
    });
    return s;
}

Tween EventPreparationLevelItemTransition::PopIn(std::function<void()> updateView, std::function<void()> onComplete) {
    // Runs first because it switches on the graphics of the new state; the poses set below then
    // apply to what is about to be shown.
    if (updateView) updateView();
    Engine::Handle<EventPreparationLevelItemTransition> self(*this);
    auto s = Engine::Anim::Sequence::Create();
    s.SetLink(GetGameObject());
    std::vector<Engine::UI::RectTransform*> popped;
    for (auto* r : {_number, _giftBox})
        if (r) popped.push_back(r);
    // Collapsed right away, so the parts are not seen at full size before the first step.
    for (auto* r : popped) r->SetLocalScale({0, 0, 0});
    if (_progressGroup) _progressGroup->alpha = 0;
    // One call is one stage: its first tween is appended after the previous stage and the others
    // join it. If neither scaled part exists, the group's fade opens the stage instead.
    auto step = [&](Engine::Vector3 scale, float seconds, bool withGroup) {
        bool first = true;
        for (auto* r : popped) {
            auto t = T::Scale(*r, scale, seconds);
            if (first)
                s.Append(t);
            else
                s.Join(t);
            first = false;
        }
        if (withGroup && _progressGroup) {
            auto fade = T::Fade(*_progressGroup, 1, seconds);
            if (first)
                s.Append(fade);
            else
                s.Join(fade);
        }
    };
    // With the default scales the parts go 0 to 1 in 0.2 s, to 1.05 in 0.1 s, to 0.88 and back to
    // 1 in 5/60 s each, about 0.47 s in total. The ring fades in during the first stage only.
    step({1, 1, 1}, Duration12, true);
    step(_scaleUp, Duration6, false);
    step(_scaleDown, Duration5, false);
    step({1, 1, 1}, Duration5, false);
    s.AppendCallback([self, popped, onComplete = std::move(onComplete)] {
        if (self.Get()) {
            for (auto* r : popped) r->SetLocalScale({1, 1, 0});
            if (self.Get()->_progressGroup) self.Get()->_progressGroup->alpha = 1;
        }
        if (onComplete) onComplete();
    });
    return s;
}

}  // namespace Quillfern::Event::Preparation

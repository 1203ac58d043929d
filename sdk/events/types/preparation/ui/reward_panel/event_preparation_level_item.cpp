/*
 * Draws one reward entry from a stored copy of its level data and animates the change when its
 * state moves on. Configure stores the data without drawing it; a later UpdateView or
 * UpdateViewWithAnimation compares it with the data last drawn and acts on the difference. Drawing
 * waits for Start, which draws whatever was stored before it. A single tween handle, `_sequence`,
 * marks a running animation and keeps UpdateView from drawing over it. Callbacks that can outlive
 * the entry hold a handle to it and do nothing once it is gone.
 */
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_level_item.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/events/types/preparation/ui/field/preparation_animation_constants.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_level_item_transition.h"
#include "sdk/events/types/preparation/ui/reward_panel/radial_progress_bar.h"
#include "sdk/events/ui/common/common_events_gift_box.h"
#include "sdk/events/ui/common/common_events_themed_lists.h"

namespace Quillfern::Event::Preparation {

namespace C = AnimationConstants;
using Engine::Anim::Tween;

namespace {

// Gives null both when the name is not found and when the object found has no RectTransform.
Engine::UI::RectTransform* RectPart(const Engine::Component& owner, const char* name) {
    auto* t = Engine::FindDescendant(owner.GetTransform(), name);
    return t ? dynamic_cast<Engine::UI::RectTransform*>(t) : nullptr;
}

void SetAlpha(Engine::UI::Graphic& g, float alpha) {
    auto c = g.GetColor();
    c.a = alpha;
    g.SetColor(c);
}

}  // namespace

// Data, flags and part pointers stay at their defaults, so a copy has to run Initialize itself
// before it has a button or parts.
EventPreparationLevelItem::EventPreparationLevelItem(const EventPreparationLevelItem& other)
    : Engine::Behaviour(other) {
    // The names carry over; the graphics are those of the copy.
    for (const auto& state : other._statesData) _statesData.push_back({state.State, state.GraphicNames, {}});
}

// The cast is unchecked: the entry must sit on an object whose transform is a RectTransform.
Engine::UI::RectTransform& EventPreparationLevelItem::Rect() const {
    return static_cast<Engine::UI::RectTransform&>(GetTransform());
}

// Fills in only what is still null or empty, so parts set beforehand are kept. A part that is not
// found stays null, which is why the methods below test their parts before use.
void EventPreparationLevelItem::FindParts() {
    auto& o = GetGameObject();
    if (!_commonEventsThemedColorList)
        _commonEventsThemedColorList = o.GetComponent<Events::Core::CommonEventsThemedColorList>().get();
    if (!_additionalTransition) _additionalTransition = o.GetComponent<EventPreparationLevelItemTransition>().get();
    if (!_number) _number = Engine::FindPart<Engine::UI::Text>(*this, "Number");
    if (!_radialProgressBar) _radialProgressBar = Engine::FindPart<RadialProgressBar>(*this, "Progress");
    if (!_giftBox) _giftBox = Engine::FindPart<Events::Core::CommonEventsGiftBox>(*this, "GiftBox");
    if (!_bigIcon) _bigIcon = Engine::FindPart<Engine::UI::Image>(*this, "BigIcon");
    if (!_smallIcon) _smallIcon = Engine::FindPart<Engine::UI::Image>(*this, "SmallIcon");
    if (!_bigBackgroundRectTransform) _bigBackgroundRectTransform = RectPart(*this, "BigBackground");
    if (!_smallBackgroundRectTransform) _smallBackgroundRectTransform = RectPart(*this, "SmallBackground");
    for (auto& state : _statesData) {
        if (!state.Graphics.empty()) continue;
        // A name without a matching graphic is skipped; the rest of the state still works.
        for (const auto& name : state.GraphicNames)
            if (auto* g = Engine::FindPart<Engine::UI::Graphic>(*this, name)) state.Graphics.push_back(g);
    }
}

void EventPreparationLevelItem::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    auto& o = GetGameObject();
    // Gives the button something that can receive taps when the object draws nothing itself.
    if (!o.GetComponent<Engine::UI::Graphic>()) o.AddComponent<Engine::UI::EmptyGraphic>();
    auto button = o.GetComponent<Engine::UI::Button>();
    if (!button) button = o.AddComponent<Engine::UI::Button>();
    _button = button.get();
    FindParts();
}

void EventPreparationLevelItem::Start() {
    Initialize();
    // Has to be set before UpdateView, which returns early until then.
    _isStarted = true;
    if (_radialProgressBar) _radialProgressBar->Setup();
    UpdateView();
}

void EventPreparationLevelItem::Configure(std::uint32_t eventId, const EventPreparationLevelData& levelData) {
    _levelData = levelData;
    if (_commonEventsThemedColorList) {
        _commonEventsThemedColorList->Initialize(EventType, eventId);
        _commonEventsThemedColorList->SetEnabled(true);
    }
}

void EventPreparationLevelItem::Subscribe(std::function<void(EventPreparationLevelItem&)> onClick) {
    // Guarantees that `_button` exists, even when Start has not run yet. Every call adds another
    // listener, so subscribing twice makes one tap call back twice.
    Initialize();
    Engine::Handle<EventPreparationLevelItem> self(*this);
    _button->onClick.Add([self, onClick = std::move(onClick)] {
        if (auto item = self.Get(); item && onClick) onClick(*item);
    });
}

void EventPreparationLevelItem::UpdateProgress() {
    if (_radialProgressBar && _levelData) _radialProgressBar->SetProgress(_levelData->Progress);
}

void EventPreparationLevelItem::UpdateGiftScale(Engine::Vector3 scale) {
    if (_giftBox) _giftBox->GetTransform().SetLocalScale(scale);
}

Tween EventPreparationLevelItem::GetChangeProgressSequence() {
    // The empty tween is inactive, and callers test IsActive before using it. A progress of 0.01
    // gives no animation, 0.02 does.
    if (!_radialProgressBar || !_levelData || _levelData->Progress <= 0.01f) return {};
    const float target = _levelData->Progress;
    Engine::Handle<RadialProgressBar> ring(*_radialProgressBar);
    // The start value is read now, when the tween is built, not when a surrounding sequence
    // reaches it.
    return Engine::Anim::Float(_radialProgressBar->Progress(), target, C::ShowLevelProgressDuration,
                               [ring](float v) {
                                   if (auto r = ring.Get()) r->SetProgress(v);
                               })
        .SetLink(GetGameObject())
        .OnComplete([ring, target] {
            if (auto r = ring.Get()) r->SetProgress(target);
        });
}

// Does not set a starting scale: the box has to be shrunk first, through UpdateGiftScale, for the
// growth to be seen. OutBack overshoots full size before settling, and the completion callback
// then sets exactly 1.
Tween EventPreparationLevelItem::GetShowGiftSequence() {
    if (!_giftBox) return {};
    Engine::Handle<Events::Core::CommonEventsGiftBox> box(*_giftBox);
    return Engine::UI::Tweens::Scale(_giftBox->GetTransform(), 1.0f, C::ShowGiftDuration)
        .SetEase(Engine::Anim::Ease::OutBack)
        .OnComplete([box] {
            if (auto b = box.Get()) b->GetTransform().SetLocalScale({1, 1, 1});
        });
}

void EventPreparationLevelItem::StopAnimation() {
    // The handle is taken out of the member first, because the end callbacks reset `_sequence`
    // themselves and should find the entry already free of an animation.
    auto running = _sequence;
    _sequence = {};
    running.CompleteNow();
}

void EventPreparationLevelItem::UpdateView() {
    // Before the first draw `_lastLevelData` is empty and so differs from any stored data.
    if (!_isStarted || !_levelData || _levelData == _lastLevelData || _sequence.IsActive()) return;
    UpdateViewForce();
}

// Needs `_levelData` to be set; both callers check that. The icons change as a pair, so with one
// of them missing neither is touched.
void EventPreparationLevelItem::DrawTextAndIcons() {
    if (_number) _number->SetText(_levelData->Text);
    if (_bigIcon && _smallIcon) {
        _bigIcon->SetSprite(_levelData->Icon);
        _smallIcon->SetSprite(_levelData->Icon);
    }
}

// Several entries may name the same state, and a graphic may be listed more than once. The result
// holds it once, in order of first appearance, so that it never gets two fades.
std::vector<Engine::UI::Graphic*> EventPreparationLevelItem::GraphicsOf(EventPreparationLevelState state) const {
    std::vector<Engine::UI::Graphic*> graphics;
    for (const auto& entry : _statesData)
        if (entry.State == state)
            for (auto* g : entry.Graphics)
                if (std::find(graphics.begin(), graphics.end(), g) == graphics.end()) graphics.push_back(g);
    return graphics;
}

void EventPreparationLevelItem::UpdateViewForce() {
    if (!_isStarted || !_levelData) return;
    // Recorded before drawing, so the next UpdateView with equal data does nothing.
    _lastLevelData = _levelData;
    DrawTextAndIcons();
    const auto state = _levelData->State;
    const EventPreparationLevelItemStateData* shown = nullptr;
    for (const auto& entry : _statesData) {
        if (entry.State == state) {
            shown = &entry;
            continue;
        }
        // A graphic shared with the wanted state may be switched off here; the loop after this one
        // switches it on again. That is why showing waits until the hiding is done.
        for (auto* g : entry.Graphics) g->GetGameObject().SetActive(false);
    }
    // A state that no entry names leaves the graphics of the other states hidden.
    if (!shown) return;
    for (auto* g : shown->Graphics) {
        g->GetGameObject().SetActive(true);
        // A cross-fade leaves hidden graphics at alpha 0, so switching one on is not enough to
        // make it visible.
        SetAlpha(*g, 1);
    }
}

void EventPreparationLevelItem::UpdateViewWithAnimation() {
    if (!_isStarted || !_levelData || _levelData == _lastLevelData) return;
    DrawTextAndIcons();
    // Copied by value now, since the transition may call UpdateViewForce while it builds its
    // sequence, and that overwrites `_lastLevelData`. On a first draw both states are equal, so
    // the transition has nothing to animate and the cross-fade is used.
    const auto lastState = _lastLevelData ? _lastLevelData->State : _levelData->State;
    const auto state = _levelData->State;
    // With the state unchanged, the new text and icons are enough, and an animation already
    // running goes on.
    if (_lastLevelData && lastState == state) return;
    // Brings the previous animation to its end first, so the active flags read below describe a
    // settled look.
    StopAnimation();
    Engine::Handle<EventPreparationLevelItem> self(*this);
    Tween sequence;
    if (_additionalTransition) {
        sequence = _additionalTransition->GetSequence(
            lastState, state,
            [self] {
                if (auto i = self.Get()) i->UpdateViewForce();
            },
            [self] {
                if (auto i = self.Get()) i->_sequence = {};
            });
    }
    // Marks the data as handled while the animation is still to run, so a repeated call with equal
    // data does not restart it.
    _lastLevelData = _levelData;
    if (sequence.IsActive()) {
        _sequence = sequence;
        return;
    }
    const auto show = GraphicsOf(state);
    std::vector<Engine::UI::Graphic*> hide;
    // Graphics that the new state also uses are left out, otherwise they would be faded away at
    // the end.
    for (const auto& entry : _statesData) {
        if (entry.State == state) continue;
        for (auto* g : entry.Graphics)
            if (std::find(show.begin(), show.end(), g) == show.end() &&
                std::find(hide.begin(), hide.end(), g) == hide.end())
                hide.push_back(g);
    }
    auto s = Engine::Anim::Sequence::Create();
    s.SetLink(GetGameObject());
    bool first = true;
    // The first tween is appended and the others join it, so the fades run side by side.
    auto add = [&](const Tween& t) {
        if (first)
            s.Append(t);
        else
            s.Join(t);
        first = false;
    };
    for (auto* g : show) {
        // A graphic already on screen is left alone; setting its alpha to 0 would make it blink.
        if (g->GetGameObject().ActiveSelf()) continue;
        SetAlpha(*g, 0);
        g->GetGameObject().SetActive(true);
        add(Engine::UI::Tweens::Fade(*g, 1, C::UpdateLevelItemDuration));
    }
    // Fades out in half the time, so the old look is gone when the new one is halfway in.
    for (auto* g : hide)
        if (g->GetGameObject().ActiveSelf()) add(Engine::UI::Tweens::Fade(*g, 0, C::UpdateLevelItemDuration / 2));
    // Sets the final look outright and frees `_sequence`, so that UpdateView may draw again. The
    // raw graphic pointers are used only after the handle shows that the entry still exists.
    s.AppendCallback([self, show, hide] {
        auto i = self.Get();
        if (!i) return;
        for (auto* g : show) {
            g->GetGameObject().SetActive(true);
            SetAlpha(*g, 1);
        }
        for (auto* g : hide) {
            SetAlpha(*g, 0);
            g->GetGameObject().SetActive(false);
        }
        i->_sequence = {};
    });
    _sequence = s;
}

}  // namespace Quillfern::Event::Preparation

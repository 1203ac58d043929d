/*
 * Queues the whole reveal as one sequence and lets callbacks do the work as it plays. OnShow locks
 * the screen, OnSubscribe builds a round of steps for each awarded level, with the gift and item
 * steps supplied by the derived look, and OnAnimationComplete unlocks the screen. Callbacks look
 * up the panel entry when they run, because the scroll step of one round changes the current entry
 * for the next. Those that use this object first check a weak copy of the Alive token.
 */
#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_animation_reveal.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "sdk/events/types/preparation/controller/sub_controller_sounds.h"
#include "sdk/events/types/preparation/event/preparation_event.h"
#include "sdk/events/types/preparation/ui/effects/event_preparation_particle_systems_container.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_items_container.h"
#include "sdk/events/types/preparation/ui/gift_box/event_preparation_gift_box_animation.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_level_item.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_levels_panel.h"
#include "sdk/events/ui/common/common_events_gift_box.h"

namespace Quillfern::Event::Preparation {

namespace {

// The result depends on when it is asked: OnSubscribe moves the last awarded level forward, so the
// constructor reads it before that happens.
int FirstNewLevelIndex(const PreparationEvent& event) {
    return event.LastAwardedLevelIndex() + 1;
}

// With last awarded level 0 and current level 3, the first new level is 1, which is below 3, so
// the answer is true. With last awarded level 2 it is 3, nothing lies in between, and only a win
// gives full progress.
bool NeedFullProgress(const PreparationEvent& event) {
    return FirstNewLevelIndex(event) >= event.CurrentLevelIndex() ? event.EventData().IsWin() : true;
}

}  // namespace

EventPreparationScreenAnimationReveal::EventPreparationScreenAnimationReveal(
    EventPreparationScreenParts parts, PreparationEvent& event, std::vector<EventPreparationAwardedLevelInfo> awarded)
    : EventPreparationScreenAnimationBase(std::move(parts), event, FirstNewLevelIndex(event), false,
                                          NeedFullProgress(event)),
      _awardedLevelsInfoList(std::move(awarded)) {}

// The tween is killed first because its steps use the clone. The clone hangs under the parent of
// the entry's gift box, not under this object, so it has to be destroyed here explicitly.
EventPreparationScreenAnimationReveal::~EventPreparationScreenAnimationReveal() {
    _animation.Kill();
    if (auto clone = _giftBoxClone.Get()) Engine::Destroy(*clone);
}

void EventPreparationScreenAnimationReveal::OnShow() {
    ConfigurePanel(true);
    if (Parts.LevelsPanel != nullptr) Parts.LevelsPanel->ForceScrollToIndex(LevelsPanelIndex());
    SetScrollEnabled(false);
    SetScreenInteractable(false);
}

// A second call keeps the existing clone and returns true. On false nothing has been created, and
// OnSubscribe leaves the gift part out of every round.
bool EventPreparationScreenAnimationReveal::InitGiftBox() {
    if (_giftBoxAnimation != nullptr) return true;
    auto* entry = Parts.LevelsPanel != nullptr ? Parts.LevelsPanel->GetItem(LevelsPanelIndex()) : nullptr;
    auto* box = entry != nullptr ? entry->GiftBox() : nullptr;
    if (box == nullptr || !box->GetGameObject().GetComponent<EventPreparationGiftBoxAnimation>()) return false;
    auto clone = Engine::Instantiate(box->GetGameObject(), box->GetTransform().Parent());
    // The copied component is set to angle 0 and switched off so that it does not go on driving
    // the clone during the burst.
    if (auto wobble = clone->GetComponent<Events::Core::CommonEventsGiftBox>()) {
        wobble->SetStartAngle(0);
        wobble->SetEnabled(false);
    }
    // A plain pointer into the clone, not owned: it is valid only as long as the clone exists.
    _giftBoxAnimation = clone->GetComponent<EventPreparationGiftBoxAnimation>().get();
    clone->SetActive(false);
    _giftBoxClone = clone;
    return true;
}

void EventPreparationScreenAnimationReveal::OnSubscribe() {
    const bool withGift = InitGiftBox();
    // Stops an earlier sequence before a new one takes its place, so a repeated call does not
    // leave two reveals running.
    _animation.Kill();
    auto sequence = Engine::Anim::Sequence::Create();
    if (Parts.Owner != nullptr) sequence.SetLink(Parts.Owner->GetGameObject());
    // The loop only queues steps. For awarded levels 1 and 2 it makes two rounds, and the last
    // awarded level is already 2 when it ends, so queued steps must use the captured level and not
    // that record.
    for (const auto& info : _awardedLevelsInfoList) {
        // Shown from now on: a reveal cut short does not come back.
        Event.SetLastAwardedLevel(info.LevelIndex);
        sequence.AppendInterval(IntervalSeconds);
        if (withGift) AppendGiftAnimation(sequence);
        AppendItemsAnimation(sequence, info.Balance.hideItemIds, info.Balance.showItemIds,
                             info.Balance.finalHideItemIds);
        AppendScrollOrHide(sequence, info.LevelIndex, info.IsLast);
    }
    std::weak_ptr<bool> alive = Alive;
    sequence.OnComplete([this, alive] {
        if (alive.expired()) return;
        if (Parts.TryOpenFinishWinPopup) Parts.TryOpenFinishWinPopup();
        OnAnimationComplete();
    });
    _animation = sequence;
    if (Parts.ItemsContainer != nullptr) Parts.ItemsContainer->FixSortingOrder();
}

// The completion callback does not follow a kill, so neither the popup nor the unlocking in
// OnAnimationComplete happens on this path.
void EventPreparationScreenAnimationReveal::OnHide() {
    _animation.Kill();
}

void EventPreparationScreenAnimationReveal::OnAnimationComplete() {
    SetScrollEnabled(true);
    AnimateButtonStates();
    SetScreenInteractable(true);
}

void EventPreparationScreenAnimationReveal::AppendGiftHandOver(Engine::Anim::Sequence& sequence) {
    std::weak_ptr<bool> alive = Alive;
    sequence.AppendCallback([this, alive] {
        if (alive.expired() || _giftBoxAnimation == nullptr || Parts.LevelsPanel == nullptr) return;
        auto* entry = Parts.LevelsPanel->GetItem(LevelsPanelIndex());
        if (entry == nullptr || entry->GiftBox() == nullptr) return;
        // The clone takes its place from the entry's box before that box is switched off.
        _giftBoxAnimation->Reset(entry->GiftBox()->GetTransform());
        entry->GiftBox()->GetGameObject().SetActive(false);
    });
}

Engine::Anim::Sequence EventPreparationScreenAnimationReveal::BurstSequence(bool newLook) {
    // An empty sequence lets the caller append the result without checking whether there is a
    // clone or a field.
    if (_giftBoxAnimation == nullptr || Parts.Field == nullptr) return Engine::Anim::Sequence::Create();
    auto* particles = Parts.ParticleSystems;
    // Captures only the container pointer and the look, so the container must outlive the
    // sequence. The effect is moved to the given point before it plays, so that it starts there.
    return _giftBoxAnimation->GetSequence(*Parts.Field, [particles, newLook](Engine::Vector3 at) {
        if (particles == nullptr) return;
        auto* effect = newLook ? particles->GetNewGiftBoxParticleSystem() : particles->GetOldGiftBoxParticleSystem();
        if (effect == nullptr) return;
        effect->GetTransform().SetPosition(at);
        effect->Play();
    });
}

// The order of the ids is the order of preference: the first one found ends the loop, so one call
// plays at most one sound.
void EventPreparationScreenAnimationReveal::PlayFirstSound(std::initializer_list<const char*> ids) const {
    if (Parts.Sounds == nullptr) return;
    for (const char* id : ids) {
        if (Parts.Sounds->HasSound(Event.EventId(), SoundsPart::Resources, id)) {
            SubControllerSounds::PlaySound(Event.EventId(), SoundsPart::Resources, id);
            return;
        }
    }
}

void EventPreparationScreenAnimationReveal::AppendPlacementSound(Engine::Anim::Sequence& sequence) {
    std::weak_ptr<bool> alive = Alive;
    sequence.AppendCallback([this, alive] {
        if (!alive.expired()) PlayFirstSound({Sounds::ItemPlacement});
    });
}

void EventPreparationScreenAnimationReveal::AppendFinalHide(Engine::Anim::Sequence& sequence,
                                                            const std::vector<std::string>& final) {
    // An empty list queues no step at all.
    if (final.empty() || Parts.ItemsContainer == nullptr) return;
    auto* items = Parts.ItemsContainer;
    // The ids are copied into the callback because it runs long after this call; the container is
    // held by pointer and must still exist then.
    sequence.AppendCallback([items, final] {
        items->HideItems(final);
        items->HideLighting(final);
    });
}

// For an event at level 3 that is not won, with levels 1 and 2 awarded, the round for level 1
// moves the panel to level 2 with the rings-full flag set, and the last round moves it to level 3
// with that flag off.
void EventPreparationScreenAnimationReveal::AppendScrollOrHide(Engine::Anim::Sequence& sequence, int levelIndex,
                                                               bool isLast) {
    std::weak_ptr<bool> alive = Alive;
    // Nothing scrolls after the last reward of a won event, so this branch returns without queuing
    // the scroll interval.
    if (Event.EventData().IsWin() && isLast) {
        sequence.AppendCallback([this, alive] {
            if (!alive.expired() && Parts.LevelsPanel != nullptr) Parts.LevelsPanel->RunHideAnimation();
        });
        return;
    }
    sequence.AppendCallback([this, alive, levelIndex, isLast] {
        if (alive.expired()) return;
        auto [data, index] =
            isLast ? EventPreparationScreenHelper::GetDataForLevelsPanel(Event, Event.CurrentLevelIndex(),
                                                                         Event.EventData().IsWin(), false)
                   : EventPreparationScreenHelper::GetDataForLevelsPanel(Event, levelIndex + 1, false, true);
        // Must come before the last call of this callback, which moves the data away.
        SetPanelData(data, index);
        if (Parts.LevelsPanel == nullptr) return;
        Parts.LevelsPanel->RunScrollToAnimation(index, ScrollSeconds);
        Parts.LevelsPanel->UpdateLevelsDataWithAnimation(std::move(data));
    });
    // The panel scrolls on its own, outside this sequence; an interval of the same 0.4 s holds
    // back the next round until the scroll has had its time.
    sequence.AppendInterval(ScrollSeconds);
}

}  // namespace Quillfern::Event::Preparation

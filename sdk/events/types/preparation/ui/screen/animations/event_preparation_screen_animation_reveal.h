#pragma once
// The reveal of rewards earned since the screen last showed rewards, shared
// by the new look (EventPreparationScreenAnimationNewItems) and the old one
// (EventPreparationScreenAnimationNewItemsOld). For each reward in turn:
// a 0.5 s pause, the gift part (the entry's gift box bursts toward the
// field), the items part (the field's items the reward hides, replaces and
// shows, with particles and lighting) and the scroll part (the panel moves on
// to the next reward and redraws its entries; after the last reward of a won
// event the panel fades away instead). When all have played the finish-win
// popup is offered and the screen takes taps again.
//
// Every reward is recorded as shown (the event's last awarded level) when the
// sequence is built, before any of it plays, so a reveal cut short by closing
// the screen is not played again; the next opening shows the field as the
// records say. The effects are fetched when the sequence reaches them.
//
// The gift box that bursts is a clone of the entry's box (made once, hidden
// between rewards, living as long as this object). When the current entry has
// no gift box with a burst component the reveal plays without the gift part,
// so the items still change and the screen still gives control back.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_animation_base.h"
#include "sdk/events/types/preparation/ui/screen/helper/event_preparation_screen_helper.h"

namespace Quillfern::Event::Preparation {

class EventPreparationGiftBoxAnimation;

class EventPreparationScreenAnimationReveal : public EventPreparationScreenAnimationBase {
public:
    static constexpr float IntervalSeconds = 0.5f;
    static constexpr float ScrollSeconds = 0.4f;

    ~EventPreparationScreenAnimationReveal() override;

    // The panel at the first new reward with its rings full, no scrolling, no taps.
    void OnShow() override;
    // Records the rewards as shown and plays them one after the other.
    void OnSubscribe() override;
    // Stops the reveal where it is (not completed).
    void OnHide() override;
    // Scrolling and taps back; the buttons animate their state changes.
    virtual void OnAnimationComplete();

    [[nodiscard]] const std::vector<EventPreparationAwardedLevelInfo>& AwardedLevelsInfoList() const {
        return _awardedLevelsInfoList;
    }
    // The running reveal (inactive before OnSubscribe and once it ended or was stopped).
    [[nodiscard]] const Engine::Anim::Tween& Animation() const { return _animation; }
    [[nodiscard]] EventPreparationGiftBoxAnimation* GiftBoxAnimation() const { return _giftBoxAnimation; }

protected:
    EventPreparationScreenAnimationReveal(EventPreparationScreenParts parts, PreparationEvent& event,
                                          std::vector<EventPreparationAwardedLevelInfo> awarded);

    virtual void AppendGiftAnimation(Engine::Anim::Sequence& sequence) = 0;
    virtual void AppendItemsAnimation(Engine::Anim::Sequence& sequence, const std::vector<std::string>& hide,
                                      const std::vector<std::string>& show, const std::vector<std::string>& final) = 0;

    // The callback that puts the clone on the current entry's gift box and hides the entry's own box.
    void AppendGiftHandOver(Engine::Anim::Sequence& sequence);
    // The burst of the clone toward the field, with the gift-box effect of the look (taken when the burst fires).
    [[nodiscard]] Engine::Anim::Sequence BurstSequence(bool newLook);
    // Plays the first of `ids` the event's Resources sounds have; nothing when none.
    void PlayFirstSound(std::initializer_list<const char*> ids) const;
    // The items part's first step: the placement sound when the event has it.
    void AppendPlacementSound(Engine::Anim::Sequence& sequence);
    // The items part's last step: the final ids leave the field with their lighting.
    void AppendFinalHide(Engine::Anim::Sequence& sequence, const std::vector<std::string>& final);
    void AppendScrollOrHide(Engine::Anim::Sequence& sequence, int levelIndex, bool isLast);

private:
    bool InitGiftBox();

    std::vector<EventPreparationAwardedLevelInfo> _awardedLevelsInfoList;
    EventPreparationGiftBoxAnimation* _giftBoxAnimation = nullptr;
    Engine::Handle<Engine::GameObject> _giftBoxClone;
    Engine::Anim::Tween _animation;
};

}  // namespace Quillfern::Event::Preparation

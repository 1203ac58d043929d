/*
 * Shows and closes the box that tells which avatar, and on medal places which medal, a leaderboard
 * place wins. Show moves the popover to the layer, starts the opening sequence, arms the tap
 * catcher, asks both parts to load their pictures and then sizes the box around them. A tap or the
 * end of the show time starts the closing sequence, which switches the object off and puts it back
 * under its home. One stored sequence is shared by opening and closing, so starting either ends
 * the other. Initialize and SetLayer have to come before Show for pictures to load and for the
 * move to the layer.
 */
#include "sdk/tournaments/ui/prizes/leaderboard_player_entry_gift_popover.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/tournaments/awards/tournaments_awards_controller.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/ui/avatars/tournaments_avatar_controller.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

namespace Tw = Engine::UI::Tweens;

// ---- the tap catcher -------------------------------------------------------------

void LeaderboardPlayerEntryGiftPopoverCloseButton::OnPointerDown(Engine::UI::PointerEventData& eventData) {
    if (_onClick) {
        // The action is copied before the call because it leads to Hide, which calls Unsubscribe
        // and empties _onClick. Calling the member directly would destroy the function while it is
        // still running.
        auto action = _onClick;
        action();
    }
    // Clearing first means that without a current event system the list is empty and the tap is
    // only used for closing.
    _raycastResults.clear();
    if (auto* events = Engine::UI::EventSystem::Current()) _raycastResults = events->RaycastAll(eventData);
    for (const auto& hit : _raycastResults) {
        // Hits are held by handle, so an object that went away, for example through a click
        // handler earlier in this loop, is skipped.
        auto object = hit.gameObject.Get();
        if (!object || object->GetComponent<Engine::UI::Selectable>() == nullptr) continue;
        // Without this check the tap that closes the popover would also press the window's close
        // button and shut the whole window.
        if (object->GetComponent<TournamentsLeaderboardsModalWindowCloseButtonTag>() != nullptr) continue;
        Engine::UI::ExecuteEvents::Execute<Engine::UI::IPointerClickHandler>(
            object.get(), [&](Engine::UI::IPointerClickHandler& handler) { handler.OnPointerClick(eventData); });
    }
}

// ---- the avatar part -------------------------------------------------------------

void LeaderboardPlayerEntryGiftPopoverAvatar::Bind() {
    // The rect doubles as the "already bound" mark. Parts that were not found stay null and are
    // not looked up again, which is why each use checks for null.
    if (_rectTransform != nullptr) return;
    _rectTransform = static_cast<Engine::UI::RectTransform*>(&GetTransform());
    _avatarImage = UI::FindPart<Engine::UI::Image>(*this, "AvatarImage");
    _avatarImageParent = UI::FindObject(*this, "AvatarImageParent");
    _loader = UI::FindObject(*this, "Loader");
}

Engine::UI::RectTransform* LeaderboardPlayerEntryGiftPopoverAvatar::Rect() {
    Bind();
    return _rectTransform;
}

Engine::UI::Image* LeaderboardPlayerEntryGiftPopoverAvatar::AvatarImage() {
    Bind();
    return _avatarImage;
}

// Loader and picture are exclusive: showing one hides the other. The parent of the image is
// switched, not the image itself.
void LeaderboardPlayerEntryGiftPopoverAvatar::SetLoaderState(bool loading) {
    Bind();
    if (_loader != nullptr) _loader->SetActive(loading);
    if (_avatarImageParent != nullptr) _avatarImageParent->SetActive(!loading);
}

// Puts the loader up and swaps it for the picture once the controller answers. Without a
// controller the loader simply stays.
void LeaderboardPlayerEntryGiftPopoverAvatar::SetAvatarId(std::uint32_t id) {
    // Has to come before the request: if the answer arrived during the call, setting the loader
    // afterwards would cover the finished picture.
    SetLoaderState(true);
    if (_avatarController == nullptr) return;
    // The answer can come after this part is destroyed, so the callback holds a handle and does
    // nothing when the part is gone.
    Engine::Handle<LeaderboardPlayerEntryGiftPopoverAvatar> self(*this);
    _avatarController->LoadAvatar(
        id,
        [self](TournamentsAvatarController::SpritePtr sprite) {
            auto part = self.Get();
            if (!part) return;
            if (part->_avatarImage != nullptr) part->_avatarImage->SetSprite(sprite);
            // A null sprite counts as "not loaded": the loader stays on instead of an empty image.
            part->SetLoaderState(sprite == nullptr);
        },
        this, nullptr);
}

// Drops the sprite but leaves the loader state alone. The next SetAvatarId puts the loader up
// first, so the emptied image is not seen while loading.
void LeaderboardPlayerEntryGiftPopoverAvatar::OnHide() {
    Bind();
    if (_avatarImage != nullptr) _avatarImage->SetSprite(nullptr);
}

// ---- the medal part --------------------------------------------------------------

void LeaderboardPlayerEntryGiftPopoverMedal::Bind() {
    if (_rectTransform != nullptr) return;
    _rectTransform = static_cast<Engine::UI::RectTransform*>(&GetTransform());
    _medalImage = UI::FindPart<Engine::UI::Image>(*this, "MedalImage");
    _medalImageParent = UI::FindObject(*this, "MedalImageParent");
    _loader = UI::FindObject(*this, "Loader");
}

Engine::UI::RectTransform* LeaderboardPlayerEntryGiftPopoverMedal::Rect() {
    Bind();
    return _rectTransform;
}

// Switches the whole part, loader included, unlike SetLoaderState, which chooses between its two
// children.
void LeaderboardPlayerEntryGiftPopoverMedal::SetActive(bool hasMedal) {
    GetGameObject().SetActive(hasMedal);
}

void LeaderboardPlayerEntryGiftPopoverMedal::SetLoaderState(bool loading) {
    Bind();
    if (_loader != nullptr) _loader->SetActive(loading);
    if (_medalImageParent != nullptr) _medalImageParent->SetActive(!loading);
}

void LeaderboardPlayerEntryGiftPopoverMedal::SetMedalId(std::uint32_t id) {
    SetLoaderState(true);
    // Id 0 means "no medal". The loader is left on, but ConfigureLayout then switches the whole
    // part off, so it does not show.
    if (id == 0 || _awardsController == nullptr) return;
    Engine::Handle<LeaderboardPlayerEntryGiftPopoverMedal> self(*this);
    _awardsController->LoadMedalSprite(id, TournamentsAwardResourceType::Thumbnail,
                                       [self](std::shared_ptr<Engine::Sprite> sprite) {
                                           auto part = self.Get();
                                           if (!part) return;
                                           if (part->_medalImage != nullptr) part->_medalImage->SetSprite(sprite);
                                           part->SetLoaderState(sprite == nullptr);
                                       });
}

// ---- the popover -----------------------------------------------------------------

LeaderboardPlayerEntryGiftPopover::LeaderboardPlayerEntryGiftPopover(const LeaderboardPlayerEntryGiftPopover& other)
    : Behaviour(other),
      paddingAvatar(other.paddingAvatar),
      paddingMedal(other.paddingMedal),
      arrowPositionXWithMedal(other.arrowPositionXWithMedal),
      arrowPositionXWithoutMedal(other.arrowPositionXWithoutMedal),
      popupPositionXWithMedal(other.popupPositionXWithMedal),
      popupPositionXWithoutMedal(other.popupPositionXWithoutMedal),
      popupPositionY(other.popupPositionY) {}

// Runs its lookups once. The copy constructor does not take over _bound or the part pointers, so a
// copied popover finds its own parts here.
void LeaderboardPlayerEntryGiftPopover::Bind() {
    if (_bound) return;
    _bound = true;
    auto& object = GetGameObject();
    _canvas = object.GetComponent<Engine::UI::Canvas>().get();
    _canvasGroup = object.GetComponent<Engine::UI::CanvasGroup>().get();
    _rectTransform = UI::FindRect(*this, "Box");
    _arrowRt = UI::FindRect(*this, "Arrow");
    _closeButton = UI::FindPart<LeaderboardPlayerEntryGiftPopoverCloseButton>(*this, "CloseCatcher");
    _avatar = UI::FindPart<LeaderboardPlayerEntryGiftPopoverAvatar>(*this, "Avatar");
    _medal = UI::FindPart<LeaderboardPlayerEntryGiftPopoverMedal>(*this, "Medal");
}

Engine::UI::RectTransform* LeaderboardPlayerEntryGiftPopover::Box() {
    Bind();
    return _rectTransform;
}

Engine::UI::RectTransform* LeaderboardPlayerEntryGiftPopover::Arrow() {
    Bind();
    return _arrowRt;
}

// Does not bind, being const: before the first Bind, or without a canvas group, it reports 1.
float LeaderboardPlayerEntryGiftPopover::Alpha() const {
    return _canvasGroup != nullptr ? _canvasGroup->alpha : 1;
}

// Stays true during the closing animation, since the object is switched off only in
// AfterHideAnimation.
bool LeaderboardPlayerEntryGiftPopover::IsOpen() const {
    const auto* object = GameObjectOrNull();
    return object != nullptr && object->ActiveSelf();
}

void LeaderboardPlayerEntryGiftPopover::Initialize(bool overrideSorting, int sortingOrder,
                                                   TournamentsAvatarController* avatarController,
                                                   TournamentsAwardsController* awardsController) {
    Bind();
    if (_canvas != nullptr) {
        _canvas->overrideSorting = overrideSorting;
        _canvas->sortingOrder = sortingOrder;
    }
    if (_medal != nullptr) _medal->Initialize(awardsController);
    if (_avatar != nullptr) _avatar->Initialize(avatarController);
}

// Only stores the two parents. Show and AfterHideAnimation do the moving, so a change made while
// open takes effect at the next of these. With a null home the popover is not moved back.
void LeaderboardPlayerEntryGiftPopover::SetLayer(Engine::Transform* layer, Engine::Transform* home) {
    _layer = layer;
    _home = home;
}

bool LeaderboardPlayerEntryGiftPopover::IsAwayFromHome() const {
    return _home != nullptr && GameObjectOrNull() != nullptr && GetTransform().Parent() != _home;
}

void LeaderboardPlayerEntryGiftPopover::Show(std::uint32_t medalId, std::uint32_t avatarId) {
    Bind();
    // Set before anything else because GetPositionX, used by both the animation and the layout,
    // depends on it.
    _hasMedal = medalId != 0;
    if (_layer != nullptr && GetTransform().Parent() != _layer)
        GetTransform().SetParent(_layer, Engine::WorldPositionStays::Yes);
    GetGameObject().SetActive(true);
    PlayShowAnimation();
    // Subscribe replaces the previous action, so showing an open popover again does not make one
    // tap close it twice.
    if (_closeButton != nullptr) _closeButton->Subscribe([this] { Hide(true); });
    if (_medal != nullptr) _medal->SetMedalId(medalId);
    if (_avatar != nullptr) _avatar->SetAvatarId(avatarId);
    ConfigureLayout();
}

void LeaderboardPlayerEntryGiftPopover::Hide(bool animated) {
    Bind();
    // Disarmed first, so that further taps during the closing animation do not restart it.
    if (_closeButton != nullptr) _closeButton->Unsubscribe();
    // An inactive popover skips the animation and goes straight to the final state, which also
    // returns it to its home.
    if (animated && GetGameObject().ActiveSelf()) {
        PlayHideAnimation();
    } else {
        AfterHideAnimation();
    }
}

void LeaderboardPlayerEntryGiftPopover::KillSequence() {
    if (_sequence) _sequence->Kill();
    _sequence.reset();
}

// Fade and rise run together, then the interval holds the box open. With 0.3 s for the animation
// and 5 s for the interval, closing starts 5.3 s after opening. Only the goals are given here, not
// the starting alpha or position.
void LeaderboardPlayerEntryGiftPopover::PlayShowAnimation() {
    KillSequence();
    auto sequence = Engine::Anim::Sequence::Create();
    if (_canvasGroup != nullptr) {
        auto fade = Tw::Fade(*_canvasGroup, 1, Constants::AvatarsLeaderboardPopoverAnimationDuration);
        fade.SetEase(Engine::Anim::Ease::OutBack);
        sequence.Join(fade);
    }
    if (_rectTransform != nullptr) {
        auto move = Tw::AnchorPos(*_rectTransform, {GetPositionX(), popupPositionY},
                                  Constants::AvatarsLeaderboardPopoverAnimationDuration);
        move.SetEase(Curve);
        sequence.Join(move);
    }
    sequence.AppendInterval(Constants::AvatarsLeaderboardPopoverShowDuration);
    sequence.OnComplete([this] {
        // Dropped before the next step so that KillSequence inside PlayHideAnimation does not kill
        // a sequence that is just completing.
        _sequence.reset();
        PlayHideAnimation();
    });
    sequence.SetLink(GetGameObject());
    _sequence = sequence;
}

// Mirrors the opening: fades to 0 while the box sinks below popupPositionY. The box is left at
// that lower place, from which the next opening rises.
void LeaderboardPlayerEntryGiftPopover::PlayHideAnimation() {
    KillSequence();
    auto sequence = Engine::Anim::Sequence::Create();
    if (_canvasGroup != nullptr) {
        auto fade = Tw::Fade(*_canvasGroup, 0, Constants::AvatarsLeaderboardPopoverAnimationDuration);
        fade.SetEase(Engine::Anim::Ease::OutCubic);
        sequence.Join(fade);
    }
    if (_rectTransform != nullptr) {
        auto move = Tw::AnchorPos(
            *_rectTransform, {GetPositionX(), popupPositionY - Constants::AvatarsLeaderboardPopoverAnimationDistance},
            Constants::AvatarsLeaderboardPopoverAnimationDuration);
        move.SetEase(Curve);
        sequence.Join(move);
    }
    sequence.OnComplete([this] { AfterHideAnimation(); });
    sequence.SetLink(GetGameObject());
    _sequence = sequence;
}

void LeaderboardPlayerEntryGiftPopover::AfterHideAnimation() {
    // A hide at once also ends a show or hide that is still running.
    KillSequence();
    GetGameObject().SetActive(false);
    if (IsAwayFromHome()) {
        // The world position is not kept and the offset is zeroed, so the popover sits on its gift
        // again. The next Show relies on this, as it keeps the world position when moving to the
        // layer.
        GetTransform().SetParent(_home, Engine::WorldPositionStays::No);
        if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform())) rect->SetAnchoredPosition({0, 0});
    }
}

// With an avatar 60 wide, a medal 50 wide and paddings 12 and 15, the content is 60 + 12 + 50 =
// 122 and the box 122 + 2 * 15 = 152. Without the medal the box is 60 + 2 * 12 = 84. Height stays
// as it is.
void LeaderboardPlayerEntryGiftPopover::ConfigureLayout() {
    if (_avatar == nullptr || _avatar->Rect() == nullptr || _rectTransform == nullptr) return;
    // The avatar alone, or avatar, a gap of the avatar padding and the medal.
    float width = _avatar->Rect()->GetRect().width;
    float padding = paddingAvatar;
    if (_hasMedal && _medal != nullptr && _medal->Rect() != nullptr) {
        width += paddingAvatar + _medal->Rect()->GetRect().width;
        padding = paddingMedal;
    }
    if (_medal != nullptr) _medal->SetActive(_hasMedal);
    const auto size = _rectTransform->SizeDelta();
    _rectTransform->SetSizeDelta({width + 2 * padding, size.y});
    if (_arrowRt != nullptr) {
        const auto arrow = _arrowRt->AnchoredPosition();
        _arrowRt->SetAnchoredPosition({_hasMedal ? arrowPositionXWithMedal : arrowPositionXWithoutMedal, arrow.y});
    }
    const auto box = _rectTransform->AnchoredPosition();
    // Only x is set, to the same value the opening animation aims at; y belongs to the animation.
    _rectTransform->SetAnchoredPosition({GetPositionX(), box.y});
}

// Separate from Hide: it releases the avatar picture and neither closes the popover nor touches
// its sequence.
void LeaderboardPlayerEntryGiftPopover::OnHide() {
    Bind();
    if (_avatar != nullptr) _avatar->OnHide();
}

void LeaderboardPlayerEntryGiftPopover::OnDestroy() {
    // The sequence callbacks capture a bare this, so none may run after the popover is gone.
    KillSequence();
}

}  // namespace Quillfern::Tournaments

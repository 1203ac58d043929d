/*
 * Runs a gift's avatar loading, its popover and its show, hide and scale animations. Initialize
 * supplies the controllers and must come before SetAvatarId, which otherwise leaves the loader
 * showing. A failed load starts a routine that keeps asking for the current avatar until a sprite
 * arrives or the gift is disabled or destroyed. Work that finishes later reaches the gift through
 * a handle, because the gift may be gone by then. The part pointers are filled in on first use and
 * shared by the methods.
 */
#include "sdk/tournaments/ui/prizes/leaderboard_player_entry_gift.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/ui/avatars/tournaments_avatar_controller.h"
#include "sdk/tournaments/ui/prizes/leaderboard_player_entry_gift_popover.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

namespace Tw = Engine::UI::Tweens;

void LeaderboardPlayerEntryGift::Bind() {
    // The rect doubles as the mark that the lookup has run. It runs once, so a part added or
    // renamed later is not noticed, and a missing part stays null, which is why users check for
    // it.
    if (_rectTransform != nullptr) return;
    auto& object = GetGameObject();
    _rectTransform = static_cast<Engine::UI::RectTransform*>(&object.GetTransform());
    _button = object.GetComponent<Engine::UI::Button>().get();
    _canvasGroup = object.GetComponent<Engine::UI::CanvasGroup>().get();
    _avatarImage = UI::FindPart<Engine::UI::Image>(*this, "AvatarImage");
    _avatarImageContainer = UI::FindObject(*this, "AvatarContainer");
    _loader = UI::FindObject(*this, "Loader");
    _popover = UI::FindPart<LeaderboardPlayerEntryGiftPopover>(*this, "Popover");
    // The raw pointer cannot tell whether the popover still exists; the handle can, and OnDestroy
    // relies on that.
    if (_popover != nullptr) _popoverHandle = Engine::Handle<LeaderboardPlayerEntryGiftPopover>(*_popover);
}

Engine::UI::RectTransform* LeaderboardPlayerEntryGift::RectTransform() {
    Bind();
    return _rectTransform;
}

LeaderboardPlayerEntryGiftPopover* LeaderboardPlayerEntryGift::Popover() {
    Bind();
    return _popover;
}

bool LeaderboardPlayerEntryGift::IsActive() const {
    const auto* object = GameObjectOrNull();
    // Reads the gift's own flag, so a gift under an inactive parent still counts as active.
    return object != nullptr && object->ActiveSelf();
}

void LeaderboardPlayerEntryGift::Initialize(bool overrideSorting, int sortingOrder,
                                            TournamentsAvatarController* avatarController,
                                            TournamentsAwardsController* awardsController,
                                            std::function<void()> hidePopovers, Engine::Transform* popoverLayer) {
    Bind();
    _avatarController = avatarController;
    _hidePopovers = std::move(hidePopovers);
    if (_popover != nullptr) {
        _popover->Initialize(overrideSorting, sortingOrder, avatarController, awardsController);
        _popover->SetLayer(popoverLayer, &GetTransform());
    }
    SetLoaderState(true);
}

void LeaderboardPlayerEntryGift::SetState(bool on) {
    Bind();
    GetGameObject().SetActive(on);
    if (_popover != nullptr) _popover->Hide(false);
    if (_button == nullptr) return;
    // Cleared first, so repeated calls with true leave one handler and a tap shows the popover
    // once. This also drops listeners added elsewhere.
    _button->onClick.Clear();
    if (on) _button->onClick.Add([this] { ShowPopover(); });
}

void LeaderboardPlayerEntryGift::ShowPopover() {
    Bind();
    if (_hidePopovers) _hidePopovers();
    // The ids are read at the tap, so they may be set after SetState.
    if (_popover != nullptr) _popover->Show(_medalId, _avatarId);
}

void LeaderboardPlayerEntryGift::SetAvatarId(std::uint32_t id) {
    _avatarId = id;
    // The flag drops as soon as a new avatar is requested, even though the image still holds the
    // previous sprite behind the loader.
    _hasAvatarSprite = false;
    SetLoaderState(true);
    if (_avatarController == nullptr) return;
    Engine::Handle<LeaderboardPlayerEntryGift> self(*this);
    _avatarController->LoadAvatar(
        id,
        [self](TournamentsAvatarController::SpritePtr sprite) {
            if (auto gift = self.Get()) (void)gift->TrySetAvatarSprite(sprite);
        },
        this,
        [self] {
            if (auto gift = self.Get()) gift->StartRetryAvatarLoad();
        });
}

bool LeaderboardPlayerEntryGift::TrySetAvatarSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    // A null sprite changes nothing: the loader stays, and the false result tells the retry
    // routine to go on.
    if (!sprite) return false;
    Bind();
    if (_avatarImage != nullptr) _avatarImage->SetSprite(sprite);
    _hasAvatarSprite = true;
    SetLoaderState(false);
    return true;
}

void LeaderboardPlayerEntryGift::StartRetryAvatarLoad() {
    // At most one retry routine runs per gift; a new failure restarts the delay.
    StopRetryAvatarLoad();
    if (!GetGameObject().ActiveInHierarchy()) return;
    _loadAvatarRoutine = StartRoutine(RetryAvatarLoadRoutine(Engine::Handle<LeaderboardPlayerEntryGift>(*this)));
}

void LeaderboardPlayerEntryGift::StopRetryAvatarLoad() {
    if (_loadAvatarRoutine) _loadAvatarRoutine->Stop();
    _loadAvatarRoutine.reset();
}

// Static and given a handle by value, so the routine stays valid when the gift is destroyed during
// a wait. The first wait spaces the retry from the load that just failed.
Engine::Routine LeaderboardPlayerEntryGift::RetryAvatarLoadRoutine(Engine::Handle<LeaderboardPlayerEntryGift> self) {
    auto loaded = std::make_shared<bool>(false);
    co_await Engine::Wait::Seconds(Constants::AvatarsLeaderboardGiftLoaderRetryDelay);
    while (true) {
        {
            // The inner block ends this reference before the next wait, so the suspended routine
            // does not hold on to the gift.
            auto gift = self.Get();
            if (!gift) co_return;
            if (gift->_avatarController != nullptr) {
                // The id is read afresh each round, so a changed avatar is picked up. No failure
                // handler is passed, because the loop itself is the retry and a handler would
                // restart the routine.
                gift->_avatarController->LoadAvatar(
                    gift->_avatarId,
                    [self, loaded](TournamentsAvatarController::SpritePtr sprite) {
                        if (auto live = self.Get()) *loaded = live->TrySetAvatarSprite(sprite);
                    },
                    gift.get(), nullptr);
            }
        }
        co_await Engine::Wait::Seconds(Constants::AvatarsLeaderboardGiftLoaderRetryDelay);
        // Checked only after the delay, which gives the load time to answer. With a 5 s delay, a
        // sprite arriving 2 s after the request ends the routine 3 s later.
        if (*loaded) co_return;
    }
}

void LeaderboardPlayerEntryGift::SetLoaderState(bool loading) {
    Bind();
    if (_loader != nullptr) _loader->SetActive(loading);
    if (_avatarImageContainer != nullptr) _avatarImageContainer->SetActive(!loading);
}

void LeaderboardPlayerEntryGift::SetAlpha(float alpha) {
    Bind();
    if (_canvasGroup != nullptr) _canvasGroup->alpha = alpha;
}

float LeaderboardPlayerEntryGift::Alpha() const {
    // Being const, this cannot bind the parts, so it gives 1 until some other method has done so.
    return _canvasGroup != nullptr ? _canvasGroup->alpha : 1;
}

void LeaderboardPlayerEntryGift::AppendGiftStateAnimation(bool newState, bool fromZeroFade,
                                                          Engine::Anim::Sequence& sequence,
                                                          std::function<void()> afterActivation) {
    Bind();
    auto& transform = GetTransform();
    if (fromZeroFade) {
        // Applied at once, not when the sequence plays, so the gift does not flash at full size
        // beforehand.
        SetAlpha(0);
        transform.SetLocalScale({Constants::RankChangeGiftBoxScaleFade, Constants::RankChangeGiftBoxScaleFade, 1});
    }
    if (newState) {
        Engine::Handle<LeaderboardPlayerEntryGift> self(*this);
        sequence.AppendCallback([self] {
            if (auto gift = self.Get()) gift->GetGameObject().SetActive(true);
        });
        // Comes after the activation, so the caller's code finds the gift active. It does not
        // depend on the handle and runs even if the gift is gone.
        sequence.AppendCallback([afterActivation = std::move(afterActivation)] {
            if (afterActivation) afterActivation();
        });
    }
    if (_canvasGroup != nullptr)
        sequence.Append(
            Tw::Fade(*_canvasGroup, newState ? 1.0f : 0.0f, Constants::AvatarsLeaderboardPopoverAnimationDuration));
    sequence.SetEase(Constants::DefaultAnimationCurve);
    auto scale =
        Tw::Scale(transform, newState ? Constants::RankChangeGiftBoxScaleUnFade : Constants::RankChangeGiftBoxScaleFade,
                  Constants::AvatarsLeaderboardPopoverAnimationDuration);
    scale.SetEase(Constants::DefaultAnimationCurve);
    // Joined rather than appended, so the scaling runs alongside the fade.
    sequence.Join(scale);
    if (!newState) {
        Engine::Handle<LeaderboardPlayerEntryGift> self(*this);
        sequence.AppendCallback([self] {
            auto gift = self.Get();
            if (!gift) return;
            gift->GetGameObject().SetActive(false);
            // Restores full size for the next showing. The alpha stays at 0 after the fade, so
            // showing the gift without this animation needs SetAlpha as well.
            gift->GetTransform().SetLocalScale({1, 1, 1});
        });
    }
}

void LeaderboardPlayerEntryGift::AppendGiftScaleAnimation(Engine::Anim::Sequence& sequence) {
    auto& transform = GetTransform();
    // The start scale takes effect immediately; only the growth to 1 waits for the sequence.
    transform.SetLocalScale({Constants::FlyGiftAnimationScaleStart, Constants::FlyGiftAnimationScaleStart, 1});
    auto scale = Tw::Scale(transform, 1.0f, Constants::FlyGiftAnimationScaleDuration);
    scale.SetEase(Constants::FlyGiftScaleChangeCurve);
    sequence.Append(scale);
}

std::shared_ptr<const Engine::Sprite> LeaderboardPlayerEntryGift::GetAvatarSprite() {
    Bind();
    return _avatarImage != nullptr ? _avatarImage->Sprite() : nullptr;
}

void LeaderboardPlayerEntryGift::HidePopover() {
    Bind();
    // A closed popover is skipped, so this can be called on every scroll change.
    if (_popover != nullptr && _popover->IsOpen()) _popover->Hide(true);
}

void LeaderboardPlayerEntryGift::OnHide() {
    Bind();
    // A gift that has a sprite keeps it; one without goes back to the loader.
    if (_avatarImage != nullptr && _avatarImage->Sprite() == nullptr) SetLoaderState(true);
    if (_popover != nullptr) _popover->OnHide();
}

void LeaderboardPlayerEntryGift::OnDisable() {
    // Enabling the gift again does not resume the retries; another failed load or a direct call to
    // StartRetryAvatarLoad does.
    StopRetryAvatarLoad();
}

void LeaderboardPlayerEntryGift::OnDestroy() {
    // Set first, so WasDestroyed already answers true during the rest of the teardown.
    _wasDestroyed = true;
    StopRetryAvatarLoad();
    // An open popover stands elsewhere: it goes with its gift.
    if (auto popover = _popoverHandle.Get()) {
        auto& object = popover->GetGameObject();
        // A popover at home is a child and goes with the gift's object. One moved to another layer
        // must be destroyed here, unless its destruction is already pending.
        if (popover->IsAwayFromHome() && !object.IsDestroyPending()) Engine::Destroy(object);
    }
    _popover = nullptr;
}

}  // namespace Quillfern::Tournaments

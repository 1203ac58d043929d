/*
 * Shows the first entries of a board on the podium, with array index, place and entry index all
 * meaning the same thing. The public methods bind the parts on demand, but Init has to come before
 * SetLeaderboard for avatars and the player's own label to appear. Pictures arrive later through
 * callbacks, and a generation number per place decides whether a late one still belongs there. The
 * animation reuses SetLeaderboard between its fade out and its return. A part that was not found
 * is skipped throughout.
 */
#include "sdk/tournaments/ui/prizes/tournaments_leaderboards_prizes_container.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/ui/avatars/tournaments_avatar_controller.h"
#include "sdk/tournaments/ui/bundles/lazy_image_setters.h"
#include "sdk/tournaments/ui/localization/tournaments_text_utils.h"
#include "sdk/tournaments/ui/prizes/leaderboard_prizes_element.h"
#include "sdk/tournaments/ui/prizes/leaderboards_prizes_layout_configurator.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

using C = Constants;

// Runs once, with the flag set before the lookups, so a part absent at that moment stays null even
// if it is added later. The pointers do not own the parts.
void TournamentsLeaderboardsPrizesContainer::Bind() {
    if (_bound) return;
    _bound = true;
    _prizeElementGold = UI::FindPart<LeaderboardPrizesElement>(*this, "Gold");
    _prizeElementSilver = UI::FindPart<LeaderboardPrizesElement>(*this, "Silver");
    _prizeElementBronze = UI::FindPart<LeaderboardPrizesElement>(*this, "Bronze");
    _prizesElements = {_prizeElementGold, _prizeElementSilver, _prizeElementBronze};
    _prizesLayoutConfigurator = GetGameObject().GetComponent<LeaderboardsPrizesLayoutConfigurator>().get();
    _lazyImageSetterAvatars = GetGameObject().GetComponent<LazyImageSetterControllerStated>().get();
    _lazyImageSetter = GetGameObject().GetComponent<LazyImageSetterController>().get();
}

// Negative places and those from 3 up give null, and so does a valid place whose part was not
// found.
LeaderboardPrizesElement* TournamentsLeaderboardsPrizesContainer::Element(int place) {
    Bind();
    if (place < 0 || place >= Count) return nullptr;
    return _prizesElements[static_cast<std::size_t>(place)];
}

// Asked afresh on each use, so a change in the controller shows at the next layout, fill or show.
// A true result also guarantees that the controller is not null, which SetLeaderboard relies on.
bool TournamentsLeaderboardsPrizesContainer::HasAvatars() const {
    return _avatarController != nullptr && _avatarController->HasAvatars();
}

void TournamentsLeaderboardsPrizesContainer::Init(TournamentsAvatarController* avatarController, TextLookup text,
                                                  bool useSpecialIcon) {
    Bind();
    // Kept as a bare pointer, so the controller must stay alive while this container uses it, or
    // be replaced by another Init.
    _avatarController = avatarController;
    _text = std::move(text);
    _defaultAvatarSprite = _avatarController != nullptr ? _avatarController->GetDefaultAvatarSprite() : nullptr;
    for (auto* element : _prizesElements) {
        if (element != nullptr) element->Init(useSpecialIcon, _defaultAvatarSprite);
    }
}

void TournamentsLeaderboardsPrizesContainer::OnShow() {
    Bind();
    if (_lazyImageSetterAvatars != nullptr) _lazyImageSetterAvatars->Show(HasAvatars());
    if (_lazyImageSetter != nullptr) _lazyImageSetter->Show();
    for (auto* element : _prizesElements) {
        if (element != nullptr) element->OnShow();
    }
}

// Pictures still loading are dropped here and OnShow does not request them again; the next
// SetLeaderboard does.
void TournamentsLeaderboardsPrizesContainer::OnHide() {
    Bind();
    if (_lazyImageSetterAvatars != nullptr) _lazyImageSetterAvatars->Hide();
    if (_lazyImageSetter != nullptr) _lazyImageSetter->Hide();
    for (auto* element : _prizesElements) {
        if (element == nullptr) continue;
        // A load still under way must not fill the hidden podium.
        (void)element->NextAvatarGeneration();
        element->OnHide();
    }
}

void TournamentsLeaderboardsPrizesContainer::ConfigureView() {
    Bind();
    const bool avatars = HasAvatars();
    if (_prizesLayoutConfigurator != nullptr) _prizesLayoutConfigurator->ConfigureView(avatars);
    for (int i = 0; i < Count; ++i) {
        // Index 0 is gold, the only place laid out as the first.
        if (auto* element = _prizesElements[static_cast<std::size_t>(i)]) element->ConfigureView(avatars, i == 0);
    }
}

void TournamentsLeaderboardsPrizesContainer::SetLeaderboard(const std::vector<LeaderboardUserData>& entries) {
    Bind();
    const bool avatars = HasAvatars();
    // Five entries fill three places. Two entries leave bronze untouched, and a picture still
    // loading for it remains valid.
    const auto filled = std::min<std::size_t>(entries.size(), Count);
    for (std::size_t k = 0; k < filled; ++k) {
        auto* element = _prizesElements[k];
        if (element == nullptr) continue;
        const auto& entry = entries[k];
        const bool isPlayer = entry.IsPlayer();
        // Calling an empty std::function throws, so the player's name falls back to an empty
        // string when no lookup was given.
        element->SetName(isPlayer ? (_text ? _text(std::string(C::LeaderboardsYouPointerKey)) : std::string())
                                  : TournamentsTextUtils::GetTwoLinesUsername(entry.Name()));
        element->SetScore(entry.Score());
        element->SetIsPlayer(isPlayer);
        element->SetGiftBoxState(avatars && _avatarController->TryGetAvatarToReceiveForUser(entry));
        element->SetAvatarEnabled(avatars);
        // The default picture goes in before the load starts, so it cannot overwrite a loaded one,
        // even if the callback runs at once.
        element->SetAvatar(avatars ? _avatarController->GetDefaultAvatarSprite() : nullptr, true);
        // Taken before the avatars check, so that a refill with avatars off also outdates earlier
        // loads. If a load started under generation 5 and a refill moved the place to 6, the late
        // sprite fails the comparison and is dropped.
        const auto generation = element->NextAvatarGeneration();
        if (!avatars) continue;
        // The callback may run after the place is destroyed, so it holds a handle and checks it
        // rather than keeping the raw pointer.
        const Engine::Handle<LeaderboardPrizesElement> handle(*element);
        _avatarController->LoadAvatar(entry.Name(), isPlayer, entry.AvatarId(), element,
                                      [handle, generation](std::shared_ptr<Engine::Sprite> sprite) {
                                          auto live = handle.Get();
                                          if (live && live->IsAvatarGeneration(generation))
                                              live->SetAvatar(sprite, false);
                                      });
    }
    // Runs after all the names are set, since each name can need a different size: 13, 11 and 12
    // become 11 for all three. Without any elements the starting maximum is never applied.
    float size = std::numeric_limits<float>::max();
    for (auto* element : _prizesElements) {
        if (element != nullptr) size = std::min(size, element->GetFontSize());
    }
    for (auto* element : _prizesElements) {
        if (element != nullptr) element->SetFontSize(size);
    }
}

Engine::Anim::Sequence TournamentsLeaderboardsPrizesContainer::CreatePrizesAnimation(
    const std::vector<LeaderboardUserData>& entries, bool withFlare) {
    Bind();
    auto sequence = Engine::Anim::Sequence::Create();
    for (auto* element : _prizesElements) {
        if (element != nullptr) sequence.Join(element->CreateFadeAnimation());
    }
    // The callbacks run while the sequence plays, when the container may already be gone, so they
    // go through a handle.
    const Engine::Handle<TournamentsLeaderboardsPrizesContainer> self(*this);
    // Placed after the fade out, so the jump in scale happens while the places are invisible.
    sequence.AppendCallback([self] {
        auto live = self.Get();
        if (!live) return;
        for (auto* element : live->_prizesElements) {
            if (element != nullptr) element->SetScale(C::RankPrizesUnFadeStartScale);
        }
    });
    // `entries` is captured by copy because the caller's vector may no longer exist when this step
    // runs.
    sequence.AppendCallback([self, entries] {
        if (auto live = self.Get()) live->SetLeaderboard(entries);
    });
    sequence.AppendInterval(C::RankPrizesUnFadeDelay);
    auto* gold = _prizesElements[0];
    auto* silver = _prizesElements[1];
    auto* bronze = _prizesElements[2];
    // The three returns start together and the delays passed in stagger them, so they overlap:
    // bronze ends at 0.3 s, silver at 0.44 s and gold at 0.58 s.
    if (bronze != nullptr) sequence.Append(bronze->CreateUnFadeAndScaleAnimation(C::RankPrizesUnFadeBronzeDelay));
    if (silver != nullptr) sequence.Join(silver->CreateUnFadeAndScaleAnimation(C::RankPrizesUnFadeSilverDelay));
    if (gold != nullptr) sequence.Join(gold->CreateUnFadeAndScaleAnimation(C::RankPrizesUnFadeGoldDelay));
    sequence.AppendInterval(C::RankPrizesPreFlareDelay);
    if (withFlare) {
        const auto player = std::find_if(entries.begin(), entries.end(),
                                         [](const LeaderboardUserData& entry) { return entry.IsPlayer(); });
        const auto index = player - entries.begin();
        // The end check is needed beside the range check: with two entries and no player among
        // them the index is 2, which would otherwise pick bronze. A player at index 1 gets the
        // flare on silver, and one at index 3 or beyond gets none.
        if (player != entries.end() && index < Count) {
            if (auto* element = _prizesElements[static_cast<std::size_t>(index)])
                sequence.Append(element->CreateFlareAnimation());
        }
    }
    return sequence;
}

}  // namespace Quillfern::Tournaments

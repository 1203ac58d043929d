/*
 * Fills one leaderboard row with a user's place, name, score, avatar and gift, and shares out its
 * width among them. SetConfig supplies the formatting, theme and controllers, ConfigureEntryView
 * supplies the user, and both lead to a full UpdateView only once config and user are present. The
 * parts are looked up on first use, while the star, avatar view and gift are cloned from templates
 * when needed. Rows are reused for other users, so a generation number guards against avatar
 * images that arrive late. The animation methods return or extend sequences and leave it to the
 * caller to play them.
 */
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/ui/avatars/tournaments_avatar_controller.h"
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view_rank.h"
#include "sdk/tournaments/ui/entries/player_avatar_view.h"
#include "sdk/tournaments/ui/entries/player_entry_fonts_provider.h"
#include "sdk/tournaments/ui/prizes/leaderboard_player_entry_gift.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

namespace {
// The cast is unchecked, so the component must sit on an object whose transform is a
// RectTransform.
Engine::UI::RectTransform& RectOf(Engine::Component& c) {
    return static_cast<Engine::UI::RectTransform&>(c.GetTransform());
}
}  // namespace

// Copies just the templates and the layout numbers. The part pointers, config, user, avatar view
// and gift are left out, because they belong to the source row; the clone finds its own children
// through Bind. A new layout field has to be added to this list, or clones will lose it.
LeaderboardPlayerEntryView::LeaderboardPlayerEntryView(const LeaderboardPlayerEntryView& other)
    : Behaviour(other),
      ITournamentsAvatarSubscriber(other),
      specialIconTemplate(other.specialIconTemplate),
      giftTemplate(other.giftTemplate),
      giftPaddingToLeft(other.giftPaddingToLeft),
      giftPaddingToRight(other.giftPaddingToRight),
      specialIconPaddingToRight(other.specialIconPaddingToRight),
      specialIconPaddingToLeft(other.specialIconPaddingToLeft),
      avatarPaddingToRight(other.avatarPaddingToRight),
      defaultMinOffset(other.defaultMinOffset),
      defaultMaxOffset(other.defaultMaxOffset) {}

// Runs its lookups once. The flag is set even if a part is missing, so children must be in place
// before the first call, and users of the pointers have to check for null.
void LeaderboardPlayerEntryView::Bind() {
    if (_bound) return;
    _bound = true;
    _rt = &RectOf(*this);
    _username = UI::FindPart<Engine::UI::Text>(*this, "Name");
    _score = UI::FindPart<Engine::UI::Text>(*this, "Score");
    _highligher = UI::FindObject(*this, "Highlighter");
    _divider = UI::FindObject(*this, "Divider");
    _rank = UI::FindPart<LeaderboardPlayerEntryViewRank>(*this, "Rank");
    _themed._username = _username;
    _themed._score = _score;
    _themed._highlighter = _highligher ? _highligher->GetComponent<Engine::UI::Image>().get() : nullptr;
    _themed._divider = _divider ? _divider->GetComponent<Engine::UI::Image>().get() : nullptr;
    if (_rank != nullptr) {
        _themed._rank = _rank->RankText();
        _themed._rankAnimated = _rank->RankTextAnimated();
    }
}

Engine::UI::RectTransform* LeaderboardPlayerEntryView::Rt() {
    Bind();
    return _rt;
}

const LeaderboardPlayerEntryThemed& LeaderboardPlayerEntryView::Themed() {
    Bind();
    return _themed;
}

LeaderboardPlayerEntryViewRank* LeaderboardPlayerEntryView::Rank() {
    Bind();
    return _rank;
}

Engine::UI::Text* LeaderboardPlayerEntryView::Username() {
    Bind();
    return _username;
}

Engine::UI::Text* LeaderboardPlayerEntryView::Score() {
    Bind();
    return _score;
}

void LeaderboardPlayerEntryView::Start() {
    // Passing no text makes the layout measure what the score label holds at this moment.
    if (_userInfo) UpdateLayout(std::nullopt);
}

bool LeaderboardPlayerEntryView::HasAvatars() const {
    return _config != nullptr && _config->AvatarController != nullptr && _config->AvatarController->HasAvatars();
}

// Keeps the pointer and not a copy, so the config must outlive its use by the row. The texts and
// colours are not refreshed here; that takes a call to ConfigureEntryView or UpdateView
// afterwards.
void LeaderboardPlayerEntryView::SetConfig(const PlayerEntryConfig* config) {
    Bind();
    _config = config;
    ConfigureSpecialIcon();
}

void LeaderboardPlayerEntryView::ConfigureSpecialIcon() {
    // An existing icon ends the method early, so repeated SetConfig calls don't stack up stars.
    if (_specialIcon != nullptr || _config == nullptr || !_config->UseStarIcon || !specialIconTemplate) return;
    auto icon = Engine::Instantiate(*specialIconTemplate, &GetTransform());
    icon->SetActive(true);
    _specialIcon = static_cast<Engine::UI::RectTransform*>(&icon->GetTransform());
}

// The user is copied, so the caller's object may go away. Raising the generation makes avatar
// loads started for the previous user stale, even if the row shows the same person again.
void LeaderboardPlayerEntryView::ConfigureEntryView(int index, const LeaderboardUserData& user, bool hasDivider) {
    _index = index;
    _userInfo = user;
    ++_userGeneration;
    _hasDivider = hasDivider;
    UpdateView();
}

void LeaderboardPlayerEntryView::UpdateView() {
    Bind();
    if (!_userInfo || _config == nullptr) return;
    const auto& user = *_userInfo;
    // The order of these steps matters. SetRank works out the flags that fonts, colours and the
    // gift's medal depend on. The score text must be set before the layout measures it, and the
    // avatar and gift must exist before it reserves room for them. The name is formatted after the
    // layout, when its label has its final offsets.
    SetRank(_index, user.IsPlayer());
    if (_score != nullptr) _score->SetText(_config->FormatScore(user.Score()));
    ApplyEntryDecorator();
    UpdateLayout(std::nullopt);
    if (_username != nullptr) _username->SetText(_config->FormatName(*_username, user));
    if (_highligher != nullptr) _highligher->SetActive(user.IsPlayer());
    if (_divider != nullptr) _divider->SetActive(_hasDivider);
    ApplyThemed();
    // A score set by hand wins over the user's own, which was written above, and the layout is
    // done again for the width of the maximum.
    if (_isManualScore) SetScore(_score_, _scoreMax);
}

void LeaderboardPlayerEntryView::SetRank(int index, bool isPlayer) {
    Bind();
    if (_config == nullptr) return;
    // Places count from 0. With five entries in RanksData, place 4 is ranked and place 5 is not.
    // Highlighting follows its own rule: place 4 is ranked but is highlighted only for the
    // player's own row.
    _isRanked = index >= 0 && index < static_cast<int>(_config->RanksData.size());
    _isHighlighted = index < 3 || isPlayer;
    _hasGiftToReceive = _userInfo && _config->AvatarController != nullptr &&
                        _config->AvatarController->TryGetAvatarToReceiveForUser(*_userInfo);
    if (_rank != nullptr) _rank->SetState(_isRanked, index, _config->RanksData);
    ApplyRichTextFont(isPlayer);
}

void LeaderboardPlayerEntryView::ApplyRichTextFont(bool isPlayer) {
    const auto* fonts = _config != nullptr ? _config->Fonts : nullptr;
    if (fonts == nullptr) return;
    if (_rank != nullptr && _rank->RankText() != nullptr)
        fonts->ApplyRichTextFont(*_rank->RankText(), isPlayer || _isRanked);
    // The score's font comes before the name's on purpose: the name then copies the score's font
    // size, so both labels match whatever size the score ended up with.
    if (_score != nullptr) fonts->ApplyRichTextFont(*_score, _isHighlighted);
    if (_username == nullptr) return;
    fonts->ApplyEngineFont(*_username, _isHighlighted);
    auto settings = _username->Settings();
    if (_score != nullptr) settings.fontSize = _score->Settings().fontSize;
    settings.horizontal = _config->GetNameTextAnchor();
    _username->SetSettings(settings);
}

// Relies on the flags from the last SetRank, so a change of place must go through that method
// before the colours are applied.
void LeaderboardPlayerEntryView::ApplyThemed() {
    Bind();
    if (_config == nullptr) return;
    const auto& theme = _config->Theme;
    const auto& title = _isHighlighted ? theme._entryTitleHighlightedColor : theme._entryTitleColor;
    for (auto* label : {_themed._username, _themed._score}) {
        if (label != nullptr) label->SetColor(title);
    }
    // A medal place keeps its own number colour.
    if (!_isRanked) {
        for (auto* label : {_themed._rank, _themed._rankAnimated}) {
            if (label != nullptr) label->SetColor(title);
        }
    }
    if (_themed._highlighter != nullptr) _themed._highlighter->SetColor(theme._entrySelectorColor);
    if (_themed._divider != nullptr) _themed._divider->SetColor(theme._entryDividerColor);
    // The background is an Image on the row object itself, not on a child, and a row without one
    // is simply not tinted.
    if (auto background = GetGameObject().GetComponent<Engine::UI::Image>()) background->SetColor(theme.row);
}

// Expects config and user to be set; UpdateView checks both before calling. Without avatars it
// returns early and removes a view left from an earlier config.
void LeaderboardPlayerEntryView::ApplyEntryDecorator() {
    auto* avatars = _config->AvatarController;
    if (!HasAvatars()) {
        DestroyAvatarView();
        return;
    }
    const auto& user = *_userInfo;
    // The view is cloned once and then reused for later users; only its stage, default picture and
    // loaded sprite change.
    if (_avatarView == nullptr) {
        if (auto avatarTemplate = avatars->GetAvatarViewTemplate()) {
            auto object = Engine::Instantiate(*avatarTemplate, &GetTransform());
            object->SetActive(true);
            auto view = object->GetComponent<PlayerAvatarView>();
            if (view) {
                auto& rect = static_cast<Engine::UI::RectTransform&>(object->GetTransform());
                // With anchor and pivot on the left, x is the avatar's left edge, the spot where
                // the name would begin without an avatar. UpdateLayout then moves the name: with a
                // default of 60, an avatar 40 wide and a padding of 8, the avatar covers 60 to 100
                // and the name starts at 108.
                rect.SetAnchors({0, 0.5f}, {0, 0.5f});
                rect.SetPivot({0, 0.5f});
                rect.SetAnchoredPosition({_username != nullptr ? defaultMinOffset.x : 0, 0});
                _avatarView = view.get();
            } else {
                // An instance without a PlayerAvatarView could not be driven or tracked, so it is
                // removed; the next update tries the template again.
                Engine::Destroy(*object);
            }
        }
    }
    if (_avatarView != nullptr) {
        const int stage = avatars->GetUserStage(user.Name(), user.IsPlayer());
        _avatarView->Init(stage, avatars->GetDefaultAvatarSprite(), user.IsPlayer());
        // The load may finish after the row has been destroyed or given to another user. The
        // handle covers the first case and the generation the second, so the callback must not
        // capture `this` or the `user` reference.
        Engine::Handle<LeaderboardPlayerEntryView> self(*this);
        const auto generation = _userGeneration;
        const bool isPlayer = user.IsPlayer();
        avatars->LoadAvatar(user.Name(), isPlayer, user.AvatarId(), this,
                            [self, generation, isPlayer](TournamentsAvatarController::SpritePtr sprite) {
                                auto row = self.Get();
                                // Rows are reused while loads are in flight.
                                if (!row || row->_avatarView == nullptr || row->_userGeneration != generation) return;
                                row->_avatarView->SetAvatar(sprite, isPlayer);
                            });
    } else {
        DestroyAvatarView();
    }

    std::optional<TournamentsAvatarInfo> avatar;
    // The gift is created on first need and afterwards only switched on and off. An inactive gift
    // takes no room in UpdateLayout.
    if (avatars->TryGetAvatarToReceiveForUser(user, &avatar) && avatar && giftTemplate) {
        if (_gift == nullptr) CreateGift();
        if (_gift != nullptr) InitializeGift(*avatar);
    } else if (_gift != nullptr) {
        _gift->SetState(false);
    }
}

// The object is detached and hidden before Destroy, so it stops being part of the row at once.
// Clearing the pointer gives the name its room back at the next layout and makes a pending avatar
// callback return early.
void LeaderboardPlayerEntryView::DestroyAvatarView() {
    if (_avatarView == nullptr) return;
    auto& object = _avatarView->GetGameObject();
    object.GetTransform().SetParent(nullptr);
    object.SetActive(false);
    Engine::Destroy(object);
    _avatarView = nullptr;
}

// On failure `_gift` stays null, so callers must test it again after this call.
void LeaderboardPlayerEntryView::CreateGift() {
    if (!giftTemplate) return;
    auto object = Engine::Instantiate(*giftTemplate, &GetTransform());
    auto gift = object->GetComponent<LeaderboardPlayerEntryGift>();
    if (!gift) {
        Engine::Destroy(*object);
        return;
    }
    auto& rect = static_cast<Engine::UI::RectTransform&>(object->GetTransform());
    rect.SetAnchors({1, 0.5f}, {1, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({_username != nullptr ? RectOf(*_username).OffsetMin().x : 0, 0});
    _gift = gift.get();
}

// Needs both `_gift` and `_config`, and a current `_isRanked` and `_index` from the row's last
// configuration.
void LeaderboardPlayerEntryView::InitializeGift(const TournamentsAvatarInfo& avatar) {
    _gift->Initialize(_config->OverrideSorting, _config->SortingOrder, _config->AvatarController,
                      _config->AwardsController, _config->HidePopovers, _config->PopoverLayer);
    _gift->SetState(true);
    _gift->SetAvatarId(avatar.Id);
    // A gift that waits for its fly-in is active but fully transparent, so the layout already
    // keeps its place free and nothing jumps when it appears.
    const bool waits = _config->GiftsWaitForFlyIn && _config->GiftsWaitForFlyIn();
    _gift->SetAlpha(waits ? 0.0f : 1.0f);
    // `_isRanked` guarantees that the index lies inside RanksData; an unranked place gets medal id
    // 0.
    _gift->SetMedalId(_isRanked ? _config->RanksData[static_cast<std::size_t>(_index)].MedalId : 0);
}

// Shows `current` but reserves the width of `max`, so a running count doesn't push the name about:
// counting from 95 to 120, the room for 120 is kept from the start. The numbers are stored before
// the config check, so a call made too early is applied by the next UpdateView.
void LeaderboardPlayerEntryView::SetScore(std::int32_t current, std::int32_t max) {
    Bind();
    _isManualScore = true;
    _score_ = current;
    _scoreMax = max;
    if (_config == nullptr) return;
    if (_score != nullptr) _score->SetText(_config->FormatScore(current));
    UpdateLayout(_config->FormatScore(max));
}

// Places the parts from right to left: score, star, gift, then whatever is left for the name.
// `extra` collects the width used beyond the score text, so each part must add its share before
// the next is placed.
void LeaderboardPlayerEntryView::UpdateLayout(const std::optional<std::string>& maxScoreText) {
    Bind();
    if (_score == nullptr || _username == nullptr) return;
    const float w = maxScoreText ? _score->PreferredWidthOf(*maxScoreText) : _score->PreferredWidth();
    const float scoreX = RectOf(*_score).AnchoredPosition().x;
    float extra = 0;
    if (_specialIcon != nullptr) {
        const auto at = _specialIcon->AnchoredPosition();
        // For a score 50 wide at x = -16 with a right padding of 4, the star's right edge lands at
        // -(50 + 4 + 16) = -70. A star 18 wide with a left padding of 4 then adds 26 to `extra`.
        _specialIcon->SetAnchoredPosition({-(w + specialIconPaddingToRight - scoreX), at.y});
        extra = _specialIcon->GetRect().width + specialIconPaddingToLeft + specialIconPaddingToRight;
    }
    if (_gift != nullptr && _gift->IsActive()) {
        auto* rect = _gift->RectTransform();
        const float giftWidth = rect->GetRect().width;
        const auto at = rect->AnchoredPosition();
        // The gift's pivot is its centre, unlike the star's, hence the half width in the sum.
        rect->SetAnchoredPosition({-(giftWidth * 0.5f + extra + w + giftPaddingToRight - scoreX), at.y});
        extra += giftWidth + giftPaddingToLeft + giftPaddingToRight;
    }
    const float left = _avatarView != nullptr && _avatarView->RectTransform() != nullptr
                           ? _avatarView->RectTransform()->GetRect().width + avatarPaddingToRight
                           : 0;
    auto& name = RectOf(*_username);
    const float sign = defaultMaxOffset.x < 0 ? -1.0f : 1.0f;
    // The default offset gives the direction and the smallest gap, and the used width is added to
    // its size. With a default of -24, a score of 50 and 26 for the star, the name's right offset
    // is -100.
    name.SetOffsetMax({sign * (w + extra + std::fabs(defaultMaxOffset.x)), defaultMaxOffset.y});
    name.SetOffsetMin({left + defaultMinOffset.x, defaultMinOffset.y});
}

void LeaderboardPlayerEntryView::EnableItem(bool on) {
    GetGameObject().SetActive(on);
}

void LeaderboardPlayerEntryView::HidePopover() {
    if (_gift != nullptr) _gift->HidePopover();
}

void LeaderboardPlayerEntryView::OnHide() {
    if (_gift != nullptr) _gift->OnHide();
    if (_avatarView != nullptr) _avatarView->OnHide();
}

Engine::Anim::Sequence LeaderboardPlayerEntryView::CreateGiftStateChangeAnimation(LeaderboardType type, int newPlace,
                                                                                  bool fromZeroFade) {
    auto sequence = Engine::Anim::Sequence::Create();
    // HasAvatars also proves that `_config` is set, which the lines below rely on. A caller gets
    // an empty sequence, never a null one, when there is nothing to animate.
    if (!giftTemplate || !HasAvatars()) return sequence;
    std::optional<TournamentsAvatarInfo> avatar;
    const bool newState = _config->AvatarController->TryGetAvatarToReceiveForUser(type, newPlace, &avatar);
    // A gift created for the animation is switched on just long enough for UpdateLayout to place
    // it, since inactive gifts are skipped there. It is then switched off again, so the comparison
    // below sees a change and adds the animation.
    if (newState && _gift == nullptr && avatar) {
        CreateGift();
        if (_gift == nullptr) return sequence;
        InitializeGift(*avatar);
        UpdateLayout(std::nullopt);
        _gift->SetState(false);
    }
    if (_gift != nullptr && (newState != _gift->IsActive() || fromZeroFade)) {
        Engine::Handle<LeaderboardPlayerEntryView> self(*this);
        // Showing or hiding the gift changes the room for the name, so the callback lays the row
        // out again and then formats the name anew. It goes through a handle because the row may
        // be gone by then.
        _gift->AppendGiftStateAnimation(newState, fromZeroFade, sequence, [self] {
            auto row = self.Get();
            if (!row || !row->_userInfo || row->_config == nullptr) return;
            row->UpdateLayout(std::nullopt);
            if (row->_username != nullptr)
                row->_username->SetText(row->_config->FormatName(*row->_username, *row->_userInfo));
        });
    }
    return sequence;
}

// Prepares the new place on the animated badge layer before building the fade. The row's own index
// and flags stay as they are, so it must still be configured for the new place afterwards.
Engine::Anim::Sequence LeaderboardPlayerEntryView::CreateMedalStateChangeAnimation(int newPlace, bool fromZeroFade) {
    Bind();
    if (_rank == nullptr || _config == nullptr) return Engine::Anim::Sequence::Create();
    const bool ranked = newPlace >= 0 && newPlace < static_cast<int>(_config->RanksData.size());
    _rank->SetStateAnimated(ranked, newPlace, _config->RanksData);
    if (_config->Fonts != nullptr && _rank->RankTextAnimated() != nullptr)
        _config->Fonts->ApplyRichTextFont(*_rank->RankTextAnimated(), ranked);
    return _rank->CreateRankAlphaChangeAnimation(fromZeroFade);
}

void LeaderboardPlayerEntryView::AppendGiftAppearAnimation(Engine::Anim::Sequence& sequence) {
    if (_gift != nullptr) _gift->AppendGiftStateAnimation(true, true, sequence, nullptr);
}

void LeaderboardPlayerEntryView::AppendGiftScaleAnimation(Engine::Anim::Sequence& sequence) {
    if (_gift != nullptr) _gift->AppendGiftScaleAnimation(sequence);
}

bool LeaderboardPlayerEntryView::HasGiftAvatarSprite() const {
    return _gift != nullptr && _gift->HasAvatarSprite();
}

std::shared_ptr<const Engine::Sprite> LeaderboardPlayerEntryView::GetGiftAvatarSprite() const {
    return _gift != nullptr ? _gift->GetAvatarSprite() : nullptr;
}

// Takes the midpoint of two opposite corners, which is the centre whatever the pivot: corners at
// (10, 20) and (40, 50) give (25, 35). Without a gift the result is the zero vector, which can't
// be told from a real position, so check for a gift first.
Engine::Vector3 LeaderboardPlayerEntryView::GetGiftPosition() const {
    if (_gift == nullptr) return {};
    const auto corners = _gift->RectTransform()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, (corners[0].z + corners[2].z) / 2};
}

}  // namespace Quillfern::Tournaments

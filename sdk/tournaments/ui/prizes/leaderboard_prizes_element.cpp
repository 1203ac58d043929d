/*
 * Fills and animates one place of the podium. Setters look up the parts on first use and then
 * write to them, skipping optional parts that are missing; only the element's own rect is
 * required. Whether the picture is a default one and whether the place is the player's are
 * remembered, because later colour and font size calls depend on them. The animation methods build
 * sequences or tweens and hand them to the caller, keeping none themselves.
 */
#include "sdk/tournaments/ui/prizes/leaderboard_prizes_element.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/theme_colors.h"

namespace Quillfern::Tournaments {

namespace Tw = Engine::UI::Tweens;
using C = Constants;

namespace {
// The podium's fades and its comeback scale.
constexpr float FadeDuration = 0.3f;
}  // namespace

void LeaderboardPrizesElement::Bind() {
    if (_bound) return;
    _bound = true;
    auto& object = GetGameObject();
    // Used without null checks elsewhere, so the element must sit on an object whose transform is
    // a RectTransform.
    _root = static_cast<Engine::UI::RectTransform*>(&object.GetTransform());
    _canvasGroup = object.GetComponent<Engine::UI::CanvasGroup>().get();
    _giftBox = UI::FindObject(*this, "GiftBox");
    _avatar = UI::FindPart<Engine::UI::Image>(*this, "Avatar");
    _avatarBackground = UI::FindPart<Engine::UI::Image>(*this, "AvatarBackground");
    _name = UI::FindPart<Engine::UI::Text>(*this, "Name");
    _score = UI::FindPart<Engine::UI::Text>(*this, "Score");
    _specialIconParent = UI::FindRect(*this, "SpecialIconParent");
    _specialIconTemplate = UI::FindRect(*this, "SpecialIconTemplate");
    _borderImage = UI::FindObject(*this, "Border");
    _flare = UI::FindRect(*this, "Flare");
}

// Starts the place as empty; it stays so until SetAvatar is called with empty set to false.
void LeaderboardPrizesElement::Init(bool useSpecialIcon, const SpritePtr& defaultAvatar) {
    SetSpecialIconState(useSpecialIcon);
    SetAvatar(defaultAvatar, true);
}

void LeaderboardPrizesElement::SetSpecialIconState(bool on) {
    Bind();
    if (_specialIconParent == nullptr) return;
    // The icon is made from the template the first time it is wanted and then kept. Turning it off
    // only hides its parent, so switching back and forth makes no further copies.
    if (on && _specialIcon == nullptr && _specialIconTemplate != nullptr) {
        auto icon = Engine::Instantiate(_specialIconTemplate->GetGameObject(), _specialIconParent);
        // The template is inactive, so its copy has to be switched on.
        icon->SetActive(true);
        auto& rect = static_cast<Engine::UI::RectTransform&>(icon->GetTransform());
        // Anchors at opposite corners with a zero size delta make the icon fill its parent,
        // whatever size the template had.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetAnchoredPosition({0, 0});
        rect.SetSizeDelta({0, 0});
        _specialIcon = &rect;
    }
    _specialIconParent->GetGameObject().SetActive(on);
}

void LeaderboardPrizesElement::SetAvatar(const SpritePtr& sprite, bool empty) {
    Bind();
    // Remembered so that OnShow can apply the matching colours again.
    _isEmpty = empty;
    if (_avatar != nullptr) _avatar->SetSprite(sprite);
    SetColors(empty);
}

void LeaderboardPrizesElement::SetColors(bool empty) {
    Bind();
    UI::SetColorIfThemed(_avatar, empty ? "tn_player_empty_avatar" : "tn_player_avatar");
    UI::SetColorIfThemed(_avatarBackground,
                         empty ? "tn_player_empty_avatar_inner_background" : "tn_player_avatar_inner_background");
}

void LeaderboardPrizesElement::OnShow() {
    SetColors(_isEmpty);
}

// Drops the picture but keeps _isEmpty. OnShow restores only colours, so the picture has to be set
// again through SetAvatar.
void LeaderboardPrizesElement::OnHide() {
    Bind();
    if (_avatar != nullptr) _avatar->SetSprite(nullptr);
}

// Changes the height and keeps the width. A second place with avatars off gets 106 - 4 = 102.
void LeaderboardPrizesElement::ConfigureView(bool avatarsEnabled, bool firstPlace) {
    Bind();
    float height = firstPlace ? C::AvatarsPrizesElementHeightFirstPlace : C::AvatarsPrizesElementHeightAnotherPlace;
    if (!avatarsEnabled) height -= C::AvatarsPrizesDiffWhenDisabled;
    _root->SetSizeDelta({_root->SizeDelta().x, height});
}

void LeaderboardPrizesElement::SetAvatarEnabled(bool on) {
    Bind();
    if (_avatar != nullptr) _avatar->GetGameObject().SetActive(on);
}

void LeaderboardPrizesElement::SetName(const std::string& text) {
    Bind();
    if (_name != nullptr) _name->SetText(text);
}

void LeaderboardPrizesElement::SetScore(std::int32_t score) {
    Bind();
    if (_score == nullptr) return;
    _score->SetText(std::to_string(score));
    // The score box fits its text at once, so that the star beside it moves too.
    auto& rect = static_cast<Engine::UI::RectTransform&>(_score->GetTransform());
    // Rounded up so the box is not narrower than its text: a preferred width of 41.2 gives 42. The
    // width must be read after SetText, or it would fit the previous score.
    rect.SetSizeDelta({std::ceil(_score->PreferredWidth()), rect.SizeDelta().y});
}

void LeaderboardPrizesElement::SetGiftBoxState(bool on) {
    Bind();
    if (_giftBox != nullptr) _giftBox->SetActive(on);
}

// Call this before GetFontSize or SetFontSize: besides the border, the flag decides which size
// those two use.
void LeaderboardPrizesElement::SetIsPlayer(bool isPlayer) {
    Bind();
    _isPlayer = isPlayer;
    if (_borderImage != nullptr) _borderImage->SetActive(isPlayer);
}

void LeaderboardPrizesElement::SetScale(float scale) {
    Bind();
    _root->SetLocalScale({scale, scale, scale});
}

// Not a pure query. For another user's name it turns auto-fitting on, reads the size the layout
// picked, then fixes the label at that size with auto-fitting off. The player's label is left
// untouched. Without a label the result is 0.
float LeaderboardPrizesElement::GetFontSize() {
    Bind();
    if (_name == nullptr) return 0;
    auto settings = _name->Settings();
    if (_isPlayer) return settings.maxSize;
    settings.autoSize = true;
    _name->SetSettings(settings);
    const auto* layout = _name->Layout();
    const float scale = _name->PixelScale();
    // The layout's size includes the pixel scale, so it is divided out: 36 at scale 1.5 gives 24.
    // Without a layout or with a scale of 0 the largest size is used, which also avoids dividing
    // by zero.
    const float size = layout != nullptr && scale > 0 ? layout->FontSize() / scale : settings.maxSize;
    settings.autoSize = false;
    settings.fontSize = size;
    _name->SetSettings(settings);
    return size;
}

void LeaderboardPrizesElement::SetFontSize(float size) {
    Bind();
    if (_name == nullptr) return;
    auto settings = _name->Settings();
    settings.autoSize = false;
    // The player's name ignores the given size and keeps its largest one.
    settings.fontSize = _isPlayer ? settings.maxSize : size;
    _name->SetSettings(settings);
}

Engine::Anim::Tween LeaderboardPrizesElement::CreateFadeAnimation() {
    Bind();
    // An empty sequence stands in for the fade, so the caller can use the result without a check.
    if (_canvasGroup == nullptr) return Engine::Anim::Sequence::Create();
    auto fade = Tw::Fade(*_canvasGroup, 0, FadeDuration);
    fade.SetEase(C::DefaultAnimationCurve);
    return fade;
}

// Sets no starting scale or alpha: the caller has to shrink the element with SetScale beforehand
// for the growth to be visible. The scale is joined to the fade, so both run together after the
// delay.
Engine::Anim::Sequence LeaderboardPrizesElement::CreateUnFadeAndScaleAnimation(float delay) {
    Bind();
    auto sequence = Engine::Anim::Sequence::Create();
    if (delay > 0) sequence.AppendInterval(delay);
    if (_canvasGroup != nullptr) {
        auto fade = Tw::Fade(*_canvasGroup, 1, FadeDuration);
        fade.SetEase(C::DefaultAnimationCurve);
        sequence.Append(fade);
    }
    auto scale = Tw::Scale(*_root, 1.0f, FadeDuration);
    scale.SetEase(C::RankChangePrizesScaleCurve);
    sequence.Join(scale);
    return sequence;
}

Engine::Anim::Sequence LeaderboardPrizesElement::CreateFlareAnimation() {
    Bind();
    auto sequence = Engine::Anim::Sequence::Create();
    if (_flare == nullptr) return sequence;
    auto* flare = _flare;
    // The sequence belongs to the caller and may outlast the element. The callbacks test the
    // handle before using the bare flare pointer.
    const Engine::Handle<LeaderboardPrizesElement> self(*this);
    sequence.AppendCallback([self, flare] {
        if (!self.Get()) return;
        flare->GetGameObject().SetActive(true);
        // Back to x = 0 at each start, since the previous run left the flare at its far end.
        flare->SetAnchoredPosition({0, flare->AnchoredPosition().y});
    });
    // Widths are read when the sequence is built, not when it plays, so the layout must be settled
    // by then. A flare 40 wide on an element 120 wide travels to 2 * 40 + 120 = 200.
    const float end = 2 * _flare->GetRect().width + _root->GetRect().width;
    auto move = Tw::AnchorPosX(*_flare, end, C::RankChangePrizesFlareDuration);
    move.SetEase(C::DefaultAnimationCurve);
    sequence.Append(move);
    sequence.AppendCallback([self, flare] {
        if (self.Get()) flare->GetGameObject().SetActive(false);
    });
    return sequence;
}

// Like the accessors below, it binds first and so works before any setter was called. The others
// return null when their part does not exist.
Engine::UI::RectTransform* LeaderboardPrizesElement::Root() {
    Bind();
    return _root;
}
Engine::UI::CanvasGroup* LeaderboardPrizesElement::CanvasGroup() {
    Bind();
    return _canvasGroup;
}
Engine::UI::Image* LeaderboardPrizesElement::Avatar() {
    Bind();
    return _avatar;
}
Engine::UI::Image* LeaderboardPrizesElement::AvatarBackground() {
    Bind();
    return _avatarBackground;
}
Engine::UI::Text* LeaderboardPrizesElement::Name() {
    Bind();
    return _name;
}
Engine::UI::Text* LeaderboardPrizesElement::Score() {
    Bind();
    return _score;
}
Engine::GameObject* LeaderboardPrizesElement::GiftBox() {
    Bind();
    return _giftBox;
}
Engine::GameObject* LeaderboardPrizesElement::Border() {
    Bind();
    return _borderImage;
}
Engine::UI::RectTransform* LeaderboardPrizesElement::Flare() {
    Bind();
    return _flare;
}
// The parent exists independently of the icon: SpecialIcon() stays null until
// SetSpecialIconState(true) has made one.
Engine::UI::RectTransform* LeaderboardPrizesElement::SpecialIconParent() {
    Bind();
    return _specialIconParent;
}

}  // namespace Quillfern::Tournaments

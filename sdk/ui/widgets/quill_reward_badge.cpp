/*
 * Lays out a reward badge and builds the animations that show it, lift it, fly it to a wallet
 * chip, double its amount and hide its ad mark. Initialize stores the data, formatter and click
 * action, and UpdateLayout then applies the sizes for one layout type; it needs both data and
 * formatter to show an amount. The sequence methods return their animation to the caller, and
 * several set a final state when killed, so that stopping one early does not leave the badge half
 * way. StopTweens ends whatever runs on the badge and its parts.
 */
#include "sdk/ui/widgets/quill_reward_badge.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/ui/standard/arabic_text.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/language_font.h"
#include "sdk/ui/widgets/fragments_slicer.h"
#include "sdk/ui/widgets/quill_rewarded_badge_canvas_group_button.h"
#include "sdk/ui/widgets/quill_wallet_chips.h"
#include "sdk/ui/widgets/widget_constants.h"

namespace Quillfern::Ui::Widgets {

using Engine::Vector3;
using Engine::UI::Axis;
using Engine::UI::Edge;
using Engine::UI::RectTransform;
namespace Tweens = Engine::UI::Tweens;
using Curves = Constants::Animations;

namespace {
Vector3 Add(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vector3 Mul(Vector3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
// Cubic curve that starts at p0 for t = 0 and ends at p1 for t = 1; c0 and c1 pull it without
// being touched. At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
Vector3 Bezier(Vector3 p0, Vector3 c0, Vector3 c1, Vector3 p1, float t) {
    const float u = 1 - t;
    return Add(Add(Mul(p0, u * u * u), Mul(c0, 3 * u * u * t)), Add(Mul(c1, 3 * u * t * t), Mul(p1, t * t * t)));
}
// Accepts null, so callers need not test for parts the template left out.
void SetAlpha(Engine::UI::CanvasGroup* group, float alpha) {
    if (group) group->alpha = alpha;
}
void SetScale(Engine::Transform* t, float s) {
    if (t) t->SetLocalScale({s, s, 1});
}
}  // namespace

// Copies the settings and not the part pointers or _found, so a copy looks up its own children
// instead of driving the template's.
QuillRewardBadgeBehaviour::QuillRewardBadgeBehaviour(const QuillRewardBadgeBehaviour& other)
    : Engine::Behaviour(other), LayoutSettingsList(other.LayoutSettingsList), Animation(other.Animation) {}

void QuillRewardBadgeBehaviour::FindParts() {
    // The lookup runs once. Public methods call it themselves because they may be used before
    // Awake; a part added later is not picked up.
    if (_found) return;
    _found = true;
    _contentRect = UI::FindRect(*this, "Content");
    // "Amount" is looked up three times, for its rect, its canvas group and its image.
    _amountRect = UI::FindRect(*this, "Amount");
    _adBadgeRect = UI::FindRect(*this, "AdBadge");
    _group = UI::FindPart<Engine::UI::CanvasGroup>(*this, ".");
    _amountGroup = UI::FindPart<Engine::UI::CanvasGroup>(*this, "Amount");
    _adBadgeGroup = UI::FindPart<Engine::UI::CanvasGroup>(*this, "AdBadge");
    _backgroundGroup = UI::FindPart<Engine::UI::CanvasGroup>(*this, "Background");
    _shadowGroup = UI::FindPart<Engine::UI::CanvasGroup>(*this, "Shadow");
    _icon = UI::FindPart<Engine::UI::Image>(*this, "Icon");
    _amountBackground = UI::FindPart<Engine::UI::Image>(*this, "Amount");
    _amountText = UI::FindPart<Engine::UI::Text>(*this, "AmountText");
    _button = UI::FindPart<Engine::UI::Button>(*this, ".");
}

void QuillRewardBadgeBehaviour::Awake() {
    FindParts();
    if (!_button) return;
    // Registered without a token and capturing this; the button sits on the same object as the
    // badge.
    _button->onClick.Add([this] { OnClick(); });
    // A copied button still points at the template's graphic.
    if (auto graphic = GetComponent<QuillRewardedBadgeCanvasGroupButton>()) _button->targetGraphic = graphic;
}

RectTransform& QuillRewardBadgeBehaviour::RootRect() {
    return static_cast<RectTransform&>(GetTransform());
}
Engine::UI::Button* QuillRewardBadgeBehaviour::Button() {
    FindParts();
    return _button;
}
Engine::UI::Text* QuillRewardBadgeBehaviour::AmountText() {
    FindParts();
    return _amountText;
}
Engine::UI::CanvasGroup* QuillRewardBadgeBehaviour::AdBadgeGroup() {
    FindParts();
    return _adBadgeGroup;
}
Engine::UI::CanvasGroup* QuillRewardBadgeBehaviour::BadgeGroup() {
    FindParts();
    return _group;
}

// Needs data with rewards enabled, ads allowed by the caller, and a reward not yet closed.
// Initialize uses the same answer to decide whether the badge can be pressed.
bool QuillRewardBadgeBehaviour::ShowsAdBadge(bool adsEnabled) const {
    return _data && _data->RewardedEnable && adsEnabled && !_data->IsRewardedClosed;
}

void QuillRewardBadgeBehaviour::Initialize(std::shared_ptr<QuillWalletData> data,
                                           std::function<void(QuillRewardBadgeBehaviour&)> onClick,
                                           std::shared_ptr<IAmountFormatter> formatter, int index, bool adsEnabled) {
    FindParts();
    _data = std::move(data);
    _onClickAction = std::move(onClick);
    _formatter = std::move(formatter);
    _index = index;
    if (_icon && _data) _icon->SetSprite(_data->Icon);
    // The shadow stays invisible until MoveUpSequence fades it in.
    SetAlpha(_shadowGroup, 0);
    if (_button) _button->SetInteractable(ShowsAdBadge(adsEnabled));
}

void QuillRewardBadgeBehaviour::OnClick() {
    if (_data && _onClickAction) _onClickAction(*this);
}

Engine::Vector2 QuillRewardBadgeBehaviour::GetSize() {
    return RootRect().Size();
}

// Returns the first entry of that type, or null if there is none. The pointer leads into
// LayoutSettingsList and is valid while the list is unchanged.
const QuillRewardBadgeBehaviour::LayoutSettings* QuillRewardBadgeBehaviour::SettingsOf(
    QuillWalletLayoutType type) const {
    for (const auto& s : LayoutSettingsList)
        if (s.LayoutType == type) return &s;
    return nullptr;
}

// Measures the plate for an amount by putting its text into the real label for a moment, then
// restores text and settings. Returns 0 if the layout, label or formatter is missing.
float QuillRewardBadgeBehaviour::PlateWidthFor(int amount) {
    const auto* s = SettingsOf(_actualLayout);
    if (!s || !_amountText || !_formatter) return 0;
    const std::string shown = _amountText->GetText();
    auto settings = _amountText->Settings();
    const bool wasAuto = settings.autoSize;
    // Automatic sizing would fit the text to the current plate; with it off, the width is that of
    // the normal font size.
    settings.autoSize = false;
    _amountText->SetSettings(settings);
    _amountText->SetText(_formatter->GetAmountLocalized(amount, true));
    const float width = _amountText->PreferredWidth();
    _amountText->SetText(shown);
    settings.autoSize = wasAuto;
    _amountText->SetSettings(settings);
    // With paddings of 6 and limits of 40 and 80, a text 30 wide gives 42, one 10 wide is raised
    // to 40 and one 100 wide is cut to 80. The minimum must not exceed the maximum, as std::clamp
    // requires.
    return std::clamp(width + 2.0f * static_cast<float>(s->AmountBadgePaddings), static_cast<float>(s->AmountMinWidth),
                      static_cast<float>(s->AmountMaxWidth));
}

void QuillRewardBadgeBehaviour::UpdateLayout(QuillWalletLayoutType layoutType) {
    FindParts();
    // Set first because PlateWidthFor reads it. For a type without settings nothing is resized,
    // and PlateWidthFor returns 0 until a listed type is applied.
    _actualLayout = layoutType;
    const auto* s = SettingsOf(layoutType);
    if (!s) return;
    auto& root = RootRect();
    root.SetSizeWithCurrentAnchors(Axis::Horizontal, static_cast<float>(s->SafeArea.first));
    root.SetSizeWithCurrentAnchors(Axis::Vertical, static_cast<float>(s->SafeArea.second));
    if (_contentRect) {
        _contentRect->SetSizeWithCurrentAnchors(Axis::Horizontal, static_cast<float>(s->RootSize.first));
        _contentRect->SetSizeWithCurrentAnchors(Axis::Vertical, static_cast<float>(s->RootSize.second));
        // Lifts the content by half of the spare height: a safe area of 80 around a root of 70
        // gives 5.
        _contentRect->SetAnchoredPosition({0, static_cast<float>(s->SafeArea.second - s->RootSize.second) / 2});
    }
    if (auto* shadow = UI::FindRect(*this, "Shadow")) {
        shadow->SetOffsetMin(
            {static_cast<float>(s->MainShadowOffsetMin.first), static_cast<float>(s->MainShadowOffsetMin.second)});
        shadow->SetOffsetMax(
            {static_cast<float>(s->MainShadowOffsetMax.first), static_cast<float>(s->MainShadowOffsetMax.second)});
    }
    if (_icon) {
        auto& icon = static_cast<RectTransform&>(_icon->GetTransform());
        icon.SetSizeWithCurrentAnchors(Axis::Horizontal, static_cast<float>(s->IconSize.first));
        icon.SetSizeWithCurrentAnchors(Axis::Vertical, static_cast<float>(s->IconSize.second));
    }
    if (_amountText && _formatter && _data) _amountText->SetText(_formatter->GetAmountLocalized(_data->Amount, true));
    // Comes before the plate is measured, since the width depends on the face.
    UI::ApplyLanguageFont(_amountText, s->AmountFontStyle);
    if (_amountRect && _data) {
        const float width = PlateWidthFor(_data->Amount);
        _amountRect->SetInsetAndSizeFromParentEdge(Edge::Bottom, 0, static_cast<float>(s->AmountHeight));
        _amountRect->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
    }
    if (_amountText) {
        auto settings = _amountText->Settings();
        // Switched on last, so a number too long for the widest plate shrinks to fit.
        settings.autoSize = true;
        _amountText->SetSettings(settings);
    }
}

// Puts the badge into its hidden start state at the moment of the call, not when the sequence
// first plays. The badge then fades and scales in from time 0, and the ad mark follows after
// AdBadgeShowDelay if ShowsAdBadge agrees.
Engine::Anim::Sequence QuillRewardBadgeBehaviour::ShowItemSequence(bool showAdBadge) {
    FindParts();
    const bool ad = ShowsAdBadge(showAdBadge);
    SetScale(&GetTransform(), Animation.ShowScaleMin);
    if (_adBadgeRect) SetScale(_adBadgeRect, Animation.ShowScaleMin);
    SetAlpha(_group, 0);
    SetAlpha(_adBadgeGroup, 0);
    auto sequence = Engine::Anim::Sequence::Create();
    if (_group) sequence.Insert(0, Tweens::Fade(*_group, 1, Animation.FadeInDuration).SetEase(Curves::DefaultCurve()));
    sequence.Insert(
        0, Tweens::Scale(GetTransform(), 1.0f, Animation.ScaleDuration).SetEase(Animation.ScaleAnimationCurve));
    if (ad && _adBadgeRect && _adBadgeGroup) {
        sequence.Insert(
            Animation.AdBadgeShowDelay,
            Tweens::Scale(*_adBadgeRect, 1.0f, Animation.AdBadgeShowDuration).SetEase(Curves::AdBadgeScaleCurve()));
        sequence.Insert(Animation.AdBadgeShowDelay,
                        Tweens::Fade(*_adBadgeGroup, 1, Animation.AdBadgeShowDuration).SetEase(Curves::DefaultCurve()));
    }
    // Jumps to the fully shown state when the sequence is killed. The weak pointer is tested first
    // because this may be gone by then.
    auto settle = [this, ad, alive = std::weak_ptr<Engine::Object>(shared_from_this())] {
        if (alive.expired()) return;
        SetAlpha(_group, 1);
        SetScale(&GetTransform(), 1);
        if (ad) {
            if (_adBadgeRect) SetScale(_adBadgeRect, 1);
            SetAlpha(_adBadgeGroup, 1);
        }
    };
    sequence.OnKill(settle);
    // The link ties the sequence to the object's life, and the id is what StopTweens passes to
    // Kill.
    sequence.SetLink(GetGameObject()).SetId(GetGameObject());
    return sequence;
}

// Everything is joined at the same start and lasts equally long: the badge grows and its shadow
// appears while the amount and the ad mark shrink and fade.
Engine::Anim::Sequence QuillRewardBadgeBehaviour::MoveUpSequence() {
    FindParts();
    const float d = Animation.MoveUpScaleFadeDuration;
    auto sequence = Engine::Anim::Sequence::Create();
    if (_amountRect)
        sequence.Join(Tweens::Scale(*_amountRect, Animation.MoveUpAmountScaleMin, d).SetEase(Curves::DefaultCurve()));
    if (_amountGroup) sequence.Join(Tweens::Fade(*_amountGroup, 0, d).SetEase(Curves::DefaultCurve()));
    if (_adBadgeRect)
        sequence.Join(Tweens::Scale(*_adBadgeRect, Animation.MoveUpAmountScaleMin, d).SetEase(Curves::DefaultCurve()));
    if (_adBadgeGroup) sequence.Join(Tweens::Fade(*_adBadgeGroup, 0, d).SetEase(Curves::DefaultCurve()));
    sequence.Join(Tweens::Scale(GetTransform(), Animation.MoveUpScaleMax, d).SetEase(Curves::DefaultCurve()));
    if (_shadowGroup) sequence.Join(Tweens::Fade(*_shadowGroup, 1, d).SetEase(Curves::DefaultCurve()));
    sequence.SetLink(GetGameObject()).SetId(GetGameObject());
    return sequence;
}

// Builds two cubic curves, p1 to p2 and p2 to p3, as end, first control, second control for each.
// For p1 (0, 0), p2 (10, 10) and p3 (50, 50) the result is (10, 10), (0, 5), (5, 10), then (50,
// 50), (30, 10), (70, 30). MoveToTargetSequence depends on this order.
std::array<Vector3, 6> QuillRewardBadgeBehaviour::CreatePoints(Vector3 p1, Vector3 p2, Vector3 p3) {
    const Vector3 up{0, 1, 0}, left{-1, 0, 0};
    return {p2,
            Add(p1, Mul(up, (p2.x - p1.x) / 2)),
            Add(p2, Mul(left, (p2.y - p1.y) / 2)),
            p3,
            Add(p2, Mul(left, (p2.x - p3.x) / 2)),
            Add(Add(p3, Mul(up, (p2.y - p3.y) / 2)), Mul(left, (p2.x - p3.x) / 2))};
}

Engine::Anim::Sequence QuillRewardBadgeBehaviour::MoveToTargetSequence(QuillWalletChipsBehaviour& chip) {
    FindParts();
    // The points are taken when the sequence is built, so call it once badge and chip are in
    // place; a chip that moves later is not followed.
    const Vector3 p1 = GetTransform().Position();
    // Without a content rect p2 equals p1, the first curve shrinks to a point, and the badge waits
    // there for the first half of the path.
    Vector3 p2 = p1;
    if (_contentRect) {
        const auto corners = _contentRect->GetWorldCorners();
        p2 = UI::IsArabicLanguage() ? corners[1] : corners[2];
    }
    auto* chipIcon = chip.Icon();
    // Aims at the chip's icon, or at the chip itself if it has none.
    const Vector3 p3 = chipIcon ? chipIcon->GetTransform().Position() : chip.GetTransform().Position();
    const auto points = CreatePoints(p1, p2, p3);
    const float d = Animation.MoveToChipsDuration;
    auto sequence = Engine::Anim::Sequence::Create();
    auto path = Engine::Anim::Float(0, 1, d, [this, p1, points](float t) {
        // Each curve takes half of the range: 0.25 is the middle of the first and 0.75 the middle
        // of the second. Both give points[0] where they meet at 0.5, so the badge does not jump.
        const Vector3 at = t < 0.5f ? Bezier(p1, points[1], points[2], points[0], t * 2)
                                    : Bezier(points[0], points[4], points[5], points[3], t * 2 - 1);
        GetTransform().SetPosition(at);
    });
    path.SetEase(Engine::Anim::Ease::InSine).SetLink(GetGameObject());
    sequence.Insert(0, path);
    // Takes back the lift from UpdateLayout, so the content is at the badge's own position on
    // arrival.
    if (_contentRect) sequence.Insert(0, Tweens::AnchorPos(*_contentRect, {0, 0}, d).SetEase(Curves::DefaultCurve()));
    if (_icon && chipIcon) {
        const auto badgeIcon = static_cast<RectTransform&>(_icon->GetTransform()).Size();
        const auto chipSize = static_cast<RectTransform&>(chipIcon->GetTransform()).Size();
        // Guards the division. A badge icon of 48 flying to a chip icon of 24 scales the badge to
        // 0.5, so the two icons match in size.
        if (badgeIcon.x > 0 && badgeIcon.y > 0)
            sequence.Insert(
                0, Tweens::Scale(GetTransform(), Vector3{chipSize.x / badgeIcon.x, chipSize.y / badgeIcon.y, 1}, d)
                       .SetEase(Curves::RewardBadgeMoveCurve()));
    }
    if (_backgroundGroup)
        sequence.Insert(
            Animation.MoveToChipsFadeDelay,
            Tweens::Fade(*_backgroundGroup, 0, Animation.MoveToChipsFadeDuration).SetEase(Engine::Anim::Ease::InSine));
    if (_shadowGroup)
        sequence.Insert(
            Animation.MoveToChipsFadeDelay,
            Tweens::Fade(*_shadowGroup, 0, Animation.MoveToChipsFadeDuration).SetEase(Engine::Anim::Ease::InSine));
    // Hides the whole badge when the sequence is killed, even if the flight was cut short.
    sequence.OnKill([this, alive = std::weak_ptr<Engine::Object>(shared_from_this())] {
        if (!alive.expired()) SetAlpha(_group, 0);
    });
    sequence.SetLink(GetGameObject()).SetId(GetGameObject());
    return sequence;
}

// Animates the amount to twice its value and leaves the data unchanged. Without data the sequence
// is empty and onComplete is not attached.
Engine::Anim::Sequence QuillRewardBadgeBehaviour::DoubleAmountSequence(std::function<void()> onComplete) {
    FindParts();
    auto sequence = Engine::Anim::Sequence::Create();
    if (!_data) return sequence;
    const auto steps = FragmentsSlicer::GetFragments(_data->Amount, 2 * _data->Amount, Animation.FragmentsLimit);
    const float needed = PlateWidthFor(2 * _data->Amount);
    const float current = _amountText ? static_cast<RectTransform&>(_amountText->GetTransform()).Size().x : 0;
    // The plate widens during DoubleDelay, before the pulse begins, and is not made narrower.
    if (_amountRect && needed > current)
        sequence.Insert(0,
                        Tweens::SizeDelta(*_amountRect, {needed, _amountRect->SizeDelta().y}, Animation.DoubleDelay));
    const float pulse = Animation.DoubleDelay;
    // The content lies inside the badge, so the two scales multiply: with a maximum of 1.1 the
    // content appears 1.21 times as large at the peak.
    for (auto* target : {static_cast<Engine::Transform*>(_contentRect), &GetTransform()}) {
        if (!target) continue;
        sequence.Insert(
            pulse,
            Tweens::Scale(*target, Animation.DoubleMaxScale, Animation.DoubleDuration).SetEase(Curves::DefaultCurve()));
        sequence.Insert(pulse + Animation.DoubleDuration + Animation.DoubleBackDelay,
                        Tweens::Scale(*target, 1.0f, Animation.DoubleBackDuration).SetEase(Curves::DefaultCurve()));
    }
    const float n = static_cast<float>(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const int value = steps[i];
        // Spaces the steps one interval apart, the last one interval before DoubleDuration. Five
        // steps of 0.05 with a duration of 0.5 fall at 0.25, 0.3, 0.35, 0.4 and 0.45.
        sequence.InsertCallback(Animation.DoubleDuration - n * Animation.FragmentsChangeInterval +
                                    static_cast<float>(i) * Animation.FragmentsChangeInterval,
                                [this, value] {
                                    if (_amountText && _formatter)
                                        _amountText->SetText(_formatter->GetAmountLocalized(value, true));
                                });
    }
    // Shared by both handlers, so that a kill after normal completion does not run onComplete a
    // second time.
    auto done = std::make_shared<bool>(false);
    sequence.OnComplete([done, onComplete] {
        *done = true;
        if (onComplete) onComplete();
    });
    sequence.OnKill([this, done, needed, onComplete, alive = std::weak_ptr<Engine::Object>(shared_from_this())] {
        // Past this point the sequence was stopped early: the badge jumps to its final scale,
        // width and doubled amount, and onComplete still runs so the caller can go on. If the
        // badge is gone, neither happens.
        if (*done || alive.expired()) return;
        SetScale(&GetTransform(), 1);
        SetScale(_contentRect, 1);
        // A needed width of 0 means PlateWidthFor could not measure, and the plate keeps its size.
        if (_amountRect && needed > 0) _amountRect->SetSizeWithCurrentAnchors(Axis::Horizontal, needed);
        if (_amountText && _formatter && _data)
            _amountText->SetText(_formatter->GetAmountLocalized(2 * _data->Amount, true));
        if (onComplete) onComplete();
    });
    sequence.SetLink(GetGameObject()).SetId(GetGameObject());
    return sequence;
}

Engine::Anim::Tween QuillRewardBadgeBehaviour::GetHideAdsBadgeSequence() {
    FindParts();
    // Returns an empty tween while an earlier hide is still active, so two of them do not work on
    // the same mark. Callers have to expect that.
    if (_hideAdsBadgeSequence.IsActive()) return {};
    auto sequence = Engine::Anim::Sequence::Create();
    if (_adBadgeRect)
        sequence.Join(Tweens::Scale(*_adBadgeRect, Animation.ShowScaleMin, Animation.AdBadgeShowDuration)
                          .SetEase(Curves::AdBadgeScaleCurve()));
    if (_adBadgeGroup)
        sequence.Join(Tweens::Fade(*_adBadgeGroup, 0, Animation.AdBadgeShowDuration).SetEase(Curves::DefaultCurve()));
    // Makes sure the mark ends invisible even when the animation is cut short.
    sequence.OnKill([this, alive = std::weak_ptr<Engine::Object>(shared_from_this())] {
        if (!alive.expired()) SetAlpha(_adBadgeGroup, 0);
    });
    _hideAdsBadgeSequence = sequence;
    return sequence;
}

// Changes the alpha alone; the mark's scale and the button's state stay as they are.
void QuillRewardBadgeBehaviour::HideAdsBadgeImmediately() {
    FindParts();
    SetAlpha(_adBadgeGroup, 0);
}

// Kills the sequences by the object id they were given, then tweens aimed at the single parts. The
// kill handlers set their final states, so stopping a doubling can run its onComplete, and
// stopping a flight hides the badge.
void QuillRewardBadgeBehaviour::StopTweens() {
    FindParts();
    Engine::Anim::Kill(GetGameObject());
    Engine::Anim::Kill(GetTransform());
    // Parts the template lacks are null and are skipped.
    for (auto* rect : {_contentRect, _amountRect, _adBadgeRect})
        if (rect) Engine::Anim::Kill(*rect);
    for (auto* group : {_group, _amountGroup, _adBadgeGroup, _backgroundGroup, _shadowGroup})
        if (group) Engine::Anim::Kill(*group);
}

}  // namespace Quillfern::Ui::Widgets

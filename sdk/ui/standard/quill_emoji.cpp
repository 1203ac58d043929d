/*
 * Plays an emoji card: it pops in, its face makes its own moves, and it shrinks away again.
 * Initializing with the emoji settings stores the data, and the update that follows spawns the
 * face whose EmojiId matches, fills in the texts and scales the card. A face finds its parts by
 * name and records their pose right after it is spawned, so that a replay can start from the same
 * pose. Sequences are linked to, and identified by, the object they animate, which is how a later
 * run finds and kills them.
 */
#include "sdk/ui/standard/quill_emoji.h"

#include <algorithm>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/language_font.h"

namespace Quillfern::UI {

using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::Axis;
using Engine::UI::RectTransform;
namespace Tweens = Engine::UI::Tweens;
using Engine::Anim::Ease;

namespace {
// Reads the position at the moment of the call, so the result is a fixed target and does not
// follow a part that moves later.
Vector2 Offset(const RectTransform& rect, Vector2 by) {
    const auto p = rect.AnchoredPosition();
    return {p.x + by.x, p.y + by.y};
}
Vector3 ScaleY(const RectTransform& rect, float y) {
    auto s = rect.LocalScale();
    s.y = y;
    return s;
}
}  // namespace

// ---- faces ---------------------------------------------------------------------

RectTransform* QuillEmojiAnimationBase::Part(const std::string& name) const {
    return FindRect(*this, name);
}

// A missing part still gets a null entry and a default state, so that index i means the same part
// in PartNames, Elements and ElementStates.
void QuillEmojiAnimationBase::SaveInitialState() {
    Elements.clear();
    ElementStates.clear();
    for (const auto& name : PartNames) {
        auto* part = Part(name);
        Elements.push_back(part);
        QuillEmojiElementState state;
        if (part) {
            const auto p = part->AnchoredPosition();
            state._anchoredPosition = {p.x, p.y, 0};
            state._scale = part->LocalScale();
            state._rotation = part->LocalEulerAngles();
        }
        ElementStates.push_back(state);
    }
}

// Does nothing before SaveInitialState has filled the lists, and skips parts that were not found.
void QuillEmojiAnimationBase::RestoreInitialState() {
    for (std::size_t i = 0; i < Elements.size() && i < ElementStates.size(); ++i) {
        auto* part = Elements[i];
        if (!part) continue;
        const auto& s = ElementStates[i];
        part->SetAnchoredPosition({s._anchoredPosition.x, s._anchoredPosition.y});
        part->SetLocalScale(s._scale);
        part->SetLocalEulerAngles(s._rotation);
    }
}

// Killing with completion leaves the parts at their tweens' end values, not in the rest pose; the
// card therefore calls RestoreInitialState straight after this.
void QuillEmojiAnimationBase::StopAllAnimations() {
    Engine::Anim::Kill(GetGameObject(), Engine::Anim::Complete::Yes);
    for (auto* part : Elements)
        if (part) Engine::Anim::Kill(*part, Engine::Anim::Complete::Yes);
}

Engine::Anim::Sequence QuillEmojiAnimationBase::NewSequence(std::function<void()> onComplete) {
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.SetLink(GetGameObject()).SetId(GetGameObject());
    sequence.OnComplete(std::move(onComplete));
    return sequence;
}

QuillEmojiFace1::QuillEmojiFace1() {
    EmojiId = 1;
    PartNames = {"LeftBrow", "RightBrow", "LeftEye", "RightEye"};
}

Engine::Anim::Sequence QuillEmojiFace1::PlayAnimation(std::function<void()> onComplete) {
    auto sequence = NewSequence(std::move(onComplete));
    auto *leftBrow = Part("LeftBrow"), *rightBrow = Part("RightBrow"), *leftEye = Part("LeftEye"),
         *rightEye = Part("RightEye");
    // The face needs all four parts; if one is missing the sequence comes back without tweens but
    // still carries the completion callback.
    if (!leftBrow || !rightBrow || !leftEye || !rightEye) return sequence;
    // The rest positions are read while the sequence is built, so the brows have to be at rest
    // when this method is called.
    const auto lb = leftBrow->AnchoredPosition(), rb = rightBrow->AnchoredPosition();
    const float step = 0.2f;
    const auto move = [&](float at, RectTransform* part, Vector2 to) {
        sequence.Insert(at, Tweens::AnchorPos(*part, to, step).SetEase(Ease::InOutSine));
    };
    const auto turn = [&](float at, RectTransform* part, float to) {
        sequence.Insert(at, Tweens::RotateZ(*part, to, step).SetEase(Ease::InOutSine));
    };
    const auto eye = [&](float at, RectTransform* part, float y) {
        sequence.Insert(at, Tweens::Scale(*part, ScaleY(*part, y), step).SetEase(Ease::InOutSine));
    };
    // A blink: both eyes are squeezed to zero height by 0.2 while the brows dip by 2, and the next
    // step undoes it by 0.4.
    eye(0, leftEye, 0), eye(0, rightEye, 0), move(0, leftBrow, Offset(*leftBrow, {0, -2})),
        move(0, rightBrow, Offset(*rightBrow, {0, -2}));
    eye(0.2f, leftEye, 1), eye(0.2f, rightEye, 1), move(0.2f, leftBrow, lb), move(0.2f, rightBrow, rb);
    move(0.4f, leftBrow, {lb.x, lb.y + 3}), move(0.4f, rightBrow, {rb.x, rb.y + 3});
    turn(0.4f, leftBrow, -6), turn(0.4f, rightBrow, 6);
    move(0.6f, leftBrow, {lb.x, rb.y - 1}), move(0.6f, rightBrow, {rb.x, rb.y + 3 - 5});
    // The right eye is shut at 0.8 and stays so until 1.0, when it reopens over one step; the left
    // eye stays open, which makes a wink.
    eye(0.6f, rightEye, 0), turn(0.6f, rightBrow, -15);
    move(0.8f, leftBrow, lb);
    // The last tweens start at 1.0 and take 0.2, so the face lasts 1.2. Eye height and brow angle
    // return to the fixed values 1 and 0, so a template's parts should rest at those values.
    move(1.0f, rightBrow, rb), eye(1.0f, rightEye, 1), turn(1.0f, leftBrow, 0), turn(1.0f, rightBrow, 0);
    return sequence;
}

QuillEmojiFace7::QuillEmojiFace7() {
    EmojiId = 7;
    PartNames = {"LeftStar", "RightStar"};
}

Engine::Anim::Sequence QuillEmojiFace7::PlayAnimation(std::function<void()> onComplete) {
    auto sequence = NewSequence(std::move(onComplete));
    auto *left = Part("LeftStar"), *right = Part("RightStar");
    sequence.AppendInterval(0.3f);
    // The stars turn in opposite directions; 720 degrees is two full turns, so a star that rests
    // at angle 0 ends up looking as it began.
    if (left) sequence.Insert(0.3f, Tweens::RotateZ(*left, 720, 0.6f).SetEase(Ease::InOutSine));
    if (right) sequence.Insert(0.3f, Tweens::RotateZ(*right, -720, 0.6f).SetEase(Ease::InOutSine));
    // The empty call only holds the pose: 0.9 + 0.3 makes the sequence last 1.2, even when neither
    // star exists.
    sequence.Insert(0.9f, Engine::Anim::DelayedCall(0.3f, [] {}));
    return sequence;
}

// ---- card ------------------------------------------------------------------------

QuillEmojiElementBase::QuillEmojiElementBase(const QuillEmojiElementBase& other)
    : Engine::Behaviour(other),
      PaddingsText(other.PaddingsText),
      PaddingsSubText(other.PaddingsSubText),
      Height(other.Height),
      HeightWithSubText(other.HeightWithSubText),
      Duration(other.Duration),
      DelayBeforeParticles(other.DelayBeforeParticles),
      MinScale(other.MinScale),
      AnimationCurveShow(other.AnimationCurveShow),
      TextFontStyle(other.TextFontStyle),
      SubTextFontStyle(other.SubTextFontStyle) {}

// Looks once, even if some parts turn out to be missing, so users of these pointers check them for
// null. The copy constructor leaves the pointers out, so a copy does not take over another card's
// parts.
void QuillEmojiElementBase::FindParts() {
    if (_found) return;
    _found = true;
    _emojiParent = FindRect(*this, "EmojiParent");
    _textParent = FindRect(*this, "TextParent");
    _subTextParent = FindRect(*this, "SubTextParent");
    _root = FindRect(*this, "Root");
    _text = FindPart<Engine::UI::Text>(*this, "Text");
    _subText = FindPart<Engine::UI::Text>(*this, "SubText");
    _canvasGroup = FindPart<Engine::UI::CanvasGroup>(*this, ".");
    _particles = FindObject(*this, "Particles");
}

void QuillEmojiElementBase::Initialize(const QuillEmojiData& data,
                                       std::shared_ptr<UiElementsEmojisScriptableSettings> emojis) {
    _data = data;
    _emojisData = std::move(emojis);
    // Has to be set before UpdateView, which returns at once without it.
    _isInitialized = true;
    UpdateView();
}

// Only stores the data; the card shows it at the next UpdateView, and only if the other overload
// has run before.
void QuillEmojiElementBase::Initialize(const QuillEmojiData& data) {
    _data = data;
}

void QuillEmojiElementBase::UpdateView() {
    if (!_isInitialized) return;
    FindParts();
    UpdateEmojiInstance();
    UpdateText();
    UpdateSubText();
    UpdateInstanceScale();
}

void QuillEmojiElementBase::UpdateEmojiInstance() {
    if (!_emojisData) return;
    // The same face is kept, along with its recorded pose, when only the texts changed.
    if (_emojiInstance && _emojiInstance->EmojiId == _data.EmojiId) return;
    if (_emojiInstance) Engine::DestroyImmediate(_emojiInstance->GetGameObject());
    // Cleared at once, because the search below may find no match and the pointer would otherwise
    // refer to the destroyed face.
    _emojiInstance = nullptr;
    if (!_emojiParent) return;
    for (const auto& face : _emojisData->EmojiTemplates) {
        auto component = face ? face->GetComponent<QuillEmojiAnimationBase>() : nullptr;
        if (!component || component->EmojiId != _data.EmojiId) continue;
        auto object = Spawn(*face, _emojiParent);
        static_cast<RectTransform&>(object->GetTransform()).SetAnchoredPosition({0, 0});
        _emojiInstance = object->GetComponent<QuillEmojiAnimationBase>().get();
        // Recorded before any animation can move the parts; the first matching template wins.
        _emojiInstance->SaveInitialState();
        break;
    }
}

void QuillEmojiElementBase::UpdateText() {
    if (!_text) return;
    _text->SetText(_data.Text);
    // The font comes before the measuring below, since the preferred width depends on it. A text
    // 100 wide with a padding of 12 gives a parent of 100 + 2 * 12 = 124.
    _textFont = ApplyLanguageFont(_text, TextFontStyle, false);
    if (_textParent)
        _textParent->SetSizeWithCurrentAnchors(Axis::Horizontal, _text->PreferredWidth() + 2 * PaddingsText);
}

void QuillEmojiElementBase::UpdateSubText() {
    const bool shows = !_data.SubText.empty();
    if (_subTextParent) _subTextParent->GetGameObject().SetActive(shows);
    // An empty subtitle hides its parent and leaves the old text and width alone.
    if (!shows || !_subText) return;
    _subText->SetText(_data.SubText);
    _subTextFont = ApplyLanguageFont(_subText, SubTextFontStyle, false);
    if (_subTextParent)
        _subTextParent->SetSizeWithCurrentAnchors(Axis::Horizontal, _subText->PreferredWidth() + 2 * PaddingsSubText);
}

void QuillEmojiElementBase::UpdateInstanceScale() {
    auto& card = static_cast<RectTransform&>(GetTransform());
    if (_data.FitEmojiInReferenceRect && _data.ReferenceRect) {
        const float h = _data.SubText.empty() ? Height : HeightWithSubText;
        card.SetSizeWithCurrentAnchors(Axis::Vertical, h);
        // Scales the whole card evenly to the reference's height: 90 over a card height of 60
        // gives 1.5. The chosen height must not be zero.
        const float r = _data.ReferenceRect->Size().y / h;
        card.SetLocalScale({r, r, 1});
    } else {
        card.SetLocalScale({1, 1, 1});
    }
}

Engine::Anim::Sequence QuillEmojiElementBase::ShowAnimation() {
    FindParts();
    auto* root = _root ? _root : static_cast<RectTransform*>(&GetTransform());
    // The start state is set when the sequence is built, not when it plays, so the card is small
    // and transparent from this call on.
    root->SetLocalScale({MinScale, MinScale, 1});
    if (_canvasGroup) _canvasGroup->alpha = 0;
    GetGameObject().SetActive(true);
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Join(Tweens::Scale(*root, 1.0f, Duration).SetEase(AnimationCurveShow));
    if (_canvasGroup) sequence.Join(Tweens::Fade(*_canvasGroup, 1, Duration).SetEase(AnimationCurveShow));
    if (_particles && _data.ShowParticles) {
        sequence.InsertCallback(DelayBeforeParticles, [particles = _particles] {
            // The object is switched on before its systems are played; they are searched for with
            // inactive ones included.
            particles->SetActive(true);
            for (const auto& system :
                 particles->GetComponentsInChildren<Engine::Anim::ParticleSystem>(Engine::IncludeInactive::Yes))
                system->Play();
        });
    }
    sequence.SetLink(GetGameObject()).SetId(GetGameObject());
    // Sets the final look even if the show is cut short. The callback holds raw pointers, so it
    // first checks through the weak pointer that the card still exists.
    sequence.OnKill([this, root, alive = std::weak_ptr<Engine::Object>(shared_from_this())] {
        if (alive.expired()) return;
        root->SetLocalScale({1, 1, 1});
        if (_canvasGroup) _canvasGroup->alpha = 1;
    });
    return sequence;
}

Engine::Anim::Sequence QuillEmojiElementBase::HideAnimation() {
    FindParts();
    auto* root = _root ? _root : static_cast<RectTransform*>(&GetTransform());
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Join(Tweens::Scale(*root, MinScale, Duration).SetEase(Ease::InOutSine));
    if (_canvasGroup) sequence.Join(Tweens::Fade(*_canvasGroup, 0, Duration).SetEase(Ease::InOutSine));
    sequence.SetLink(GetGameObject()).SetId(GetGameObject());
    // The card is switched off here and not in a timed step, so a hide that is killed early also
    // ends small, transparent and inactive.
    sequence.OnKill([this, root, alive = std::weak_ptr<Engine::Object>(shared_from_this())] {
        if (alive.expired()) return;
        root->SetLocalScale({MinScale, MinScale, 1});
        if (_canvasGroup) _canvasGroup->alpha = 0;
        GetGameObject().SetActive(false);
    });
    return sequence;
}

Engine::Anim::Sequence QuillEmojiElementBase::PlayAnimation(std::function<void()> onComplete) {
    // Goes first because the kill callbacks of an earlier run may reset the scale and switch the
    // card off; ShowAnimation then sets its own start state over that.
    Engine::Anim::Kill(GetGameObject());
    auto sequence = Engine::Anim::Sequence::Create();
    if (_emojiInstance) {
        _emojiInstance->StopAllAnimations();
        // Must follow the stop, which leaves end values behind, and come before the face builds
        // its sequence, which may read the current positions as its rest pose.
        _emojiInstance->RestoreInitialState();
    }
    sequence.Append(ShowAnimation());
    // onComplete belongs to the face, so it runs when the face has finished and before the card
    // hides. Without a face it runs right after the show.
    if (_emojiInstance)
        sequence.Append(_emojiInstance->PlayAnimation(std::move(onComplete)));
    else if (onComplete)
        sequence.AppendCallback(std::move(onComplete));
    sequence.Append(HideAnimation());
    sequence.SetLink(GetGameObject()).SetId(GetGameObject());
    return sequence;
}

}  // namespace Quillfern::UI

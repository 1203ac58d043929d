#pragma once
// The UI kit's emoji reaction: a card that pops in, shows an animated face
// chosen by id with a title, an optional sub-title and a particle burst,
// plays the face's own choreography and pops out again.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "sdk/services/localization/fonts/project_font_style.h"
#include "sdk/ui/kit/ui_kit_settings.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Localization {
class LocalizedRichTextFont;
}

namespace Quillfern::UI {

class QuillEmojiAnimationBase;

struct QuillEmojiData {
    int EmojiId = 0;
    std::string Text, SubText;
    Engine::UI::RectTransform* ReferenceRect = nullptr;
    bool ShowParticles = false;
    bool FitEmojiInReferenceRect = false;
};

struct QuillEmojiElementState {
    Engine::Vector3 _anchoredPosition{}, _scale{1, 1, 1}, _rotation{};
};

// A face. Its parts are the children named in PartNames (found when it is
// made); each face builds its own sequence.
class QuillEmojiAnimationBase : public Engine::Behaviour {
public:
    int EmojiId = 0;
    std::vector<std::string> PartNames;

    QuillEmojiAnimationBase() = default;
    QuillEmojiAnimationBase(const QuillEmojiAnimationBase& other)
        : Engine::Behaviour(other), EmojiId(other.EmojiId), PartNames(other.PartNames) {}

    // The face's sequence, tied to the face and with it as id; onComplete
    // ends it.
    virtual Engine::Anim::Sequence PlayAnimation(std::function<void()> onComplete) = 0;
    virtual void SaveInitialState();
    virtual void RestoreInitialState();
    virtual void StopAllAnimations();
    [[nodiscard]] Engine::UI::RectTransform* Part(const std::string& name) const;

protected:
    Engine::Anim::Sequence NewSequence(std::function<void()> onComplete);
    std::vector<Engine::UI::RectTransform*> Elements;
    std::vector<QuillEmojiElementState> ElementStates;
};

// Face 1: blinks and brow play (LeftBrow, RightBrow, LeftEye, RightEye; 1.2 s).
class QuillEmojiFace1 : public QuillEmojiAnimationBase {
public:
    QuillEmojiFace1();
    Engine::Anim::Sequence PlayAnimation(std::function<void()> onComplete) override;
};

// Face 7: two stars spinning two full turns each way (LeftStar, RightStar; 1.2 s).
class QuillEmojiFace7 : public QuillEmojiAnimationBase {
public:
    QuillEmojiFace7();
    Engine::Anim::Sequence PlayAnimation(std::function<void()> onComplete) override;
};

// The other faces, each with its parts and its own choreography:
// 2 a horned face with a hat that sways (EmojiRoot, Hat, Horn, Face; 1.05 s);
// 3 a hand lifting its glasses and a wink (Hand, Glasses, Mouth, Eye; 1.3 s);
// 4 hands raised twice (LeftHand, RightHand, LeftEye, RightEye, Mouth; 1.4 s);
// 5 a wave that ends in an OK hand (Hand, OkHand, Hat, LeftBrow, RightBrow, LeftEye, RightEye, Mouth; 1.5 s);
// 6 a grin under lifted glasses (Mouth, Glasses, LeftBrow, RightBrow; 1.4 s);
// 8 a hand raised in surprise (Hand, HandImage, LeftEyebrow, RightEyebrow, LeftEye, RightEye, Mouth; 1.5 s);
// 9 a thinking hand (Hand, Eyes, Mouth, LeftEyebrow, RightEyebrow; 1.2 s);
// 10 both hands up, shaking (LeftHand, RightHand, LeftHandImage, RightHandImage, RightEye; 1.8 s);
// 11 a monocle and a double squint (LeftEyebrow, RightEyebrow, Monocle, LeftEye, RightEye; 1.75 s).
class QuillEmojiFace2 final : public QuillEmojiAnimationBase {
public:
    QuillEmojiFace2();
    Engine::Anim::Sequence PlayAnimation(std::function<void()> onComplete) override;
};
class QuillEmojiFace3 final : public QuillEmojiAnimationBase {
public:
    QuillEmojiFace3();
    Engine::Anim::Sequence PlayAnimation(std::function<void()> onComplete) override;
};
class QuillEmojiFace4 final : public QuillEmojiAnimationBase {
public:
    QuillEmojiFace4();
    Engine::Anim::Sequence PlayAnimation(std::function<void()> onComplete) override;
};
class QuillEmojiFace5 final : public QuillEmojiAnimationBase {
public:
    QuillEmojiFace5();
    Engine::Anim::Sequence PlayAnimation(std::function<void()> onComplete) override;
};
class QuillEmojiFace6 final : public QuillEmojiAnimationBase {
public:
    QuillEmojiFace6();
    Engine::Anim::Sequence PlayAnimation(std::function<void()> onComplete) override;
};
class QuillEmojiFace8 final : public QuillEmojiAnimationBase {
public:
    QuillEmojiFace8();
    Engine::Anim::Sequence PlayAnimation(std::function<void()> onComplete) override;
};
class QuillEmojiFace9 final : public QuillEmojiAnimationBase {
public:
    QuillEmojiFace9();
    Engine::Anim::Sequence PlayAnimation(std::function<void()> onComplete) override;
};
class QuillEmojiFace10 final : public QuillEmojiAnimationBase {
public:
    QuillEmojiFace10();
    Engine::Anim::Sequence PlayAnimation(std::function<void()> onComplete) override;
};
class QuillEmojiFace11 final : public QuillEmojiAnimationBase {
public:
    QuillEmojiFace11();
    Engine::Anim::Sequence PlayAnimation(std::function<void()> onComplete) override;
};

// The card. Parts: "EmojiParent", "TextParent" with "Text", "SubTextParent"
// with "SubText", "Root" (the part that scales), a canvas group on its own
// object, and optionally "Particles" (the burst, played when the data asks).
class QuillEmojiElementBase : public Engine::Behaviour {
public:
    float PaddingsText = 20, PaddingsSubText = 12, Height = 108, HeightWithSubText = 150, Duration = 0.3f,
          DelayBeforeParticles = 0.15f, MinScale = 0.5f;
    Engine::Anim::CubicBezier AnimationCurveShow{0.4f, 2.5f, 0.53f, 0.74f};
    // The faces the title and sub-title take from the current language's
    // fonts; the texts keep the template's sizes.
    Localization::ProjectFontStyle TextFontStyle = Localization::ProjectFontStyle::SubheadlineBold;
    Localization::ProjectFontStyle SubTextFontStyle = Localization::ProjectFontStyle::FootnoteDefault;

    QuillEmojiElementBase() = default;
    QuillEmojiElementBase(const QuillEmojiElementBase& other);

    virtual void Initialize(const QuillEmojiData& data, std::shared_ptr<UiElementsEmojisScriptableSettings> emojis);
    // Without the faces: only the data is kept, and the card stays uninitialized until it is
    // given faces.
    virtual void Initialize(const QuillEmojiData& data);
    virtual void UpdateView();
    virtual void UpdateEmojiInstance();
    virtual void UpdateText();
    virtual void UpdateSubText();
    virtual void UpdateInstanceScale();
    // The card's show, then the face's animation, then the card's hide.
    virtual Engine::Anim::Sequence PlayAnimation(std::function<void()> onComplete);
    virtual Engine::Anim::Sequence ShowAnimation();
    virtual Engine::Anim::Sequence HideAnimation();

    [[nodiscard]] QuillEmojiAnimationBase* EmojiInstance() const { return _emojiInstance; }
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] Localization::LocalizedRichTextFont* TextFont() const { return _textFont; }
    [[nodiscard]] Localization::LocalizedRichTextFont* SubTextFont() const { return _subTextFont; }

private:
    void FindParts();
    QuillEmojiData _data;
    std::shared_ptr<UiElementsEmojisScriptableSettings> _emojisData;
    QuillEmojiAnimationBase* _emojiInstance = nullptr;
    bool _isInitialized = false, _found = false;
    Engine::UI::RectTransform *_emojiParent = nullptr, *_textParent = nullptr, *_subTextParent = nullptr,
                              *_root = nullptr;
    Engine::UI::Text *_text = nullptr, *_subText = nullptr;
    Localization::LocalizedRichTextFont *_textFont = nullptr, *_subTextFont = nullptr;
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
    // The burst ("Particles": the particle effects below it play together), or null.
    Engine::GameObject* _particles = nullptr;
};

}  // namespace Quillfern::UI

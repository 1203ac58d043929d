/*
 * Holds the animation settings as plain records whose member initialisers are the defaults.
 * UIAnimationsConfig gathers the records for the screens and BoosterAnimations those for the
 * boosters; their FromJson functions return a fresh set of defaults with the readable JSON fields
 * laid over it. A default-constructed record is therefore complete without an asset. Member names
 * double as JSON keys with few exceptions, so renaming a member also changes the format that is
 * read.
 */
#pragma once
// The animation settings of the screens and the boosters. Each record holds
// the values a new settings asset starts with; the shipped assets
// ("ui_animations.json", "booster_animations.json") may override any field.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/ease.h"

namespace Harrowdeck::Core::Data {

using Engine::Anim::AnimationCurve;
using Engine::Anim::CubicBezier;
using Engine::Anim::Ease;

struct BasicBannerShowAnimationConfig {
    float AnimationDuration = 0.4f;
    float StartScale = 0.75f;
    Ease ScaleEase = Ease::OutBack;
    Ease FadeEase = Ease::Linear;
    float ScaleOvershoot = 4;
};
// Adds no fields, so it starts with the same values as its base, and a change to the base defaults
// reaches it too.
struct SlideBannerShowAnimationConfig : BasicBannerShowAnimationConfig {};

// Title alpha by booster button state: None 0, Active 1, Disabled 2,
// ActiveAd 3, DisabledAd 4, ActiveNoAds 5, DisabledNoAds 6.
struct BoosterButtonAnimationConfig {
    float Duration = 0.5f;
    float ActiveStateTitleAlpha = 1;
    float DisabledStateTitleAplha = 0.6f;
    // 0 for None and for values outside the seven states.
    [[nodiscard]] float GetAlpha(std::int32_t state) const;
};

struct HighscoreBeatenAnimationConfig {
    float Duration = 1;
    float Punch = 2;
    float ParticlesScale = 1.5f;
    Ease SequenceEase = Ease::Linear;
};

struct HighscoreWinScreenAnimationConfig {
    float FadeDuration = 1;
    float ScaleDuration = 0.5f;
    float TopNodeMoveDuration = 1;
    float BottomNodeMoveDuration = 1;
    float TabletGameViewFakeScale = 1.4f;
    std::optional<AnimationCurve> Curve;  // "AnimationCurve"; none by default
    Ease ShowSequenceEase = Ease::Linear;
};

struct LiveOpsBannerAnimationConfig {
    float AnimationDuration = 0.4f;
    float Show1BannerDelay = 0.3f;
    Ease ShowEase2Banners = Ease::Linear;
    float HideDelay = 1;
    Ease HideEase = Ease::Linear;
    // Empty until an asset supplies a curve, so code that uses it must test it first. A malformed
    // curve in the asset leaves it empty as well.
    std::optional<AnimationCurve> Show1BannerCurve;
};

struct NHSBeatenAnimationConfig {
    float IconScale = 2;
    float ScaleDuration = 0.5f;
    Ease IconEase = Ease::OutBounce;
    float Pause = 0.5f;
    float IconMoveDuration = 1;
    float ShowScoreOffset = 0.3f;
    float LabelScaleDelay = 0.2f;
    float Scale2Duration = 1;
    float LastHighscoreDelay = 0.5f;
    float LastHighscoreFadeDuration = 0.5f;
    float LabelFadeInDuration = 0.2f;
    Ease SequenceEase = Ease::Linear;
    float ParticlesScale = 1.5f;
    float MoveDelay = 0.3f;
};

struct NHSWinScreenAnimationConfig {
    float StartDelay = 1;
    float MoveDuration = 1;
    float ParticlesOffset = 0.8f;
    float LevelNumberOffset = 0.3f;
    // The type is written in full because the member is also called Ease; inside this record the
    // short name means the member.
    Engine::Anim::Ease Ease = Engine::Anim::Ease::InOutCubic;
};

struct ScoreVisualizeAnimationConfig {
    // NHSDelay adds this to MoveTime: 0.125 + 0.4 = 0.525 by default. An asset that overrides
    // either one shifts that delay as well.
    float AppearDelay = 0.125f;
    float MoveTime = 0.4f;
    float MoveSpeed = 2;
    float DisappearTime = 0.2f;
    // The wait before the new-high-score animation.
    [[nodiscard]] float NHSDelay() const { return AppearDelay + MoveTime; }
};

struct TournamentsBannerAnimationConfig {
    float AnimationDuration = 0.4f;
    float ScrollDuration = 0.4f;
    std::optional<AnimationCurve> ShowCurve;
    Ease HideEase = Ease::Linear;
};

struct TutorialBoostersAnimationConfig {
    float LayoutGroupDuration = 0.8f;
    float FadeImageAlpha = 0.6f;
    float TooltipFadeInDuration = 0.5f;
    float TooltipDelay = 0.3f;
    float TooltipHidePos = -3;
    float StartDelay = 0.3f;
    std::optional<AnimationCurve> Curve;  // "Ease"; a curve, none by default
};

struct TutorialVariables2AnimationConfig {
    float Duration = 0.5f;
    float TransitionAlpha = 0.2f;
    float TransitionDuration = 0.3f;
    Ease SequenceEase = Ease::Linear;
};

struct WinScreenScrollAnimationConfig {
    float NodeOffset = 24;
    float Delay = 0.1f;
    float Duration = 0.6f;
    Engine::Anim::Ease Ease = Engine::Anim::Ease::InOutCubic;
};

struct WinScreenTransitionAnimationConfig {
    float BackgroundFadeInDuration = 0.1f;
    float GameViewFakeFadeInDuration = 0.3f;
    Engine::Anim::Ease Ease = Engine::Anim::Ease::InOutCubic;
};

struct AcesAnimationConfig {
    float MoveDuration = 0.7f;
    float DelayBetween = 0.1f;
    float ScaleDuration = 0.2f;
    // The numbers are x1, y1, x2, y2, so the control points are (0, 1) and (1, 0). The curve rises
    // fast, flattens halfway and rises fast again: at curve parameter 0.25, x is about 0.16 and y
    // already about 0.44.
    CubicBezier CardMoveLinear{0, 1, 1, 0};
    // Half the way is covered early: at curve parameter 0.5, x is 0.2225 and y is 0.5. The rest of
    // the time goes into a slow finish.
    CubicBezier CardMoveCustom{0.01f, 0, 0.25f, 1};
};

struct JokerAnimationConfig {
    float MoveDuration = 0.7f;
    float ScaleDuration = 0.2f;
    float ScaleDelay = 0.1f;
    // Both curves start equal to those of AcesAnimationConfig but are separate fields, so changing
    // one record leaves the other as it was.
    CubicBezier CardMoveLinear{0, 1, 1, 0};
    CubicBezier CardMoveCustom{0.01f, 0, 0.25f, 1};
};

struct FaceUpAnimationConfig {
    float ScaleDelay = 0.15f;
    float ScaleDuration = 0.2f;
    float FadeDuration = 0.5f;
    float FadeAlpha = 0.6f;
    float FlarePosX = 5;
    float FlareMoveDuration = 1;
    // Two keys of time, value, in tangent, out tangent, running from 0 at time 0 to 1 at time 1.
    // Between them the tangents are 0.25 at both ends, so the curve starts and ends gently and is
    // steeper in the middle.
    AnimationCurve FlareCurve{{{0, 0, 0.1f, 0.25f}, {1, 1, 0.25f, 1}}};
};

// The Data:: prefix is needed where a member has the same name as its type: without it the name
// would change its meaning inside the record, which compilers may reject.
struct UIAnimationsConfig {
    Data::NHSWinScreenAnimationConfig NhsWinScreenAnimationConfig;
    Data::WinScreenScrollAnimationConfig WinScreenScrollAnimationConfig;
    Data::HighscoreWinScreenAnimationConfig HighscoreWinScreenAnimationConfig;
    Data::WinScreenTransitionAnimationConfig WinScreenTransitionAnimationConfig;
    Data::TournamentsBannerAnimationConfig TournamentsBannerAnimationConfig;
    Data::LiveOpsBannerAnimationConfig LiveOpsBannerAnimationConfig;
    // The JSON key is this member's name, while the fields and defaults are those of the basic
    // banner record.
    Data::BasicBannerShowAnimationConfig OpenScreenBannerAnimationConfig;
    Data::NHSBeatenAnimationConfig NHSBeatenAnimationConfig;
    Data::HighscoreBeatenAnimationConfig HighscoreBeatenAnimationConfig;
    Data::ScoreVisualizeAnimationConfig ScoreVisualizeAnimationConfig;
    Data::TutorialVariables2AnimationConfig TutorialVariables2AnimationConfig;
    Data::BoosterButtonAnimationConfig BoosterButtonAnimationConfig;
    Data::TutorialBoostersAnimationConfig TutorialBoostersAnimationConfig;

    // The defaults with the fields `json` carries (an object of the records
    // above by member name, each an object of fields). A field of the wrong
    // kind, an unknown ease or a malformed curve keeps its default and is
    // listed in `problems` as "<asset>: <record>.<field>: <what>".
    [[nodiscard]] static UIAnimationsConfig FromJson(const nlohmann::json& json, const std::string& asset,
                                                     std::vector<std::string>& problems);
};

struct BoosterAnimations {
    Data::JokerAnimationConfig JokerAnimationConfig;
    Data::AcesAnimationConfig AcesAnimationConfig;
    Data::FaceUpAnimationConfig FaceUpAnimationConfig;

    // Works as UIAnimationsConfig::FromJson does. New problems are added after those already in
    // the list, so a caller reusing one list must clear it between loads to tell them apart.
    [[nodiscard]] static BoosterAnimations FromJson(const nlohmann::json& json, const std::string& asset,
                                                    std::vector<std::string>& problems);
};

}  // namespace Harrowdeck::Core::Data

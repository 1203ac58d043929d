#include "game/save/animations/animation_configs.h"

#include <nlohmann/json.hpp>

#include "sdk/persistence/serializer/json_record_reader.h"
#include "sdk/ui/anim/animation_utils.h"

namespace Harrowdeck::Core::Data {

namespace {

using nlohmann::json;

// The value kinds of the animation assets. A null member is read as a value
// (it empties an optional curve); every problem is noted.
struct AnimationKinds : Quillfern::Serializer::JsonCommonKinds {
    using JsonCommonKinds::Decode;
    static constexpr bool NullIsAbsent = false;
    static constexpr bool StopAtFirstProblem = false;
    static constexpr const char* NotAnObject = "not an object";
    // No animation record holds a list of records.
    [[maybe_unused]] static constexpr const char* NotAListOfObjects = "not a list of objects";

    static bool Decode(const json& value, Ease& out) {
        return Quillfern::Serializer::DecodeJsonEnumByName(value, out, Engine::Anim::TryParseEase);
    }
    // [x1, y1, x2, y2] of a cubic-Bezier easing.
    static bool Decode(const json& value, CubicBezier& out) {
        const auto p = Quillfern::Serializer::JsonFloats<4>(value);
        if (!p) return false;
        out = Quillfern::UI::AnimationUtils::CreateCurve((*p)[0], (*p)[1], (*p)[2], (*p)[3]);
        return true;
    }
    // A non-empty list of keys [time, value, inTangent, outTangent].
    static bool Decode(const json& value, AnimationCurve& out) {
        if (!value.is_array() || value.empty()) return false;
        std::vector<Engine::Anim::Keyframe> keys;
        for (const auto& key : value) {
            const auto k = Quillfern::Serializer::JsonFloats<4>(key);
            if (!k) return false;
            keys.push_back({(*k)[0], (*k)[1], (*k)[2], (*k)[3]});
        }
        out = AnimationCurve(std::move(keys));
        return true;
    }

    static const char* Expected(std::type_identity<float>) { return "not a number"; }
    static const char* Expected(std::type_identity<Ease>) { return "not an ease name"; }
    static const char* Expected(std::type_identity<CubicBezier>) { return "not four numbers"; }
    static const char* Expected(std::type_identity<AnimationCurve>) {
        return "not a list of [time, value, in, out] keys";
    }
};

// The defaults with the fields `root` carries; a top level that is no object
// is noted and carries none.
template <typename Config>
Config Read(const json& root, const std::string& asset, std::vector<std::string>& problems) {
    if (!root.is_object()) problems.push_back(asset + ": not a JSON object");
    Config config;
    const AnimationKinds kinds;
    Quillfern::Serializer::JsonRecordReader(kinds, asset + ": ", problems).Read(root, config);
    return config;
}

}  // namespace

QUILL_JSON_RECORD(BasicBannerShowAnimationConfig, QUILL_JSON_FIELD(AnimationDuration), QUILL_JSON_FIELD(StartScale),
                  QUILL_JSON_FIELD(ScaleEase), QUILL_JSON_FIELD(FadeEase), QUILL_JSON_FIELD(ScaleOvershoot));
QUILL_JSON_RECORD(NHSWinScreenAnimationConfig, QUILL_JSON_FIELD(StartDelay), QUILL_JSON_FIELD(MoveDuration),
                  QUILL_JSON_FIELD(ParticlesOffset), QUILL_JSON_FIELD(LevelNumberOffset), QUILL_JSON_FIELD(Ease));
QUILL_JSON_RECORD(WinScreenScrollAnimationConfig, QUILL_JSON_FIELD(NodeOffset), QUILL_JSON_FIELD(Delay),
                  QUILL_JSON_FIELD(Duration), QUILL_JSON_FIELD(Ease));
QUILL_JSON_RECORD(HighscoreWinScreenAnimationConfig, QUILL_JSON_FIELD(FadeDuration), QUILL_JSON_FIELD(ScaleDuration),
                  QUILL_JSON_FIELD(TopNodeMoveDuration), QUILL_JSON_FIELD(BottomNodeMoveDuration),
                  QUILL_JSON_FIELD(TabletGameViewFakeScale), QUILL_JSON_FIELD_NAMED("AnimationCurve", Curve),
                  QUILL_JSON_FIELD(ShowSequenceEase));
QUILL_JSON_RECORD(WinScreenTransitionAnimationConfig, QUILL_JSON_FIELD(BackgroundFadeInDuration),
                  QUILL_JSON_FIELD(GameViewFakeFadeInDuration), QUILL_JSON_FIELD(Ease));
QUILL_JSON_RECORD(TournamentsBannerAnimationConfig, QUILL_JSON_FIELD(AnimationDuration),
                  QUILL_JSON_FIELD(ScrollDuration), QUILL_JSON_FIELD(ShowCurve), QUILL_JSON_FIELD(HideEase));
QUILL_JSON_RECORD(LiveOpsBannerAnimationConfig, QUILL_JSON_FIELD(AnimationDuration), QUILL_JSON_FIELD(Show1BannerDelay),
                  QUILL_JSON_FIELD(ShowEase2Banners), QUILL_JSON_FIELD(HideDelay), QUILL_JSON_FIELD(HideEase),
                  QUILL_JSON_FIELD(Show1BannerCurve));
QUILL_JSON_RECORD(NHSBeatenAnimationConfig, QUILL_JSON_FIELD(IconScale), QUILL_JSON_FIELD(ScaleDuration),
                  QUILL_JSON_FIELD(IconEase), QUILL_JSON_FIELD(Pause), QUILL_JSON_FIELD(IconMoveDuration),
                  QUILL_JSON_FIELD(ShowScoreOffset), QUILL_JSON_FIELD(LabelScaleDelay),
                  QUILL_JSON_FIELD(Scale2Duration), QUILL_JSON_FIELD(LastHighscoreDelay),
                  QUILL_JSON_FIELD(LastHighscoreFadeDuration), QUILL_JSON_FIELD(LabelFadeInDuration),
                  QUILL_JSON_FIELD(SequenceEase), QUILL_JSON_FIELD(ParticlesScale), QUILL_JSON_FIELD(MoveDelay));
QUILL_JSON_RECORD(HighscoreBeatenAnimationConfig, QUILL_JSON_FIELD(Duration), QUILL_JSON_FIELD(Punch),
                  QUILL_JSON_FIELD(ParticlesScale), QUILL_JSON_FIELD(SequenceEase));
QUILL_JSON_RECORD(ScoreVisualizeAnimationConfig, QUILL_JSON_FIELD(AppearDelay), QUILL_JSON_FIELD(MoveTime),
                  QUILL_JSON_FIELD(MoveSpeed), QUILL_JSON_FIELD(DisappearTime));
QUILL_JSON_RECORD(TutorialVariables2AnimationConfig, QUILL_JSON_FIELD(Duration), QUILL_JSON_FIELD(TransitionAlpha),
                  QUILL_JSON_FIELD(TransitionDuration), QUILL_JSON_FIELD(SequenceEase));
QUILL_JSON_RECORD(BoosterButtonAnimationConfig, QUILL_JSON_FIELD(Duration), QUILL_JSON_FIELD(ActiveStateTitleAlpha),
                  QUILL_JSON_FIELD(DisabledStateTitleAplha));
QUILL_JSON_RECORD(TutorialBoostersAnimationConfig, QUILL_JSON_FIELD(LayoutGroupDuration),
                  QUILL_JSON_FIELD(FadeImageAlpha), QUILL_JSON_FIELD(TooltipFadeInDuration),
                  QUILL_JSON_FIELD(TooltipDelay), QUILL_JSON_FIELD(TooltipHidePos), QUILL_JSON_FIELD(StartDelay),
                  QUILL_JSON_FIELD_NAMED("Ease", Curve));
QUILL_JSON_RECORD(UIAnimationsConfig, QUILL_JSON_FIELD(NhsWinScreenAnimationConfig),
                  QUILL_JSON_FIELD(WinScreenScrollAnimationConfig), QUILL_JSON_FIELD(HighscoreWinScreenAnimationConfig),
                  QUILL_JSON_FIELD(WinScreenTransitionAnimationConfig),
                  QUILL_JSON_FIELD(TournamentsBannerAnimationConfig), QUILL_JSON_FIELD(LiveOpsBannerAnimationConfig),
                  QUILL_JSON_FIELD(OpenScreenBannerAnimationConfig), QUILL_JSON_FIELD(NHSBeatenAnimationConfig),
                  QUILL_JSON_FIELD(HighscoreBeatenAnimationConfig), QUILL_JSON_FIELD(ScoreVisualizeAnimationConfig),
                  QUILL_JSON_FIELD(TutorialVariables2AnimationConfig), QUILL_JSON_FIELD(BoosterButtonAnimationConfig),
                  QUILL_JSON_FIELD(TutorialBoostersAnimationConfig));

QUILL_JSON_RECORD(JokerAnimationConfig, QUILL_JSON_FIELD(MoveDuration), QUILL_JSON_FIELD(ScaleDuration),
                  QUILL_JSON_FIELD(ScaleDelay), QUILL_JSON_FIELD(CardMoveLinear), QUILL_JSON_FIELD(CardMoveCustom));
QUILL_JSON_RECORD(AcesAnimationConfig, QUILL_JSON_FIELD(MoveDuration), QUILL_JSON_FIELD(DelayBetween),
                  QUILL_JSON_FIELD(ScaleDuration), QUILL_JSON_FIELD(CardMoveLinear), QUILL_JSON_FIELD(CardMoveCustom));
QUILL_JSON_RECORD(FaceUpAnimationConfig, QUILL_JSON_FIELD(ScaleDelay), QUILL_JSON_FIELD(ScaleDuration),
                  QUILL_JSON_FIELD(FadeDuration), QUILL_JSON_FIELD(FadeAlpha), QUILL_JSON_FIELD(FlarePosX),
                  QUILL_JSON_FIELD(FlareMoveDuration), QUILL_JSON_FIELD(FlareCurve));
QUILL_JSON_RECORD(BoosterAnimations, QUILL_JSON_FIELD(JokerAnimationConfig), QUILL_JSON_FIELD(AcesAnimationConfig),
                  QUILL_JSON_FIELD(FaceUpAnimationConfig));

float BoosterButtonAnimationConfig::GetAlpha(std::int32_t state) const {
    switch (state) {
        case 1:
        case 3:
        case 5:
            return ActiveStateTitleAlpha;
        case 2:
        case 4:
        case 6:
            return DisabledStateTitleAplha;
        default:
            return 0;
    }
}

UIAnimationsConfig UIAnimationsConfig::FromJson(const nlohmann::json& json, const std::string& asset,
                                                std::vector<std::string>& problems) {
    return Read<UIAnimationsConfig>(json, asset, problems);
}

BoosterAnimations BoosterAnimations::FromJson(const nlohmann::json& json, const std::string& asset,
                                              std::vector<std::string>& problems) {
    return Read<BoosterAnimations>(json, asset, problems);
}

}  // namespace Harrowdeck::Core::Data

/*
 * Turns parsed JSON into the animation records, starting from their built-in values and
 * overwriting only the fields that can be read. Both FromJson functions go through Read, which
 * builds a default record and hands it to the JSON record reader together with AnimationKinds. The
 * reader works from the field tables below, converts values with the Decode overloads and words a
 * rejection with the matching Expected text. Problems are appended to the caller's list rather
 * than ending the load, so a record comes back even from bad input.
 */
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
    // With false, a null reaches Decode instead of being skipped. A null ScaleDelay is therefore
    // reported as "not a number" and stays 0.1, while a null for an optional curve is accepted and
    // clears it.
    static constexpr bool NullIsAbsent = false;
    // One bad field does not hide the next: a record with a wrong Duration and a wrong Ease yields
    // two problems.
    static constexpr bool StopAtFirstProblem = false;
    // Used when a nested record is some other kind of value, such as 3; that whole record then
    // keeps its defaults. Read has its own wording for the top level, "not a JSON object".
    static constexpr const char* NotAnObject = "not an object";
    // No animation record holds a list of records.
    [[maybe_unused]] static constexpr const char* NotAListOfObjects = "not a list of objects";

    // The name must be one TryParseEase knows; "Wobbly" is not, so the field keeps its default
    // ease.
    static bool Decode(const json& value, Ease& out) {
        return Quillfern::Serializer::DecodeJsonEnumByName(value, out, Engine::Anim::TryParseEase);
    }
    // [x1, y1, x2, y2] of a cubic-Bezier easing.
    static bool Decode(const json& value, CubicBezier& out) {
        const auto p = Quillfern::Serializer::JsonFloats<4>(value);
        if (!p) return false;
        // The output is written only after all four numbers are in hand, so [0, 1] leaves the
        // default curve whole.
        out = Quillfern::UI::AnimationUtils::CreateCurve((*p)[0], (*p)[1], (*p)[2], (*p)[3]);
        return true;
    }
    // A non-empty list of keys [time, value, inTangent, outTangent].
    static bool Decode(const json& value, AnimationCurve& out) {
        // An empty list is refused, so a curve read from JSON has at least one key.
        if (!value.is_array() || value.empty()) return false;
        std::vector<Engine::Anim::Keyframe> keys;
        for (const auto& key : value) {
            const auto k = Quillfern::Serializer::JsonFloats<4>(key);
            // Keys gather in a local list, so one bad key rejects the whole curve: with [[0, 0, 1,
            // 1], [1, 1]] the second key fails and the first is not kept either.
            if (!k) return false;
            keys.push_back({(*k)[0], (*k)[1], (*k)[2], (*k)[3]});
        }
        out = AnimationCurve(std::move(keys));
        return true;
    }

    // The std::type_identity argument is only a tag that picks the text by field type, with no
    // value needed. The text ends the problem line, after the asset and the field path, and the
    // tests compare it word for word.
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
    // Reading goes on after this note, so the caller still gets a record of defaults. Text that
    // failed to parse with exceptions turned off arrives as a discarded value, which is no object
    // either and is reported here.
    if (!root.is_object()) problems.push_back(asset + ": not a JSON object");
    // The member initialisers supply the starting values, so a default is changed in the record's
    // declaration and not here.
    Config config;
    const AnimationKinds kinds;
    Quillfern::Serializer::JsonRecordReader(kinds, asset + ": ", problems).Read(root, config);
    return config;
}

}  // namespace

// Here and in the tables below, a field's JSON key is its member name unless
// QUILL_RECORD_FIELD_NAMED gives another. The order counts too: problems are reported in table
// order, not JSON order, and the tests expect that order.
QUILL_RECORD_FIELDS(BasicBannerShowAnimationConfig, QUILL_RECORD_FIELD(AnimationDuration),
                    QUILL_RECORD_FIELD(StartScale), QUILL_RECORD_FIELD(ScaleEase), QUILL_RECORD_FIELD(FadeEase),
                    QUILL_RECORD_FIELD(ScaleOvershoot));
QUILL_RECORD_FIELDS(NHSWinScreenAnimationConfig, QUILL_RECORD_FIELD(StartDelay), QUILL_RECORD_FIELD(MoveDuration),
                    QUILL_RECORD_FIELD(ParticlesOffset), QUILL_RECORD_FIELD(LevelNumberOffset),
                    QUILL_RECORD_FIELD(Ease));
QUILL_RECORD_FIELDS(WinScreenScrollAnimationConfig, QUILL_RECORD_FIELD(NodeOffset), QUILL_RECORD_FIELD(Delay),
                    QUILL_RECORD_FIELD(Duration), QUILL_RECORD_FIELD(Ease));
// The curve's key in the asset is "AnimationCurve", though the member is Curve. It is optional, so
// null is a valid value for it and means no curve.
QUILL_RECORD_FIELDS(HighscoreWinScreenAnimationConfig, QUILL_RECORD_FIELD(FadeDuration),
                    QUILL_RECORD_FIELD(ScaleDuration), QUILL_RECORD_FIELD(TopNodeMoveDuration),
                    QUILL_RECORD_FIELD(BottomNodeMoveDuration), QUILL_RECORD_FIELD(TabletGameViewFakeScale),
                    QUILL_RECORD_FIELD_NAMED("AnimationCurve", Curve), QUILL_RECORD_FIELD(ShowSequenceEase));
QUILL_RECORD_FIELDS(WinScreenTransitionAnimationConfig, QUILL_RECORD_FIELD(BackgroundFadeInDuration),
                    QUILL_RECORD_FIELD(GameViewFakeFadeInDuration), QUILL_RECORD_FIELD(Ease));
QUILL_RECORD_FIELDS(TournamentsBannerAnimationConfig, QUILL_RECORD_FIELD(AnimationDuration),
                    QUILL_RECORD_FIELD(ScrollDuration), QUILL_RECORD_FIELD(ShowCurve), QUILL_RECORD_FIELD(HideEase));
QUILL_RECORD_FIELDS(LiveOpsBannerAnimationConfig, QUILL_RECORD_FIELD(AnimationDuration),
                    QUILL_RECORD_FIELD(Show1BannerDelay), QUILL_RECORD_FIELD(ShowEase2Banners),
                    QUILL_RECORD_FIELD(HideDelay), QUILL_RECORD_FIELD(HideEase), QUILL_RECORD_FIELD(Show1BannerCurve));
QUILL_RECORD_FIELDS(NHSBeatenAnimationConfig, QUILL_RECORD_FIELD(IconScale), QUILL_RECORD_FIELD(ScaleDuration),
                    QUILL_RECORD_FIELD(IconEase), QUILL_RECORD_FIELD(Pause), QUILL_RECORD_FIELD(IconMoveDuration),
                    QUILL_RECORD_FIELD(ShowScoreOffset), QUILL_RECORD_FIELD(LabelScaleDelay),
                    QUILL_RECORD_FIELD(Scale2Duration), QUILL_RECORD_FIELD(LastHighscoreDelay),
                    QUILL_RECORD_FIELD(LastHighscoreFadeDuration), QUILL_RECORD_FIELD(LabelFadeInDuration),
                    QUILL_RECORD_FIELD(SequenceEase), QUILL_RECORD_FIELD(ParticlesScale),
                    QUILL_RECORD_FIELD(MoveDelay));
QUILL_RECORD_FIELDS(HighscoreBeatenAnimationConfig, QUILL_RECORD_FIELD(Duration), QUILL_RECORD_FIELD(Punch),
                    QUILL_RECORD_FIELD(ParticlesScale), QUILL_RECORD_FIELD(SequenceEase));
QUILL_RECORD_FIELDS(ScoreVisualizeAnimationConfig, QUILL_RECORD_FIELD(AppearDelay), QUILL_RECORD_FIELD(MoveTime),
                    QUILL_RECORD_FIELD(MoveSpeed), QUILL_RECORD_FIELD(DisappearTime));
QUILL_RECORD_FIELDS(TutorialVariables2AnimationConfig, QUILL_RECORD_FIELD(Duration),
                    QUILL_RECORD_FIELD(TransitionAlpha), QUILL_RECORD_FIELD(TransitionDuration),
                    QUILL_RECORD_FIELD(SequenceEase));
// The spelling DisabledStateTitleAplha is also the key in the asset. Renaming the member without
// keeping that key would leave the asset's value unread and the alpha at 0.6.
QUILL_RECORD_FIELDS(BoosterButtonAnimationConfig, QUILL_RECORD_FIELD(Duration),
                    QUILL_RECORD_FIELD(ActiveStateTitleAlpha), QUILL_RECORD_FIELD(DisabledStateTitleAplha));
// The key "Ease" holds a curve here, a list of four-number keys, so an ease name such as "OutQuad"
// would be rejected.
QUILL_RECORD_FIELDS(TutorialBoostersAnimationConfig, QUILL_RECORD_FIELD(LayoutGroupDuration),
                    QUILL_RECORD_FIELD(FadeImageAlpha), QUILL_RECORD_FIELD(TooltipFadeInDuration),
                    QUILL_RECORD_FIELD(TooltipDelay), QUILL_RECORD_FIELD(TooltipHidePos),
                    QUILL_RECORD_FIELD(StartDelay), QUILL_RECORD_FIELD_NAMED("Ease", Curve));
// These members are records themselves, so a problem inside one carries both names, as in
// WinScreenScrollAnimationConfig.Duration. Keys follow the member and not the type, hence
// NhsWinScreenAnimationConfig with that capitalisation.
QUILL_RECORD_FIELDS(
    UIAnimationsConfig, QUILL_RECORD_FIELD(NhsWinScreenAnimationConfig),
    QUILL_RECORD_FIELD(WinScreenScrollAnimationConfig), QUILL_RECORD_FIELD(HighscoreWinScreenAnimationConfig),
    QUILL_RECORD_FIELD(WinScreenTransitionAnimationConfig), QUILL_RECORD_FIELD(TournamentsBannerAnimationConfig),
    QUILL_RECORD_FIELD(LiveOpsBannerAnimationConfig), QUILL_RECORD_FIELD(OpenScreenBannerAnimationConfig),
    QUILL_RECORD_FIELD(NHSBeatenAnimationConfig), QUILL_RECORD_FIELD(HighscoreBeatenAnimationConfig),
    QUILL_RECORD_FIELD(ScoreVisualizeAnimationConfig), QUILL_RECORD_FIELD(TutorialVariables2AnimationConfig),
    QUILL_RECORD_FIELD(BoosterButtonAnimationConfig), QUILL_RECORD_FIELD(TutorialBoostersAnimationConfig));

QUILL_RECORD_FIELDS(JokerAnimationConfig, QUILL_RECORD_FIELD(MoveDuration), QUILL_RECORD_FIELD(ScaleDuration),
                    QUILL_RECORD_FIELD(ScaleDelay), QUILL_RECORD_FIELD(CardMoveLinear),
                    QUILL_RECORD_FIELD(CardMoveCustom));
QUILL_RECORD_FIELDS(AcesAnimationConfig, QUILL_RECORD_FIELD(MoveDuration), QUILL_RECORD_FIELD(DelayBetween),
                    QUILL_RECORD_FIELD(ScaleDuration), QUILL_RECORD_FIELD(CardMoveLinear),
                    QUILL_RECORD_FIELD(CardMoveCustom));
// FlareCurve is not optional, unlike the curves of the screen records, so a null is reported and
// the built-in two-key curve stays.
QUILL_RECORD_FIELDS(FaceUpAnimationConfig, QUILL_RECORD_FIELD(ScaleDelay), QUILL_RECORD_FIELD(ScaleDuration),
                    QUILL_RECORD_FIELD(FadeDuration), QUILL_RECORD_FIELD(FadeAlpha), QUILL_RECORD_FIELD(FlarePosX),
                    QUILL_RECORD_FIELD(FlareMoveDuration), QUILL_RECORD_FIELD(FlareCurve));
QUILL_RECORD_FIELDS(BoosterAnimations, QUILL_RECORD_FIELD(JokerAnimationConfig),
                    QUILL_RECORD_FIELD(AcesAnimationConfig), QUILL_RECORD_FIELD(FaceUpAnimationConfig));

// Odd states from 1 to 5 take the active alpha and even states from 2 to 6 the disabled one. With
// the defaults, state 3 gives 1 and state 4 gives 0.6.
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
        // State 0 has no case of its own and lands here together with values such as 7 or -1.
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

#include "game/save/animations/animation_configs.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "sdk/ui/anim/animation_utils.h"

namespace Harrowdeck::Core::Data {

namespace {

// Reads the fields of one record, keeping the default of each field that is
// absent or cannot be read (and noting why).
class RecordReader {
public:
    RecordReader(const nlohmann::json& json, std::string where, std::vector<std::string>& problems)
        : _json(json), _where(std::move(where)), _problems(problems) {}

    void Float(const char* name, float& field) {
        if (const auto* v = Find(name)) {
            if (v->is_number()) {
                field = v->get<float>();
            } else {
                Problem(name, "not a number");
            }
        }
    }
    void EaseField(const char* name, Engine::Anim::Ease& field) {
        if (const auto* v = Find(name)) {
            Engine::Anim::Ease ease{};
            if (v->is_string() && Engine::Anim::TryParseEase(v->get<std::string>(), ease)) {
                field = ease;
            } else {
                Problem(name, "not an ease name");
            }
        }
    }
    // [x1, y1, x2, y2] of a cubic-Bezier easing.
    void Bezier(const char* name, CubicBezier& field) {
        if (const auto* v = Find(name)) {
            if (v->is_array() && v->size() == 4 &&
                std::all_of(v->begin(), v->end(), [](auto& n) { return n.is_number(); })) {
                field = Quillfern::UI::AnimationUtils::CreateCurve((*v)[0].get<float>(), (*v)[1].get<float>(),
                                                                   (*v)[2].get<float>(), (*v)[3].get<float>());
            } else {
                Problem(name, "not four numbers");
            }
        }
    }
    // A list of keys [time, value, inTangent, outTangent]; null for none.
    void Curve(const char* name, std::optional<AnimationCurve>& field) {
        if (const auto* v = Find(name)) {
            if (v->is_null()) {
                field.reset();
            } else if (auto curve = ReadCurve(*v)) {
                field = std::move(*curve);
            } else {
                Problem(name, "not a list of [time, value, in, out] keys");
            }
        }
    }
    void Curve(const char* name, AnimationCurve& field) {
        if (const auto* v = Find(name)) {
            if (auto curve = ReadCurve(*v)) {
                field = std::move(*curve);
            } else {
                Problem(name, "not a list of [time, value, in, out] keys");
            }
        }
    }

private:
    [[nodiscard]] const nlohmann::json* Find(const char* name) const {
        if (!_json.is_object()) return nullptr;
        const auto it = _json.find(name);
        return it == _json.end() ? nullptr : &*it;
    }
    static std::optional<AnimationCurve> ReadCurve(const nlohmann::json& v) {
        if (!v.is_array() || v.empty()) return std::nullopt;
        std::vector<Engine::Anim::Keyframe> keys;
        for (const auto& key : v) {
            if (!key.is_array() || key.size() != 4) return std::nullopt;
            for (const auto& n : key) {
                if (!n.is_number()) return std::nullopt;
            }
            keys.push_back({key[0].get<float>(), key[1].get<float>(), key[2].get<float>(), key[3].get<float>()});
        }
        return AnimationCurve(std::move(keys));
    }
    void Problem(const char* name, const char* what) { _problems.push_back(_where + "." + name + ": " + what); }

    const nlohmann::json& _json;
    std::string _where;
    std::vector<std::string>& _problems;
};

// The record `name` of the asset; a present record that is no object is noted.
const nlohmann::json& Record(const nlohmann::json& json, const char* name, const std::string& asset,
                             std::vector<std::string>& problems) {
    static const nlohmann::json empty = nlohmann::json::object();
    if (!json.is_object()) return empty;
    const auto it = json.find(name);
    if (it == json.end()) return empty;
    if (!it->is_object()) {
        problems.push_back(asset + ": " + name + ": not an object");
        return empty;
    }
    return *it;
}

void ReadBanner(RecordReader& r, BasicBannerShowAnimationConfig& c) {
    r.Float("AnimationDuration", c.AnimationDuration);
    r.Float("StartScale", c.StartScale);
    r.EaseField("ScaleEase", c.ScaleEase);
    r.EaseField("FadeEase", c.FadeEase);
    r.Float("ScaleOvershoot", c.ScaleOvershoot);
}

}  // namespace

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
    if (!json.is_object()) problems.push_back(asset + ": not a JSON object");
    UIAnimationsConfig c;
    auto reader = [&](const char* name) {
        return RecordReader(Record(json, name, asset, problems), asset + ": " + name, problems);
    };
    {
        auto r = reader("NhsWinScreenAnimationConfig");
        auto& f = c.NhsWinScreenAnimationConfig;
        r.Float("StartDelay", f.StartDelay);
        r.Float("MoveDuration", f.MoveDuration);
        r.Float("ParticlesOffset", f.ParticlesOffset);
        r.Float("LevelNumberOffset", f.LevelNumberOffset);
        r.EaseField("Ease", f.Ease);
    }
    {
        auto r = reader("WinScreenScrollAnimationConfig");
        auto& f = c.WinScreenScrollAnimationConfig;
        r.Float("NodeOffset", f.NodeOffset);
        r.Float("Delay", f.Delay);
        r.Float("Duration", f.Duration);
        r.EaseField("Ease", f.Ease);
    }
    {
        auto r = reader("HighscoreWinScreenAnimationConfig");
        auto& f = c.HighscoreWinScreenAnimationConfig;
        r.Float("FadeDuration", f.FadeDuration);
        r.Float("ScaleDuration", f.ScaleDuration);
        r.Float("TopNodeMoveDuration", f.TopNodeMoveDuration);
        r.Float("BottomNodeMoveDuration", f.BottomNodeMoveDuration);
        r.Float("TabletGameViewFakeScale", f.TabletGameViewFakeScale);
        r.Curve("AnimationCurve", f.Curve);
        r.EaseField("ShowSequenceEase", f.ShowSequenceEase);
    }
    {
        auto r = reader("WinScreenTransitionAnimationConfig");
        auto& f = c.WinScreenTransitionAnimationConfig;
        r.Float("BackgroundFadeInDuration", f.BackgroundFadeInDuration);
        r.Float("GameViewFakeFadeInDuration", f.GameViewFakeFadeInDuration);
        r.EaseField("Ease", f.Ease);
    }
    {
        auto r = reader("TournamentsBannerAnimationConfig");
        auto& f = c.TournamentsBannerAnimationConfig;
        r.Float("AnimationDuration", f.AnimationDuration);
        r.Float("ScrollDuration", f.ScrollDuration);
        r.Curve("ShowCurve", f.ShowCurve);
        r.EaseField("HideEase", f.HideEase);
    }
    {
        auto r = reader("LiveOpsBannerAnimationConfig");
        auto& f = c.LiveOpsBannerAnimationConfig;
        r.Float("AnimationDuration", f.AnimationDuration);
        r.Float("Show1BannerDelay", f.Show1BannerDelay);
        r.EaseField("ShowEase2Banners", f.ShowEase2Banners);
        r.Float("HideDelay", f.HideDelay);
        r.EaseField("HideEase", f.HideEase);
        r.Curve("Show1BannerCurve", f.Show1BannerCurve);
    }
    {
        auto r = reader("OpenScreenBannerAnimationConfig");
        ReadBanner(r, c.OpenScreenBannerAnimationConfig);
    }
    {
        auto r = reader("NHSBeatenAnimationConfig");
        auto& f = c.NHSBeatenAnimationConfig;
        r.Float("IconScale", f.IconScale);
        r.Float("ScaleDuration", f.ScaleDuration);
        r.EaseField("IconEase", f.IconEase);
        r.Float("Pause", f.Pause);
        r.Float("IconMoveDuration", f.IconMoveDuration);
        r.Float("ShowScoreOffset", f.ShowScoreOffset);
        r.Float("LabelScaleDelay", f.LabelScaleDelay);
        r.Float("Scale2Duration", f.Scale2Duration);
        r.Float("LastHighscoreDelay", f.LastHighscoreDelay);
        r.Float("LastHighscoreFadeDuration", f.LastHighscoreFadeDuration);
        r.Float("LabelFadeInDuration", f.LabelFadeInDuration);
        r.EaseField("SequenceEase", f.SequenceEase);
        r.Float("ParticlesScale", f.ParticlesScale);
        r.Float("MoveDelay", f.MoveDelay);
    }
    {
        auto r = reader("HighscoreBeatenAnimationConfig");
        auto& f = c.HighscoreBeatenAnimationConfig;
        r.Float("Duration", f.Duration);
        r.Float("Punch", f.Punch);
        r.Float("ParticlesScale", f.ParticlesScale);
        r.EaseField("SequenceEase", f.SequenceEase);
    }
    {
        auto r = reader("ScoreVisualizeAnimationConfig");
        auto& f = c.ScoreVisualizeAnimationConfig;
        r.Float("AppearDelay", f.AppearDelay);
        r.Float("MoveTime", f.MoveTime);
        r.Float("MoveSpeed", f.MoveSpeed);
        r.Float("DisappearTime", f.DisappearTime);
    }
    {
        auto r = reader("TutorialVariables2AnimationConfig");
        auto& f = c.TutorialVariables2AnimationConfig;
        r.Float("Duration", f.Duration);
        r.Float("TransitionAlpha", f.TransitionAlpha);
        r.Float("TransitionDuration", f.TransitionDuration);
        r.EaseField("SequenceEase", f.SequenceEase);
    }
    {
        auto r = reader("BoosterButtonAnimationConfig");
        auto& f = c.BoosterButtonAnimationConfig;
        r.Float("Duration", f.Duration);
        r.Float("ActiveStateTitleAlpha", f.ActiveStateTitleAlpha);
        r.Float("DisabledStateTitleAplha", f.DisabledStateTitleAplha);
    }
    {
        auto r = reader("TutorialBoostersAnimationConfig");
        auto& f = c.TutorialBoostersAnimationConfig;
        r.Float("LayoutGroupDuration", f.LayoutGroupDuration);
        r.Float("FadeImageAlpha", f.FadeImageAlpha);
        r.Float("TooltipFadeInDuration", f.TooltipFadeInDuration);
        r.Float("TooltipDelay", f.TooltipDelay);
        r.Float("TooltipHidePos", f.TooltipHidePos);
        r.Float("StartDelay", f.StartDelay);
        r.Curve("Ease", f.Curve);
    }
    return c;
}

BoosterAnimations BoosterAnimations::FromJson(const nlohmann::json& json, const std::string& asset,
                                              std::vector<std::string>& problems) {
    if (!json.is_object()) problems.push_back(asset + ": not a JSON object");
    BoosterAnimations c;
    auto reader = [&](const char* name) {
        return RecordReader(Record(json, name, asset, problems), asset + ": " + name, problems);
    };
    {
        auto r = reader("JokerAnimationConfig");
        auto& f = c.JokerAnimationConfig;
        r.Float("MoveDuration", f.MoveDuration);
        r.Float("ScaleDuration", f.ScaleDuration);
        r.Float("ScaleDelay", f.ScaleDelay);
        r.Bezier("CardMoveLinear", f.CardMoveLinear);
        r.Bezier("CardMoveCustom", f.CardMoveCustom);
    }
    {
        auto r = reader("AcesAnimationConfig");
        auto& f = c.AcesAnimationConfig;
        r.Float("MoveDuration", f.MoveDuration);
        r.Float("DelayBetween", f.DelayBetween);
        r.Float("ScaleDuration", f.ScaleDuration);
        r.Bezier("CardMoveLinear", f.CardMoveLinear);
        r.Bezier("CardMoveCustom", f.CardMoveCustom);
    }
    {
        auto r = reader("FaceUpAnimationConfig");
        auto& f = c.FaceUpAnimationConfig;
        r.Float("ScaleDelay", f.ScaleDelay);
        r.Float("ScaleDuration", f.ScaleDuration);
        r.Float("FadeDuration", f.FadeDuration);
        r.Float("FadeAlpha", f.FadeAlpha);
        r.Float("FlarePosX", f.FlarePosX);
        r.Float("FlareMoveDuration", f.FlareMoveDuration);
        r.Curve("FlareCurve", f.FlareCurve);
    }
    return c;
}

}  // namespace Harrowdeck::Core::Data

/*
 * Reads the postcard screen's layout settings and the look of its level cells from JSON, and finds
 * the entry that fits a device or a difficulty. Missing fields keep their defaults, while values
 * of the wrong kind throw a JSON exception for the caller to handle. Both lookups return pointers
 * into the settings object, so they are valid only while it lives and its lists are unchanged.
 */
#include "sdk/liveops/ui/postcard/postcard_settings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/template_fields.h"

namespace LiveOps {

namespace {
using Orientation = Quillfern::UI::QuillScreenOrientation;

// Only a missing field gives the fallback. A field that is present but unreadable throws.
Engine::Color ReadColor(const nlohmann::json& json, const char* name, Engine::Color fallback) {
    if (!json.contains(name)) return fallback;
    Engine::Color color = fallback;
    // The error text is wrapped in the JSON library's own exception type, so a caller needs one
    // catch for all parsing failures.
    if (const auto error = Engine::Assets::ReadColor(json.at(name), color))
        throw nlohmann::json::other_error::create(501, std::string(name) + ": " + *error, &json);
    return color;
}
Engine::Vector3 ReadVector3(const nlohmann::json& json, const char* name, Engine::Vector3 fallback) {
    if (!json.contains(name)) return fallback;
    const auto& v = json.at(name);
    // Checked access throws when the array has fewer than three numbers; further ones are ignored.
    return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>()};
}
}  // namespace

const PostcardScreenSettings::DeviceSetting* PostcardScreenSettings::GetSettings(bool isTablet,
                                                                                 Orientation orientation) const {
    const auto asked = static_cast<std::int32_t>(orientation);
    for (const auto& setting : _settings) {
        // Orientation is a set of bits, and an entry fits when it contains all the bits asked for.
        // An entry with 3 fits 1, 2 and 3, but one with 1 does not fit 3, since 3 & 1 is 1. The
        // first fitting entry wins, so their order matters.
        if (setting.IsTablet == isTablet && (static_cast<std::int32_t>(setting.Orientation) & asked) == asked)
            return &setting;
    }
    return nullptr;
}

PostcardScreenSettings PostcardScreenSettings::FromJson(const nlohmann::json& json) {
    PostcardScreenSettings out;
    for (const auto& entry : json.value("_settings", nlohmann::json::array())) {
        DeviceSetting setting;
        setting.IsTablet = entry.value("IsTablet", setting.IsTablet);
        // Without the field both low bits are set, so the entry serves either of those
        // orientations.
        setting.Orientation = static_cast<Orientation>(entry.value("Orientation", 3));
        setting.PostcardSize = entry.value("PostcardSize", setting.PostcardSize);
        setting.ButtonsPositionPercent = entry.value("ButtonsPositionPercent", setting.ButtonsPositionPercent);
        out._settings.push_back(setting);
    }
    return out;
}

// Null means that the difficulty has no entry. With duplicates the first one is used.
const PostcardLevelViewDifficultySetting* PostcardLevelViewSettings::Find(int difficulty) const {
    for (const auto& entry : Difficulties)
        if (entry.Difficulty == difficulty) return &entry;
    return nullptr;
}

PostcardLevelViewSettings PostcardLevelViewSettings::FromJson(const nlohmann::json& json) {
    PostcardLevelViewSettings out;
    out.IconUnlockedScale = ReadVector3(json, "IconUnlockedScale", out.IconUnlockedScale);
    out.IconInProgressScale = ReadVector3(json, "IconInProgressScale", out.IconInProgressScale);
    out.SelectedAnimationScale = json.value("SelectedAnimationScale", out.SelectedAnimationScale);
    out.SelectedAnimationDuration = json.value("SelectedAnimationDuration", out.SelectedAnimationDuration);
    out.SelectedItemDifficult = json.value("SelectedItemDifficult", out.SelectedItemDifficult);
    for (const auto& entry : json.value("Difficulties", nlohmann::json::array())) {
        PostcardLevelViewDifficultySetting d;
        d.Difficulty = entry.value("Difficulty", 0);
        d.BackgroundColor = ReadColor(entry, "BackgroundColor", d.BackgroundColor);
        d.MainColor = ReadColor(entry, "MainColor", d.MainColor);
        d.ProgressBackgroundColor = ReadColor(entry, "ProgressBackgroundColor", d.ProgressBackgroundColor);
        out.Difficulties.push_back(d);
    }
    for (const auto& entry : json.value("Backgrounds", nlohmann::json::array()))
        out.Backgrounds.push_back({entry.value("BackgroundId", 0), entry.value("TemplateTransform", std::string())});
    return out;
}

}  // namespace LiveOps

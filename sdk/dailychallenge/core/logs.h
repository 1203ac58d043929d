/*
 * Holds the tags that mark log lines and small helpers that wrap text in color or bold markup. The
 * color helpers differ only in the name they hand to Color, and their results can be nested.
 */
#pragma once
// The daily challenge's log tags and the rich-text wrappers of its log texts.
// Logging changes no behaviour.

#include <string>
#include <string_view>

namespace Quillfern::DailyChallenge {

struct Logs {
    static constexpr const char* Tag = "[dailychallenge]";
    static constexpr const char* Validation = "[validation]";
    static constexpr const char* Sync = "[sync]";
    static constexpr const char* Edm = "[debug]";
    // The log switch of "[dailychallenge]".
    [[nodiscard]] static bool IsLog();
};

// The values the authoring tools repeat.
struct DailyChallengeEditorConstants {
    // These literals copy those in Constants and are not derived from them, so the two must be
    // changed together.
    static constexpr const char* GetContentRequest = "api/v1/dc-content";
    static constexpr const char* PackageVersion = "3.2.2";
    static constexpr const char* PackageId = "com.quillfern.dailychallenge";
    static constexpr const char* StreamingPacksFolder = "Quillfern";
    static constexpr const char* SettingsAssetName = "DailyChallengeSettings";
};

struct DebugStringExtension {
    [[nodiscard]] static std::string Red(std::string_view text) { return Color(text, "red"); }
    [[nodiscard]] static std::string Green(std::string_view text) { return Color(text, "green"); }
    [[nodiscard]] static std::string Yellow(std::string_view text) { return Color(text, "yellow"); }
    [[nodiscard]] static std::string Blue(std::string_view text) { return Color(text, "blue"); }
    [[nodiscard]] static std::string Orange(std::string_view text) { return Color(text, "orange"); }
    // The markup says "magenta", not "pink".
    [[nodiscard]] static std::string Pink(std::string_view text) { return Color(text, "magenta"); }
    [[nodiscard]] static std::string Bold(std::string_view text) { return "<b>" + std::string(text) + "</b>"; }

private:
    // The text goes in unescaped, so markup inside it stays active: Bold(Red("x")) gives
    // <b><color=red>x</color></b>.
    static std::string Color(std::string_view text, std::string_view color) {
        return "<color=" + std::string(color) + ">" + std::string(text) + "</color>";
    }
};

}  // namespace Quillfern::DailyChallenge

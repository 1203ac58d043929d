/*
 * Turns the command line into an Options value by way of one constant table, whose rows pair an
 * option's name and help text with the function that checks and stores its value. ParseOptions
 * looks each argument up there and hands the following one to the row's function, while UsageText
 * prints the same rows, so parsing and help cannot drift apart. A row function reports a refusal
 * through its reason string, and ParseOptions puts the option's name in front. Parsing stops at
 * the first error, with the values accepted before it already stored.
 */
#include "app/options/options.h"

#include <algorithm>
#include <charconv>

#include "sdk/services/localization/language_detector.h"

namespace App {

namespace {

bool ApplyFrames(std::string_view value, Options& options, std::string& why) {
    long frames = -1;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
    // The end check refuses a tail: "5x" parses as 5 but stops at the x. A number too big for a
    // long sets ec, and "-1" fails the range check, so the run-until-quit default cannot be asked
    // for by value.
    if (value.empty() || ec != std::errc() || end != value.data() + value.size() || frames < 0 || frames > MaxFrames) {
        why = "\"" + std::string(value) + "\" is not a whole number from 0 to " + std::to_string(MaxFrames);
        return false;
    }
    options.frames = frames;
    return true;
}

bool ApplyDevice(std::string_view value, Options& options, std::string& why) {
    // The lookup result is stored before it is tested, so after a refusal the device is null and
    // the options must not be used.
    options.device = Engine::FindDeviceProfile(value);
    if (options.device) return true;
    why = "no device profile \"" + std::string(value) + "\"";
    return false;
}

// Takes the target field instead of the whole Options, so several rows share it through
// captureless lambdas, which convert to the table's plain function pointer. Only emptiness is
// checked here, not whether the path exists.
bool ApplyPath(std::string_view value, std::string& out, std::string& why) {
    if (value.empty()) {
        why = "the path is empty";
        return false;
    }
    out = value;
    return true;
}

// A language code or locale name (de, pt-BR, sr_RS@latin); the localization
// controller starts in it instead of the device languages.
bool ApplyLanguage(std::string_view value, Options& options, std::string& why) {
    if (!Quillfern::Localization::LocaleEnvironment::ParseLocaleName(std::string(value))) {
        why = "\"" + std::string(value) + "\" is not a language code";
        return false;
    }
    // The parsed locale serves only as a check; the text is kept as typed.
    options.language = std::string(value);
    return true;
}

// The back-end services' base address: http or https, a host, and no query.
bool ApplyServices(std::string_view value, Options& options, std::string& why) {
    const bool http = value.rfind("http://", 0) == 0;
    const bool https = value.rfind("https://", 0) == 0;
    const auto host = value.substr(http ? 7 : https ? 8 : 0);
    if ((!http && !https) || host.empty() || host.front() == '/' ||
        value.find_first_of("?# ") != std::string_view::npos) {
        why = "\"" + std::string(value) + "\" is not an http:// or https:// base address";
        return false;
    }
    options.services = std::string(value);
    return true;
}

// One of the two development scenes, which the app's start-up never loads.
bool ApplyStartScene(std::string_view value, Options& options, std::string& why) {
    if (value != "GameEditor" && value != "TestScene") {
        why = "\"" + std::string(value) + "\" is not a development scene (GameEditor or TestScene)";
        return false;
    }
    options.startScene = std::string(value);
    return true;
}

// One row per option; the usage text lists them in this order.
constexpr OptionRow Table[] = {
    {"--frames", "N", "run N frames, then quit", ApplyFrames},
    {"--device", "PROFILE", "the screen to pretend to be", ApplyDevice},
    {"--data-dir", "DIR", "the folder for saves and preferences",
     [](std::string_view v, Options& o, std::string& why) { return ApplyPath(v, o.dataDir, why); }},
    {"--native-config", "FILE", "settings of the native SDK stand-in (the file must exist)",
     [](std::string_view v, Options& o, std::string& why) { return ApplyPath(v, o.nativeConfig, why); }},
    {"--screenshot", "FILE", "write the last frame as PNG when the run ends",
     [](std::string_view v, Options& o, std::string& why) { return ApplyPath(v, o.screenshot, why); }},
    {"--language", "CODE", "start in this language instead of the device's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)",
     ApplyLanguage},
    {"--services", "URL", "the back-end services' base address (default: the local stand-in server)", ApplyServices},
    {"--start-scene", "SCENE",
     "start in a development scene instead of the game: GameEditor (rules editor) or TestScene (rules test)",
     ApplyStartScene},
};

}  // namespace

std::span<const OptionRow> OptionTable() {
    return Table;
}

std::optional<std::string> ParseOptions(int argc, const char* const* argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const OptionRow* row = nullptr;
        for (const auto& s : Table) {
            // The whole argument must match, so "--frames=5" is unknown.
            if (s.name == arg) row = &s;
        }
        if (!row) return "unknown option \"" + std::string(arg) + "\"";
        if (i + 1 >= argc) return std::string(arg) + " needs a value " + std::string(row->value);
        std::string why;
        // The increment consumes the value, even one that looks like an option. A repeated option
        // overwrites the earlier value.
        if (!row->apply(argv[++i], options, why)) return std::string(arg) + ": " + why;
    }
    return std::nullopt;
}

std::string UsageText() {
    std::string text = "usage: harrowdeck";
    for (const auto& s : Table) text += " [" + std::string(s.name) + " " + std::string(s.value) + "]";
    text += "\n";
    for (const auto& s : Table) {
        std::string line = "  " + std::string(s.name) + " " + std::string(s.value);
        // Pads to column 26 but keeps at least one space: "  --frames N" grows from 12 characters
        // to 26.
        line.resize(std::max<std::size_t>(line.size() + 1, 26), ' ');
        text += line + std::string(s.help) + "\n";
    }
    text += "  PROFILE:";
    // The default is recognised by address, the same first profile that Options starts with.
    for (const auto& p : Engine::DeviceProfiles())
        text += " " + p.name + (&p == &Engine::DeviceProfiles().front() ? " (default)" : "");
    text += "\n";
    return text;
}

}  // namespace App

/*
 * Parses and compares dotted version numbers, and settles which version counts as first installed.
 * Init checks the running version, writes the installed one if the store has none, then reads it
 * back through the same parser.
 */
#include "game/app/utils/app_version.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Harrowdeck::App {

std::optional<VersionNumber> VersionNumber::Parse(const std::string& text) {
    VersionNumber version;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (true) {
        std::int32_t part = 0;
        const auto [next, error] = std::from_chars(at, end, part);
        // from_chars fails on an empty part, as after the dot in "2.", and on a number too large
        // for 32 bits. It accepts a minus sign, so "2.-1" needs the sign check.
        if (error != std::errc() || next == at || part < 0) return std::nullopt;
        version.Parts.push_back(part);
        if (version.Parts.size() > 4) return std::nullopt;
        if (next == end) return version;
        if (*next != '.') return std::nullopt;
        at = next + 1;
    }
}

std::string VersionNumber::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < Parts.size(); ++i) text += (i ? "." : "") + std::to_string(Parts[i]);
    return text;
}

std::strong_ordering VersionNumber::operator<=>(const VersionNumber& other) const {
    const std::size_t n = std::max(Parts.size(), other.Parts.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Numbers are compared, not text: "2.10" is above "2.9.9" because 10 > 9.
        const std::int32_t a = i < Parts.size() ? Parts[i] : 0;
        const std::int32_t b = i < other.Parts.size() ? other.Parts[i] : 0;
        if (a != b) return a <=> b;
    }
    return std::strong_ordering::equal;
}

void AppVersion::Init(Quillfern::DataManagement::IDataProvider& provider, const std::string& runningVersion,
                      const Report& report) {
    const auto current = VersionNumber::Parse(runningVersion);
    // Thrown before the store is touched, so a bad running version records nothing.
    if (!current) throw std::invalid_argument("the app's version is not a version: " + runningVersion);
    _current = *current;
    if (!provider.HasKey(InstalledVersionKey)) {
        provider.SetValue<std::string>(InstalledVersionKey,
                                       provider.HasKey(NumberSessionKey) ? OldVersion : runningVersion);
    }
    const auto stored = provider.GetValue<std::string>(InstalledVersionKey, OldVersion);
    if (const auto installed = VersionNumber::Parse(stored)) {
        _installed = *installed;
        return;
    }
    // The damaged text stays in the store, so later starts report it again.
    if (report) report(InstalledVersionKey, "not a version: \"" + stored + "\", read as " + OldVersion);
    _installed = *VersionNumber::Parse(OldVersion);
}

}  // namespace Harrowdeck::App

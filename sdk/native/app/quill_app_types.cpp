/*
 * Turns app states, session states and regions into names, and app and session state texts back
 * into values. One table per enum, indexed by the enum's value, holds the names; for the two kinds
 * of state the same table also drives the parsing.
 */
#include "sdk/native/app/quill_app_types.h"

#include <array>
#include <charconv>

namespace Quillfern::Native {

namespace {

// Names are tried first, then the whole text as a number: with SessionStates, "may_stop" and "2"
// both give may_stop, while "2x", "4" and an empty text give nullopt.
template <typename E, std::size_t N>
std::optional<E> ParseByName(std::string_view text, const std::array<std::string_view, N>& names) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == text) return static_cast<E>(i);
    }
    int number = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size() && number >= 0 && number < static_cast<int>(N)) {
        return static_cast<E>(number);
    }
    return std::nullopt;
}

// Entries must follow the enum's values, since an index is cast straight to the enum.
constexpr std::array<std::string_view, 2> AppStates = {"background", "foreground"};
constexpr std::array<std::string_view, 4> SessionStates = {"started", "merged", "may_stop", "stopped"};
constexpr std::array<std::string_view, 3> Regions = {"Other", "EU", "US_CA"};

}  // namespace

std::string_view EnumName(QuillAppState state) {
    // A value outside the table, negative ones included, makes at() throw std::out_of_range.
    return AppStates.at(static_cast<std::size_t>(state));
}
std::string_view EnumName(QuillSessionState state) {
    return SessionStates.at(static_cast<std::size_t>(state));
}
std::string_view EnumName(QuillRegion region) {
    return Regions.at(static_cast<std::size_t>(region));
}

std::optional<QuillAppState> ParseAppState(std::string_view text) {
    return ParseByName<QuillAppState>(text, AppStates);
}

std::optional<QuillSessionState> ParseSessionState(std::string_view text) {
    return ParseByName<QuillSessionState>(text, SessionStates);
}

}  // namespace Quillfern::Native

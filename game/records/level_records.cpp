/*
 * Converts the win-rate table between its text form and rows. Parse cuts the text line by line,
 * hands the three comma-separated pieces to ParseInt and stops at the first row that fails; ToText
 * writes rows that Parse can read back, without comments or blank lines.
 */
#include "game/records/level_records.h"

#include <charconv>

namespace Harrowdeck::Core::Data {

namespace {
bool ParseInt(std::string_view text, std::int32_t& out) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\t')) text.remove_suffix(1);
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole trimmed piece must be a number, so "12x" and an empty piece fail, as does a value
    // beyond 32 bits.
    return ec == std::errc() && ptr == end;
}
}  // namespace

::Engine::Result<LevelsSequenceData> LevelsSequenceData::Parse(std::string_view text) {
    LevelsSequenceData data;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Skipped lines count too, so the number in the error matches the line in the text.
        ++lineNumber;
        if (line.empty() || line.front() == '#' || line == "\r") continue;
        const std::size_t a = line.find(',');
        const std::size_t b = a == std::string_view::npos ? a : line.find(',', a + 1);
        LevelData row;
        // For "7,45,-1" the commas are at 1 and 4, giving 7, 45 and -1. A fourth column stays in
        // the last piece and fails there.
        if (b == std::string_view::npos || !ParseInt(line.substr(0, a), row.LevelId) ||
            !ParseInt(line.substr(a + 1, b - a - 1), row.WinrateDraw1) ||
            !ParseInt(line.substr(b + 1), row.WinrateDraw3)) {
            return ::Engine::Result<LevelsSequenceData>::Fail("win-rate table: bad row " + std::to_string(lineNumber));
        }
        data.Levels.push_back(row);
    }
    return data;
}

std::string LevelsSequenceData::ToText() const {
    std::string text;
    text.reserve(Levels.size() * 12);
    for (const auto& row : Levels) {
        text += std::to_string(row.LevelId) + "," + std::to_string(row.WinrateDraw1) + "," +
                std::to_string(row.WinrateDraw3) + "\n";
    }
    return text;
}

}  // namespace Harrowdeck::Core::Data

/*
 * Decides which of six table animations run in their new form, and finds a card that can go to a
 * foundation by itself. The switches come from a remote text of six 0/1 values, or from a default
 * chosen by the installed version when that text is absent or rejected. The foundation search only
 * returns a move and leaves playing it to the caller.
 */
#include "game/table/mover/animation_switches.h"

#include <cctype>
#include <cstdlib>

#include "game/rules/model/cards_column.h"

namespace Harrowdeck::Scripts::GameView {
namespace {

std::string Trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// Only the first two numbers are read: "4.0.1" gives 4 and 0 and passes, "3.9.2" fails on its
// major, and "4" fails for want of a dot.
bool VersionAtLeast4(const std::string& version) {
    // "major.minor...": a major of at least 4 and a minor of at least 0.
    char* end = nullptr;
    const long major = std::strtol(version.c_str(), &end, 10);
    if (end == version.c_str()) return false;
    if (*end != '.') return false;
    const char* minorText = end + 1;
    const long minor = std::strtol(minorText, &end, 10);
    return end != minorText && major >= 4 && minor >= 0;
}

}  // namespace

std::optional<std::vector<bool>> AnimationNewProvider::Parse(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::vector<bool> values;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string piece =
            Trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        // An empty piece rejects the whole text, so a doubled or trailing comma fails instead of
        // being skipped.
        if (piece.empty()) return std::nullopt;
        char* end = nullptr;
        const long value = std::strtol(piece.c_str(), &end, 10);
        if (*end != '\0' || (value != 0 && value != 1)) return std::nullopt;
        values.push_back(value == 1);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (values.size() != CountNewAnimations) return std::nullopt;
    return values;
}

void AnimationNewProvider::Init(const std::string& installedVersion, const std::optional<std::string>& remote,
                                const Reporter& report) {
    const std::string fallback = VersionAtLeast4(installedVersion) ? "1,1,1,1,1,1" : "0,0,0,0,0,0";
    // A remote value that is present but empty does not take the fallback here; Parse refuses it,
    // and it is replaced below without a report.
    const std::string text = remote.value_or(fallback);
    if (auto parsed = Parse(text)) {
        _newAnimationsEnabled = std::move(*parsed);
        return;
    }
    if (!text.empty() && report) report(" value = " + text);
    // Both fallback texts hold six valid values, so this Parse cannot come back empty.
    _newAnimationsEnabled = *Parse(fallback);
}

std::optional<Core::Move> AutoFoundationProvider::TryGet(const Core::GameBase& game, Core::ColumnType from) const {
    if (!Enabled()) return std::nullopt;
    const auto* sources = game.ColumnProvider->TryGetColumns(from);
    const auto* foundations = game.ColumnProvider->TryGetColumns(Core::ColumnType::Foundation);
    if (sources == nullptr || foundations == nullptr || sources->empty() || foundations->empty()) return std::nullopt;
    // Sources are tried in column order, and each top card against the foundations in theirs, so
    // the first match wins even when later ones fit too.
    for (Core::ICardsColumn* source : *sources) {
        Core::Card* top = source->TopCard();
        if (top == nullptr || !top->IsOpened()) continue;
        for (Core::ICardsColumn* foundation : *foundations) {
            if (!foundation->CanMove(top)) continue;
            Core::Move move(source, top, Core::MoveType::AutoMoveToFoundation);
            move.Target = foundation;
            return move;
        }
    }
    return std::nullopt;
}

std::optional<Core::Move> AutoFoundationProvider::TryGetAutoMoveTableauToFoundation(const Core::GameBase& game) const {
    return TryGet(game, Core::ColumnType::Tableau);
}

std::optional<Core::Move> AutoFoundationProvider::TryGetAutoMoveWasteToFoundation(const Core::GameBase& game) const {
    return TryGet(game, Core::ColumnType::Waste);
}

}  // namespace Harrowdeck::Scripts::GameView

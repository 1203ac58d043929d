#pragma once
// The feedback text field's scroll arithmetic, apart from the field so that
// it is tested on numbers. Positions are the scroll area's vertical
// normalized position: 1 at the top, 0 at the bottom.

#include <cstddef>
#include <string>
#include <vector>

namespace Quillfern::RateUs::FeedbackInputScroll {

// The number of lines the scroll area shows at most, less one (at least 0), for a text of `lines` laid-out
// lines whose preferred height is `preferredHeight` (canvas units), in a visible height `visibleHeight` with the
// text rectangle's height offset `heightOffset`; -1 when the text fits (nothing to keep).
[[nodiscard]] int MostVisibleLines(float visibleHeight, float neededHeight, float heightOffset, float preferredHeight,
                                   std::size_t lines);

// While the scroll area is dragged: the line shown at the top, round-half-to-even of (1 - y) x (lines - most
// visible), within [0, lines - 1].
[[nodiscard]] std::size_t TopLine(float y, std::size_t lines, int mostVisible);

// While the field is selected: the position that shows the caret's line `caretLine` (1-based: the lines starting
// at or before the caret) of `lines`. `lines` comes back less the most visible lines when those are fewer.
[[nodiscard]] float PositionForCaret(std::size_t caretLine, std::size_t& lines, int mostVisible);

struct Fades {
    bool top = false;
    bool bottom = false;
};
// The fades at the ends while the scrollbar shows (`active`): the top one up to 1 - d, the bottom one from d,
// d = 1 / lines / 3.
[[nodiscard]] Fades FadesAt(float y, std::size_t lines, bool active);

// The font for the field from the device's installed font names: the first containing "Roboto", else the first
// containing "Noto", else the first; "" without names.
[[nodiscard]] std::string PickFontName(const std::vector<std::string>& names);

}  // namespace Quillfern::RateUs::FeedbackInputScroll

#pragma once
// DailyChallengeNumberSprites: the digit sprites of the calendar's day
// numbers, indexed by digit 0..9, in a regular (locked days) and a bold
// (playable days) cut. All sprites of a cut share one height and baseline,
// so digits of any width sit on one line.

#include <array>
#include <memory>

namespace Engine {
class Sprite;
}

namespace Quillfern::DailyChallenge {

struct DailyChallengeNumberSprites {
    std::array<std::shared_ptr<Engine::Sprite>, 10> NumbersDefaultSprites;
    std::array<std::shared_ptr<Engine::Sprite>, 10> NumbersBoldSprites;

    // The sprite of `digit` (0..9) in either cut; null outside 0..9 or for a
    // digit that could not be drawn.
    [[nodiscard]] const std::shared_ptr<Engine::Sprite>& Get(int digit, bool bold) const;
};

// Which digits the day numbers are written in: the Western ones, or the Eastern Arabic ones
// of a language whose texts show their numbers so (the month titles beside them do).
enum class NumberDigits { Western, EasternArabic };

// The module's digit sprites, drawn once per kind of digits from the game's font into their own
// texture. Without a font every sprite is null (the cells then show no digits rather than a
// wrong picture).
std::shared_ptr<const DailyChallengeNumberSprites> GetDailyChallengeNumberSprites(
    NumberDigits digits = NumberDigits::Western);

}  // namespace Quillfern::DailyChallenge

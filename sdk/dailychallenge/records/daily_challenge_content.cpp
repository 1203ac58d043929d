/*
 * Orders old month entries by cutting their date text at the first underscore and comparing the
 * pieces as characters, not as numbers.
 */
#include "sdk/dailychallenge/records/daily_challenge_content.h"

#include <string_view>
#include <utility>

namespace Quillfern::DailyChallenge {

namespace {

// (month, year) of "<month>_<year>"; a text without "_" is all month.
std::pair<std::string_view, std::string_view> Split(std::string_view date) {
    const auto at = date.find('_');
    if (at == std::string_view::npos) return {date, {}};
    return {date.substr(0, at), date.substr(at + 1)};
}

int Ordinal(std::string_view a, std::string_view b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace

int DailyChallengeContent::CompareTo(const DailyChallengeContent* other) const {
    if (other == nullptr) return 0;
    const auto [month, year] = Split(date);
    const auto [otherMonth, otherYear] = Split(other->date);
    const int byYear = Ordinal(year, otherYear);
    // Negated to put the larger first: "10" against "9" is -1 as text, so "10_2024" gives 1 and
    // sorts after "9_2024".
    return -(byYear != 0 ? byYear : Ordinal(month, otherMonth));
}

}  // namespace Quillfern::DailyChallenge

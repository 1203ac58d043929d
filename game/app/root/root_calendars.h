#pragma once
// CultureCalendars: the calendars that date formatting by culture uses
// (Gregorian, Persian, Umm al-Qura, Hijri and Thai Buddhist). The composition
// root makes one of each and drops it before anything formats a date, so
// their data is loaded from the first frame on.

#include <array>
#include <string>
#include <vector>

namespace Harrowdeck::App {

struct CultureCalendars {
    // The calendar types as the culture data names them.
    static constexpr std::array<const char*, 5> Names{"gregorian", "persian", "islamic-umalqura", "islamic",
                                                      "buddhist"};
    // Makes one calendar of each type and drops it; the names of those the
    // platform's culture data cannot make (empty when all are there).
    [[nodiscard]] static std::vector<std::string> Load();
};

}  // namespace Harrowdeck::App

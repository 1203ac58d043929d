#pragma once
// ScopedTimeZone: the process's time zone (TZ, POSIX form such as "UTC-3"
// for three hours ahead of UTC) for one test, put back when it ends.

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <string>

namespace Engine::Testing {

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            _old = old;
            _hadOld = true;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (_hadOld) {
            setenv("TZ", _old.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::string _old;
    bool _hadOld = false;
};

// Zones for a test run in several: UTC, ahead of it, behind it, a half-hour offset, and one
// with summer time.
inline constexpr const char* SampleZones[] = {"UTC0", "EET-2", "PST8", "IST-5:30", "NZST-12NZDT,M9.5.0,M4.1.0/3"};

// A zone as a test name's part: letters and digits kept, everything else "_".
inline std::string ZoneTestName(const char* zone) {
    std::string name(zone);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

}  // namespace Engine::Testing

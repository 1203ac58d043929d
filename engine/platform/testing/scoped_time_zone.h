#pragma once
// ScopedTimeZone: the process's time zone (TZ, POSIX form such as "UTC-3"
// for three hours ahead of UTC) for one test, put back when it ends.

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

}  // namespace Engine::Testing

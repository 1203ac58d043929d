#pragma once
// The looks a tournament screen is checked in, for tests: a device profile,
// a language and the screenshot's name, and a loop that prepares each look
// (language, fresh screen) and checks it under its name.
//
//   ForEachLook(PhoneTabletAndArabic("tournaments-x"),
//               [this](const ScreenLook& look) { UseLanguage(look.language); MakeScreen(look.device); },
//               [&](const ScreenLook& look) { ...; Shot(look.shot); });

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Quillfern::Tournaments::Testing {

struct ScreenLook {
    const char* device;
    const char* language;
    std::string shot;
};

// A phone and a sideways tablet in English and a phone in Arabic (right to
// left), shot as "<prefix>-<device>" and "<prefix>-ar-<device>".
inline std::vector<ScreenLook> PhoneTabletAndArabic(const std::string& prefix) {
    return {{"phone-portrait", "en", prefix + "-phone-portrait"},
            {"tablet-landscape", "en", prefix + "-tablet-landscape"},
            {"phone-portrait", "ar", prefix + "-ar-phone-portrait"}};
}

// Each look in turn, its failures traced with its screenshot's name.
inline void ForEachLook(const std::vector<ScreenLook>& looks, const std::function<void(const ScreenLook&)>& prepare,
                        const std::function<void(const ScreenLook&)>& check) {
    for (const auto& look : looks) {
        SCOPED_TRACE(look.shot);
        prepare(look);
        check(look);
    }
}

}  // namespace Quillfern::Tournaments::Testing

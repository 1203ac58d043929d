// The countdown texts of the shop's offers in the shipped languages: a blank (kept with its number)
// between number and unit where the language sets one, none where it writes them together.
#include <gtest/gtest.h>

#include <string>

#include "game/shop/ui/shop_services.h"
#include "game/shop/ui/testing/shop_screen_fixture.h"

namespace Harrowdeck::Shop {
namespace {

#define NB "\u00a0"

struct TimerCase {
    const char* file;
    const char* minutes;  // 9 min 45 s
    const char* hours;    // 2 h 5 min
    const char* days;     // 1 day 3 h
};

const TimerCase Cases[] = {
    {"en", "9m 45s", "2h 5m", "1d 3h"},
    {"de", "9" NB "Min. 45" NB "Sek.", "2" NB "Std. 5" NB "Min.", "1" NB "T 3" NB "Std."},
    {"fr", "9" NB "min 45" NB "s", "2" NB "h 5" NB "min", "1" NB "j 3" NB "h"},
    {"es", "9" NB "min 45" NB "s", "2" NB "h 5" NB "min", "1" NB "d 3" NB "h"},
    {"ptbr", "9" NB "min 45" NB "s", "2" NB "h 5" NB "min", "1" NB "d 3" NB "h"},
    {"ru", "9" NB "мин 45" NB "с", "2" NB "ч 5" NB "мин", "1" NB "д 3" NB "ч"},
    {"ja", "9分 45秒", "2時間 5分", "1日 3時間"},
    {"zhhans", "9分 45秒", "2时 5分", "1天 3时"},
    {"zhhant", "9分 45秒", "2時 5分", "1天 3時"},
    {"ar", "9د 45ث", "2س 5د", "1ي 3س"},
};

TEST(ShopTimerTextTest, ShippedLanguagesSpaceNumberAndUnitAsTheyWriteThem) {
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.file);
        const auto texts = Testing::ShippedTexts(c.file);
        ShopServices services;
        services.Text = [&texts](const std::string& key) {
            const auto it = texts.find(key);
            return it == texts.end() ? std::string() : it->second;
        };
        EXPECT_EQ(services.TimeSpanText(9 * 60 + 45), c.minutes);
        EXPECT_EQ(services.TimeSpanText(2 * 3600 + 5 * 60 + 59), c.hours);
        EXPECT_EQ(services.TimeSpanText(86400 + 3 * 3600 + 59 * 60), c.days);
    }
}

// Every countdown of the game (shop offers, event cards, holiday and quest events) takes its units
// from its own key family; a language must not space one family and leave another glued.
TEST(ShopTimerTextTest, EveryTimerKeyFamilyHasTheSameUnitsInEachLanguage) {
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.file);
        const auto texts = Testing::ShippedTexts(c.file);
        for (const char* unit : {"d", "h", "m", "s"}) {
            const auto shop = texts.at(std::string("liveops_active_timer_") + unit);
            for (const char* family : {"um_timer_", "um_holiday_timer_", "um_bramble_timer_"}) {
                const auto key = std::string(family) + unit;
                ASSERT_TRUE(texts.count(key)) << key;
                EXPECT_EQ(texts.at(key), shop) << key;
            }
        }
    }
}

}  // namespace
}  // namespace Harrowdeck::Shop

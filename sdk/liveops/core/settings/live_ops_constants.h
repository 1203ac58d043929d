#pragma once
// Module-wide constants of the live-ops client.

#include <cstdint>

namespace LiveOps {

struct LiveOpsConstants {
    // Module version of a stored record that carries none.
    static constexpr const char* FirstModuleVersion = "1.0.0";
    // The module version: request header, analytics "module_ver", stored records.
    static constexpr const char* Version = "3.0.9";
    // The A/B test whose group travels as the "ab" query key.
    static constexpr const char* AbTest = "ab_liveops_event";
    // Hour of the install day that days-since-install counts from.
    static constexpr int EventStartHour = 7;
    // Seconds after an event's end during which its finish screens still show.
    static constexpr std::int64_t ShowFinishUiTime = 172800;
    // Seconds after install after which a player is an old user.
    static constexpr std::int64_t OldUserTime = 1209600;
    // The module's folder under the resource storage path.
    static constexpr const char* SaveDirectory = "com.quillfern.liveops";
    // The pattern of start dates and package stamps ("T" and "Z" literal).
    static constexpr const char* DateTimeServerFormat = "yyyy-MM-ddTHH:mm:ssZ";
    static constexpr const char* SoundKeyClick = "lo_click";
    static constexpr const char* SoundKeyTrophy = "lo_trophy";
    static constexpr const char* SoundKeyWin = "lo_win";
    static constexpr const char* LocalizationKey = "liveops";
    static constexpr const char* LocalizationBanner = "banner";
    static constexpr const char* LocalizationFull = "full";

    struct OnBoardingStep {
        static constexpr int Banner = 1;
        static constexpr int GeScreen = 2;
        static constexpr int Tutorial = 3;
        static constexpr const char* TutorialPrefix = "3.";
        static constexpr int GameStart = 4;
        static constexpr int GameFinish = 5;
        static constexpr int GeScreenAgain = 6;
        static constexpr int TotalSteps = 6;
    };
};

}  // namespace LiveOps

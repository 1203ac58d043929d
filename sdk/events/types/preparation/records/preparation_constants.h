#pragma once
// Fixed values of the preparation event type.

#include <cstdint>

namespace Quillfern::Event::Preparation {

struct Constants {
    struct Common {
        static constexpr std::uint32_t TypeId = 101;
        static constexpr const char* TypeName = "holiday";  // lo_type and module of every report
        static constexpr const char* Version = "2.6.3";     // module_ver and the data version written
        static constexpr const char* ModuleFolder = "com.quillfern.event.preparation";
        static constexpr std::uint32_t EventGameMode = 5;
    };
    struct Analytics {
        struct Onboarding {
            static constexpr std::uint16_t TotalSteps = 6;
            static constexpr std::uint16_t BannerWidgetPromoPopup = 1;
            static constexpr std::uint16_t GeScreen = 2;
            static constexpr std::uint16_t Tutorial = 3;
            static constexpr std::uint16_t GameStart = 4;
            static constexpr std::uint16_t GameFinish = 5;
            static constexpr std::uint16_t GeScreenAgain = 6;
            static constexpr std::uint16_t BannerPart = 1;
            static constexpr std::uint16_t WidgetPart = 2;
            static constexpr std::uint16_t PromoPopupPart = 3;
        };
    };
};

}  // namespace Quillfern::Event::Preparation

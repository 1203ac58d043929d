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
        static constexpr const char* Version_1_0_0 = "1.0.0";
        // A finished event is hidden at the latest this long after its finish time.
        static constexpr std::uint32_t SkipFinishPopUpAfterMinutes = 2880;
        static constexpr const char* DeepLink = "preparation";
        // Named assets of the event's packages.
        static constexpr const char* ResourcesDataName = "EventPreparationData";
        static constexpr const char* BannerDataName = "EventPreparationBannerData";
        static constexpr const char* FieldSettingsName = "EventPreparationFieldSettings";
        static constexpr const char* FieldTabletSettingsName = "EventPreparationFieldTabletSettings";
        static constexpr const char* ItemsSettingsName = "EventPreparationItemsSettings";
        static constexpr const char* ItemsSpritesGroupsSettings = "EventPreparationItemsSpritesGroupsSettings";
        static constexpr const char* ThemesProviderName = "EventPreparation_ThemesProvider";
        static constexpr const char* SoundEngineSettingsName = "EventPreparation_SoundEngineSettingsScriptable";
        static constexpr const char* LocalizationFilesName = "EventPreparation_LocalizationFiles";
    };
    // Resource names inside the levels package.
    struct Path {
        static constexpr const char* Balance = "balance";
        static constexpr const char* BalanceVariant = "balance_";
        static constexpr const char* Segment = "segment";
        static constexpr const char* SegmentVariantFormat = "segment_{0}_{1}";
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

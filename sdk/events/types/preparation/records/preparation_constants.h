/*
 * Collects the names, keys and numbers of the event type as compile-time constants, with no state
 * and nothing to run. Nested structs group them by use: saved data, package resources, reports,
 * notifications, sounds, colours, texts and animation timing. Many of the strings have a
 * counterpart outside the code, such as a folder on the device, a resource in a package or a text
 * key. Such a string can change only together with its counterpart, while the C++ name beside it
 * can be changed freely.
 */
#pragma once
// Fixed values of the preparation event type.

#include <cstdint>

namespace Quillfern::Event::Preparation {

// The strings are plain character pointers, so comparing two of them with == compares addresses,
// not text. Turn one side into a std::string or std::string_view first.
struct Constants {
    struct Common {
        static constexpr std::uint32_t TypeId = 101;
        static constexpr const char* TypeName = "holiday";  // lo_type and module of every report
        // The packages test fixture writes this version and the type name as literals in its Meta,
        // so a change here has to be repeated there.
        static constexpr const char* Version = "2.6.3";     // module_ver and the data version written
        // Also the module directory of the saved data through Path::ModuleDirectory. Another value
        // would make the saves of installed apps unreachable under the new name.
        static constexpr const char* ModuleFolder = "com.quillfern.event.preparation";
        static constexpr std::uint32_t EventGameMode = 5;
        static constexpr const char* Version_1_0_0 = "1.0.0";
        // A finished event is hidden at the latest this long after its finish time.
        static constexpr std::uint32_t SkipFinishPopUpAfterMinutes = 2880;
        static constexpr const char* DeepLink = "preparation";
        // Named assets of the event's packages.
        static constexpr const char* ResourcesDataName = "EventPreparationData";
        // The constant and the asset name do not always follow the same pattern: some names have
        // an underscore after EventPreparation and some do not. Copy the asset's name exactly when
        // adding one.
        static constexpr const char* BannerDataName = "EventPreparationBannerData";
        static constexpr const char* FieldSettingsName = "EventPreparationFieldSettings";
        static constexpr const char* FieldTabletSettingsName = "EventPreparationFieldTabletSettings";
        static constexpr const char* ItemsSettingsName = "EventPreparationItemsSettings";
        static constexpr const char* ItemsSpritesGroupsSettings = "EventPreparationItemsSpritesGroupsSettings";
        static constexpr const char* ThemesProviderName = "EventPreparation_ThemesProvider";
        static constexpr const char* SoundEngineSettingsName = "EventPreparation_SoundEngineSettingsScriptable";
        static constexpr const char* LocalizationFilesName = "EventPreparation_LocalizationFiles";
    };
    // The remote switch of the event type.
    struct Config {
        static constexpr const char* EnableKey = "events_preparation_enabled";
        // The switch is an int, not a bool, so a value other than these two can be represented as
        // well.
        static constexpr int EnabledValue = 1;
        static constexpr int DisabledValue = 0;
    };
    // Two kinds of names live here: places on the device, where a change cuts off existing saves,
    // and resource names, which have to match the content of the levels package.
    struct Path {
        // Folders of the saved data, under the live-ops save directory.
        static constexpr const char* ModuleDirectory = Common::ModuleFolder;
        // This one is a single file, not a folder; it holds the data shared by all events of the
        // type.
        static constexpr const char* CommonDataPath = "common_data";
        // Holds one progress file per event, named after the event id. The packages and
        // configuration folders below lie inside it, so event 7 has "events/7",
        // "events/event_packages/7" and "events/event_configs/7".
        static constexpr const char* EventsDataPath = "events";
        static constexpr const char* PackagesDataPath = "event_packages";
        static constexpr const char* EventConfigPath = "event_configs";
        // Resource names inside the levels package.
        static constexpr const char* Balance = "balance";
        // Only a prefix, as the trailing underscore shows: with 2 appended it becomes "balance_2".
        // The base balance uses the plain name above, without an underscore.
        static constexpr const char* BalanceVariant = "balance_";
        static constexpr const char* Segment = "segment";
        // The placeholders are numbered, so the order of the arguments matters: 1 and 2 give
        // "segment_1_2", while 2 and 1 give "segment_2_1", the name of another resource.
        static constexpr const char* SegmentVariantFormat = "segment_{0}_{1}";
    };
    struct Analytics {
        // The start screen promo popup passes this same text as a literal, so changing the
        // constant alone does not change that call.
        static constexpr const char* GStartscreen = "g_startscreen";
        static constexpr const char* GAvatarProm = "g_avatar_prom";
        static constexpr const char* GAvatarReward = "g_avatar_reward";
        static constexpr const char* GPromoPopup = "g_promo_popup";
        static constexpr const char* Banner = "banner";
        static constexpr const char* Widget = "widget";
        static constexpr const char* Skip = "skip";
        static constexpr const char* Main = "main";
        static constexpr const char* Open = "open";
        static constexpr const char* Progress = "progress";
        static constexpr const char* State = "state";
        static constexpr const char* Id = "id";
        static constexpr const char* Uid = "uid";
        static constexpr const char* Type = "type";
        static constexpr const char* Placement = "placement";
        // This and ModuleVer are field names; the values that go with them are Common::TypeName
        // and Common::Version.
        static constexpr const char* LoType = "lo_type";
        static constexpr const char* ModuleVer = "module_ver";
        static constexpr const char* ItemId = "item_id";
        static constexpr const char* Position = "position";
        static constexpr const char* Comma = ",";
        static constexpr const char* WaitCondition = "wait_condition";
        static constexpr const char* DownloadBanner = "download_banner";
        static constexpr const char* DownloadPacks = "download_packs";
        static constexpr const char* DownloadLevels = "download_levels";
        static constexpr const char* Skipped = "skipped";
        static constexpr const char* Win = "win";
        static constexpr const char* Time = "time";
        static constexpr const char* Config = "config";
        static constexpr const char* Inapp = "inapp";
        static constexpr const char* Currency = "currency";
        static constexpr const char* Free = "free";
        static constexpr const char* Premium = "premium";
        static constexpr const char* Avatar = "avatar";
        static constexpr const char* Active = "active";
        static constexpr const char* Completed = "completed";
        static constexpr const char* TimeOut = "time_out";
        static constexpr const char* VariantTable = "balance_variant_table";
        // Steps and parts are numbered separately, both from 1. A bare 2 can therefore mean the
        // step GeScreen or the part WidgetPart, and a number is clear only together with its kind.
        struct Onboarding {
            // Equals the number of the last step, GeScreenAgain. A step added at the end has to
            // raise this value too.
            static constexpr std::uint16_t TotalSteps = 6;
            static constexpr std::uint16_t BannerWidgetPromoPopup = 1;
            static constexpr std::uint16_t GeScreen = 2;
            static constexpr std::uint16_t Tutorial = 3;
            static constexpr std::uint16_t GameStart = 4;
            static constexpr std::uint16_t GameFinish = 5;
            static constexpr std::uint16_t GeScreenAgain = 6;
            // The three parts divide step 1, whose name lists them in the same order: banner,
            // widget, promo popup.
            static constexpr std::uint16_t BannerPart = 1;
            static constexpr std::uint16_t WidgetPart = 2;
            static constexpr std::uint16_t PromoPopupPart = 3;
        };
    };
    // Per notification: the id prefix and the title and text keys; then the
    // times of day they are planned at.
    struct Notifications {
        // The double f in these ids and keys is part of the strings. Each has to stay letter for
        // letter as it is, or the text behind the key is no longer found.
        struct EventStart {
            static constexpr const char* Id = "holiday_notiffication_start_";
            static constexpr const char* Title = "um_holiday_notiffication_1day_title";
            static constexpr const char* Text = "um_holiday_notiffication_1day_body";
        };
        struct EventDay2 {
            static constexpr const char* Id = "holiday_notiffication_day_2_";
            static constexpr const char* Title = "um_holiday_notiffication_2day_title";
            static constexpr const char* Text = "um_holiday_notiffication_2day_body";
        };
        struct EventDayUntil5 {
            // The id says "5daysleft" but the text keys say "5left", so one cannot be derived from
            // the other by replacing a prefix. The same holds for the 3-day and last-day
            // notifications.
            static constexpr const char* Id = "holiday_notiffication_5daysleft_";
            static constexpr const char* Title = "um_holiday_notiffication_5left_title";
            static constexpr const char* Text = "um_holiday_notiffication_5left_body";
        };
        struct EventDayUntil3 {
            static constexpr const char* Id = "holiday_notiffication_3daysleft_";
            static constexpr const char* Title = "um_holiday_notiffication_3left_title";
            static constexpr const char* Text = "um_holiday_notiffication_3left_body";
        };
        struct EventDayLast {
            static constexpr const char* Id = "holiday_notiffication_1dayleft_";
            static constexpr const char* Title = "um_holiday_notiffication_1left_title";
            static constexpr const char* Text = "um_holiday_notiffication_1left_body";
        };
        // Hours and minutes form pairs: this one reads 17:58, which lies inside the bounds of
        // 08:30 and 20:58 below.
        static constexpr int Hour = 17;
        static constexpr int Minute = 58;
        // One hour exactly. Three such steps from 17:58 reach 20:58, which is just the upper
        // bound, and a fourth would pass it. Check the base time, the offset and the bounds
        // together when changing one of them.
        static constexpr int HourOffset = 1;
        static constexpr int MinuteOffset = 0;
        // The bounds are whole times of day and cannot be compared hour by hour and minute by
        // minute. 09:10 is inside although its 10 is below MinMinute; as minutes of the day, 550
        // lies between 510 and 1258.
        static constexpr int MinHour = 8;
        static constexpr int MinMinute = 30;
        static constexpr int MaxHour = 20;
        static constexpr int MaxMinute = 58;
    };
    struct Sounds {
        // Each group of keys has its own prefix: sounds "um_ev_preparation_", theme colours
        // "um_event_preparation_" and texts "um_holiday_". A key with the prefix of another group
        // would not fit its set.
        static constexpr const char* Click = "um_ev_preparation_click";
        static constexpr const char* Animation = "um_ev_preparation_animation";
        static constexpr const char* BoxOpening = "um_ev_preparation_box_opening";
        static constexpr const char* ItemPlacement = "um_ev_preparation_item_placement";
    };
    // Theme colour keys.
    struct Themes {
        // The win screen gradient has three stops, top, center and bottom, while the promo popup's
        // gradient below has only two.
        static constexpr const char* WinScreenGradientTop = "um_event_preparation_win_screen_gradient_top";
        static constexpr const char* WinScreenGradientCenter = "um_event_preparation_win_screen_gradient_center";
        static constexpr const char* WinScreenGradientBottom = "um_event_preparation_win_screen_gradient_bottom";
        static constexpr const char* WinScreenOverlayTop = "um_event_preparation_win_screen_overlay_top";
        static constexpr const char* WinScreenOverlayBottom = "um_event_preparation_win_screen_overlay_bottom";
        static constexpr const char* WinScreenButton = "um_event_preparation_win_screen_button";
        static constexpr const char* WinScreenShadow = "um_event_preparation_win_screen_shadow";
        static constexpr const char* ActionSheetText = "um_event_preparation_action_sheet_text";
        static constexpr const char* ActionSheetTextDisabled = "um_event_preparation_action_sheet_text_disabled";
        static constexpr const char* ActionSheetBackground = "um_event_preparation_action_sheet_background";
        static constexpr const char* ActionSheetPressed = "um_event_preparation_action_sheet_pressed";
        static constexpr const char* ActionSheetSeparator = "um_event_preparation_action_sheet_separator";
        struct PromoPopup {
            // The colour keys write "promopopup" as one word, whereas the text key PromoPopupText
            // has "promo_popup".
            static constexpr const char* GradientTop = "um_event_preparation_promopopup_gradient_top";
            static constexpr const char* GradientBottom = "um_event_preparation_promopopup_gradient_bottom";
            static constexpr const char* ButtonShadow = "um_event_preparation_promopopup_button_shadow";
        };
    };
    // Text keys.
    struct Localization {
        static constexpr const char* TutorialTitle = "um_holiday_tutorial_title";
        static constexpr const char* TutorialContinue = "um_holiday_tutorial_continue";
        static constexpr const char* Ok = "um_holiday_ok";
        static constexpr const char* FinishTitle = "um_holiday_finish_title";
        static constexpr const char* FinishText = "um_holiday_finish_text";
        static constexpr const char* Title = "um_holiday_title";
        static constexpr const char* CompletedTimeIsUp = "um_holiday_completed_time_is_up";
        static constexpr const char* CompletedTitle = "um_holiday_completed_title";
        static constexpr const char* WidgetDescription = "um_holiday_widget_description";
        static constexpr const char* WidgetButtonText = "um_holiday_widget_button_text";
        static constexpr const char* PromoWidgetDescription2 = "um_holiday_promo_widget_description_2";
        static constexpr const char* Play = "um_holiday_play";
        static constexpr const char* MainButton = "um_holiday_main";
        // One key per time unit, so a translation can change the label of one unit without
        // touching the others.
        static constexpr const char* TimerD = "um_holiday_timer_d";
        static constexpr const char* TimerH = "um_holiday_timer_h";
        static constexpr const char* TimerM = "um_holiday_timer_m";
        static constexpr const char* TimerS = "um_holiday_timer_s";
        static constexpr const char* AvatarPromoTitle = "um_holiday_avatar_promo_title";
        static constexpr const char* AvatarPromoText = "um_holiday_avatar_promo_text";
        static constexpr const char* AvatarPromoButtonOk = "um_holiday_avatar_promo_button_ok";
        static constexpr const char* AvatarRewardTitle = "um_holiday_avatar_reward_title";
        static constexpr const char* AvatarRewardText = "um_holiday_avatar_reward_text";
        static constexpr const char* AvatarRewardButtonApply = "um_holiday_avatar_reward_button_apply";
        static constexpr const char* AvatarRewardButtonLater = "um_holiday_avatar_reward_button_later";
        static constexpr const char* PromoPopupText = "um_holiday_promo_popup_text";
        static constexpr const char* PlayNow = "um_holiday_play_now";
    };
    struct Shaders {
        // The field's light effects and the item replace animation.
        static constexpr const char* DefaultMultiplyThenOverlay = "UI/DefaultMultiplyThenOverlay";
        // The slashes belong to the shader's name and do not describe a file path, so the whole
        // string has to match.
        static constexpr const char* MobileParticlesAdditive = "Mobile/Particles/Additive";
    };
    // Durations in seconds unless noted.
    struct Animation {
        static constexpr float ScreenAppearDuration = 0.3f;
        static constexpr float ButtonChangeStateDuration = 0.3f;
        // The two scrolling times add up to one second when run one after the other.
        static constexpr float ScrollingDuration1 = 0.6f;
        static constexpr float ScrollingDuration2 = 0.4f;
        static constexpr float UpdateLevelItemDuration = 0.4f;
        static constexpr float ShowLevelProgressDuration = 0.4f;
        static constexpr float ShowGiftDuration = 0.3f;
        static constexpr float LevelsPanelHideDuration = 0.2f;
        static constexpr float ShowItemShineDuration = 0.4f;
        // Counted apart from the duration: an item that waits 0.5 s and then appears over 0.4 s is
        // complete after 0.9 s.
        static constexpr float ItemAppearDelay = 0.5f;
        static constexpr float ItemAppearDuration = 0.4f;
        static constexpr float ItemTrailDuration = 0.85f;
        // Units added to an item's shorter side at the swell and at the dip.
        static constexpr float ItemAdditionalSize1 = 8;
        // The sizes are added, not multiplied, so small items change more in proportion. A shorter
        // side of 40 goes to 48 and then 37, one of 200 to 208 and then 197. A side of 3 or less
        // would shrink to nothing or below.
        static constexpr float ItemAdditionalSize2 = -3;
        static constexpr float ItemHideScale = 0.8f;  // scale
        static constexpr float LightingAppearDelay = 1;
        // After the one-second delay this duration ends at 2 s, the one below at 1.5 s.
        static constexpr float LightingAppearDurationOld = 1;
        static constexpr float LightingAppearDuration = 0.5f;
        static constexpr float WidgetProgressBarFillingDuration = 0.5f;
        static constexpr float WidgetGiftMovingDuration = 0.55f;
        // Measured from the same start as the movement, the fade runs from 0.25 to 0.45 s and ends
        // 0.1 s before the gift arrives at 0.55 s. Lengthening the delay or the fade by more than
        // that would leave the gift partly visible at its goal.
        static constexpr float WidgetGiftFadeDelay = 0.25f;
        static constexpr float WidgetGiftFadeDuration = 0.2f;
        static constexpr float WidgetGiftFlightCircleRadiusFactor = 0.888f;  // factor
        static constexpr float WidgetGiftEndScale = 0.25f;                   // scale
        // A value above 1 enlarges: a button 100 units wide grows to 115.
        static constexpr float WidgetButtonScale = 1.15f;                    // scale
        static constexpr float WidgetScaleButtonDelay = 0.05f;
        static constexpr float WidgetScaleButtonDuration = 0.5f;
        static constexpr float WidgetResetItemDuration = 0.3f;
        static constexpr float WidgetHideProgressDuration = 0.25f;
        static constexpr float WidgetShowCompletedDuration = 0.3f;
        static constexpr float TooltipShowDuration = 0.3f;
        static constexpr float TooltipHideDelay = 3;
        static constexpr float TooltipMoveDistance = 8;  // canvas units
        // Frame counts at 60 frames per second.
        static constexpr float Duration60 = 1;
        // The f suffix keeps this a floating-point division. Written as 55 / 60 it would be an
        // integer division and give 0, a duration of no length.
        static constexpr float Duration55 = 55.0f / 60;
        static constexpr float Duration50 = 50.0f / 60;
        static constexpr float Duration40 = 40.0f / 60;
        static constexpr float Duration35 = 35.0f / 60;
        // The same rule as its neighbours, 30 frames of 60, written as its result. Duration60 and
        // Duration15 are also written out.
        static constexpr float Duration30 = 0.5f;
        static constexpr float Duration28 = 28.0f / 60;
        static constexpr float Duration25 = 25.0f / 60;
        static constexpr float Duration20 = 20.0f / 60;
        static constexpr float Duration15 = 0.25f;
        static constexpr float Duration10 = 10.0f / 60;
        // About 0.083 s. The values are seconds, so they last equally long at any frame rate: at
        // 30 frames per second this one covers two and a half frames, not five.
        static constexpr float Duration5 = 5.0f / 60;
    };
};

}  // namespace Quillfern::Event::Preparation

/*
 * Names the literals that the module's code compares, sends and lays out with; there is no logic
 * and no state. Nested structs only group the names, and no object is needed to read them. As
 * static constexpr members they are implicitly inline, so the header can be included widely
 * without a definition in a source file. The values are compiled in, so a change reaches only code
 * that is rebuilt. The awards manager, for one, takes Epsilon from here to decide whether a day
 * counts as done.
 */
#pragma once
// The daily challenge's fixed values: identity, files, request headers, text
// keys, reminders, layout values and animation timings.

namespace Quillfern::DailyChallenge {

struct Constants {
    // The version, the package id, the packs folder and the content request path are spelled out
    // again in DailyChallengeEditorConstants. Nothing ties the two sets together, so a change here
    // has to be repeated there.
    static constexpr const char* PackageVersion = "3.2.2";
    static constexpr const char* PackageId = "com.quillfern.dailychallenge";
    static constexpr const char* PackageName = "dailychallenge";
    // The three data file names are bare, without folder or extension. They must stay different
    // from one another, or files kept in one folder would overwrite each other.
    static constexpr const char* ModuleDataFile = "ModuleData";
    static constexpr const char* CacheManagerDataFile = "CacheManagerData";
    static constexpr const char* ResourcesManagerDataFile = "ResourcesManagerData";
    static constexpr const char* StreamingPacksFolder = "Quillfern";
    // Tolerance of every progress comparison.
    static constexpr float Epsilon = 1e-6F;

    struct Legacy {
        static constexpr const char* DataKey = "DailyChallengeCacheManager.Data";
        // Reads as StreamingPacksFolder, a slash and PackageId, but is a literal of its own:
        // changing those two constants does not move this path.
        static constexpr const char* LegacyDataFolder = "Quillfern/com.quillfern.dailychallenge";
    };

    // The four curve numbers are x1, y1, x2, y2 of the two inner control points, here (0.25, 0.1)
    // and (0.25, 1). The outer points of such a curve are fixed at (0, 0) and (1, 1). Both x
    // values must stay within 0 to 1, so that each moment has one position.
    struct Ui {
        // The default easing curve: cubic-bezier(0.25, 0.1, 0.25, 1).
        static constexpr float DefaultCurve[4] = {0.25F, 0.1F, 0.25F, 1.0F};
    };

    struct Backend {
        // A relative path without a leading slash, so whatever joins it to a base address has to
        // supply the slash.
        static constexpr const char* GetContentRequest = "api/v1/dc-content";
        static constexpr int DateForDownloadNextMonth = 20;
        static constexpr const char* ETag = "x-quill-etag";
        static constexpr const char* XQuillQAid = "x-quill-qaid";
        static constexpr const char* XQuillQUid = "x-quill-quid";
        static constexpr const char* XQuillVersion = "x-quill-app-version";
        static constexpr const char* XQuillModuleVersion = "x-quill-module-version";
        static constexpr const char* XQuillScreenResolution = "x-quill-screen-resolution";
        // HTTP header names ignore case, so the capitals here make no difference on the wire. They
        // do matter wherever names are compared as plain strings.
        static constexpr const char* ServerTime = "X-Quill-Time";
        static constexpr const char* ContentType = "Content-Type";
        static constexpr const char* ContentTypeValue = "application/octet-stream";
        static constexpr const char* From = "x-quill-from";
        static constexpr const char* To = "x-quill-to";
        static constexpr const char* Status = "x-quill-status";
        static constexpr const char* Ab = "x-quill-ab";
        // The standard header of a conditional request: it carries a tag received earlier, and a
        // server may answer 304 without a body when the tag still matches. The tag constant above,
        // by contrast, names a custom header and not the standard ETag.
        static constexpr const char* IfNoneMatch = "If-None-Match";
        static constexpr const char* Platform = "x-quill-platform";
        static constexpr const char* QuillRam = "x-quill-ram";
        static constexpr const char* UserAgent = "user-agent";
    };

    struct Localization {
        static constexpr const char* TutorialTitle = "dc_tutorial_title";
        static constexpr const char* TutorialNext = "dc_tutorial_continue";
        static constexpr const char* TutorialDone = "dc_tutorial_ok";
    };

    // Text keys.
    static constexpr const char* BannerPlay = "dc_banner_play";
    static constexpr const char* BannerContinue = "dc_banner_continue";
    static constexpr const char* BannerCompleted = "dc_banner_completed";
    // The {0} in these three month keys is a slot: it has to be filled before the string is a
    // complete key. Looked up as it stands, the pattern would not name a particular month.
    static constexpr const char* MonthForBannerAndWinScreen = "month_{0}_day";
    static constexpr const char* MonthForCalendar = "month_{0}_year";
    static constexpr const char* MonthForCupScreen = "month_{0}_year_in_sentence";
    // Ends in an underscore because it is a prefix, not a whole key.
    static constexpr const char* DayShort = "dc_short_";
    static constexpr const char* WinDescription = "dc_complete_no_reward";
    static constexpr const char* CupDescription = "dc_complete_reward";
    static constexpr const char* NotificationTitle = "dc_notification_title";
    static constexpr const char* NotificationBody = "dc_notification_body";
    static constexpr const char* NoInternetPopupTitle = "dc_no_internet_popup_title";
    static constexpr const char* NoInternetPopupText = "dc_no_internet_popup_text";
    // The "um_" prefix sets this key apart from the "dc_" ones around it. The string has to match
    // the text table exactly, so it must not be renamed for uniformity.
    static constexpr const char* DatePopupTitle = "um_date_and_time_popup_title";
    static constexpr const char* DatePopupText = "um_date_and_time_popup_text";
    static constexpr const char* SmthWrongPopupTitle = "dc_smth_wrong_popup_title";
    static constexpr const char* SmthWrongPopupText = "dc_smth_wrong_popup_text";
    static constexpr const char* SmthWrongPopupButton = "um_smth_wrong_popup_button";
    // The same key as Localization::TutorialDone, so rewording that text changes the popup button
    // and the tutorial together.
    static constexpr const char* PopupButtonOk = "dc_tutorial_ok";
    static constexpr const char* LoseScreenProgressTitle = "dc_losescreen_title";
    static constexpr const char* ToastTitleError = "dc_toast_title";
    static constexpr const char* ToastTitleOffline = "dc_toast_offline_title";
    static constexpr const char* ToastDescriptionError = "dc_toast_description";
    static constexpr const char* ToastDescriptionOffline = "dc_toast_offline_description";
    // The key says "win" although the constant says cup screen; the string is what selects the
    // text.
    static constexpr const char* ToastCupScreenDescriptionError = "dc_win_toast_description";
    static constexpr const char* ToastCupScreenDescriptionOffline = "dc_win_toast_offline_description";

    // Reminders.
    static constexpr int NotificationsCount = 7;
    static constexpr int NotificationsMinHour = 10;
    static constexpr int NotificationsMaxHour = 22;
    // Together with the minutes below this is 18:58, which lies inside the span from hour 10 to
    // hour 22. Moving either limit should keep the preferred time between them.
    static constexpr int NotificationsPreferredHours = 18;
    static constexpr int NotificationsPreferredMinutes = 58;
    static constexpr const char* NotificationLargeIconName = "dcnot";

    // Progress bars and layout.
    static constexpr float ProgressBarMaxProgressValue = 0.975F;
    static constexpr float BannerProgressBarMaxProgressValue = 0.95F;
    static constexpr float BannerContentProgressBarMinProgressValue = 0.95F;
    static constexpr float BannerContentProgressBarMaxProgressValue = 0.95F;
    static constexpr float ShortDaysAspectLimit = 1.8F;
    static constexpr float WinScreenTabletWidgetWidth = 375;
    static constexpr float PopoverPositionOffset = 16;
    static constexpr float WinScreenWidgetsShowOffset = 24;
    static constexpr float PlaceholderMoveDistance = 375;
    static constexpr float ToastTopOffset = -10;
    // Five passes of PlaceholderMoveDuration, 1.2 seconds each, last 6 seconds when run back to
    // back.
    static constexpr int PlaceholderAnimationIterationCount = 5;

    // Animation timings, seconds.
    static constexpr float CupShowBackFadeDuration = 0.4F;
    static constexpr float CupShowCupMovingDuration = 0.6F;
    static constexpr float CupShowScreenElementsMovingDuration = 0.6F;
    // Equal to CupShowBackFadeDuration. Counted from the start of that fade, the elements begin to
    // move as it ends and arrive at 0.4 + 0.6 = 1.0 seconds.
    static constexpr float CupShowScreenElementsMovingDelay = 0.4F;
    static constexpr float CupShowAnimationDuration = 0.4F;
    static constexpr float ParticlesDuration = 3.5F;
    static constexpr float ParticlesHideDuration = 1.0F;
    static constexpr float PopoverShowDuration = 0.3F;
    static constexpr float PopoverShowDelay = 1.0F;
    static constexpr float DayShowAnimationDelay = 0.005F;
    static constexpr float DayShowAnimationDuration = 0.8F;
    static constexpr float DaySelectedDayFadeDuration = 0.2F;
    static constexpr float StarFlyAnimationDuration = 0.6F;
    static constexpr float StarFlyMiddleAnimationDuration = 0.2F;
    static constexpr float StarFlyBackResizeDuration = 0.6F;
    static constexpr float StarFlyBackHideDuration = 0.6F;
    static constexpr float WinScreenHideDuration = 0.4F;
    static constexpr float WinScreenHidePauseDuration = 0.8F;
    static constexpr float WinScreenShowFadeDuration = 0.6F;
    // Equal to WinScreenShowFadeDuration, so a delay counted from the start of the fade runs out
    // as the fade ends. Change the two together to keep that.
    static constexpr float WinScreenWidgetsShowDelay = 0.6F;
    static constexpr float WinScreenWidgetsShowDuration = 0.3F;
    static constexpr float WinScreenWidgetsShowPause = 0.2F;
    static constexpr float CalendarPagesMovingDuration = 0.2F;
    static constexpr float CalendarPagesMovingTweenDuration = 0.2F;
    static constexpr float CalendarShowHideFadeDuration = 0.1F;
    static constexpr float PlaceholderToCupTransitionDuration = 0.3F;
    static constexpr float PlaceholderShowDuration = 0.3F;
    static constexpr float ToastRequestWithoutInternetShowDelay = 0.3F;
    static constexpr float PlaceholderMoveDuration = 1.2F;
    static constexpr float ToastShowingDuration = 5.0F;
    static constexpr float CalendarFlaresForLockedMonths = 0.5F;
    static constexpr float CalendarFlaresForUnlockedMonths = 1.0F;
};

}  // namespace Quillfern::DailyChallenge

/*
 * Gathers the module's fixed values: protocol names, storage keys, record ids, text keys, layout
 * sizes and animation timings. It holds no state and needs no instance, and its static constexpr
 * members are implicitly inline, so the header can be included anywhere without a separate
 * definition. Names and ids that reach the service or saved data are a contract: a changed value
 * no longer matches what was written or sent under the old one. Layout and timing values affect
 * only what is drawn and when.
 */
#pragma once
// Constants: the tournaments module's named values, by group.

#include <cstdint>
#include <string_view>

#include "engine/anim/ease.h"

namespace Quillfern::Tournaments {

struct Constants {
    // Module identity and protocol.
    static constexpr std::string_view ModuleName = "Tournaments";
    // The module's own version; the app's version is a separate value that the host supplies
    // through the initialization data.
    static constexpr std::string_view Version = "2.5.2";
    // Starts with a slash and ends without one, as EndPointTimeStamp does, so the two join
    // directly as "/2.0/timestamp".
    static constexpr std::string_view BackendEndpoint = "/2.0";
    static constexpr std::string_view EndPointTimeStamp = "/timestamp";
    // This header and the next differ only in their ending, "Time" against "Timestamp", and are
    // two separate values. HTTP compares header names without regard to case.
    static constexpr std::string_view TimeHeader = "X-Quill-Time";
    static constexpr std::string_view TimestampTimeHeader = "X-Quill-Timestamp";
    static constexpr std::string_view StateHeader = "X-Quill-State";
    static constexpr std::string_view NextUpdateTimeHeader = "X-Quill-Update-Time";
    // Has no "X-Quill-" prefix, unlike the four names above, so a filter on that prefix misses it.
    static constexpr std::string_view ErrorResponseHeaderKey = "responseCode";
    static constexpr std::string_view ScoreGroupKey = "score_group";
    static constexpr std::string_view GamesKey = "games";
    static constexpr std::string_view TimeKey = "time";
    static constexpr std::string_view ScoreKey = "score";
    static constexpr int MaxRetryCount = 3;
    static constexpr int MaxErrorMessageLength = 256;
    // The default is -100 and not 0, so a test against zero does not recognise it; compare with
    // this name.
    static constexpr int DefaultIntValue = -100;

    // Remote-config keys: the enable switch and the update interval.
    static constexpr const char* RemoteEnabledKey = "tournaments_enabled";
    // Both remote-config keys are zero-terminated C strings, while the other keys are string
    // views, so they can go straight to calls that take const char*.
    static constexpr const char* RemoteNextUpdateHoursKey = "tournaments_next_update_h";

    // Keys of older saves, read by the migrations.
    static constexpr std::string_view TournamentSaveKey = "TournamentsTournament";
    // The stored text ends in "Key" and begins with "Tournament" without the s, unlike its
    // neighbours. It must keep this spelling to find the old entry.
    static constexpr std::string_view TournamentGamesMigratedKey = "TournamentGamesMigratedKey";
    static constexpr std::string_view TournamentSingleRequestInfoSaveKey = "TournamentsSingleRequestInfo";
    // This key is also the beginning of the one above, so old entries must be matched by the whole
    // key; a prefix search for it would find both.
    static constexpr std::string_view TournamentSingleRequestSaveKey = "TournamentsSingleRequest";
    static constexpr std::string_view TokenKey = "TournamentsUserToken";
    static constexpr std::string_view TutorialShownKey = "TournamentsTutorialShown";
    static constexpr std::string_view BannerShownKey = "TournamentsBannerShown";
    static constexpr std::string_view TournamentsSavedGameResultsDataKey = "TournamentsSavedGameResults";
    // The dot is part of the value: TokenKey with it appended gives "TournamentsUserToken.data".
    static constexpr std::string_view DataExtension = ".data";

    // Keys of the per-tournament custom values.
    static constexpr std::string_view NeedShowCalibration = "NeedShowCalibration";
    // Kept per tournament, and a different key from BannerShownKey above, which belongs to the
    // older saves.
    static constexpr std::string_view BannerShowed = "BannerShowed";
    static constexpr std::string_view IsParticipant = "IsParticipant";
    static constexpr std::string_view RewardsApplied = "RewardsApplied";
    // Total and Max are separate keys, so one being set tells nothing about the other.
    static constexpr std::string_view IsPromotionShownTotal = "IsPromotionShownTotal";
    static constexpr std::string_view IsPromotionShownMax = "IsPromotionShownMax";

    // Class and container ids of the records (class = container unless
    // both are given).
    static constexpr std::uint8_t CommonPersistentDataId = 1;
    // The ids 1 to 18 and 22 to 26 are each given once; 19 to 21 do not appear here. A new record
    // needs a number that is not taken, and a number in use must stay with its record, or stored
    // data would be matched to the wrong type.
    static constexpr std::uint8_t CachedResourcesDataId = 2;
    static constexpr std::uint8_t LastRequestDataId = 3;
    static constexpr std::uint8_t UserTokenDataId = 4;
    static constexpr std::uint8_t ResponseTournamentDataId = 5;
    static constexpr std::uint8_t SavedGameInfoDataId = 6;
    static constexpr std::uint8_t SavedGameResultsDataId = 7;
    static constexpr std::uint8_t UiDataId = 8;
    static constexpr std::uint8_t ResponseDataId = 9;
    static constexpr std::uint8_t RequestGameDataClassId = 10;
    static constexpr std::uint8_t TrophyDataClassId = 11;
    static constexpr std::uint8_t AchievementDataClassId = 12;
    static constexpr std::uint8_t SavedGameResultDataClassId = 13;
    static constexpr std::uint8_t ResponseTournamentInfoDataClassId = 14;
    static constexpr std::uint8_t LeaderboardDataClassId = 15;
    static constexpr std::uint8_t MigrationTournamentInfoDataId = 16;
    static constexpr std::uint8_t MigrationDataId = 17;
    static constexpr std::uint8_t EventProgressDataId = 18;
    // The one record here with both ids given: container 22, class 23. The container id is 16 bits
    // wide while the class ids are 8 bits, so a class id cannot go above 255.
    static constexpr std::uint16_t RequestDataContainerId = 22;
    static constexpr std::uint8_t RequestDataClassId = 23;
    static constexpr std::uint8_t AvatarDataClassId = 24;
    static constexpr std::uint8_t AchievementAvatarDataClassId = 25;
    static constexpr std::uint8_t EdmDataId = 26;

    // Texts, symbols and screen ids.
    static constexpr std::string_view TournamentsLocName = "Tournaments";
    // From here to PopUpOkBtn the values are keys and screen ids, the same in every language, and
    // not texts to show.
    static constexpr std::string_view RetryButtonKey = "tournaments_win_screen_retry_button";
    static constexpr std::string_view SingleLeaderboardTitleKey = "tournaments_widget_title";
    // The key for several leaderboards is the single one with "_1" added, so a shortened key
    // silently picks the other title.
    static constexpr std::string_view MultipleLeaderboardTitleKey = "tournaments_widget_title_1";
    static constexpr std::string_view LeaderboardsYouPointerKey = "tournaments_leaderboards_you_pointer";
    static constexpr std::string_view AwardsPopupButtonNextKey = "tournaments_finished_btn_next";
    static constexpr std::string_view AwardsPopupButtonOkKey = "tournaments_finished_btn_ok";
    // The avatar texts have "avatar_" in their keys, which lets them be worded apart from the
    // medal texts of the same popup.
    static constexpr std::string_view AwardsPopupAvatarButtonApplyKey = "tournaments_finished_avatar_btn_apply";
    static constexpr std::string_view AwardsPopupAvatarButtonLaterKey = "tournaments_finished_avatar_btn_later";
    static constexpr std::string_view AwardsPopupMedalTitle = "tournaments_finished_title";
    static constexpr std::string_view AwardsPopupMedalDescription = "tournaments_finished_description";
    static constexpr std::string_view AwardsPopupAvatarTitle = "tournaments_finished_avatar_title";
    static constexpr std::string_view AwardsPopupAvatarDescription = "tournaments_finished_avatar_description";
    static constexpr std::string_view AvatarsPromotionPopupFirst = "tournaments_promo_description_first";
    static constexpr std::string_view AvatarsPromotionPopupPrize = "tournaments_promo_description_prize";
    static constexpr std::string_view WidgetTotalScore = "tournaments_widget_total_score";
    static constexpr std::string_view WidgetBestScore = "tournaments_widget_best_score";
    static constexpr std::string_view WidgetPosition = "tournaments_widget_position";
    static constexpr std::string_view WidgetTotalStars = "tournaments_widget_total_stars";
    static constexpr std::string_view WidgetPromoTitle = "tournaments_promo_widget_title";
    static constexpr std::string_view WidgetPromoDescription = "tournaments_promo_widget_description";
    static constexpr std::string_view WidgetPromoButton = "tournaments_promo_widget_button";
    static constexpr std::string_view NoInternetScreenId = "tournaments_no_internet_pop_up";
    static constexpr std::string_view AlertNoInternetTitle = "tournaments_no_internet_title";
    static constexpr std::string_view AlertNoInternetDescription = "tournaments_no_internet_description";
    // A second description beside the general one above, with its own key, so the leaderboards
    // case can be worded separately.
    static constexpr std::string_view AlertNoInternetLeaderboardsDescription =
        "tournaments_no_internet_description_leaderboards";
    // The value does not follow the name: the texts of this alert start with
    // "tournaments_smth_wrong_popup", the screen id does not. Search for both when tracing the
    // alert.
    static constexpr std::string_view SmthWrongScreenId = "tournaments_issue_waiting_results";
    static constexpr std::string_view AlertSmthWrongTitle = "tournaments_smth_wrong_popup_title";
    static constexpr std::string_view AlertSmthWrongDescription = "tournaments_smth_wrong_popup_text";
    // Not the same key as AlertNoInternetDescription, although both speak of the internet;
    // swapping them changes the text shown.
    static constexpr std::string_view AlertSmthWrongInternetDescription = "tournaments_no_internet_popup_text";
    static constexpr std::string_view AlertSmthWrongContactButton = "tournaments_smth_wrong_popup_button";
    static constexpr std::string_view PopUpOkBtn = "tournaments_ok";
    // From here the values are literal characters and not keys, so they must not be looked up as
    // translations.
    static constexpr std::string_view BadgeSymbol = "!";
    // Three full stops, not the single ellipsis character, so they take three places: a name
    // limited to 12 characters in all keeps 9 of its own.
    static constexpr std::string_view PlayerNamePostfix = "...";
    // This and the space are single ASCII bytes, which never occur inside a longer UTF-8
    // character, so a byte-wise search for them cannot split a letter.
    static constexpr char PlayerNameLineBreakSymbol = '\n';
    static constexpr char PlayerNameSpaceSymbol = ' ';

    // Layout of the avatar and prize elements (reference units).
    static constexpr float PlayerEntryAvatarMarginsDefault = 0;
    static constexpr float PlayerEntryAvatarMarginsPlayer = 1;
    static constexpr float AvatarsPrizesMargins = 8;
    // Phone, upright tablet and sideways tablet each have a value here, in the content offsets and
    // in the top heights; a further layout needs one in all three groups.
    static constexpr float AvatarsPrizesPositionPhone = 12;
    static constexpr float AvatarsPrizesPositionTabletPortrait = 24;
    static constexpr float AvatarsPrizesPositionTabletLandscape = 16;
    static constexpr float AvatarsPrizesDiffWhenDisabled = 4;
    // The first place is 11 units taller than the others, 117 against 106.
    static constexpr float AvatarsPrizesElementHeightFirstPlace = 117;
    static constexpr float AvatarsPrizesElementHeightAnotherPlace = 106;
    static constexpr float AvatarsLeaderboardContentOffsetPhone = 4;
    static constexpr float AvatarsLeaderboardContentOffsetTabletPortrait = 24;
    static constexpr float AvatarsLeaderboardContentOffsetTabletLandscape = 8;
    static constexpr float AvatarsTopSegmentedControlDiff = 48;
    static constexpr float AvatarsTopHeightPhone = 310;
    static constexpr float AvatarsTopHeightTabletsLandscape = 347;
    static constexpr float AvatarsTopHeightTabletsPortrait = 355;
    // A difference to apply to the heights above, not a height itself.
    static constexpr float AvatarsTopHeightDiffWhenDisabled = 8;
    // Popover (seconds, reference units).
    static constexpr float AvatarsLeaderboardPopoverShowDuration = 5;
    static constexpr float AvatarsLeaderboardPopoverAnimationDuration = 0.3f;
    static constexpr float AvatarsLeaderboardPopoverAnimationDistance = 8;
    // Equal to the popover's show duration by value only; either can change without the other.
    static constexpr float AvatarsLeaderboardGiftLoaderRetryDelay = 5;

    // Rank-change and prize animation (seconds unless a factor).
    static constexpr float RankChangeScaleUpDuration = 0.4f;
    static constexpr float RankChangeScaleUpDurationGiftBox = 0.3f;
    static constexpr float RankChangeScaleDownDuration = 0.3f;
    static constexpr float RankChangeMovementDurationNearbyPlace = 0.6f;
    static constexpr float RankChangeMovementDurationDistantPlaces = 1.0f;
    // A factor and not a duration: an element 100 units high grows to 102.
    static constexpr float RankChangeScaleMultiplier = 1.02f;
    static constexpr float RankChangeDelta = 0.001f;
    static constexpr float RankChangeCountUpDuration = 2.0f;
    static constexpr float RankChangeVerticalMoveDuration = 1.0f;
    static constexpr float RankChangeAnimationDeltaTime = 0.25f;
    static constexpr float RankChangeStartDelay = 0.3f;
    static constexpr float RankPrizesUnFadeDelay = 0.1f;
    // The delays rise in steps of 0.14 from bronze through silver to gold, so gold starts last,
    // 0.28 seconds after bronze. Keep the steps even when changing one of them. Copper has no
    // delay of its own here.
    static constexpr float RankPrizesUnFadeBronzeDelay = 0;
    static constexpr float RankPrizesUnFadeSilverDelay = 0.14f;
    static constexpr float RankPrizesUnFadeGoldDelay = 0.28f;
    static constexpr float RankPrizesUnFadeStartScale = 0.5f;
    static constexpr float RankPrizesPreFlareDelay = 0.3f;
    static constexpr float RankChangePrizesFlareDuration = 0.6f;
    // With the factor below, a box of 100 units is 80 when faded and 100 again when shown.
    static constexpr float RankChangeGiftBoxScaleFade = 0.8f;
    static constexpr float RankChangeGiftBoxScaleUnFade = 1.0f;

    // Flying gift animation (seconds unless a factor or reference units).
    static constexpr float FlyGiftAnimationMinDuration = 0.3f;
    static constexpr float FlyGiftAnimationDurationDiff = 0.1f;
    static constexpr float FlyGiftAnimationTargetScaleMultiplier = 0.2f;
    static constexpr float FlyGiftAnimationFadeDuration = 0.1f;
    // The only value of this group in reference units; the rest are seconds or factors.
    static constexpr float FlyGiftAnimationTargetSize = 97;
    static constexpr float FlyGiftAnimationSizeDuration = 0.3f;
    static constexpr float FlyGiftAnimationPreDelay = 0.3f;
    static constexpr float FlyGiftAnimationScaleStart = 0.5f;
    static constexpr float FlyGiftAnimationScaleDuration = 0.3f;

    // The module's cubic-bezier easings from 0 to 1.
    static constexpr Engine::Anim::CubicBezier DefaultAnimationCurve{0.25f, 0.1f, 0.25f, 0.1f};
    // The second and fourth numbers are the heights of the control points. Above 1 they make the
    // curve overshoot its end and come back: halfway along its parameter this one is at about
    // 1.04, and the next one at 1.25. Code that uses them must accept results above 1.
    static constexpr Engine::Anim::CubicBezier RankChangePrizesScaleCurve{0.25f, 1.25f, 0.65f, 1.2f};
    static constexpr Engine::Anim::CubicBezier FlyGiftScaleChangeCurve{0.25f, 1.5f, 0.65f, 1.5f};
};

}  // namespace Quillfern::Tournaments

/*
 * Holds the module's settings as plain values with defaults, read through const getters. The
 * stored fields are public so that they can be set directly; the getters hand out references to
 * them, which last only as long as the settings object and show later changes to it. One method
 * goes beyond the stored values and lets the remote config override the enable flag.
 */
#pragma once
// TournamentsSettings: the module's settings asset. The host keeps one and
// passes it to the root's Initialize; the constructor sets the defaults and
// the host's asset replaces them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/tournaments/integration/tournaments_enums.h"

namespace Engine {
// Declarations are enough, because the settings only hold shared pointers to these types. Code
// that creates or uses the objects needs their full definitions.
class Font;
class GameObject;
}  // namespace Engine
namespace Quillfern::Native {
class IConfigController;
}

namespace Quillfern::Tournaments {

// An entry of the custom awards list (read by nothing).
struct AwardInfo {
    std::string resourceId;
    // Both types start as None, so an entry that was never filled in names neither a trophy nor a
    // leaderboard.
    TrophyType type = TrophyType::None;
    LeaderboardType leaderboardType = LeaderboardType::None;
};

// A win-screen widget id as the settings store it.
struct TournamentsQuillWidgetIdSettings {
    // The order of the three fields matters, because the default ids further down fill them by
    // position: {1, 0, 1} is SystemId 1, SubsystemId 0, ItemId 1.
    std::uint32_t SystemId = 0;
    std::uint32_t SubsystemId = 0;
    std::uint32_t ItemId = 0;
};

// A default-constructed object has usable numbers, flags and most text keys, but its fonts and
// engine objects are null until someone sets them, so callers have to allow for null there.
class TournamentsSettings {
public:
    // "tournaments_enabled" of the remote config, with IsTournamentsEnabled
    // (true 1, false 0) as the default for a missing or unconvertible value;
    // enabled only for exactly 1. Throws the remote config's
    // not-initialized error when asked before the config is usable.
    [[nodiscard]] bool GetTournamentsEnabled(const Native::IConfigController& configController) const;

    // Only a fallback: a remote 0 disables the module even when this is true, and a remote 1
    // enables it even when this is false.
    bool IsTournamentsEnabled = true;

    // Returns a reference to the shared pointer. A caller that needs the font beyond the life of
    // the settings has to copy the pointer, which then shares ownership.
    [[nodiscard]] const std::shared_ptr<Engine::Font>& MediumEngineFont() const { return _mediumEngineFont; }
    [[nodiscard]] const std::shared_ptr<Engine::Font>& DefaultEngineFont() const { return _defaultEngineFont; }
    // Returns the stored flag as it is on any platform; no platform check is made here.
    [[nodiscard]] bool UseSwipeForLeaderboards() const { return _leaderboardsSwipeAndroid; }
    void SetUseSwipeForLeaderboards(bool value) { _leaderboardsSwipeAndroid = value; }
    [[nodiscard]] const std::string& DefaultBundleDataName() const { return _defaultBundleDataName; }
    [[nodiscard]] const std::string& CalibrationFinishKey() const { return _calibrationFinishKey; }
    // The settings only hold this key and the one for many levels; choosing between them is left
    // to the caller.
    [[nodiscard]] const std::string& CalibrationOneLevelLeftKey() const { return _calibrationOneLevelLeftKey; }
    [[nodiscard]] const std::string& CalibrationManyLevelsLeftKey() const { return _calibrationManyLevelsLeftKey; }
    [[nodiscard]] const std::string& BannerDescKey() const { return _bannerDescKey; }
    [[nodiscard]] const std::string& WidgetCalibrationSingleLevelKey() const {
        return _widgetCalibrationSingleLevelKey;
    }
    [[nodiscard]] const std::string& WidgetCalibrationLevelKey() const { return _widgetCalibrationLevelKey; }
    // The default list has three keys, but a host may store a list of another length, so check the
    // size before indexing.
    [[nodiscard]] const std::vector<std::string>& TutorialDescKey() const { return _tutorialDescKey; }
    // Empty unless the host sets it. No replacement text is put in here, so the caller has to
    // handle the empty key.
    [[nodiscard]] const std::string& AvatarsPromotionPopupCustomKey() const { return _avatarsPromotionPopupCustomKey; }
    [[nodiscard]] bool TutorialIsStars() const { return _tutorialIsStars; }
    [[nodiscard]] bool UseStarIconForPlayerOnLeaderboard() const { return _useStarIconForPlayerOnLeaderboard; }
    [[nodiscard]] bool UseStarIconOnWidget() const { return _useStarIconOnWidget; }
    [[nodiscard]] const std::string& WidgetSecondRowTotalCustomKey() const { return _widgetSecondRowTotalCustomKey; }
    [[nodiscard]] const std::string& WidgetSecondRowMaxCustomKey() const { return _widgetSecondRowMaxCustomKey; }
    [[nodiscard]] int PopUpSortingOrder() const { return _popUpSortingOrder; }
    [[nodiscard]] int ScreenSortingOrder() const { return _screenSortingOrder; }
    [[nodiscard]] const std::shared_ptr<Engine::GameObject>& ParticlesMaterial() const { return _particlesMaterial; }
    [[nodiscard]] const std::vector<AwardInfo>& CustomAwards() const { return _customAwards; }
    [[nodiscard]] const TournamentsQuillWidgetIdSettings& PromoWidgetId() const { return _promoWidgetId; }
    [[nodiscard]] const TournamentsQuillWidgetIdSettings& ProgressWidgetId() const { return _progressWidgetId; }
    [[nodiscard]] const std::shared_ptr<Engine::GameObject>& BaseWidgetTemplate() const { return _baseWidgetTemplate; }
    [[nodiscard]] const std::shared_ptr<Engine::GameObject>& PromoWidgetContentTemplate() const {
        return _promoWidgetContentTemplate;
    }
    [[nodiscard]] const std::shared_ptr<Engine::GameObject>& ProgressWidgetTemplate() const {
        return _progressWidgetTemplate;
    }

    // The asset's stored values, as its editor (or the host) sets them.
    std::shared_ptr<Engine::Font> _mediumEngineFont;
    std::shared_ptr<Engine::Font> _defaultEngineFont;
    bool _leaderboardsSwipeAndroid = false;
    std::string _defaultBundleDataName;
    std::string _calibrationFinishKey = "tournaments_calibration_finish_description_points";
    std::string _calibrationOneLevelLeftKey = "tournaments_calibration_description_1";
    std::string _calibrationManyLevelsLeftKey = "tournaments_calibration_description";
    std::string _bannerDescKey = "tournaments_banner_score";
    std::string _widgetCalibrationSingleLevelKey = "tournaments_widget_calibration_1";
    std::string _widgetCalibrationLevelKey = "tournaments_widget_calibration";
    // Readers get the list in this order, so moving an entry changes the order in which they see
    // the descriptions.
    std::vector<std::string> _tutorialDescKey{"tournaments_tutorial_description_1",
                                              "tournaments_tutorial_description_2_glyphhunt",
                                              "tournaments_tutorial_description_3"};
    std::string _avatarsPromotionPopupCustomKey;
    bool _tutorialIsStars = true;
    bool _useStarIconForPlayerOnLeaderboard = false;
    bool _useStarIconOnWidget = false;
    std::string _widgetSecondRowTotalCustomKey;
    std::string _widgetSecondRowMaxCustomKey;
    // No range is enforced on the sorting orders; the getters return -1 or any other stored number
    // unchanged.
    int _popUpSortingOrder = -1;
    int _screenSortingOrder = -1;
    // The particles material of the leaderboards screen (a template object).
    std::shared_ptr<Engine::GameObject> _particlesMaterial;
    std::vector<AwardInfo> _customAwards;
    // The two default ids differ only in ItemId, 0 here and 1 for the progress widget. Making them
    // equal would give both widgets the same id.
    TournamentsQuillWidgetIdSettings _promoWidgetId{1, 0, 0};
    TournamentsQuillWidgetIdSettings _progressWidgetId{1, 0, 1};
    // The templates are null by default and shared: a copy of the pointer keeps its object alive
    // even after the field is given another one.
    std::shared_ptr<Engine::GameObject> _baseWidgetTemplate;
    std::shared_ptr<Engine::GameObject> _promoWidgetContentTemplate;
    std::shared_ptr<Engine::GameObject> _progressWidgetTemplate;
};

}  // namespace Quillfern::Tournaments

#pragma once
// AwardsToastController: the trophy room's network toast. While the awards
// content shows, the first failed award picture of a tab in view (the
// current tab, or one a drag reveals) shows the toast once: the no-network
// texts when offline, the bad-network texts otherwise. It hides itself after
// 5 seconds of unscaled time, or on its close button. A failure that
// arrives before the content subscribed is shown on Subscribe. Main thread
// only.
//
//   AwardsToastController toast(manager, toastComponent);
//   toast.OnShowScreen(); toast.AddAwardType(AwardType::Challenge); toast.Subscribe();
//   ...
//   toast.Unsubscribe(); toast.OnHideScreen(false);

#include <vector>

#include "engine/anim/tween.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/formats/records/award_data_types.h"
#include "sdk/core/subscription.h"
#include "sdk/ui/standard/toast_controller.h"

namespace Quillfern::Awards {

class AwardsToastController {
public:
    static constexpr float AutoHideSeconds = 5;

    AwardsToastController(AwardsManager& awardManager, UI::ToastController& toastController);
    ~AwardsToastController();
    AwardsToastController(const AwardsToastController&) = delete;
    AwardsToastController& operator=(const AwardsToastController&) = delete;

    // A new showing: forgets the types and any request, sets the toast up in
    // the palette's colours and listens for failed pictures.
    void OnShowScreen();
    void Subscribe();
    void Unsubscribe();
    void AddAwardType(DataTypes::AwardType awardType);
    void SetAwardType(DataTypes::AwardType awardType);
    void RemoveAwardType(DataTypes::AwardType awardType);
    void OnHideScreen(bool animated);
    void OnUnloadScreen();

    [[nodiscard]] const std::vector<DataTypes::AwardType>& AwardTypes() const { return _awardTypes; }

private:
    void ConfigureBaseSettings();
    void OnAwardLoadFail(DataTypes::AwardType awardType, std::uint32_t id);
    void ShowToastInternal();
    void KillTimer();

    AwardsManager& _awardManager;
    UI::ToastController& _toastController;
    std::vector<DataTypes::AwardType> _awardTypes;
    Engine::Anim::Tween _autoHideTimer;
    bool _subscribed = false;
    bool _requested = false;
    bool _toastInitialized = false;
    UI::ToastControllerSettings _settings;
    Core::Subscription _loadFail;
};

}  // namespace Quillfern::Awards

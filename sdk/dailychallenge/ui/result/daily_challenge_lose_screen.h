#pragma once
// DailyChallengeLoseScreen ("dc_lose_screen"): the result screen of a lost
// daily deal. It adds a title ("Title", "dc_losescreen_title" with the
// completion percentage), a restart button ("RestartButton") and the flares
// ("Flares", scaled per device). It takes DailyChallengeLoseScreenSettings;
// opened with plain result settings it keeps none, and its restart button
// then only reports the press.

#include <memory>
#include <string>

#include "sdk/dailychallenge/ui/result/daily_challenge_game_result_screen.h"
#include "sdk/ui/device/device_specific_value.h"

namespace Engine::UI {
class Text;
}

namespace Quillfern::DailyChallenge {

class DailyChallengeLoseScreen : public DailyChallengeGameResultScreen {
public:
    UI::DeviceSpecificFloat _flaresScale{1, 1, 1};

    DailyChallengeLoseScreen() = default;
    DailyChallengeLoseScreen(const DailyChallengeLoseScreen& other)
        : DailyChallengeGameResultScreen(other), _flaresScale(other._flaresScale) {}

    [[nodiscard]] std::string ScreenId() const override { return "dc_lose_screen"; }
    // Sends "dc_lose_screen" when the settings are lose settings.
    void Open(const DailyChallengeGameResultScreenSettingsPtr& settings) override;
    void NextLevel() override;
    void OnBack() override;
    void OnRestart();

    // min(100, floor(progress × 100)), and 0 below 0.
    [[nodiscard]] static int CompletedPercent(float progress);
    [[nodiscard]] Engine::UI::Text* Title() const { return _title; }

protected:
    void OnInit() override;
    void OnOrientationChanged(UI::QuillScreenOrientation orientation) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(UI::Callback onComplete) override;
    void OnHidden() override;

private:
    void UpdateFlaresScale();

    Engine::UI::Text* _title = nullptr;
    Engine::UI::Button* _restartButton = nullptr;
    Engine::Transform* _flaresTransform = nullptr;
    std::shared_ptr<const DailyChallengeLoseScreenSettings> _loseSettings;
    bool _backing = false, _navigatingToCalendar = false;
};

}  // namespace Quillfern::DailyChallenge

#pragma once
// TournamentsAvatarsPromotionPopup: tells the player which avatar a
// leaderboard awards: the avatar (a loader until it arrives), the title, a
// description by the avatar's give type (or a custom key), the countdown to
// the tournament's end and an OK button. OK and the back key close it and
// then run the settings' close action. The title is
// "tournaments_avatars_promotion_title"; the description without a custom key
// is "tournaments_promo_description_prize" ({0}: MaxPlace) or
// "tournaments_promo_description_first". Opening sends the tr_avatar_prom
// screen event.
//
// Parts (by name): "Canvas" on the popup's own object, "OkButton", "Title",
// "Description", "Timer", "Loader", "AvatarContainer" with "AvatarImage",
// and those of the layout configurator on the popup's object.

#include <optional>
#include <string>

#include "sdk/tournaments/ui/avatars/i_tournaments_avatar_subscriber.h"
#include "sdk/tournaments/ui/avatars/tournaments_avatars_promotion_popup_settings.h"
#include "sdk/ui/countdown/countdown.h"
#include "sdk/ui/windows/popup_window.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Tournaments {

class TournamentsAvatarsPromotionPopupLayoutConfigurator;

class TournamentsAvatarsPromotionPopup final : public UI::PopupWindow,
                                               public UI::IOpen<TournamentsAvatarsPromotionPopupSettings>,
                                               public ITournamentsAvatarSubscriber {
public:
    TournamentsAvatarsPromotionPopup() = default;
    TournamentsAvatarsPromotionPopup(const TournamentsAvatarsPromotionPopup& other)
        : PopupWindow(other), ITournamentsAvatarSubscriber(other) {}

    [[nodiscard]] std::string ScreenId() const override { return "tournaments_avatars_promotion_pop_up"; }
    void Open(const TournamentsAvatarsPromotionPopupSettings& settings) override;
    [[nodiscard]] bool WasDestroyed() const override { return _wasDestroyed; }

    // Settings exist and carry a tournament.
    [[nodiscard]] bool IsSettingsValid() const { return _settings && _settings->CurrentTournament != nullptr; }
    void SetLoaderState(bool loading);
    // The description for the settings (empty without them).
    [[nodiscard]] std::string Description() const;
    [[nodiscard]] TournamentsAvatarsPromotionPopupLayoutConfigurator* Layout() const { return _layoutConfigurator; }

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void ShowLogic(UI::Callback onComplete) override;
    void HideLogic(UI::Callback onComplete) override;
    void OnDestroyed() override;

private:
    void OnCloseClicked();
    void StartTimer();
    void StopTimer() { _countdown.Stop(); }
    void ConfigureTexts();

    Engine::UI::Button* _okButton = nullptr;
    Engine::UI::Text* _descriptionText = nullptr;
    Engine::UI::Text* _titleText = nullptr;
    Engine::GameObject* _loader = nullptr;
    Engine::GameObject* _avatarContainer = nullptr;
    Engine::UI::Image* _avatarImage = nullptr;
    Engine::UI::Text* _timerText = nullptr;
    TournamentsAvatarsPromotionPopupLayoutConfigurator* _layoutConfigurator = nullptr;
    bool _wasDestroyed = false;
    std::optional<TournamentsAvatarsPromotionPopupSettings> _settings;
    Ui::Countdown _countdown;
};

}  // namespace Quillfern::Tournaments

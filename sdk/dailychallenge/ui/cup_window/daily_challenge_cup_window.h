#pragma once
// DailyChallengeCupWindow ("dc_get_award"): the full-screen celebration of a
// completed month. The month's cup flies from its place on the month page to
// the centre and turns from the locked to the unlocked colour while a dark
// background and light rays fade in; then the particles start, the rays,
// title, description and collect button fade in, and after the flight the
// window may be closed (back key or collect). The flares light up once the
// cup picture is on screen; a picture that cannot load shows a toast.
//
// With the default durations: the cup flies and turns from "cup_locked" to
// "cup_unlocked" in 0.6 s, the background and rays fade in over 0.4 s; at
// 0.4 s the particles start and the window counts as shown; the rays, title
// ("dc_cup_title"), description ("dc_complete_reward" with
// "month_MM_year_in_sentence") and collect button ("dc_cup_collect") fade in
// until 1.0 s, when the back key and the button start to close it. The toast
// ("dc_toast_show", screen "cup") shows one frame after the window takes
// input when asked before, and closes 5 s after it shows. A rotation hides
// the particles for the rest of the window's life.
//
// Parts by name (see BuildDailyChallengeCupWindow): "Content" (the toast's
// parent), "Background" and "Rays" (canvas groups; "Rays" holds the ray
// images), "Flares" (canvas groups of the flares), "Cup" (the cup image with
// its "Picture") inside "CupSlot", "TextGroup" with "Title", "Description"
// and "ButtonGroup" (canvas group) holding "CollectButton", and the hidden
// particle templates "ParticlesPortrait" and "ParticlesLandscape".

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "sdk/core/subscription.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics_types.h"
#include "sdk/dailychallenge/core/constants.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"
#include "sdk/ui/windows/window_types.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI
namespace Quillfern::UI {
class ToastController;
struct ToastControllerSettings;
}  // namespace Quillfern::UI
namespace Quillfern::Localization {
class LocalizationControllerBase;
class RichTextFontsControllerBase;
}  // namespace Quillfern::Localization

namespace Quillfern::DailyChallenge {

class DailyChallengeCupImage;
class DailyChallengeSoundController;

struct DailyChallengeCupWindowSettings {
    DailyChallengeCupWindowSettings() = default;
    DailyChallengeCupWindowSettings(const Engine::DateTime& month, const std::array<Engine::Vector2, 2>& cupRectCorners,
                                    std::function<void()> onHideCup, std::function<void()> onCloseWindow)
        : Month(month),
          CupRectCorners(cupRectCorners),
          OnHideCup(std::move(onHideCup)),
          OnCloseWindow(std::move(onCloseWindow)) {}

    Engine::DateTime Month;
    // Bottom-left and top-right corners of the month page's cup area, as
    // viewport points (0..1).
    std::array<Engine::Vector2, 2> CupRectCorners{};
    std::function<void()> OnHideCup;
    std::function<void()> OnCloseWindow;
    float CupShowCupMovingDuration = Constants::CupShowCupMovingDuration;
    float CupShowBackFadeDuration = Constants::CupShowBackFadeDuration;
    float CupShowScreenElementsMovingDelay = Constants::CupShowScreenElementsMovingDelay;
    float CupShowScreenElementsMovingDuration = Constants::CupShowScreenElementsMovingDuration;
};

class DailyChallengeCupWindow : public UI::AbstractWindowViewController,
                                public UI::IOpen<DailyChallengeCupWindowSettings>,
                                public UI::IShowAnimation {
public:
    static constexpr const char* ScreenName = "dc_get_award";
    static constexpr const char* TitleKey = "dc_cup_title";
    static constexpr const char* CollectKey = "dc_cup_collect";

    DailyChallengeCupWindow() = default;
    DailyChallengeCupWindow(const DailyChallengeCupWindow& other) : UI::AbstractWindowViewController(other) {}

    [[nodiscard]] std::string ScreenId() const override { return ScreenName; }
    void Open(const DailyChallengeCupWindowSettings& settings) override { _settings = settings; }
    void PlayShow(UI::Callback showLogic, UI::Callback onComplete) override;

    // Goes back in the windows manager once the window may close.
    void OnBack();
    // The collect button: the click sound, then OnBack.
    void NextLevel();
    void UnlockClose();
    void OnToastRequest(DailyChallengeToastType type);
    void OnCupImageStateChanged(bool state, bool immediate);

    [[nodiscard]] bool CanBeClosed() const { return _canBeClosed; }
    [[nodiscard]] UI::ToastController* Toast() const { return _toast; }
    [[nodiscard]] Engine::GameObject* Particles() const { return _particles.get(); }
    [[nodiscard]] DailyChallengeCupImage* CupImage() const { return _cupImageComponent; }
    [[nodiscard]] Engine::UI::Image* CupPicture() const { return _cupImage; }
    [[nodiscard]] Engine::UI::Text* Description() const { return _description; }

protected:
    void OnInit() override;
    void ApplyLocalization(const std::string& languageCode) override;
    void OnOrientationChanged(UI::QuillScreenOrientation orientation) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(UI::Callback onComplete) override;
    void HideLogic(UI::Callback onComplete) override;
    void OnDestroyed() override;

private:
    Engine::Routine WinAnimation(UI::Callback onComplete);
    void StartParticles();
    void DestroyParticles();
    void SetCanvasesEnabled(bool enabled);
    void UpdateDescription();
    void MirrorTexts();
    void CloseToast();
    [[nodiscard]] UI::ToastControllerSettings GetToastSettings();
    [[nodiscard]] std::string Localized(const std::string& key, bool diacritics) const;
    [[nodiscard]] Engine::Vector2 RootCanvasSize() const;
    [[nodiscard]] bool IsArabic() const;

    DailyChallengeCupWindowSettings _settings;
    std::shared_ptr<Localization::LocalizationControllerBase> _localizationController;
    Localization::RichTextFontsControllerBase* _fonts = nullptr;
    std::shared_ptr<DailyChallengeSoundController> _sound;
    Engine::UI::RectTransform* _rootCanvasRect = nullptr;
    Engine::UI::RectTransform* _windowRect = nullptr;
    Engine::UI::RectTransform* _content = nullptr;
    Engine::UI::Button* _collectButton = nullptr;
    Engine::UI::RectTransform* _textGroup = nullptr;
    DailyChallengeCupImage* _cupImageComponent = nullptr;
    Engine::UI::Image* _cupImage = nullptr;
    Engine::UI::RectTransform* _cupRect = nullptr;
    Engine::UI::CanvasGroup *_background = nullptr, *_rays = nullptr, *_buttonGroup = nullptr;
    std::vector<Engine::UI::Canvas*> _canvases;
    Engine::UI::Text *_title = nullptr, *_description = nullptr;
    std::vector<Engine::UI::Image*> _raySprites;
    std::vector<Engine::UI::CanvasGroup*> _flares;
    Engine::GameObject *_particlesPortrait = nullptr, *_particlesLandscape = nullptr;
    std::shared_ptr<Engine::GameObject> _particles;
    Engine::RoutineHandle _particlesFade;
    UI::ToastController* _toast = nullptr;
    std::optional<Engine::Anim::Sequence> _showSequence, _flareSequence;
    std::optional<Engine::Anim::Tween> _toastHideTimer;
    Engine::RoutineHandle _winAnimation, _afterSubscribe;
    std::vector<Core::Subscription> _cupImageEvents;
    bool _canBeClosed = false;
    bool _isToastOfflineAvailable = false, _isToastErrorAvailable = false;
    bool _toastHideAnimationInProgress = false, _needToShowToastAfterSubscribe = false;
    bool _particlesHidden = false;
};

}  // namespace Quillfern::DailyChallenge

// The rate window, the parts every prompt window shares, and the thanks window.
#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "sdk/services/sound/playback_controller.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/ui/rateus/rate_us_controller.h"
#include "sdk/ui/rateus/rate_us_localized_text.h"
#include "sdk/ui/rateus/rate_us_theme_keys.h"
#include "sdk/ui/rateus/rate_us_windows.h"
#include "sdk/ui/windows/i_windows_manager.h"

namespace Quillfern::RateUs {

using A = RateUsAnalytics;

void PlayRateUsClick() {
    SoundEngine::PlaybackController::PlaySound(Constants::ClickSoundId);
}

// The order is applied only together with overrideSorting; a view without a canvas is left as it
// is.
void SetRateUsSortingOrder(UI::AbstractWindowView& view, std::int32_t order) {
    if (order == 0) return;
    auto canvas = view.GetComponent<Engine::UI::Canvas>();
    if (!canvas) return;
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}

// ---- rate window -----------------------------------------------------------------

void RateUsWindowView::Init() {
    AbstractWindowView::Init();
    Yes = Engine::FindPart<Engine::UI::Button>(*this, "Yes");
    No = Engine::FindPart<Engine::UI::Button>(*this, "No");
    Texts = {Engine::FindPart<RateUsLocalizedText>(*this, "Title"),
             Engine::FindPart<RateUsLocalizedText>(*this, "Description"),
             Engine::FindPart<RateUsLocalizedText>(*this, "YesLabel"),
             Engine::FindPart<RateUsLocalizedText>(*this, "NoLabel")};
}

void RateUsWindowView::Subscribe(std::function<void()> onYes, std::function<void()> onNo) {
    AbstractWindowView::Subscribe();
    // Links of an earlier subscription are dropped first, so that subscribing again does not make
    // one tap run its answer twice.
    _links.Clear();
    _links.Add(Yes, std::move(onYes));
    _links.Add(No, std::move(onNo));
}

void RateUsWindowView::SetLocalization(Localization::ILocalizationController* controller,
                                       Localization::RichTextFontsControllerBase* fonts) {
    // A slot whose text was not found is null and is skipped, so the other texts still get their
    // controller.
    for (auto* text : Texts)
        if (text) text->SetController(controller, fonts);
}

void RateUsWindowView::OnEnable() {
    // The handler captures this as a raw pointer, so the subscription is held only from OnEnable
    // to OnDisable. The direct call to ApplyTheme then catches up with a theme that changed while
    // the window was disabled.
    _themeChanged = Themes::ThemeManager::OnThemeChanged().Subscribe([this] { ApplyTheme(); });
    ApplyTheme();
}

void RateUsWindowView::OnDisable() {
    _themeChanged.Reset();
}

void RateUsWindowView::ApplyTheme() {
    if (!No) return;
    auto colors = No->Colors();
    // The button's present pressed colour is the fallback, so a theme without the key changes
    // nothing.
    colors.pressedColor = RateThemeColor(RateThemeColorsKey::image_button_no_pressed, colors.pressedColor);
    No->SetColors(colors);
}

// Keeps a copy of the settings for the answers that come later. The facade and the controller in
// them are plain pointers that the window does not own, so both must outlive its use of them.
// Without a facade the listener and the texts stay as they are, and the sorting order is still
// applied.
void RateUsWindowController::Open(const RateUsWindowSettings& settings) {
    _settings = settings;
    if (auto* facade = _settings.LocalizationFacade) {
        _localization = facade->LocalizationListener();
        if (auto* view = View())
            view->SetLocalization(facade->CurrentController(), facade->CurrentOwnFontsController());
    }
    if (auto* view = View()) SetRateUsSortingOrder(*view, _settings.SortingOrder);
}

void RateUsWindowController::OnSubscribe() {
    if (auto* view = View()) view->Subscribe([this] { OnYes(); }, [this] { OnNo(); });
    // The back key leaves the prompt open.
    if (_manager) _manager->SetOnEscape([] {});
}

void RateUsWindowController::OnUnsubscribe() {
    // Takes back the empty handler from OnSubscribe, so that it does not outlast this window's
    // subscription.
    if (_manager) _manager->SetOnEscape(nullptr);
}

// The app is marked as rated whether or not the store page opened, since the call's result is
// dropped. SuccessCounter is read after SetAsRated, so the event carries the counter as that call
// leaves it. Without a controller the tap only closes the window and plays the click.
void RateUsWindowController::OnYes() {
    if (auto* controller = _settings.Controller) {
        // The store page reports no failure the window could act on.
        (void)controller->RateUsProvider().OpenAppInPlayStore();
        if (auto* logic = controller->Controller()) {
            logic->SetAsRated();
            A::SendActionEvent(logic->SuccessCounter(), A::Type::custom, _settings.Placement, A::PopupAction::yes,
                               std::nullopt);
        }
    }
    // Nothing after Back uses a member of this controller; the click comes from a free function.
    if (_manager) _manager->Back();
    PlayRateUsClick();
}

// Unlike OnYes, this only reports the answer and closes: the app is not marked as rated, so the
// refusal leaves no trace in the logic object here.
void RateUsWindowController::OnNo() {
    if (auto* controller = _settings.Controller; controller && controller->Controller()) {
        A::SendActionEvent(controller->Controller()->SuccessCounter(), A::Type::custom, _settings.Placement,
                           A::PopupAction::no, std::nullopt);
    }
    if (_manager) _manager->Back();
    PlayRateUsClick();
}

// ---- thanks window ---------------------------------------------------------------

void ThanksWindowView::Init() {
    AbstractWindowView::Init();
    Ok = Engine::FindPart<Engine::UI::Button>(*this, "Ok");
}

void ThanksWindowView::Subscribe(std::function<void()> onOk) {
    AbstractWindowView::Subscribe();
    _links.Clear();
    _links.Add(Ok, std::move(onOk));
}

// Only the listener is taken here; the texts wait for OnSubscribe.
void ThanksWindowController::Open(const ThanksWindowSettings& settings) {
    _settings = settings;
    if (auto* facade = _settings.LocalizationFacade) _localization = facade->LocalizationListener();
}

// The facade is asked for its controllers here rather than in Open, so the texts get the ones that
// are current when the window subscribes. Without a facade the texts are still visited, with a
// null controller.
void ThanksWindowController::OnSubscribe() {
    if (auto* view = View()) {
        if (auto* facade = _settings.LocalizationFacade) {
            RateUsLocalizedText::Localize(view->GetGameObject(), facade->CurrentController(),
                                          facade->CurrentOwnFontsController());
        } else {
            RateUsLocalizedText::Localize(view->GetGameObject(), nullptr);
        }
        view->Subscribe([this] {
            if (_manager) _manager->Back();
        });
    }
}

}  // namespace Quillfern::RateUs

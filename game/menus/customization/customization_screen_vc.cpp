/*
 * Runs the customization window from finding its parts to giving control back to the window
 * manager. OnInit fills two parallel lists, indicators and panels, and the current tab type
 * selects the active entry in both. Open copies the provider's styles into pending fields,
 * selection events from the views overwrite those fields, and Done compares them with the provider
 * to find what changed. Done, the close buttons and the escape handler all meet in Close, where
 * one flag lets a single closing run until the next Open. Updates pause in ShowLogic and resume
 * once closing completes, so these two steps must stay paired.
 */
#include "game/menus/customization/customization_screen_vc.h"

#include <algorithm>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/menus/animation/window_animation_controller.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/settings/settings_services.h"
#include "game/save/player_profile.h"
#include "game/session/core/screen_opened_count_provider.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/table/styles/background_style.h"
#include "game/table/styles/card_customizations_facade.h"
#include "game/table/widgets/ui_utils_adapter.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/transitions/window_swipe_transition.h"

namespace Harrowdeck::Menus {

using Scripts::GameView::Style::Enums::BackgroundStyleExtension;
using Scripts::GameView::Style::Enums::CardBackStyleExtension;
using Scripts::GameView::Style::Enums::CardStyleExtension;

// ---- navigation bar ----------------------------------------------------------

void CustomizationScreenNavigationBarDefault::Awake() {
    // The copy constructor takes these pointers over as they are, so a copied bar still refers to
    // the parts of the bar it came from until they are rebound here. Init also calls this, so it
    // has to stay repeatable.
    Engine::RebindPart(*this, _backButton);
    Engine::RebindPart(*this, _doneButton);
    Engine::RebindPart(*this, _back);
    Engine::RebindPart(*this, _line);
    Engine::RebindPart(*this, _textLabel);
}

void CustomizationScreenNavigationBarDefault::Init(const std::string& keyName, bool needBackButton, bool isTablet) {
    // The window runs this before its copy wakes.
    Awake();
    if (_back) _back->SetActive(!isTablet);
    _keyName = keyName;
    auto* localization = Quillfern::Localization::LocalizationControllerBase::Instance();
    // Without a localization controller the raw key is shown instead of an empty title.
    if (_textLabel) _textLabel->SetText(localization ? localization->GetValueByKey(keyName) : keyName);
    // The back button and _line go together: the customization window asks for no back button, so
    // both are switched off there.
    if (_backButton) _backButton->GetGameObject().SetActive(needBackButton);
    if (_line) _line->SetActive(needBackButton);
}

void CustomizationScreenNavigationBarDefault::Subscribe(std::function<void()> doneClicked,
                                                        std::function<void()> backClicked) {
    // An empty callback leaves its button unlinked, which is how the window, passing nullptr for
    // back, subscribes to Done alone.
    if (doneClicked) _links.Add(_doneButton, std::move(doneClicked));
    if (backClicked) _links.Add(_backButton, std::move(backClicked));
}

void CustomizationScreenNavigationBarDefault::Unsubscribe() {
    _links.Clear();
}

// ---- window ------------------------------------------------------------------

std::string CustomizationScreenVc::TabIdOf(CustomizationType type) {
    switch (type) {
        case CustomizationType::CardFaces:
            return CardFaceTab;
        case CustomizationType::CardBacks:
            return CardBackTab;
        case CustomizationType::Backgrounds:
            return BackgroundTab;
        // None, like a value without a case of its own, gives an empty id, and SendTabEvent passes
        // that on unchanged.
        default:
            return "";
    }
}

void CustomizationScreenVc::OnInit() {
    const auto handed = HandedDown<SettingsServices>(*this);
    _services = handed->Menu;
    _styles = handed->Styles;
    _cards = handed->CardFaces;
    _background = handed->Backgrounds;
    _openings = handed->Openings;
    _uiUtils = handed->UiUtils;
    auto tab = [this](const char* name) { return Engine::FindPart<Engine::UI::Button>(*this, name); };
    _backgroundsButton = tab("BackgroundsTab");
    _cardBacksButton = tab("CardBacksTab");
    _cardFacesButton = tab("CardFacesTab");
    _backgroundScreenView = Engine::FindPart<BackgroundScreenView>(*this, "BackgroundsPanel");
    _cardBackScreenView = Engine::FindPart<CardBackScreenView>(*this, "CardBacksPanel");
    _cardFacesScreenView = Engine::FindPart<CardFacesScreenView>(*this, "CardFacesPanel");
    // Emptied first so that a repeated init leaves no double entries; UpdateTabView walks both
    // lists with one index.
    _indicators.clear();
    _panels.clear();
    const std::array<std::tuple<CustomizationType, const char*, CustomizationScreenViewBase*>, 3> tabs{
        {{CustomizationType::Backgrounds, "BackgroundsIndicator", _backgroundScreenView},
         {CustomizationType::CardBacks, "CardBacksIndicator", _cardBackScreenView},
         {CustomizationType::CardFaces, "CardFacesIndicator", _cardFacesScreenView}}};
    for (const auto& [type, indicator, view] : tabs) {
        // A part that is not found still gets its entry, with a null view. That keeps the lists
        // equally long and in the same order, and the code that walks them tests the view before
        // using it.
        _indicators.push_back({type, Engine::FindPart<IndicatorViewBase>(*this, indicator)});
        _panels.push_back({type, view});
    }
    // The views are made in the order card faces, card backs, backgrounds.
    for (CustomizationScreenViewBase* view : std::initializer_list<CustomizationScreenViewBase*>{
             _cardFacesScreenView, _cardBackScreenView, _backgroundScreenView}) {
        if (view) view->Init(_styles.get());
    }
    // Read once and kept: it decides whether Done repaints the open table and which status bar
    // style Close sets.
    _isGameScene = Engine::SceneManager::GetActiveScene().name == "GameScene";
    _closeButtons = Engine::FindParts<Engine::UI::Button>(*this, "CloseButton");
    // The template's own animation (on the window's object; an older template had it on "Panel").
    _animationController = GetComponent<WindowAnimationControllerBase>().get();
    if (!_animationController) _animationController = Engine::FindPart<WindowAnimationControllerBase>(*this, "Panel");
    _navigationBar = Engine::FindPart<CustomizationScreenNavigationBarDefault>(*this, "Header");
    if (_navigationBar) {
        // Without a manager the bar is set up as on a phone.
        _navigationBar->Init(_navigationBarKeyLabel, false, _manager && _manager->IsTablet());
        _navigationBar->GetTransform().SetSiblingIndex(0);
    }
}

// The controls are locked before the animation starts and unlocked by its callback, or by the last
// line when there is no controller. Clearing _closing lets a window that was closed earlier close
// again. The tab shown last is kept, because nothing on this path resets _currentType.
void CustomizationScreenVc::Open(const std::string& placement) {
    _placement = placement;
    _closing = false;
    SetControlsActiveState(false);
    if (_animationController) {
        _animationController->RunOpenAnimation([this] { SetControlsActiveState(true); });
    }
    ResetView();
    // Each handler only keeps the pending style of its kind.
    if (_cardFacesScreenView && !_cardStyleToken)
        _cardStyleToken = _cardFacesScreenView->OnCardStyleSelected().Subscribe(
            [this](CardStyle style) { _selectedCardStyle = style; });
    // The token test keeps a reopened window from subscribing twice: closing leaves the tokens in
    // place and OnDestroyed drops them.
    if (_cardBackScreenView && !_cardBackToken)
        _cardBackToken = _cardBackScreenView->OnCardBackSelected().Subscribe(
            [this](CardBackStyle style) { _selectedCardBackStyle = style; });
    if (_backgroundScreenView && !_backgroundToken)
        _backgroundToken = _backgroundScreenView->OnBackgroundSelected().Subscribe(
            [this](BackgroundStyle style) { _selectedBackgroundStyle = style; });
    if (!_animationController) SetControlsActiveState(true);
}

// Loading the pending values from the provider discards picks left from an earlier visit and makes
// an untouched kind compare equal in Done. If the player then picks just a card back, the face and
// background still match and neither is written.
void CustomizationScreenVc::ResetView() {
    if (_styles) {
        _selectedCardStyle = _styles->GetCardStyle();
        _selectedCardBackStyle = _styles->GetCardBackStyle();
        _selectedBackgroundStyle = _styles->GetBackgroundStyle();
    }
    UpdateTabView();
    for (auto& panel : _panels) {
        if (panel.ScreenView) panel.ScreenView->ResetView();
    }
}

// Works in two passes, everything off and then the current type on, so the tab shown before cannot
// stay lit. A type without an entry, such as None, leaves all tabs off.
void CustomizationScreenVc::UpdateTabView() {
    for (std::size_t i = 0; i < _panels.size(); ++i) {
        if (i < _indicators.size() && _indicators[i].IndicatorView)
            _indicators[i].IndicatorView->SetState(IndicatorState::TurnOff);
        if (_panels[i].ScreenView) _panels[i].ScreenView->ActivateButtons(false);
    }
    const auto indicator = std::find_if(_indicators.begin(), _indicators.end(),
                                        [this](const CustomizationTypeIndicator& i) { return i.Type == _currentType; });
    if (indicator != _indicators.end() && indicator->IndicatorView)
        indicator->IndicatorView->SetState(IndicatorState::TurnOn);
    const auto panel = std::find_if(_panels.begin(), _panels.end(),
                                    [this](const CustomizationPanel& p) { return p.Type == _currentType; });
    if (panel != _panels.end() && panel->ScreenView) panel->ScreenView->ActivateButtons(true);
}

void CustomizationScreenVc::ShowLogic(Quillfern::UI::Callback onComplete) {
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    // Balanced by ResumeUpdates in OnCloseAnimationComplete; a way out that skipped that step
    // would leave updates paused.
    _services.PauseUpdates();
    for (auto& panel : _panels) {
        if (panel.ScreenView) panel.ScreenView->ShowLogic();
    }
    // The tab that is up when the window appears is reported like a switched one. Opening on
    // backgrounds and then tapping card backs therefore counts two openings, one for each tab.
    SendTabEvent();
}

void CustomizationScreenVc::SendTabEvent() {
    const std::string tab = TabIdOf(_currentType);
    if (_openings) _openings->IncreaseOpeningsNumberForScreen(tab);
    // The two calls take their arguments in opposite order: tab first for the display, screen
    // first for the action.
    _services.ScreenDisplay(tab, Screen);
    _services.ScreenAction(Screen, tab);
}

void CustomizationScreenVc::SwitchTab(CustomizationType type) {
    _services.Click();
    // Must be set before the next two calls, as both read it. A tap on the tab already shown is
    // not filtered out, so it is counted and reported again. Pending picks survive the switch.
    _currentType = type;
    SendTabEvent();
    UpdateTabView();
}

void CustomizationScreenVc::OnSubscribe() {
    // Escape and the close buttons go straight to Close, past the code that writes the pending
    // styles.
    if (_manager) _manager->SetOnEscape([this] { Close(); });
    for (auto* close : _closeButtons) _links.Add(close, [this] { Close(); });
    _links.Add(_backgroundsButton, [this] { SwitchTab(CustomizationType::Backgrounds); });
    _links.Add(_cardBacksButton, [this] { SwitchTab(CustomizationType::CardBacks); });
    _links.Add(_cardFacesButton, [this] { SwitchTab(CustomizationType::CardFaces); });
    if (_navigationBar) _navigationBar->Subscribe([this] { OnDoneButtonClicked(); }, nullptr);
}

// Mirrors OnSubscribe: the handlers capture this window, so whatever is linked there has to be
// released here.
void CustomizationScreenVc::OnUnsubscribe() {
    if (_manager) _manager->SetOnEscape(nullptr);
    _links.Clear();
    if (_navigationBar) _navigationBar->Unsubscribe();
}

void CustomizationScreenVc::OnDestroyed() {
    // These handlers capture the window too and outlive a mere close, so they are dropped before
    // the base class finishes the teardown.
    _cardStyleToken.Reset();
    _cardBackToken.Reset();
    _backgroundToken.Reset();
    AbstractWindowViewController::OnDestroyed();
}

// Serves as the lock while the window animates in or out.
void CustomizationScreenVc::SetControlsActiveState(bool active) {
    for (auto& panel : _panels) {
        if (panel.ScreenView) panel.ScreenView->SetInteractableState(active);
    }
    for (auto* tab : {_backgroundsButton, _cardBacksButton, _cardFacesButton})
        if (tab) tab->SetInteractable(active);
    for (auto* close : _closeButtons) close->SetInteractable(active);
}

void CustomizationScreenVc::OnDoneButtonClicked() {
    // Done is not among the controls that SetControlsActiveState locks, so this test is what stops
    // another tap during closing from being reported again.
    if (_closing) return;
    _services.Click();
    _services.ScreenAction(Screen, "done");
    Close();
    auto send = [this](const char* tab, const std::string& mode) {
        if (_services.analytics) _services.analytics->SendScreenActionCustomization(Screen, tab, mode);
    };
    // The comparison has to come before the setter, or a change could no longer be seen. With face
    // 2 stored and face 3 pending, the provider receives face 3, the table is repainted if the
    // window lies over the game scene, and the event's mode is "CardFace" plus the number text of
    // the pending style. An unchanged kind causes no write, repaint or event.
    if (_styles && _selectedCardStyle != _styles->GetCardStyle()) {
        _styles->SetCardStyle(_selectedCardStyle);
        if (_isGameScene && _cards) _cards->ApplyFaceStyle(_selectedCardStyle);
        send(CardFaceTab, "CardFace" + CardStyleExtension::GetStringNumber(_selectedCardStyle));
    }
    if (_styles && _selectedCardBackStyle != _styles->GetCardBackStyle()) {
        _styles->SetCardBackStyle(_selectedCardBackStyle);
        if (_isGameScene && _cards) _cards->ApplyBackStyle(_selectedCardBackStyle);
        send(CardBackTab, "CardBack" + CardBackStyleExtension::GetStringNumber(_selectedCardBackStyle));
    }
    if (_styles && _selectedBackgroundStyle != _styles->GetBackgroundStyle()) {
        _styles->SetBackgroundStyle(_selectedBackgroundStyle);
        if (_isGameScene && _background) _background->ApplyBackgroundStyle(_selectedBackgroundStyle);
        send(BackgroundTab, "Background" + BackgroundStyleExtension::GetStringNumber(_selectedBackgroundStyle));
    }
    // Runs once after the three setters, also when nothing has changed.
    if (_services.profile) _services.profile->Customization.Save();
}

void CustomizationScreenVc::Close() {
    if (_closing) return;
    // Raised before anything else happens, so a second call returns at once and Back is requested
    // once per Open.
    _closing = true;
    _services.SetCurrentUIPlacement(Screen);
    SetControlsActiveState(false);
    // Handlers are detached before the animation starts, so input cannot act on a window that is
    // already leaving.
    Unsubscribe();
    if (_uiUtils)
        _uiUtils->SetStatusBarStyle(_isGameScene ? Quillfern::Core::StatusBarStyle::Light
                                                 : Quillfern::Core::StatusBarStyle::Dark);
    if (_animationController) {
        _animationController->RunCloseAnimation([this] { OnCloseAnimationComplete(); });
    } else {
        OnCloseAnimationComplete();
    }
}

// The last step of closing, reached with or without an animation. Phones go back with a swipe
// transition; on tablets the pointer stays null and Back gets no transition. Updates resume even
// when there is no manager.
void CustomizationScreenVc::OnCloseAnimationComplete() {
    std::shared_ptr<Quillfern::UI::IWindowTransition> back;
    if (_manager && !_manager->IsTablet())
        back = std::make_shared<Quillfern::UI::WindowSwipeTransitionBack>(Quillfern::UI::QSwipeAnimationType::DownUp,
                                                                          0.4f);
    if (_manager) _manager->Back(back);
    _services.ResumeUpdates();
}

}  // namespace Harrowdeck::Menus

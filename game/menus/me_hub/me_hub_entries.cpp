/*
 * Turns the hub's entry asset into working entries and tells an open hub when to refresh. When the
 * hub asks the sender for its elements, the sender calls the factory's Create, which writes press
 * actions, availability tests and content lookups into the asset's own settings objects and
 * returns them in order. Presses then run through the factory into reports and screens, while tab
 * clicks and the back step go through the sender to the menu hosts. Changes of ticket flag, focus
 * and orientation lead to one shared update event. Init must come before the hub is opened,
 * because without a factory the sender returns an empty list.
 */
#include "game/menus/me_hub/me_hub_entries.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/anim/tween.h"
#include "engine/core/handle.h"
#include "game/me/tab_bar_buttons.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/main/menu_scene_port.h"
#include "game/menus/settings/settings_services.h"
#include "game/menus/settings/settings_sub_window.h"
#include "game/menus/tabbar/tab_bar_button_click.h"
#include "game/save/player_profile.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/ui/me/me_window_controller.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Menus {

using Quillfern::UI::MeWindowElementModel;
using Type = MeSettingsScriptableElementType;

namespace {
// The screen an entry's panel reports.
std::string ScreenNameOf(Type type) {
    // ScreenOpenReport compares the result with "optional_settings" to send the settings display
    // event, so renaming that screen here alone would silence the event.
    switch (type) {
        case Type::AboutGame:
            return "about_screen";
        case Type::Settings:
            return "optional_settings";
        case Type::Awards:
            return "awards_screen";
        default:
            return "";
    }
}
}  // namespace

// ---- templates ---------------------------------------------------------------

bool MeTemplateSettings::HasTemplate(Type type, bool isTablet) const {
    // The test is for content, not for a list row: a row whose Content is null counts as no
    // template.
    return GetTemplate(type, isTablet) != nullptr;
}

// The first row of the type wins, even when its Content is null, so a later duplicate is not
// reached. Phone and tablet lists are separate, with no fallback from one to the other.
std::shared_ptr<Engine::GameObject> MeTemplateSettings::GetTemplate(Type type, bool isTablet) const {
    for (const auto& t : isTablet ? TemplatesTablet : TemplatesPhone) {
        if (t.Type == type) return t.Content;
    }
    return nullptr;
}

// ---- factory -----------------------------------------------------------------

MeSettingsFactoryScriptable::MeSettingsFactoryScriptable(std::shared_ptr<MeSettingsScriptable> entries,
                                                         std::shared_ptr<MeTemplateSettings> templates,
                                                         std::shared_ptr<Engine::GameObject> toastTemplate,
                                                         std::shared_ptr<Engine::GameObject> tabBarTemplate,
                                                         bool isTablet, MeHubServices services)
    : _entries(std::move(entries)),
      _templates(std::move(templates)),
      _toast(std::move(toastTemplate)),
      _tabBar(std::move(tabBarTemplate)),
      _isTablet(isTablet),
      _services(std::move(services.Menu)),
      _zendesk(std::move(services.Zendesk)),
      _app(std::move(services.App)) {}

// Each call fills the same settings objects again and replaces their functions, so the returned
// pointers are shared with the asset and with earlier lists. Many of those functions capture this
// factory, which therefore has to outlive the entries' use.
std::vector<Quillfern::UI::MeWindowElementSettingsPtr> MeSettingsFactoryScriptable::Create(
    Quillfern::UI::MeWindowController& controller) {
    // The scene's services of the manager the hub's view was made under.
    if (const auto* view = controller.View()) _scene = HandedDown<SettingsServices>(*view);
    std::vector<Quillfern::UI::MeWindowElementSettingsPtr> list;
    if (!_entries) return list;
    for (std::size_t i = 0; i < _entries->Elements.size(); ++i) {
        // A bad entry type throws out of here: no list is returned, but the entries before it have
        // already been filled.
        FillSettings(_entries->Elements[i], i);
        list.push_back(_entries->Elements[i].Settings);
    }
    return list;
}

// Sets the functions shared by all entry types first, then lets the switch replace or add to them
// for single types. Settings must not be null. A type without a case, such as Settings or
// AboutGame, keeps the shared press action.
void MeSettingsFactoryScriptable::FillSettings(const MeSettingsScriptableElement& element, std::size_t index) {
    const Type type = element.ElementType;
    if (type == Type::SuitsMode || type == Type::ScoringMode || static_cast<int>(type) > 12)
        throw std::out_of_range("Me hub entry of type " + std::to_string(static_cast<int>(type)) +
                                " cannot be a list entry");
    auto& s = *element.Settings;
    // A copy, so the actions report the name as it was at this call; a later change in the asset
    // shows after the next Create.
    const std::string action = s.ActionNameForAnalytics;
    s.PressActionDefault = [this, type, action](MeWindowElementModel&) {
        _services.ScreenAction(ScreenId, action);
        ScreenOpenReport(type);
    };
    // The settings object is reused between calls, so an old lookup is cleared before the
    // templates are tested. The Awards case below also reads this function to learn whether the
    // entry has a panel.
    s.GetContentTemplateFunc = nullptr;
    if (_templates && _templates->HasTemplate(type, _isTablet)) {
        // The lookup holds its own reference to the templates and does not need the factory. It
        // runs when the content is asked for, not now.
        auto templates = _templates;
        const bool tablet = _isTablet;
        s.GetContentTemplateFunc = [templates, type, tablet](MeWindowElementModel&) {
            return templates->GetTemplate(type, tablet);
        };
    }
    // Leaving Awards on a phone reports the action "back" on "awards_screen", then the display of
    // "me" coming from "awards_screen", and sets the placement to "me". On a tablet the "back"
    // action is left out.
    s.PressActionContentBack = [this, type](MeWindowElementModel&) {
        BackReport(type);
        ScreenBackReport(type);
    };
    switch (type) {
        case Type::EmptySpace:
            // Only a spacer at the top of the list gets a height by device; spacers further down
            // keep the asset's.
            if (index == 0) s.Height = _isTablet ? 24.0f : 32.0f;
            break;
        case Type::Awards:
            s.ShowContentHeaderSeparator = _isTablet;
            // Without a panel of its own, the entry opens the trophy room over the hub.
            if (!s.GetContentTemplateFunc) {
                s.PressActionDefault = [this, type, action](MeWindowElementModel&) {
                    _services.ScreenAction(ScreenId, action);
                    ScreenOpenReport(type);
                    // _scene is read at the press, so the trophy room belongs to the scene of the
                    // latest Create. With no scene the reports still go out and nothing opens.
                    if (const auto& scene = _scene ? _scene->Scene : nullptr) scene->OpenAwards();
                };
            }
            break;
        case Type::HowToPlay:
            s.PressActionDefault = [this, action](MeWindowElementModel&) { OnHowToPlayClicked(action); };
            break;
        case Type::Help:
            s.PressActionDefault = [this, action](MeWindowElementModel&) { OnHelpClick(action); };
            break;
        case Type::PrivacyRights:
            s.PressActionDefault = [this, action](MeWindowElementModel&) { OnPrivacyRightClick(action); };
            break;
        case Type::PrivacyPreferences:
            // A function rather than a stored flag, because the answer can change while the app
            // runs. Without an app controller the entry is unavailable.
            s.GetControlAvailabilityFunc = [app = _app](MeWindowElementModel&) {
                return app && app->IsPrivacyPreferencesAvailable();
            };
            s.PressActionDefault = [this, action](MeWindowElementModel&) { OnPrivacyPreferencesClick(action); };
            break;
        case Type::MyTickets:
            // Either a waiting message or the stored flag is enough. With a count of 0 and the
            // flag set, the entry stays available, so a player who once had tickets can still
            // reach them.
            s.GetControlAvailabilityFunc = [zendesk = _zendesk, profile = _services.profile](MeWindowElementModel&) {
                if (zendesk && zendesk->MessagesCount() >= 1) return true;
                return profile && profile->Settings.ZendeskTicketsShown();
            };
            s.PressActionDefault = [this, action](MeWindowElementModel&) { OnMyTicketsClick(action); };
            break;
        default:
            break;
    }
}

void MeSettingsFactoryScriptable::OnHowToPlayClicked(const std::string& actionName) const {
    _services.ScreenAction(ScreenId, actionName);
    // The placement goes back to the hub before the tutorial starts, so whatever the game reports
    // at its start can be tied to "me".
    _services.SetCurrentUIPlacement(ScreenId);
    if (const auto& tutorial = _scene ? _scene->MeTutorial : nullptr) tutorial->StartTutorial("main_screen_new_game");
}

void MeSettingsFactoryScriptable::OnHelpClick(const std::string& actionName) const {
    // The delayed call captures the support desk itself, not this factory, so it still works if
    // the factory is gone when the wait ends. The other native screens do the same.
    Delayed(actionName, [zendesk = _zendesk] {
        if (zendesk) zendesk->ShowHelpCenter(0);
    });
}

void MeSettingsFactoryScriptable::OnPrivacyPreferencesClick(const std::string& actionName) const {
    Delayed(actionName, [app = _app] {
        if (app) app->ShowPrivacyPreferences();
    });
}

void MeSettingsFactoryScriptable::OnPrivacyRightClick(const std::string& actionName) const {
    Delayed(actionName, [app = _app] {
        if (app) app->ShowPrivacyRights();
    });
}

void MeSettingsFactoryScriptable::OnMyTicketsClick(const std::string& actionName) const {
    Delayed(actionName, [zendesk = _zendesk] {
        if (zendesk) zendesk->ShowUserTickets(0);
    });
}

void MeSettingsFactoryScriptable::Delayed(const std::string& actionName, std::function<void()> action) const {
    _services.ScreenAction(ScreenId, actionName);
    // Unscaled time keeps the wait at 0.3 seconds even when the game's time scale is slowed or
    // stopped.
    Engine::Anim::DelayedCall(NativeScreenDelay, std::move(action)).SetUpdate(Engine::Anim::UpdateTime::Unscaled);
}

void MeSettingsFactoryScriptable::ScreenOpenReport(Type type) const {
    const std::string screen = ScreenNameOf(type);
    _services.ScreenDisplay(screen, ScreenId);
    // On a tablet the placement stays as it was, since the panel opens beside the list instead of
    // replacing it.
    if (!_isTablet) _services.SetCurrentUIPlacement(screen);
    if (screen == "optional_settings" && _services.analytics) _services.analytics->SendSettingsDisplay();
}

void MeSettingsFactoryScriptable::ScreenBackReport(Type type) const {
    _services.ScreenDisplay(ScreenId, ScreenNameOf(type));
    _services.SetCurrentUIPlacement(ScreenId);
}

void MeSettingsFactoryScriptable::BackReport(Type type) const {
    if (_isTablet) return;
    // These are the types ScreenNameOf has a name for; a new named screen needs adding in both
    // places to report its back step.
    if (type == Type::Awards || type == Type::Settings || type == Type::AboutGame)
        _services.ScreenAction(ScreenNameOf(type), "back");
}

// ---- sender ------------------------------------------------------------------

MeWindowAppStateSender::~MeWindowAppStateSender() {
    // The subscriptions call back with a plain this, so they must end before the members go.
    Dispose();
}

void MeWindowAppStateSender::Init(std::shared_ptr<MeSettingsFactoryScriptable> factory, MeHubServices services) {
    _factory = std::move(factory);
    _services = std::move(services.Menu);
    _zendesk = std::move(services.Zendesk);
    _app = std::move(services.App);
    auto& settings = _services.profile;
    // Once the flag is stored there is nothing left to wait for, so the count is not followed in
    // later runs.
    if (_zendesk && settings && !settings->Settings.ZendeskTicketsShown()) {
        _ticketsToken =
            _zendesk->UpdateMessagesCount().Subscribe([this](std::int32_t count) { UpdateZendeskCounter(count); });
        // Handles messages that arrived before the subscription. It must come after it: a positive
        // count resets the token, and subscribing afterwards would leave the count followed for no
        // use.
        UpdateZendeskCounter(_zendesk->MessagesCount());
    }
    if (_app) {
        _focusToken = _app->EngineFocusChanged().Subscribe([this](bool focused) {
            if (!focused) return;
            // The hub asks again after the frame the app came back in.
            Engine::Anim::DelayedCall(0, [weak = weak_from_this()] {
                // The sender may be destroyed between the focus change and this call, so it is
                // reached by a weak pointer. That requires the sender to be owned by a shared
                // pointer, as UiElementsWrapper does.
                if (auto self = weak.lock()) self->_requestUpdate.Raise();
            }).SetUpdate(Engine::Anim::UpdateTime::Unscaled);
        });
    }
    // The link from a new ticket to the hub: a positive count stores the flag, the flag's change
    // raises the update, and the MyTickets test can then answer yes.
    if (settings)
        _ticketsShownToken =
            settings->Settings.OnZendeskTicketsShownChange.Subscribe([this] { _requestUpdate.Raise(); });
}

// Works once: a count of 0 changes nothing, while a count of 2 stores the flag and drops the
// subscription, so a later fall to 0 does not take the entry away.
void MeWindowAppStateSender::UpdateZendeskCounter(int count) {
    if (count <= 0 || !_services.profile) return;
    _services.profile->Settings.SetZendeskTicketsShown(true);
    _ticketsToken.Reset();
}

bool MeWindowAppStateSender::ShouldOpenProfileByDefault() const {
    return _factory && _factory->IsTablet();
}

Quillfern::UI::MeWindowElementsSettings MeWindowAppStateSender::GetElementsSettings(
    Quillfern::UI::MeWindowController& controller) {
    _elements = _factory ? _factory->Create(controller) : std::vector<Quillfern::UI::MeWindowElementSettingsPtr>{};
    Quillfern::UI::MeWindowElementsSettings result;
    result.ElementsList = _elements;
    if (ShouldOpenProfileByDefault() && _elements.size() > 3) {
        // The default is chosen by position, the fourth entry, while the reports below name the
        // settings screen. Reordering the asset means changing this index too. A list of three or
        // fewer gets no default.
        result.DefaultElement = _elements[3];
        if (_services.analytics) _services.analytics->SendSettingsDisplay();
        _services.ScreenDisplay("optional_settings", MeScreenId);
    }
    return result;
}

Quillfern::UI::MeWindowController* MeWindowAppStateSender::OpenMeWindow(Quillfern::UI::WindowsManager& manager,
                                                                        bool isScreencast) {
    Quillfern::UI::MeWindowLayoutSettings layout;
    layout.FadeAnimationDuration = 0;
    const auto buttons =
        isScreencast ? Ui::TabBarButtons::GetMeButtons() : Ui::TabBarButtons::GetBarButtons(_services.NewLoopOn());
    Quillfern::UI::MeWindowSettings settings(shared_from_this(), _factory ? _factory->TabBarTemplate() : nullptr,
                                             _factory ? _factory->ToastTemplate() : nullptr, buttons,
                                             ShouldReopenContent(), layout);
    auto* opened = manager.Open<Quillfern::UI::MeWindowController, Quillfern::UI::MeWindowSettings>(settings);
    // A later scene's manager is followed instead of the one gone.
    if (!_orientationToken || _managerHandle.Get().get() != &manager) {
        _manager = &manager;
        // The plain pointer cannot tell that its manager was destroyed; the handle can, so it is
        // tested before the pointer is used for a tab click or the back step.
        _managerHandle = Engine::Handle<Quillfern::UI::WindowsManager>(manager);
        _orientationToken = manager.OrientationChanged().Subscribe(
            [this](Quillfern::UI::QuillScreenOrientation) { _requestUpdate.Raise(); });
    }
    _services.SetCurrentUIPlacement(MeScreenId);
    if (_factory) _factory->Subscribe();
    return opened;
}

void MeWindowAppStateSender::OnTabBarClick(Quillfern::UI::TabBarButtonType type) {
    if (!_managerHandle.Get()) return;
    // A click counts only while the hub is the top window; with another window over it the click
    // is dropped.
    auto* top = _manager ? dynamic_cast<Quillfern::UI::MeWindowController*>(_manager->GetTop()) : nullptr;
    if (!top) return;
    if (_factory) _factory->Unsubscrube();
    // Me again does nothing; the main tab leaves for the main menu's host; another tab hides the hub
    // (with the panel open in it) and opens its screen behind the white fade.
    if (type == Quillfern::UI::TabBarButtonType::Main) {
        MenuHosts::GoTo(*_manager, nullptr);
        return;
    }
    // The click lives for this call only: the hub is hidden within it.
    TabBarButtonClick click(
        Quillfern::UI::TabBarButtonType::Me,
        [top](bool beforePopup, bool playAnimation, std::function<void()> then) {
            top->Hide(beforePopup, playAnimation, std::move(then));
        },
        [] {}, MeScreenId);
    click.Execute(type, _manager, HandedDown<SettingsServices>(*_manager)->Scene, _services);
}

void MeWindowAppStateSender::OnClickSound() {
    _services.Click();
}

void MeWindowAppStateSender::OnBack() {
    if (_managerHandle.Get()) MenuHosts::GoTo(*_manager, nullptr);
    if (_factory) _factory->Unsubscrube();
}

void MeWindowAppStateSender::Unsubscribe() {
    if (_factory) _factory->Unsubscrube();
}

void MeWindowAppStateSender::Dispose() {
    _ticketsToken.Reset();
    _focusToken.Reset();
    _ticketsShownToken.Reset();
    // An empty orientation token also makes the next OpenMeWindow follow its manager afresh, even
    // the same one. The other three subscriptions return only through Init.
    _orientationToken.Reset();
    _manager = nullptr;
}

// ---- wrapper -----------------------------------------------------------------

void UiElementsWrapper::Init(std::shared_ptr<MeSettingsFactoryScriptable> factory, MeHubServices services,
                             std::shared_ptr<MeHubTemplates> templates) {
    // Copied here because the same pointer is moved on to the sender below; both then share one
    // factory.
    _factory = factory;
    _templates = std::move(templates);
    _sender->Init(std::move(factory), std::move(services));
}

void UiElementsWrapper::Unsubscribe() {
    if (_sender && _factory) _factory->Unsubscrube();
}

void UiElementsWrapper::Dispose() {
    if (_sender) _sender->Dispose();
}

}  // namespace Harrowdeck::Menus

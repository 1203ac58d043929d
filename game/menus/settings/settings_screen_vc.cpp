/*
 * Drives the settings window: it finds its rows by part name, fills them from the profile, the
 * scoring mode and the platform services, and turns presses into switch flips, sub windows, help
 * pages or the tutorial. OnInit has to come first, because the later steps rely on the pointers
 * and the switch helper it stores. ShowLogic then paints the current state, while OnSubscribe
 * connects the handlers that react to presses, ticket counts, language changes and the return to
 * the foreground. Close saves the settings, disables the controls and drops those handlers before
 * it leaves the window, so Open has to enable the controls again.
 */
#include "game/menus/settings/settings_screen_vc.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/settings/about_vc.h"
#include "game/menus/settings/menu_label.h"
#include "game/menus/settings/mode_screens.h"
#include "game/menus/settings/scoring_mode_vc.h"
#include "game/menus/settings/settings_content.h"
#include "game/menus/settings/settings_gameplay_vc.h"
#include "game/menus/settings/settings_sub_window.h"
#include "game/menus/statistics/statistics_vc.h"
#include "game/rules/scoring/score_accumulator.h"
#include "game/save/player_profile.h"
#include "game/table/widgets/settings_toggle.h"
#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/transitions/window_swipe_transition.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Menus {

using Quillfern::UI::QSwipeAnimationType;

namespace {
// The four switches of this screen, in the order of their parts below.
constexpr std::array<SettingsSwitch, 4> kSwitches{SettingsSwitch::Sound, SettingsSwitch::Vibration,
                                                  SettingsSwitch::AutoLock, SettingsSwitch::LeftHand};
}  // namespace

void SettingsScreenVc::Open(const std::string& placement) {
    // The placement is only kept here; OpenSubWindow hands it on to the sub windows opened from
    // this screen.
    _placement = placement;
    SetControlsActiveState(true);
}

void SettingsScreenVc::OnInit() {
    const auto handed = HandedDown<SettingsServices>(*this);
    _services = handed->Menu;
    // ShowLogic, ApplyLayout and the toggle handlers dereference this optional without a test, so
    // it must be filled before any of them runs.
    _switches.emplace(*handed);
    _scoringMode = handed->ScoringMode;
    _app = handed->App;
    _zendesk = handed->Zendesk;
    _tutorial = handed->Tutorial;
    FindToggles(*this);
    // Inactive children have to be included: ApplyLayout can only switch on objects held in these
    // lists, so a row that starts hidden would otherwise stay hidden.
    for (const auto& tag : GetGameObject().GetComponentsInChildren<SettingsRowGroup>(Engine::IncludeInactive::Yes)) {
        auto* object = &tag->GetGameObject();
        switch (tag->kind) {
            case SettingsRowGroup::Kind::HighscoreDeactivated:
                _highscoreDeactivatedObjects.push_back(object);
                break;
            case SettingsRowGroup::Kind::HighscoreActivated:
                _highscoreActivatedObjects.push_back(object);
                break;
            case SettingsRowGroup::Kind::IosHighscoreDeactivated:
                _iosHighscoreDeactivatedObjects.push_back(object);
                break;
            case SettingsRowGroup::Kind::AutoFdDeactivated:
                _autoFdDeactivatedObjects.push_back(object);
                break;
        }
    }
    // The Apply methods test these pointers before use, so a layout that lacks one of the parts
    // simply skips that step.
    auto object = [this](const char* name) { return Engine::FindPartObject(*this, name); };
    auto image = [this](const char* name) { return Engine::FindPart<Engine::UI::Image>(*this, name); };
    _noMoreMovesButtonRoot = object("NoMoreMovesButton");
    _howToPlayLine = object("HowToPlayLine");
    _howToPlaySpasing = object("HowToPlaySpacing");
    _drawModeUpSpacing = object("DrawModeUpSpacing");
    _leftHandSpacing = object("LeftHandSpacing");
    _noMoreLine = object("NoMoreLine");
    _autolockImage = image("AutolockCell");
    _leftHandModeImage = image("LeftHandCell");
    // The same part name is looked up again below as a Button: the image is needed for the cell
    // sprite, the button for presses and visibility.
    _drawModeImage = image("DrawModeButton");
    _statisticsImage = image("StatisticsButton");
    _howToPlayImage = image("HowToPlayButton");
    _helpImage = image("HelpButton");
    _noMoreImage = image("NoMoreMovesButton");
    _howToPlayIcon = image("HowToPlayIcon");
    _helpIcon = image("HelpIcon");
    auto button = [this](const char* name) { return Engine::FindPart<Engine::UI::Button>(*this, name); };
    auto text = [this](const char* name) { return Engine::FindPart<Engine::UI::Text>(*this, name); };
    _scoringModeButton = button("ScoringModeButton");
    _drawModeButton = button("DrawModeButton");
    _suitsModeButton = button("SuitsModeButton");
    _howToPlayButton = button("HowToPlayButton");
    _helpButton = button("HelpButton");
    _myTicketsButton = button("MyTicketsButton");
    _aboutButton = button("AboutButton");
    _privacyPreferencesButton = button("PrivacyPreferencesButton");
    _privacyRightsButton = button("PrivacyRightsButton");
    _settingGameplayButton = button("GameplayButton");
    // Several parts may carry this name, and each one found gets the same close handler in
    // OnSubscribe.
    _closeButtons = Engine::FindParts<Engine::UI::Button>(*this, "CloseButton");
    _textMode = text("ScoringModeText");
    _drawModeText = text("DrawModeText");
    _suitsModeText = text("SuitsModeText");
    _privacyPreferencesText = text("PrivacyPreferencesText");
    _title = text("Title");
    _vibrationCell = Engine::FindPartObject(*this, "VibrationCell");
    if (_vibrationCell) _vibrationCell->SetActive(_switches->VibrationSupported());
}

void SettingsScreenVc::ShowLogic(Quillfern::UI::Callback onComplete) {
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    // Paired with ResumeUpdates at the end of Close; a way out of this screen that skips Close
    // would leave the updates paused.
    _services.PauseUpdates();
    ApplyValueTexts();
    if (_myTicketsButton) {
        // Once the profile flag is set, the tickets row shows whatever the count is. Until then
        // the count decides, and a missing _zendesk counts as 0, which hides the row.
        if (_services.profile && _services.profile->Settings.ZendeskTicketsShown()) {
            _myTicketsButton->GetGameObject().SetActive(true);
        } else {
            ApplyTicketsCount(_zendesk ? _zendesk->MessagesCount() : 0);
        }
    }
    ApplyRegion();
    if (_app) _app->AppSettingsPressed();
    const auto toggles = ScreenToggles();
    // Index i ties toggles[i] to kSwitches[i], so ScreenToggles must return the toggles in the
    // order Sound, Vibration, AutoLock, LeftHand. With another order a row would show and flip the
    // wrong setting. OnSubscribe relies on the same pairing.
    for (std::size_t i = 0; i < kSwitches.size(); ++i) {
        if (toggles[i]) toggles[i]->SetIsOn(_switches->State(kSwitches[i]), false);
    }
    ApplyLayout();
    if (_zendesk) _zendesk->RequestUnreadMessagesCount();
}

// Runs on show and again after a language change, so it must hold only work that can be repeated.
// The scoring text needs _scoringMode, while the draw and suits texts need the profile; either
// half works without the other.
void SettingsScreenVc::ApplyValueTexts() {
    if (_textMode && _scoringMode) {
        switch (_scoringMode->SelectedScoringMode()) {
            case Core::ETypeScore::Standard:
                _textMode->SetText(_services.Text(_keyStandart));
                break;
            case Core::ETypeScore::Vegas:
                _textMode->SetText(_services.Text(_keyVegas));
                break;
            case Core::ETypeScore::Prank:
                _textMode->SetText(_services.Text(_keyPrank));
                break;
            // An unlisted scoring type leaves the text that is already on the row.
            default:
                break;
        }
    }
    if (!_services.profile) return;
    const auto& settings = _services.profile->Settings;
    if (_drawModeText) {
        if (settings.CurrentDrawMode() == Core::DrawMode::Draw1) _drawModeText->SetText(_services.Text(_keyDraw1));
        if (settings.CurrentDrawMode() == Core::DrawMode::Draw3) _drawModeText->SetText(_services.Text(_keyDraw3));
    }
    // The label is the enumerator's numeric value, so renumbering the suits mode enum would change
    // what the player reads.
    if (_suitsModeText) _suitsModeText->SetText(std::to_string(static_cast<int>(settings.SuitsMode())));
}

// A positive count works as a latch: with 3 the row appears and the profile flag is set, so later
// shows skip the count. With 0 the row is hidden and the flag is left as it was, so a later count
// can still reveal the row.
void SettingsScreenVc::ApplyTicketsCount(int count) {
    if (_myTicketsButton) _myTicketsButton->GetGameObject().SetActive(count > 0);
    if (count > 0 && _services.profile) _services.profile->Settings.SetZendeskTicketsShown(true);
}

// Called on show and each time the app comes back to the foreground. Without _app the region test
// is false, which selects the general privacy text.
void SettingsScreenVc::ApplyRegion() {
    _isUsRegion = _app && _app->GetRegion() == Quillfern::Native::QuillRegion::US_CA;
    if (_privacyPreferencesText)
        _privacyPreferencesText->SetText(
            _services.Text(_isUsRegion ? "common_do_not_sell" : "common_privacy_preferences"));
    // The row fits the text just written; the platform may have changed what it offers.
    if (auto content = GetGameObject().GetComponent<SettingsContent>()) {
        content->FixHeight();
        content->UpdatePrivacyPreferencesAvailability();
    } else if (_privacyPreferencesButton && _app) {
        // Without a SettingsContent component the screen sets the row's visibility itself; if _app
        // is missing too, the row keeps its present state.
        _privacyPreferencesButton->GetGameObject().SetActive(_app->IsPrivacyPreferencesAvailable());
    }
}

void SettingsScreenVc::ApplyLayout() {
    // The flag chooses between two opposite layouts: objects tagged HighscoreDeactivated and
    // AutoFdDeactivated show when it is off, those tagged HighscoreActivated when it is on.
    const bool g = _services.NewLoopOn();
    for (auto* o : _highscoreDeactivatedObjects) o->SetActive(!g);
    for (auto* o : _highscoreActivatedObjects) o->SetActive(g);
    for (auto* o : _iosHighscoreDeactivatedObjects) o->SetActive(false);
    ApplyRowSprites(g);
    if (_suitsModeButton) _suitsModeButton->GetGameObject().SetActive(false);
    if (_noMoreMovesButtonRoot) _noMoreMovesButtonRoot->SetActive(false);
    if (_settingGameplayButton) _settingGameplayButton->GetGameObject().SetActive(g);
    if (_title) {
        const auto& key = g ? _keyOptionsTitle : _keySettingsTitle;
        // A localized title follows the language itself.
        if (auto label = _title->GetGameObject().GetComponent<MenuLabel>()) {
            label->SetKey(key);
        } else {
            _title->SetText(_services.Text(key));
        }
    }
    for (auto* o : _autoFdDeactivatedObjects) o->SetActive(!g);
    // Applied after the tagged groups, so that device support has the last word if the cell also
    // belongs to one of them.
    if (_vibrationCell) _vibrationCell->SetActive(_switches->VibrationSupported());
    if (_howToPlayLine) _howToPlayLine->SetActive(!g);
    if (_leftHandSpacing) _leftHandSpacing->SetActive(!g);
    if (_howToPlaySpasing) _howToPlaySpasing->SetActive(g);
    if (_drawModeUpSpacing) _drawModeUpSpacing->SetActive(false);
    if (_noMoreLine) _noMoreLine->SetActive(false);
}

// Picks the cell background by a row's place in its group, which differs between the loops. For
// example, auto lock takes the middle sprite and left hand the last one in the new loop, while in
// the old loop auto lock is last and left hand is first. A change to which rows ApplyLayout shows
// needs a matching change here.
void SettingsScreenVc::ApplyRowSprites(bool newLoop) {
    // A missing sprite leaves the image as it is instead of blanking it.
    const auto set = [](Engine::UI::Image* image, const Engine::UI::SpritePtr& sprite) {
        if (image && sprite) image->SetSprite(sprite);
    };
    set(_autolockImage, newLoop ? _midleCellSprite : _lastCellSprite);
    set(_leftHandModeImage, newLoop ? _lastCellSprite : _firstCellSprite);
    set(_drawModeImage, newLoop ? _singleCellSprite : _lastCellSprite);
    // The statistics row sits in the middle of the old loop's group and alone in the new loop.
    set(_statisticsImage, newLoop ? _singleCellSprite : _midleCellSprite);
    set(_howToPlayImage, newLoop ? _lastCellSprite : _firstCellSprite);
    set(_helpImage, newLoop ? _firstCellSprite : _midleCellSprite);
    set(_noMoreImage, _lastCellSprite);
    set(_howToPlayIcon, newLoop ? _newHowToPlaySprite : _oldHowToPlaySprite);
    set(_helpIcon, newLoop ? _newHelpSprite : _oldHelpSprite);
}

// The handlers capture a plain this pointer, so whatever is connected here needs its counterpart
// in OnUnsubscribe.
void SettingsScreenVc::OnSubscribe() {
    // Escape passes true, which keeps Close from reporting "done"; the close buttons pass false
    // and are reported.
    if (_manager) _manager->SetOnEscape([this] { Close(true); });
    for (auto* close : _closeButtons) _links.Add(close, [this] { Close(false); });
    const auto toggles = ScreenToggles();
    for (std::size_t i = 0; i < kSwitches.size(); ++i) {
        if (!toggles[i]) continue;
        const auto which = kSwitches[i];
        _toggleTokens[i] = toggles[i]->OnSet().Subscribe([this, which](bool on) {
            if (which == SettingsSwitch::Sound && !on) {
                // Touches stay blocked until the click has ended and sound is off.
                SetControlsActiveState(false);
                // Only switching the sound off takes this path; switching it on, like the other
                // three switches, flips directly. The callback is what enables the controls again,
                // so Flip has to call it in the end or the screen stays locked.
                _switches->Flip(which, on, [this] { SetControlsActiveState(true); });
                return;
            }
            _switches->Flip(which, on);
        });
    }
    _links.Add(_scoringModeButton, [this] { OpenSubWindow<ScoringModeVc>("scoring_mode"); });
    _links.Add(_drawModeButton, [this] { OpenSubWindow<DrawModeScreenVc>("draw_mode"); });
    _links.Add(_suitsModeButton, [this] { OpenSubWindow<SuitsModeScreenVc>("settings_suits"); });
    _links.Add(_settingGameplayButton, [this] { OpenSubWindow<SettingsGameplayVc>("optional_settings"); });
    _links.Add(_aboutButton, [this] { OpenAbout(); });
    _links.Add(Engine::FindPart<Engine::UI::Button>(*this, "StatisticsButton"),
               [this] { OpenSubWindow<StatisticsVc>("statistics"); });
    _links.Add(_howToPlayButton, [this] { HowToPlay(); });
    _links.Add(_helpButton, [this] {
        _services.ScreenAction(Screen, "simpleMenu_help");
        DelayedClick([this] {
            if (_zendesk) _zendesk->ShowHelpCenter(0);
        });
    });
    _links.Add(_myTicketsButton, [this] {
        _services.ScreenAction(Screen, "my_tickets");
        DelayedClick([this] {
            if (_zendesk) _zendesk->ShowUserTickets(0);
        });
    });
    _links.Add(_privacyPreferencesButton, [this] {
        _services.ScreenAction(Screen, "settingsMenu_privacyPreferenses");
        DelayedClick([this] {
            if (_app) _app->ShowPrivacyPreferences();
        });
    });
    _links.Add(_privacyRightsButton, [this] {
        _services.ScreenAction(Screen, "settingsMenu_privacyRights");
        DelayedClick([this] {
            if (_app) _app->ShowPrivacyRights();
        });
    });
    // With the flag already set the row is permanently shown, so the count no longer matters and
    // no subscription is made.
    if (_zendesk && _services.profile && !_services.profile->Settings.ZendeskTicketsShown()) {
        // One count is enough: the first to arrive ends the subscription, and later ones are not
        // applied until the screen subscribes again.
        _ticketsToken = _zendesk->UpdateMessagesCount().Subscribe([this](std::int32_t count) {
            _ticketsToken.Reset();
            ApplyTicketsCount(count);
        });
    }
    if (_app) {
        _appStateToken = _app->AppStateChanged().Subscribe([this](Quillfern::Native::QuillAppState state) {
            // The region and the privacy options are read again only on the return to the
            // foreground; other state changes are ignored.
            if (state != Quillfern::Native::QuillAppState::foreground) return;
            ApplyRegion();
        });
    }
    if (_services.localization)
        _languageToken = _services.localization->OnLanguageChange().Subscribe([this] { ApplyValueTexts(); });
}

void SettingsScreenVc::OnUnsubscribe() {
    // The manager holds a lambda that points at this screen, so it has to be cleared along with
    // the links and tokens.
    if (_manager) _manager->SetOnEscape(nullptr);
    _links.Clear();
    for (auto& token : _toggleTokens) token.Reset();
    _ticketsToken.Reset();
    _appStateToken.Reset();
    _languageToken.Reset();
}

void SettingsScreenVc::OnDestroyed() {
    // Covers a screen that is destroyed without passing through Close; the handlers must be gone
    // before the object they point to.
    Unsubscribe();
    AbstractWindowViewController::OnDestroyed();
}

// The state is a plain switch, not a counter: a single call with true enables the controls however
// many calls with false came before. Overlapping waits would therefore unlock the screen when the
// first one ends.
void SettingsScreenVc::SetControlsActiveState(bool active) {
    if (_soundButton) _soundButton->SetEnabled(active);
    for (auto* b : {_helpButton, _aboutButton, _scoringModeButton, _drawModeButton, _suitsModeButton, _myTicketsButton})
        if (b) b->SetInteractable(active);
    for (auto* b : _closeButtons) b->SetInteractable(active);
}

// Locks the controls, lets the click run, then performs the action. The action is moved into the
// callback because the parameter itself is gone once this method returns. The controls are enabled
// before the action runs, so an action that locks them again keeps its own state.
void SettingsScreenVc::DelayedClick(std::function<void()> action) {
    SetControlsActiveState(false);
    _services.ClickThen([this, action = std::move(action)] {
        SetControlsActiveState(true);
        action();
    });
}

// Shared path for the rows that open a window: click, placement and report come first, then the
// window opens. The report is sent even when no window results, and callers must be ready for
// null.
template <typename W>
W* SettingsScreenVc::OpenSubWindow(const std::string& report) {
    _services.Click();
    _services.SetCurrentUIPlacement(Screen);
    _services.ScreenAction(Screen, report);
    // The cast gives null both for a missing manager and for one of another type, so the single
    // test below covers the two cases.
    auto* manager = dynamic_cast<Quillfern::UI::WindowsManager*>(_manager);
    return manager ? OpenSettingsSubWindow<W>(*manager, _placement) : nullptr;
}

void SettingsScreenVc::OpenAbout() {
    // The height can only be fixed on a window that really opened; the notice to the app below is
    // sent either way.
    if (auto* about = OpenSubWindow<AboutVc>("opt_about")) about->FixHeight();
    if (_app) _app->AppSettingsAboutPressed();
}

void SettingsScreenVc::HowToPlay() {
    _services.Click();
    _services.ScreenAction(Screen, "simpleMenu_tutorial");
    // Disabled before the tutorial starts, so that a second press cannot start it again.
    if (_howToPlayButton) _howToPlayButton->SetInteractable(false);
    // Set before the tutorial starts, so that it already runs under the right placement:
    // "game_screen" when the settings were opened over GameScene, this screen's own name
    // otherwise.
    _services.SetCurrentUIPlacement(Engine::SceneManager::GetActiveScene().name == "GameScene" ? "game_screen"
                                                                                               : Screen);
    if (_tutorial) _tutorial->StartTutorialFromSettings();
}

// Shared by the close buttons and escape. The controls are locked and the handlers dropped before
// the window change, so no further press can reach this screen during the transition.
void SettingsScreenVc::Close(bool isEscape) {
    if (_services.profile) _services.profile->Settings.Save();
    if (!isEscape) _services.ScreenAction(Screen, "done");
    _services.Click();
    _services.SetCurrentUIPlacement(Screen);
    SetControlsActiveState(false);
    Unsubscribe();
    // Stays empty on a tablet, where GoTo is called without a transition; other devices get the
    // swipe back.
    std::shared_ptr<Quillfern::UI::IWindowTransition> out;
    if (_manager && !_manager->IsTablet())
        out = std::make_shared<Quillfern::UI::WindowSwipeTransitionBack>(QSwipeAnimationType::DownUp, 0.4f);
    if (_manager) MenuHosts::GoTo(*_manager, out);
    // Runs even without a manager, so the pause begun in ShowLogic ends in that case too.
    _services.ResumeUpdates();
}

}  // namespace Harrowdeck::Menus

/*
 * Keeps the height of two kinds of hub entry in step with their titles, and picks the title of the
 * privacy entry. Both poll their title in LateUpdate, set the row's height through Place and ask
 * the hub to lay out its entries again when that height really changed. The text-sized entry
 * measures at once, while the privacy entry measures in a routine at the end of the frame. The
 * privacy entry also chooses its text key anew on show, on regained focus and on rotation.
 */
#include "game/menus/me_hub/me_entry_buttons.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/common/menu_services.h"
#include "game/menus/settings/menu_label.h"
#include "game/menus/settings/settings_content.h"
#include "game/menus/settings/settings_services.h"
#include "game/save/services/audio_manager.h"
#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/me/me_window_controller.h"
#include "sdk/ui/me/me_window_view.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Menus {

using Axis = Engine::UI::Axis;

namespace {
// Starts at the control's own object and climbs, so the nearest manager wins; null when there is
// none up to the root.
Quillfern::UI::WindowsManager* ManagerAbove(const Engine::Component& control) {
    for (const Engine::Transform* at = &control.GetTransform(); at; at = at->Parent()) {
        if (auto manager = at->GetGameObject().GetComponent<Quillfern::UI::WindowsManager>()) return manager.get();
    }
    return nullptr;
}
// The hub's entries placed again under one another after `control`'s height changed (the hub
// places them by their heights when it lays them out; a title that takes its text later would
// otherwise grow into the entry under it).
void RelayoutHub(const Engine::Component& control) {
    auto* manager = ManagerAbove(control);
    auto* hub = manager ? dynamic_cast<Quillfern::UI::MeWindowController*>(manager->GetTop()) : nullptr;
    // Only a hub that is the manager's top window is laid out again; under another window the call
    // does nothing.
    if (hub && hub->View()) hub->View()->UpdateControlsSizeAndPosition(hub->Models());
}
// The row `rowHeight` high, its title `titleHeight` high on the row's midline.
void Place(Engine::UI::Text* title, Engine::UI::RectTransform& row, float titleHeight, float rowHeight) {
    if (title) {
        auto settings = title->Settings();
        // Middle alignment centres the text inside the title's own rect, which may be as high as
        // the whole row.
        settings.vertical = Engine::VerticalAlignment::Middle;
        title->SetSettings(settings);
        if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&title->GetTransform()))
            rect->SetSizeWithCurrentAnchors(Axis::Vertical, titleHeight);
    }
    row.SetSizeWithCurrentAnchors(Axis::Vertical, rowHeight);
}
}  // namespace

// ---- text-sized entry ----------------------------------------------------------

void MeButtonHarrowdeck::OnInitialize() {
    const auto localization = HandedDown<SettingsServices>(*this)->Menu.localization;
    // The token check keeps a repeated initialisation from subscribing twice.
    if (localization && !_languageToken)
        _languageToken = localization->OnLanguageChange().Subscribe([this] { ConfigureButtonHeightFromTextSize(); });
    MeWindowControlDefaultButton::OnInitialize();
}

void MeButtonHarrowdeck::ConfigureButtonHeightFromTextSize() {
    const auto localization = HandedDown<SettingsServices>(*this)->Menu.localization;
    // These languages get the fixed single-line height for both title and row, with no measuring;
    // the others, or a missing localization, take the base class's way.
    if (localization && Core::Data::LocalizationExtension::IsCurrentLanguageAsian(localization->GetActual())) {
        Place(_titleRichText, Rect(), _CellHeightSingleText, _CellHeightSingleText);
        return;
    }
    MeWindowControlDefaultButton::ConfigureButtonHeightFromTextSize();
}

void MeButtonHarrowdeck::LateUpdate() {
    if (!_watch.Changed(_titleRichText)) return;
    const float before = Rect().SizeDelta().y;
    ConfigureButtonHeightFromTextSize();
    // Changes under half a unit don't count: a row going from 60 to 60.3 leaves the hub alone, one
    // going from 60 to 84 moves the entries below it.
    if (std::abs(Rect().SizeDelta().y - before) >= 0.5f) RelayoutHub(*this);
}

void MeButtonHarrowdeck::OnDestroy() {
    _languageToken.Reset();
}

// ---- privacy-preferences entry -----------------------------------------------

const char* PrivacyPreferencesMeWindowControlDefaultButton::TitleKey(bool tablet, bool landscape, bool usRegion) {
    // Orientation matters on tablets only. A phone in the US region gets
    // _PrivacyPreferencesUsKeyJa either way up, while a US tablet gets
    // _PrivacyPreferencesUsKeyLarge in landscape and _PrivacyPreferencesUsKey in portrait. Outside
    // the US region only the portrait tablet has a key of its own.
    if (!tablet) return usRegion ? _PrivacyPreferencesUsKeyJa : _PrivacyPreferencesEuOtherKey;
    if (landscape) return usRegion ? _PrivacyPreferencesUsKeyLarge : _PrivacyPreferencesEuOtherKey;
    return usRegion ? _PrivacyPreferencesUsKey : _PrivacyPreferencesEuOtherTablet;
}

void PrivacyPreferencesMeWindowControlDefaultButton::OnInitialize() {
    _app = HandedDown<SettingsServices>(*this)->App;
    _manager = ManagerAbove(*this);
    // Without a manager the entry counts as a phone in portrait.
    _isTablet = _manager && _manager->IsTablet();
    _isLandscape = _manager && _manager->Orientation() == Quillfern::UI::QuillScreenOrientation::Landscape;
    MeWindowControlDefaultButton::OnInitialize();
}

void PrivacyPreferencesMeWindowControlDefaultButton::Subscribe() {
    MeWindowControlDefaultButton::Subscribe();
    if (_app && !_focusToken)
        _focusToken = _app->EngineFocusChanged().Subscribe([this](bool focus) {
            // ConfigureText reads the region afresh, so one that changed while the app was out of
            // focus shows on return.
            if (focus) ConfigureText();
        });
    if (_manager && !_orientationToken)
        _orientationToken =
            _manager->OrientationChanged().Subscribe([this](Quillfern::UI::QuillScreenOrientation orientation) {
                _isLandscape = orientation == Quillfern::UI::QuillScreenOrientation::Landscape;
                ConfigureText();
            });
}

void PrivacyPreferencesMeWindowControlDefaultButton::Unsubscribe() {
    MeWindowControlDefaultButton::Unsubscribe();
    _focusToken.Reset();
    _orientationToken.Reset();
}

void PrivacyPreferencesMeWindowControlDefaultButton::ShowLogic() {
    MeWindowControlDefaultButton::ShowLogic();
    ConfigureText();
}

void PrivacyPreferencesMeWindowControlDefaultButton::ConfigureText() {
    // With no app controller the title falls back to the keys for outside the US region.
    const bool us = _app && _app->GetRegion() == Quillfern::Native::QuillRegion::US_CA;
    _key = TitleKey(_isTablet, _isLandscape, us);
    if (_titleRichText) {
        _titleRichText->GetGameObject().SetActive(true);
        // A MenuLabel is given the key rather than finished text, so that the label and this entry
        // agree on what is shown.
        if (auto label = _titleRichText->GetGameObject().GetComponent<MenuLabel>()) {
            label->SetKey(_key);
        } else {
            _titleRichText->SetText(HandedDown<SettingsServices>(*this)->Menu.Text(_key));
        }
    }
    StartHeightFix();
}

void PrivacyPreferencesMeWindowControlDefaultButton::StartHeightFix() {
    // The routine is started only on an active, enabled entry. Otherwise the request is remembered
    // and OnEnable makes it again.
    if (GetGameObject().ActiveInHierarchy() && Enabled()) {
        // Stopping the earlier routine first leaves one measurement pending, however often the
        // text changes within a frame.
        _fix.Stop();
        _fixPending = false;
        _fix = StartRoutine(FixHeight());
    } else {
        _fixPending = true;
    }
}

void PrivacyPreferencesMeWindowControlDefaultButton::OnEnable() {
    if (_fixPending) StartHeightFix();
}

void PrivacyPreferencesMeWindowControlDefaultButton::ConfigureButtonHeightFromTextSize() {
    if (!_titleRichText) return;
    const float text = _titleRichText->PreferredHeight();
    // The row takes this height in both cases; only the title's own height depends on the number
    // of lines.
    const float height = TextRowHeight(text);
    // A second line takes the title's own height; one line stands in the whole row.
    Place(_titleRichText, Rect(), text > MaxHeightSingleText ? text : height, height);
}

Engine::Routine PrivacyPreferencesMeWindowControlDefaultButton::FixHeight() {
    // Waiting lets the frame's other changes to the title land before its preferred height is
    // read.
    co_await Engine::Wait::EndOfFrame();
    const float before = Rect().SizeDelta().y;
    ConfigureButtonHeightFromTextSize();
    if (std::abs(Rect().SizeDelta().y - before) >= 0.5f) RelayoutHub(*this);
}

void PrivacyPreferencesMeWindowControlDefaultButton::LateUpdate() {
    if (_watch.Changed(_titleRichText)) StartHeightFix();
}

void PrivacyPreferencesMeWindowControlDefaultButton::OnDestroy() {
    // Cleared so that a later OnEnable has no remembered request to start; the tokens go too,
    // since their callbacks capture `this`.
    _fixPending = false;
    _fix.Stop();
    _focusToken.Reset();
    _orientationToken.Reset();
}

}  // namespace Harrowdeck::Menus

/*
 * Fits the rows of the settings list to their texts. FindCells looks the rows up once by name and
 * keeps pointers to their parts. Refit, run at start and on a language change, then starts two
 * routines that wait for the end of the frame: one narrows titles to leave room for the value
 * beside them, the other sets the heights of the privacy rows. A separate call shows or hides the
 * privacy-preferences row and picks the matching background for the privacy-rights row.
 */
#include "game/menus/settings/settings_content.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/settings/menu_label.h"
#include "game/menus/settings/settings_services.h"
#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::Menus {

namespace {
Engine::UI::Text* TextOf(const Engine::Transform* part) {
    return part ? part->GetGameObject().GetComponent<Engine::UI::Text>().get() : nullptr;
}
}  // namespace

float FitTextRow(Engine::UI::Text& title) {
    // The title keeps its side (mirrored in right-to-left languages) and stands on the midline; it
    // takes a second line at its full size, and the row grows with it.
    auto settings = title.Settings();
    settings.vertical = Engine::VerticalAlignment::Middle;
    settings.wrap = true;
    settings.autoSize = false;
    title.SetSettings(settings);
    // Measured after the settings are applied, since wrapping changes the preferred height.
    return TextRowHeight(title.PreferredHeight());
}

// Copies just the row names and sprites. The found cells, the routines and the subscription are
// left out, as they belong to the other object and its rows.
SettingsContent::SettingsContent(const SettingsContent& other)
    : Engine::Behaviour(other),
      _valueRows(other._valueRows),
      _privacyRows(other._privacyRows),
      _privacyPreferencesRow(other._privacyPreferencesRow),
      _privacyRightsRow(other._privacyRightsRow),
      _lastItemSprite(other._lastItemSprite),
      _middleItemSprite(other._middleItemSprite) {}

void SettingsContent::Awake() {
    const auto handed = HandedDown<SettingsServices>(*this);
    _localization = handed->Menu.localization;
    _app = handed->App;
    FindCells();
}

void SettingsContent::FindCells() {
    if (_found) return;
    _found = true;
    for (const auto& [rowName, valueName] : _valueRows) {
        auto* row = Engine::FindDescendant(GetTransform(), rowName);
        if (!row) continue;
        SettingsCell cell;
        cell.titleText = TextOf(Engine::FindDescendant(*row, "RowTitle"));
        cell.modeText = TextOf(Engine::FindDescendant(*row, valueName));
        // A row lacking either text is left out, so ResizeRows can use both without a check.
        if (!cell.titleText || !cell.modeText) continue;
        cell.titleRect = dynamic_cast<Engine::UI::RectTransform*>(&cell.titleText->GetTransform());
        if (auto label = cell.titleText->GetGameObject().GetComponent<MenuLabel>()) cell.key = label->Key;
        _cells.push_back(cell);
    }
    for (const auto& [rowName, titleName] : _privacyRows) {
        auto* row = Engine::FindDescendant(GetTransform(), rowName);
        if (!row) continue;
        SettingsCellPrivacy cell;
        cell.titleText = TextOf(Engine::FindDescendant(*row, titleName));
        // The layout element is the row's own, not the title's, so the height set later is that of
        // the whole row.
        cell.titleElement = row->GetGameObject().GetComponent<Engine::UI::LayoutElement>().get();
        if (cell.titleText && cell.titleElement) _cellsPrivacy.push_back(cell);
    }
    if (auto* preferences = Engine::FindDescendant(GetTransform(), _privacyPreferencesRow))
        _privacyPreferencesButton = &preferences->GetGameObject();
    if (auto* rights = Engine::FindDescendant(GetTransform(), _privacyRightsRow))
        _privacyRightsBackgroundImage = rights->GetGameObject().GetComponent<Engine::UI::Image>().get();
}

void SettingsContent::Start() {
    Refit();
}

void SettingsContent::OnEnable() {
    // A token already held is kept, so enabling again does not subscribe twice.
    if (_localization && !_languageToken)
        _languageToken = _localization->OnLanguageChange().Subscribe([this] { Refit(); });
}

void SettingsContent::OnDisable() {
    _languageToken.Reset();
}

void SettingsContent::OnDestroy() {
    _languageToken.Reset();
    _resize.Stop();
    _fix.Stop();
}

void SettingsContent::Refit() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    // A pass still waiting is stopped first, so two quick language changes leave one pass at work.
    _resize.Stop();
    _resize = StartRoutine(ResizeRows());
    FixHeight();
}

Engine::Routine SettingsContent::ResizeRows() {
    co_await Engine::Wait::EndOfFrame();
    for (const SettingsCell& cell : _cells) {
        // The value text's left edge, measured from the row's right edge.
        auto& value = static_cast<Engine::UI::RectTransform&>(cell.modeText->GetTransform());
        const float right = std::fabs(value.OffsetMax().x);
        // A value text 120 wide with a right offset of -40 puts the title's right offset at -(120
        // + 40 + Spacing). One that wants 260 in a box 200 wide counts as 200.
        const float width = std::min(cell.modeText->PreferredWidth(), value.Size().x);
        auto offset = cell.titleRect->OffsetMax();
        offset.x = -(width + right + Spacing);
        cell.titleRect->SetOffsetMax(offset);
    }
    co_await Engine::Wait::NextFrame();
    for (const SettingsCell& cell : _cells) {
        // The key was copied when the row was found; a title without one is not refreshed here.
        if (cell.key.empty()) continue;
        if (auto label = cell.titleText->GetGameObject().GetComponent<MenuLabel>()) label->Refresh();
    }
}

void SettingsContent::FixHeight() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    _fix.Stop();
    _fix = StartRoutine(FixHeightRoutine());
}

Engine::Routine SettingsContent::FixHeightRoutine() {
    co_await Engine::Wait::EndOfFrame();
    for (const SettingsCellPrivacy& cell : _cellsPrivacy)
        cell.titleElement->SetPreferredHeight(FitTextRow(*cell.titleText));
}

void SettingsContent::UpdatePrivacyPreferencesAvailability() {
    if (!_app) return;
    FindCells();
    const bool available = _app->IsPrivacyPreferencesAvailable();
    if (_privacyPreferencesButton) _privacyPreferencesButton->SetActive(available);
    if (_privacyRightsBackgroundImage) {
        // With the preferences row shown, the rights row is not the last of its group and takes
        // the middle sprite; with it hidden, the rights row ends the group and takes the last one.
        // A null sprite leaves the image as it is.
        const auto& sprite = available ? _middleItemSprite : _lastItemSprite;
        if (sprite) _privacyRightsBackgroundImage->SetSprite(sprite);
    }
}

}  // namespace Harrowdeck::Menus

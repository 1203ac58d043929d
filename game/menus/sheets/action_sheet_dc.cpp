/*
 * Runs the daily-challenge action sheet on top of the common sheet: it finds the extra parts,
 * reports continue or restart, and places itself around an anchor. The Calendar flag given to Open
 * steers the rest, choosing whose back key is taken over and which way up the sheet stands. An
 * opener calls Open, then SetAnchor, then SetScale; an orientation change repeats the placement a
 * frame later.
 */
#include "game/menus/sheets/action_sheet_dc.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/main/menu_feature_services.h"
#include "sdk/ui/windows/i_windows_manager.h"

namespace Harrowdeck::Menus {

namespace {
// Gives null when the part is missing or is no RectTransform, so users of the result check it.
Engine::UI::RectTransform* RectPart(const Engine::Component& owner, const char* name) {
    return dynamic_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(owner.GetTransform(), name));
}
// Sets the y scale outright, so repeated calls do not flip it back.
void FlipVertically(Engine::UI::RectTransform* rect, float y) {
    if (!rect) return;
    auto scale = rect->LocalScale();
    scale.y = y;
    rect->SetLocalScale(scale);
}
}  // namespace

void ActionSheetDCVc::OnInit() {
    ActionSheetVc::OnInit();
    _continueButton = Engine::FindPart<Engine::UI::Button>(*this, "ContinueButton");
    _restartButton = Engine::FindPart<Engine::UI::Button>(*this, "RestartButton");
    _arrowPlaceholder = RectPart(*this, "ArrowPlaceholder");
    _panel = RectPart(*this, "Panel");
    _arrowImage = RectPart(*this, "Arrow");
}

void ActionSheetDCVc::Open(const ActionSheetDCVcSettings& settings) {
    _settings = settings;
    // Cleared first, so that a sheet last opened from the calendar does not keep that manager. It
    // is settled before the base class opens the sheet, because the back-key methods branch on it.
    _dcWindowsManager = nullptr;
    if (settings.Calendar) {
        if (auto windows = HandedDown<MenuFeatureServices>(*this)->DailyWindows)
            _dcWindowsManager = windows->WindowsManager();
    }
    ActionSheetVc::Open(settings.Placement);
    StartRoutine(ShowContentNextFrame());
}

// The frame's delay gives the opener time to place the sheet before its content appears.
Engine::Routine ActionSheetDCVc::ShowContentNextFrame() {
    co_await Engine::Wait::NextFrame();
    if (_content) _content->GetGameObject().SetActive(true);
}

// The anchor is kept for later placements, so it has to outlive its use here.
void ActionSheetDCVc::SetAnchor(Engine::UI::RectTransform* anchor) {
    _anchor = anchor;
    if (_anchor) SetPosition(_anchor->Position());
}

// Relative to the present place: a second call without a new placement would turn -87 into -174.
void ActionSheetDCVc::ShiftDown() {
    if (!_content) return;
    const auto at = _content->AnchoredPosition();
    _content->SetAnchoredPosition({at.x, at.y - _PositionDiff});
}

void ActionSheetDCVc::SetScale() {
    const float y = _settings.Calendar ? -1.0f : 1.0f;
    FlipVertically(_arrowPlaceholder, y);
    FlipVertically(_panel, y);
    FlipVertically(_arrowImage, y);
    if (_arrowImage) {
        // The calendar pins the arrow's bottom to its parent's bottom edge; otherwise its top
        // stands 13 above the parent's top edge.
        const float edge = _settings.Calendar ? 0.0f : 1.0f;
        _arrowImage->SetAnchors({0.5f, edge}, {0.5f, edge});
        _arrowImage->SetPivot({0.5f, edge});
        _arrowImage->SetAnchoredPosition({0, _settings.Calendar ? 0.0f : 13.0f});
    }
    if (!_settings.Calendar) ShiftDown();
}

void ActionSheetDCVc::SetControlsActiveState(bool state) {
    ActionSheetVc::SetControlsActiveState(state);
    if (_continueButton) _continueButton->SetInteractable(state);
    if (_restartButton) _restartButton->SetInteractable(state);
}

void ActionSheetDCVc::SubscribeButtons() {
    _links.Add(_continueButton, [this] { Choose(false); });
    _links.Add(_restartButton, [this] { Choose(true); });
}

void ActionSheetDCVc::Choose(bool restart) {
    GameButtonClicked.Raise(restart, PlayClickSource);
    _services.Click();
}

// From the calendar its own manager carries the back key; its action comes back afterwards.
void ActionSheetDCVc::SubscribeOnEscape() {
    if (_dcWindowsManager) {
        // Saved before it is overwritten, or the calendar's own action would be lost.
        _dcOnEscape = _dcWindowsManager->OnEscape();
        _dcWindowsManager->SetOnEscape([this] { OnCancelButtonClicked(); });
        return;
    }
    ActionSheetVc::SubscribeOnEscape();
}

void ActionSheetDCVc::UnsubscribeOnEscape() {
    if (_dcWindowsManager) {
        _dcWindowsManager->SetOnEscape(std::move(_dcOnEscape));
        // Emptied explicitly, since moving from it need not leave it empty.
        _dcOnEscape = nullptr;
        return;
    }
    ActionSheetVc::UnsubscribeOnEscape();
}

void ActionSheetDCVc::OnOrientationChanged(Quillfern::UI::QuillScreenOrientation orientation) {
    ActionSheetVc::OnOrientationChanged(orientation);
    StartRoutine(PlaceNextFrame());
}

// The anchor's position is read after the wait, when the new orientation's layout can have moved
// it.
Engine::Routine ActionSheetDCVc::PlaceNextFrame() {
    co_await Engine::Wait::NextFrame();
    if (_anchor) SetPosition(_anchor->Position());
    if (!_settings.Calendar) ShiftDown();
}

void ActionSheetDCVc::OnDisable() {
    // Hides the content again, so the next opening also starts hidden until ShowContentNextFrame.
    if (_content) _content->GetGameObject().SetActive(false);
}

}  // namespace Harrowdeck::Menus

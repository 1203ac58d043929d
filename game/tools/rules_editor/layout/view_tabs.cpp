/*
 * Builds the two layout tabs and keeps each in step with the layout chosen in the controller. Init
 * runs once: it subscribes to the controller, lets the tab build its controls in OnInit, then
 * takes the current layout and shows it through OnSelectedViewChanged. Edits go the other way,
 * from a control's handler into the layout; the camera tab then has the controller refresh the
 * camera bounds and mark the rule set changed. The tabs work on raw pointers into the layout, so
 * each change of layout replaces or drops them.
 */
#include "game/tools/rules_editor/layout/view_tabs.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/rules/model/harrowdeck_const.h"
#include "game/tools/rules_editor/editor/editor_controls.h"
#include "game/tools/rules_editor/editor/game_editor_controller.h"
#include "game/tools/rules_editor/field_values.h"
#include "game/tools/rules_editor/layout/card_position_list.h"
#include "game/tools/rules_editor/value_widgets.h"

namespace Harrowdeck::Tools {

void GameEditorViewTab::Init(GameEditorController* controller) {
    if (_isInit) return;
    _isInit = true;
    _controller = controller;
    if (_controller)
        _controller->SelectedViewChanged.Add([this](Core::GameViewData* view) {
            _selectedView = view;
            if (view) OnSelectedViewChanged();
        });
    OnInit();
    // The layout is taken only after OnInit, since OnSelectedViewChanged uses the controls OnInit
    // makes. Until then _selectedView is null and the tabs' edit handlers return early.
    _selectedView = _controller ? _controller->SelectedView() : nullptr;
    if (_selectedView) OnSelectedViewChanged();
}

void GameEditorViewTab::Show(bool show) {
    GetGameObject().SetActive(show);
}

void GameEditorCameraSettings::OnInit() {
    _camera = _controller ? _controller->GetObject<Engine::Camera>() : nullptr;
    auto& self = GetGameObject();
    _cameraSizeField = &TextField(RowAt(self, "CameraSize", "Camera size", 0, 120), "Field", 0, 0, 120);
    _cameraSizeField->onValueChanged.Add([this](const std::string& text) {
        // A minus sign is taken out of the field as it is typed, "-5" becoming "5", and this call
        // stops there without passing the unstripped text on.
        if (text.find(_Minus) != std::string::npos) {
            std::string kept;
            for (const char c : text)
                if (c != _Minus) kept += c;
            _cameraSizeField->SetText(kept);
            return;
        }
        OnSizeChanged(text);
    });
    _guiPosition = &PositionIn(RowAt(self, "CameraPosition", "Camera position", 1, 120));
    if (_camera) _guiPosition->SetTransform(&_camera->GetTransform());
    _guiPosition->PositionChanged.Add([this](Engine::Vector3 p) { OnPositionChanged(p); });
}

void GameEditorCameraSettings::OnSelectedViewChanged() {
    _cameraSizeField->SetText(GameEditorExtenstion::FormatFloat(_selectedView->CameraOrthographicSize));
    const auto p = _selectedView->CameraPosition;
    _guiPosition->SetPosition({p.x, p.y, p.z});
}

void GameEditorCameraSettings::OnPositionChanged(Engine::Vector3 p) {
    // _selectedView is set only from a controller, so past this check _controller is not null.
    if (!_selectedView) return;
    const auto& stored = _selectedView->CameraPosition;
    constexpr float Tolerance = 0.00001f;
    // Filling the field from the layout can give back the stored position, which this test keeps
    // from counting as an edit. Only x and y are compared; z is stored along with them.
    if (std::fabs(p.x - stored.x) < Tolerance && std::fabs(p.y - stored.y) < Tolerance) return;
    _selectedView->CameraPosition = {p.x, p.y, p.z};
    _controller->UpdateCameraBounds();
    _controller->MarkChanged();
}

void GameEditorCameraSettings::OnSizeChanged(const std::string& text) {
    if (!_selectedView) return;
    float value = _selectedView->CameraOrthographicSize;
    if (!GameEditorExtenstion::CheckFloatValue(_cameraSizeField, text, _selectedView->CameraOrthographicSize, value))
        return;
    // Sizes below 1 are not stored: 0.5 leaves the layout and the camera as they were, while 1
    // goes through.
    if (std::fabs(value) < 1) return;
    _selectedView->CameraOrthographicSize = value;
    if (_camera) _camera->SetOrthographicSize(std::fabs(value));
    _controller->UpdateCameraBounds();
    _controller->MarkChanged();
}

void CardPlacesGameEditorViewTab::OnInit() {
    auto& self = GetGameObject();
    auto& bar = Box(self, "ColumnTypes", 8, 8, 390, EditorRowHeight);
    _group = bar.AddComponent<Engine::UI::ToggleGroup>();
    _group->allowSwitchOff = true;
    // One toggle per column type, made here rather than copied: a copy of a
    // woken toggle would carry its handlers.
    for (std::size_t i = 0; i < Core::HarrowdeckConst::Columns.size(); ++i) {
        auto& toggle =
            ToggleButtonAt(bar, "ColumnTypeToggle", "", static_cast<float>(i) * 78, 0, 74, EditorRowHeight - 4, 12);
        toggle.SetGroup(_group);
        (void)toggle.GetGameObject().AddComponent<KnownToggle>();
    }
    auto first = Engine::FindPart<KnownToggle>(*this, "ColumnTypeToggle")->GetGameObject().GetComponent<KnownToggle>();
    _toggles =
        std::make_unique<Quillfern::Pool::ComponentPoolExtended<KnownToggle>>(first, &bar.GetTransform(), true, true);
    int index = 0;
    for (const auto type : Core::HarrowdeckConst::Columns) {
        auto item = _toggles->GetObject(true, index);
        // The column type travels as the toggle's payload, and OnToggle reads it back as the same
        // type; KnownToggle's GetObject throws on any other.
        item->SetObject(type);
        if (auto label = item->GetGameObject().GetComponentInChildren<Engine::UI::Text>(Engine::IncludeInactive::Yes))
            label->SetText(ColumnTypeName(type));
        item->OnValueChanged.Add([this](KnownToggle* t, bool on) { OnToggle(t, on); });
        ++index;
    }
    auto& listObject = Box(self, "CardPositionList", 0, EditorRowHeight + 16, 400, 340);
    listObject.SetActive(false);
    _cardPositionList = listObject.AddComponent<GuiCardPositionList>().get();
    _cardPositionList->Initialize();
}

const std::vector<std::shared_ptr<KnownToggle>>& CardPlacesGameEditorViewTab::Toggles() const {
    static const std::vector<std::shared_ptr<KnownToggle>> none;
    return _toggles ? _toggles->Active : none;
}

void CardPlacesGameEditorViewTab::OnSelectedViewChanged() {
    _group->SetAllTogglesOff();
    // Lets go of the entry of the previous layout, which the list would otherwise go on editing.
    _cardPositionList->SetCardPositions(nullptr);
    _cardPositionList->Show(false);
}

void CardPlacesGameEditorViewTab::OnToggle(KnownToggle* toggle, bool on) {
    if (!_selectedView) return;
    if (!on) {
        // Moving from one column type to another also switches a toggle off; the list is hidden
        // only when no toggle is left on.
        if (!_group->AnyTogglesOn()) _cardPositionList->Show(false);
        return;
    }
    const auto type = toggle->GetObject<Core::ColumnType>();
    auto& entries = _selectedView->ColumnTypeRules;
    auto it = std::find_if(entries.begin(), entries.end(), [type](const auto& e) { return e.ColumnType == type; });
    if (it == entries.end()) {
        // Appending moves the entries: the list lets go of the one it shows first.
        _cardPositionList->SetCardPositions(nullptr);
        entries.push_back({type, {}});
        it = entries.end() - 1;
    }
    // SetCardPositions does nothing for the entry it already holds, so it is Show that clears an
    // earlier selection when the same column type is opened again.
    _cardPositionList->Show(true);
    _cardPositionList->SetCardPositions(&*it);
}

}  // namespace Harrowdeck::Tools

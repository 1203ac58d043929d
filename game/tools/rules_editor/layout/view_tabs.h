#pragma once
// The layout tabs of the editor, over the selected layout variant
// (GameViewData): the camera tab (camera position and orthographic size) and
// the card-places tab (per column type, the rules that offset the cards of a
// pile from one another).

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "game/rules/model/game_view_data.h"
#include "game/tools/rules_editor/known_controls.h"
#include "sdk/core/pool/component_pool.h"

namespace Engine {
class Camera;
}
namespace Engine::UI {
class InputField;
class ToggleGroup;
}  // namespace Engine::UI

namespace Harrowdeck::Tools {

class GameEditorController;
class GuiCardPositionList;
class GuiPosition2DField;

class GameEditorViewTab : public Engine::Behaviour {
public:
    GameEditorViewTab() = default;
    GameEditorViewTab(const GameEditorViewTab& other) : Engine::Behaviour(other) {}

    // Once: follows the controller's selected layout and builds the page.
    void Init(GameEditorController* controller);
    void Show(bool show);

protected:
    virtual void OnInit() = 0;
    virtual void OnSelectedViewChanged() = 0;

    bool _isInit = false;
    GameEditorController* _controller = nullptr;
    Core::GameViewData* _selectedView = nullptr;
};

class GameEditorCameraSettings final : public GameEditorViewTab {
public:
    using GameEditorViewTab::GameEditorViewTab;
    static constexpr char _Minus = '-';

    [[nodiscard]] Engine::UI::InputField* SizeField() const { return _cameraSizeField; }
    [[nodiscard]] GuiPosition2DField* PositionField() const { return _guiPosition; }
    void OnSizeChanged(const std::string& text);

protected:
    void OnInit() override;
    void OnSelectedViewChanged() override;

private:
    void OnPositionChanged(Engine::Vector3 position);

    Engine::UI::InputField* _cameraSizeField = nullptr;
    GuiPosition2DField* _guiPosition = nullptr;
    std::shared_ptr<Engine::Camera> _camera;
};

class CardPlacesGameEditorViewTab final : public GameEditorViewTab {
public:
    CardPlacesGameEditorViewTab() = default;
    CardPlacesGameEditorViewTab(const CardPlacesGameEditorViewTab& other) : GameEditorViewTab(other) {}

    [[nodiscard]] const std::vector<std::shared_ptr<KnownToggle>>& Toggles() const;
    [[nodiscard]] GuiCardPositionList* List() const { return _cardPositionList; }

protected:
    void OnInit() override;
    void OnSelectedViewChanged() override;

private:
    void OnToggle(KnownToggle* toggle, bool on);

    GuiCardPositionList* _cardPositionList = nullptr;
    std::unique_ptr<Quillfern::Pool::ComponentPoolExtended<KnownToggle>> _toggles;
    std::shared_ptr<Engine::UI::ToggleGroup> _group;
};

}  // namespace Harrowdeck::Tools

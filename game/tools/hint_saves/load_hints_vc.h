#pragma once
// LoadHintsVc ("test_load_hints"): a development window that lists saved
// games kept for testing hints, packaged or from the persistent data folder,
// and installs the selected one as the player's random game so that the next
// continue opens that exact position. No screen of the app opens it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/tools/hint_saves/hint_save_installer.h"
#include "game/tools/hint_saves/hint_save_sources.h"
#include "sdk/ui/elements/button_links.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"
#include "sdk/ui/windows/i_windows_manager.h"

namespace Engine::UI {
class Button;
class RectTransform;
}  // namespace Engine::UI

namespace Harrowdeck::Tools {

class HintCell;

enum class LoadSavesMode : std::int32_t { BuiltInt = 0, FromFolder = 1 };

struct LoadHintsSettings {
    Tools::LoadSavesMode LoadSavesMode = Tools::LoadSavesMode::BuiltInt;
};

class LoadHintsVc final : public Quillfern::UI::AbstractWindowViewController,
                          public Quillfern::UI::IOpen<LoadHintsSettings> {
public:
    static constexpr const char* Id = "test_load_hints";

    // Template parts, found by name on initialisation: "BackButton",
    // "LoadButton", the rows' container "List" and the row template "HintCell".
    Engine::UI::Button* backButton = nullptr;
    Engine::UI::Button* loadButton = nullptr;
    Engine::UI::RectTransform* container = nullptr;
    HintCell* cellTemplate = nullptr;
    // Template fields.
    Engine::UI::SpritePtr firstRowSprite;
    Engine::UI::SpritePtr lastRowSprite;

    [[nodiscard]] std::string ScreenId() const override { return Id; }
    // Loads the saves of the chosen source; another mode value loads nothing.
    void Open(const LoadHintsSettings& settings) override;
    // With a row selected only its toggle can be used; -1: every toggle can.
    void SetSelectedIndex(int index);
    // Installs the selected save; nothing with none selected. The window stays open.
    void OnLoadPressed();

    [[nodiscard]] int SelectedIndex() const { return _selected; }
    [[nodiscard]] const std::vector<HintCell*>& Cells() const { return _cells; }
    // Why the last load stored nothing: the save's name and the reader's reason.
    [[nodiscard]] const std::string& LastError() const { return _lastError; }

    // Where the packaged and the folder saves come from and what installs
    // them; the application's by default (set on initialisation).
    HintSaveServices services;
    std::filesystem::path folder;

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void BuildRows(std::vector<HintSave> saves);
    void Back();

    std::vector<std::string> _saves;
    std::vector<std::string> _names;
    std::vector<HintCell*> _cells;
    std::vector<std::shared_ptr<Engine::GameObject>> _rows;
    int _selected = -1;
    bool _isTablet = false;
    std::string _lastError;
    Quillfern::UI::ButtonLinks _links;
};

}  // namespace Harrowdeck::Tools

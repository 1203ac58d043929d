#pragma once
// The daily-challenge level sheet: continue the chosen day's level or
// restart it. Opened from the main menu or from the calendar; on tablets the
// opener anchors it to the play button (from the calendar it hangs flipped
// below the anchor, from the main menu it stands upright 87 units lower).
// Parts: "ContinueButton", "RestartButton", "ArrowPlaceholder", "Panel",
// "Arrow" and "Content".

#include <functional>
#include <string>

#include "engine/core/callback_list.h"
#include "game/menus/sheets/action_sheet_vc.h"

namespace Quillfern::UI {
class IWindowsManager;
}

namespace Harrowdeck::Menus {

struct ActionSheetDCVcSettings {
    std::string Placement;
    // Opened from the calendar rather than from the main menu.
    bool Calendar = false;
};

// The daily-challenge screens' windows manager (the menu scene's, handed down in MenuFeatureServices).
class IDailyChallengeWindows {
public:
    virtual ~IDailyChallengeWindows() = default;
    [[nodiscard]] virtual Quillfern::UI::IWindowsManager* WindowsManager() = 0;
};

class ActionSheetDCVc final : public ActionSheetVc, public Quillfern::UI::IOpen<ActionSheetDCVcSettings> {
public:
    static constexpr float _PositionDiff = 87;
    static constexpr const char* PlayClickSource = "action_sheet";

    // (restart, play source).
    Engine::CallbackList<bool, std::string> GameButtonClicked;

    [[nodiscard]] std::string ScreenId() const override { return "action_sheet_dc"; }
    using ActionSheetVc::Open;
    void Open(const ActionSheetDCVcSettings& settings) override;
    void SetAnchor(Engine::UI::RectTransform* anchor);
    // Tablets, after SetAnchor: flipped under a calendar anchor, upright and lower under the main menu's.
    void SetScale();

protected:
    void OnInit() override;
    void SubscribeButtons() override;
    void SetControlsActiveState(bool state) override;
    void SubscribeOnEscape() override;
    void UnsubscribeOnEscape() override;
    void OnOrientationChanged(Quillfern::UI::QuillScreenOrientation orientation) override;
    void OnDisable() override;

private:
    Engine::Routine ShowContentNextFrame();
    Engine::Routine PlaceNextFrame();
    void Choose(bool restart);
    void ShiftDown();

    Engine::UI::Button* _continueButton = nullptr;
    Engine::UI::Button* _restartButton = nullptr;
    Engine::UI::RectTransform* _arrowPlaceholder = nullptr;
    Engine::UI::RectTransform* _panel = nullptr;
    Engine::UI::RectTransform* _arrowImage = nullptr;
    Engine::UI::RectTransform* _anchor = nullptr;
    Quillfern::UI::IWindowsManager* _dcWindowsManager = nullptr;
    Quillfern::UI::Callback _dcOnEscape;
    ActionSheetDCVcSettings _settings;
};

}  // namespace Harrowdeck::Menus

#pragma once
// The live-ops level sheet: continue or restart the live-ops level. Its
// opener takes it from the live-ops windows manager, which also carries its
// back key. While anchored it follows its play button every frame; on
// tablets it stands above the button, or hangs flipped below it when a map
// event's button is too high on the screen.
// Parts: "ContinueButton", "RestartButton", "Scaled" (flipped objects),
// "TopPoint", "BottomPoint", "Arrow", "Container" (the shifted rect) and "Content".

#include <optional>

#include "engine/core/callback_list.h"
#include "game/menus/sheets/action_sheet_vc.h"

namespace Quillfern::UI {
class IWindowsManager;
}

namespace Harrowdeck::Menus {

// What the sheet needs of the live-ops module (handed down in MenuFeatureServices).
class ILiveOpsSheetSource {
public:
    enum class EventType { Map = 0, Postcard = 1 };
    virtual ~ILiveOpsSheetSource() = default;
    [[nodiscard]] virtual Quillfern::UI::IWindowsManager* WindowsManager() = 0;
    [[nodiscard]] virtual std::optional<EventType> CurrentEventType() const = 0;
};

class ActionSheetLiveOpsVc final : public ActionSheetVc {
public:
    static constexpr float TopLimit = 0.95f;
    Engine::Color _playBtnTintColor{0.85f, 0.85f, 0.85f, 1};
    // (restart).
    Engine::CallbackList<bool> GameButtonClicked;

    [[nodiscard]] std::string ScreenId() const override { return "action_sheet_live_ops"; }
    void Open(const std::string& placement) override;
    void SetAnchor(Engine::UI::RectTransform* playButton);
    // Tablets: shifts (and for map events flips) the sheet around its play button.
    void CheckBounds();

protected:
    void OnInit() override;
    void SubscribeButtons() override;
    void SetControlsActiveState(bool state) override;
    void SubscribeOnEscape() override;
    void UnsubscribeOnEscape() override;
    void OnOrientationChanged(Quillfern::UI::QuillScreenOrientation orientation) override;
    void OnDisable() override;
    void CloseCallback() override;
    void DestroyLogic() override { GameButtonClicked.Clear(); }
    void Update() override;

private:
    Engine::Routine ShowContentNextFrame();
    void Place(bool up, float scaleY, float shift);
    void Choose(bool restart);
    [[nodiscard]] static float ViewportY(const Engine::UI::RectTransform* point);

    std::shared_ptr<ILiveOpsSheetSource> _liveOps;
    Engine::UI::Button* _continueButton = nullptr;
    Engine::UI::Button* _restartButton = nullptr;
    std::vector<Engine::UI::RectTransform*> _scaledObjects;
    Engine::UI::RectTransform* _topPoint = nullptr;
    Engine::UI::RectTransform* _bottomPoint = nullptr;
    Engine::UI::RectTransform* _arrowImage = nullptr;
    Engine::UI::RectTransform* _containerRT = nullptr;
    Engine::Vector2 _containerHome{};
    Engine::UI::RectTransform* _anchor = nullptr;
    Quillfern::UI::Callback _liveOpsOnEscape;
};

}  // namespace Harrowdeck::Menus

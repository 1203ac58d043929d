#pragma once
// The main window's small companions: the new-game button's two colour
// sets, the bottom button with its active and inactive looks, the default
// navigation bar (awards and settings), the switch that says whether the Me
// tab is on, and a back-key source that never reports the key.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/color.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "sdk/ui/elements/button_links.h"
#include "sdk/ui/windows/back_button_listener.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::Menus {

// The new-game button's look. Parts: "Back" and "Shadow" (images), "Text".
class MainScreenBigButton : public Engine::Behaviour {
public:
    struct ColorSettings {
        Engine::Color backColor;
        Engine::Color shadowColor;
        Engine::Color textColor;
    };
    // Entry 0 while the continue button shows beside it, entry 1 when it stands alone.
    std::vector<ColorSettings> _colorSettings;

    void ApplyColorSettings(bool isSingle);

private:
    void FindParts();
    Engine::UI::Image* _back = nullptr;
    Engine::UI::Image* _shadow = nullptr;
    Engine::UI::Text* _text = nullptr;
    bool _found = false;
};

// A button that turns active on a click and stays so until Deactivate.
// Parts: its own Image and "Text".
class MainScreenBottomButton : public Engine::Behaviour, public Engine::UI::IPointerClickHandler {
public:
    Engine::UI::SpritePtr _activeSprite, _inactiveSprite;
    Engine::Color _activeTextColor{1, 1, 1, 1}, _inactiveTextColor{0.5f, 0.5f, 0.5f, 1};
    bool _active = false;

    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
    void Deactivate();
    [[nodiscard]] bool IsActive() const { return _active; }

private:
    void Apply();
};

class IMainScreenNavigationBar {
public:
    virtual ~IMainScreenNavigationBar() = default;
    virtual void SetSiblingIndex(int index) = 0;
    virtual void ShowLogic() = 0;
    virtual void Subscribe(std::function<void()> onAwards, std::function<void()> onSettings) = 0;
    virtual void Unsubscribe() = 0;
};

// Parts: "AwardsButton", "SettingsButton".
class MainScreenNavigationBarDefault : public Engine::Behaviour, public IMainScreenNavigationBar {
public:
    void SetSiblingIndex(int index) override;
    void ShowLogic() override;
    void Subscribe(std::function<void()> onAwards, std::function<void()> onSettings) override;
    void Unsubscribe() override { _links.Clear(); }

protected:
    void Awake() override;

private:
    Engine::UI::Button* _awardsButton = nullptr;
    Engine::UI::Button* _settingsButton = nullptr;
    Quillfern::UI::ButtonLinks _links;
};

// Whether the Me tab (the profile hub) replaces the navigation bar.
class MeButtonProvider {
public:
    // Both flags follow the new-loop group.
    void Init(bool newLoopOn) { _isMeBtnOnAb = _isMeBtnEnabled = newLoopOn; }
    [[nodiscard]] bool Enabled() const { return _isMeBtnEnabled; }

private:
    bool _isMeBtnOnAb = true;
    bool _isMeBtnEnabled = false;
};

// Keeps the action it is given and never runs it: a windows manager with
// this source ignores the back key.
class EmptyBackBtnListener final : public Quillfern::UI::IBackButtonListener {};

}  // namespace Harrowdeck::Menus

#pragma once
// The bottom tab bar of the top-level screens: buttons built per device from
// templates for a list of types, one active, clicks reported by type and a
// click sound asked only when the click changes the tab. Phones share the
// width equally with one common label size; tablets keep a maximum button
// width, centre the row and put icon and label side by side.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "sdk/core/event.h"

namespace Engine::UI {
class Button;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::UI {

enum class TabBarButtonType : std::int32_t {
    Empty = 0,
    Main = 1,
    DailyChallenge = 2,
    Statistic = 3,
    CustomButton1 = 4,
    CustomButton2 = 5,
    CustomButton3 = 6,
    Meta = 7,
    Me = 8
};

// One button. Parts: its own Button and rect, "Icon" (image) and "Label"
// (text); the graphics named in GraphicNames take the state colour.
class TabBarButton : public Engine::Behaviour {
public:
    // Template values.
    TabBarButtonType Type = TabBarButtonType::Empty;
    std::string LabelKey;  // localization key of the label; empty keeps the template text
    float _minPadding = 8;
    float _spaceBetweenIconAndText = 8;
    std::string _enabledColorKey = "tab_bar_enable";
    std::string _disabledColorKey = "tab_bar_disable";
    std::vector<std::string> GraphicNames{"Icon", "Label"};

    TabBarButton() = default;
    // Copies the template values; the copy finds its own parts.
    TabBarButton(const TabBarButton& other);

    [[nodiscard]] virtual bool State() const { return _state; }
    // Paints every state graphic with the theme colour of the state's key
    // (transparent black when the theme lacks it).
    virtual void SetState(bool active);
    virtual Engine::UI::RectTransform& RectTransform();
    // Shows the label in the current language.
    virtual void Initialize();
    virtual void OnSubscribe(std::function<void(TabBarButtonType)> onClick);
    virtual void OnUnsubscribe();
    virtual void SetWidth(float width);
    virtual void UpdateLayoutForTablet();
    virtual void SetCommonLayoutParameters();
    virtual void SetXPosition(float x);

    [[nodiscard]] Engine::UI::Text* Text();
    [[nodiscard]] Engine::UI::Image* Icon();

private:
    void FindParts();
    bool _state = false;
    bool _found = false;
    Engine::UI::Button* _button = nullptr;
    Engine::UI::Image* _icon = nullptr;
    Engine::UI::Text* _textField = nullptr;
    std::vector<Engine::UI::Graphic*> _graphics;
    std::vector<Engine::CallbackList<>::Token> _clickTokens;
};

// The bar. Parts: "Content" (the visible bar, shown and hidden as a whole)
// and "Buttons" (parent of the buttons; its width is the layout width).
class TabBarController : public Engine::Behaviour {
public:
    // Template values: one template object (holding a TabBarButton) per type.
    std::vector<std::shared_ptr<Engine::GameObject>> _buttonTemplatesPhone;
    std::vector<std::shared_ptr<Engine::GameObject>> _buttonTemplatesTablet;
    float _heightPhones = 56;
    float _heightTablets = 50;
    float _tabletMaxButtonWidth = 200;

    TabBarController() = default;
    TabBarController(const TabBarController& other);
    ~TabBarController() override;

    // Rebuilds the buttons when the count differs; otherwise keeps them (their
    // types are not compared) and only moves the highlight.
    virtual void SetButtons(const std::vector<TabBarButtonType>& buttons, TabBarButtonType activeButton);
    [[nodiscard]] float GetPreferredHeight() const;
    // Idempotent; the bar re-lays out on a language change while subscribed.
    virtual void Subscribe(std::function<void(TabBarButtonType)> onClick, std::function<void()> onPlaySound);
    virtual void Unsubscribe();
    virtual void Show();
    virtual void Hide();
    virtual void OnButtonClick(TabBarButtonType type);
    void UpdateLayout();

    [[nodiscard]] const std::vector<TabBarButton*>& Buttons() const { return _buttons; }
    [[nodiscard]] TabBarButton* ActualButton() const { return _actualButton; }
    [[nodiscard]] bool IsSubscribed() const { return _isSubscribed; }
    [[nodiscard]] Engine::UI::RectTransform* ContentParent();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FindParts();
    void CreateButtons(const std::vector<TabBarButtonType>& buttons, TabBarButtonType activeButton);
    void ClearButtons();
    void LeaveLanguageChange();
    void UpdatePhoneLayout(float width);
    void UpdateTabletLayout(float width);

    Engine::UI::RectTransform* _contentParent = nullptr;
    Engine::UI::RectTransform* _buttonsParent = nullptr;
    std::vector<TabBarButton*> _buttons;
    std::vector<std::weak_ptr<Engine::GameObject>> _buttonObjects;
    TabBarButton* _actualButton = nullptr;
    std::function<void(TabBarButtonType)> _onClick;
    std::function<void()> _onPlaySound;
    bool _isSubscribed = false;
    bool _destroyed = false;
    Core::Subscription _languageToken;
    Engine::CallbackList<>::Token _resizeToken = 0;
};

}  // namespace Quillfern::UI

#pragma once
// The customization window ("customization_screen"): three tabs (table
// backgrounds, card backs, card faces), each a screen view with one button
// per catalogue entry. The player's picks stay pending until Done, which
// applies every changed style (faces, then backs, then the background) to
// the provider, re-skins the open table at once when the window was opened
// over a game, and saves the customization record. Closing by a close
// button or the back key drops the picks.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/menus/common/menu_services.h"
#include "game/menus/customization/customization_views.h"
#include "game/menus/customization/style_provider.h"
#include "sdk/ui/elements/button_links.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI
namespace Harrowdeck::Scripts::GameView::CardViewProvider::Implementation {
class ICardCustomizationFacade;
}
namespace Harrowdeck::Scripts::GameView::Background::Implementations {
class IBackgroundCustomizationFacade;
}
namespace Harrowdeck::Session {
class ScreenOpenedCountProvider;
}
namespace Harrowdeck::Utils::UI {
class IUiUtilsAdapter;
}

namespace Harrowdeck::Menus {

class WindowAnimationControllerBase;

// The window's title bar with its Done button (and a back button when asked).
class CustomizationScreenNavigationBarDefault : public Engine::Behaviour {
public:
    CustomizationScreenNavigationBarDefault() = default;
    CustomizationScreenNavigationBarDefault(const CustomizationScreenNavigationBarDefault& other)
        : Engine::Behaviour(other),
          _backButton(other._backButton),
          _doneButton(other._doneButton),
          _back(other._back),
          _line(other._line),
          _textLabel(other._textLabel) {}

    Engine::UI::Button* _backButton = nullptr;
    Engine::UI::Button* _doneButton = nullptr;
    Engine::GameObject* _back = nullptr;
    Engine::GameObject* _line = nullptr;
    Engine::UI::Text* _textLabel = nullptr;

    void Init(const std::string& keyName, bool needBackButton, bool isTablet);
    void Subscribe(std::function<void()> doneClicked, std::function<void()> backClicked);
    void Unsubscribe();

protected:
    void Awake() override;

private:
    std::string _keyName;
    Quillfern::UI::ButtonLinks _links;
};

// The mark of one tab: on while its tab is shown.
struct CustomizationTypeIndicator {
    CustomizationType Type = CustomizationType::None;
    IndicatorViewBase* IndicatorView = nullptr;
};

// The screen view of one tab.
struct CustomizationPanel {
    CustomizationType Type = CustomizationType::None;
    CustomizationScreenViewBase* ScreenView = nullptr;
};

class CustomizationScreenVc : public Quillfern::UI::AbstractWindowViewController,
                              public Quillfern::UI::IOpen<std::string> {
public:
    static constexpr const char* Screen = "customization_screen";
    static constexpr const char* BackgroundTab = "background_tab";
    static constexpr const char* CardBackTab = "cardback_tab";
    static constexpr const char* CardFaceTab = "cardface_tab";
    std::string _navigationBarKeyLabel = "customization_title";

    [[nodiscard]] std::string ScreenId() const override { return Screen; }
    void Open(const std::string& placement) override;
    void Close();

    [[nodiscard]] CustomizationType CurrentType() const { return _currentType; }
    [[nodiscard]] CardStyle PendingCardStyle() const { return _selectedCardStyle; }

protected:
    void OnInit() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnDestroyed() override;

private:
    void ResetView();
    void UpdateTabView();
    void SendTabEvent();
    void SwitchTab(CustomizationType type);
    void SetControlsActiveState(bool active);
    void OnDoneButtonClicked();
    void OnCloseAnimationComplete();
    [[nodiscard]] static std::string TabIdOf(CustomizationType type);

    MenuServices _services;
    std::shared_ptr<IStyleProvider> _styles;
    std::shared_ptr<Scripts::GameView::CardViewProvider::Implementation::ICardCustomizationFacade> _cards;
    std::shared_ptr<Scripts::GameView::Background::Implementations::IBackgroundCustomizationFacade> _background;
    std::shared_ptr<Session::ScreenOpenedCountProvider> _openings;
    std::shared_ptr<Utils::UI::IUiUtilsAdapter> _uiUtils;
    CustomizationType _currentType = CustomizationType::Backgrounds;
    CardStyle _selectedCardStyle = CardStyle::CardFace1;
    CardBackStyle _selectedCardBackStyle = CardBackStyle::CardBack17;
    BackgroundStyle _selectedBackgroundStyle = BackgroundStyle::Background1;
    std::string _placement;
    bool _isGameScene = false;
    bool _closing = false;

    Engine::UI::Button *_backgroundsButton = nullptr, *_cardBacksButton = nullptr, *_cardFacesButton = nullptr;
    CardFacesScreenView* _cardFacesScreenView = nullptr;
    CardBackScreenView* _cardBackScreenView = nullptr;
    BackgroundScreenView* _backgroundScreenView = nullptr;
    // One entry per tab in each list, the same number in both.
    std::vector<CustomizationTypeIndicator> _indicators;
    std::vector<CustomizationPanel> _panels;
    std::vector<Engine::UI::Button*> _closeButtons;
    CustomizationScreenNavigationBarDefault* _navigationBar = nullptr;
    WindowAnimationControllerBase* _animationController = nullptr;
    Quillfern::UI::ButtonLinks _links;
    Quillfern::Core::Subscription _cardStyleToken, _cardBackToken, _backgroundToken;
};

}  // namespace Harrowdeck::Menus

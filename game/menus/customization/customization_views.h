#pragma once
// The three tabs of the customization window. Each screen view makes one
// style button per catalogue entry from its button template, marks the
// selected one and raises its selection event when the player picks
// another; the card-back and background views keep their buttons in
// catalogue order.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "game/menus/common/menu_services.h"
#include "game/menus/customization/card_previews.h"
#include "game/menus/customization/indicator_views.h"
#include "game/menus/customization/style_provider.h"
#include "sdk/core/event.h"
#include "sdk/ui/elements/button_links.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class Image;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::Menus {

// A style button: selected shows with TurnOn, unselected with TurnOff.
class CustomizationButtonBase : public IndicatorViewComposite {
public:
    CustomizationButtonBase() = default;
    CustomizationButtonBase(const CustomizationButtonBase& other)
        : IndicatorViewComposite(other), _checkmark(other._checkmark), _button(other._button), _text(other._text) {}

    // Its parts: "Checkmark", the button on its own object, the optional name text "Name".
    Engine::GameObject* _checkmark = nullptr;
    Engine::UI::Button* _button = nullptr;
    Engine::UI::Text* _text = nullptr;
    // Raised with the button's style value on a click.
    std::function<void(int)> OnButtonClick;

    [[nodiscard]] int Style() const { return _style; }
    void SetStyle(int style) { _style = style; }
    void SetState(IndicatorState state) override;
    void SetInteractableState(bool interactable);
    void SetCheckmarkActive(bool active);
    void SetName(const std::string& name);
    // Shows the text of `key` in the current language as the name, again after every change of language
    // until the button is destroyed.
    void SetLocalizedName(const std::string& key);
    // Shows its previews from the card art under `artDir`.
    virtual void ShowPreview(const std::string& artDir) = 0;
    // Points its parts at its own copy's and listens to its button (once).
    void Wire();

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void OnButtonClickHandler();

    int _style = 0;

private:
    Quillfern::UI::ButtonLinks _links;
    bool _wired = false;
    std::string _nameKey;
    Quillfern::Core::Subscription _languageToken;
};

// A face style's button: one CardUIPreview per preview card of the style, made from the button's
// preview template ("PreviewTemplate") in its container ("Previews", a grid laid out once).
class CardStyleButton final : public CustomizationButtonBase {
public:
    void Init(const CardsStyleCollection& model);
    void ShowPreview(const std::string& artDir) override;
    [[nodiscard]] const std::vector<CardUIPreview*>& Previews() const { return _previews; }

protected:
    void OnEnable() override;

private:
    CardsStyleCollection _model;
    Engine::GameObject* _cardUIPreviewTemplate = nullptr;
    Engine::GameObject* _cardsPreviewContainer = nullptr;
    Engine::UI::GridLayoutGroup* _gridLayout = nullptr;
    std::vector<CardUIPreview*> _previews;
    bool _freezeLayout = false;
};

// A card back's button: two CardBackUIPreview of the back in its row ("Previews", laid out once).
class CardBackStyleButton final : public CustomizationButtonBase {
public:
    void Init(const CardBackModel& model);
    void ShowPreview(const std::string& artDir) override;

protected:
    void OnEnable() override;

private:
    Engine::GameObject* _cardBackUIPreviewTemplate = nullptr;
    Engine::GameObject* _cardsRoot = nullptr;
    Engine::UI::HorizontalLayoutGroup* _horizontalLayoutGroup = nullptr;
    bool _freezeLayout = false;
};

class BackgroundStyleButton final : public CustomizationButtonBase {
public:
    void Init(const BackgroundStyleModel& model);
    void ShowPreview(const std::string& artDir) override;

private:
    BackgroundStyleModel _model;
};

class CustomizationScreenViewBase : public Engine::Behaviour {
public:
    CustomizationScreenViewBase() = default;
    CustomizationScreenViewBase(const CustomizationScreenViewBase& other)
        : Engine::Behaviour(other),
          _buttonDefault(other._buttonDefault),
          _buttonsContainer(other._buttonsContainer),
          ArtDir(other.ArtDir) {}

    // Template data.
    Engine::GameObject* _buttonDefault = nullptr;
    Engine::GameObject* _buttonsContainer = nullptr;
    std::string ArtDir;

    virtual void Init(IStyleProvider* provider);
    virtual void ShowLogic() {}
    virtual void SetInteractableState(bool interactable);
    virtual void ResetView() {}
    virtual void SetupButtons() {}
    virtual void UpdateView();
    virtual void ActivateButtons(bool active);
    virtual void CustomizationItemBought(const std::string& /*itemId*/) {}
    virtual void SortModels() {}

    [[nodiscard]] int SelectedStyle() const { return _selectedStyle; }
    // Selects without sound or analytics.
    void SetSelectedStyle(int style);
    [[nodiscard]] const std::vector<CustomizationButtonBase*>& Buttons() const { return _buttons; }
    [[nodiscard]] virtual std::string TabId() const = 0;

protected:
    void Awake() override;
    // Makes a button from the template under the container; null without them.
    template <typename B>
    B* AddButton();
    void OnStyleClicked(int style);
    virtual std::string StyleNumber(int style) const = 0;
    // Raises the view's selection event with `style`.
    virtual void RaiseSelection(int style) = 0;

    IStyleProvider* StyleProvider = nullptr;
    MenuServices _services;
    std::vector<CustomizationButtonBase*> _buttons;
    int _selectedStyle = 0;
};

class CardFacesScreenView final : public CustomizationScreenViewBase {
public:
    CardFacesScreenView() = default;
    CardFacesScreenView(const CardFacesScreenView& other) : CustomizationScreenViewBase(other) {}

    // Raised with the face style the player picked.
    Quillfern::Core::Event<CardStyle>& OnCardStyleSelected() { return _onCardStyleSelected; }
    void SetupButtons() override;
    void ResetView() override;
    [[nodiscard]] std::string TabId() const override { return "cardface_tab"; }

protected:
    [[nodiscard]] std::string StyleNumber(int style) const override;
    void RaiseSelection(int style) override { _onCardStyleSelected.Raise(static_cast<CardStyle>(style)); }

private:
    Quillfern::Core::Event<CardStyle> _onCardStyleSelected;
};

class CardBackScreenView final : public CustomizationScreenViewBase {
public:
    CardBackScreenView() = default;
    CardBackScreenView(const CardBackScreenView& other) : CustomizationScreenViewBase(other) {}

    // Raised with the card back the player picked.
    Quillfern::Core::Event<CardBackStyle>& OnCardBackSelected() { return _onCardBackSelected; }
    void SetupButtons() override;
    void ResetView() override;
    void ShowLogic() override;
    [[nodiscard]] std::string TabId() const override { return "cardback_tab"; }

protected:
    [[nodiscard]] std::string StyleNumber(int style) const override;
    void RaiseSelection(int style) override { _onCardBackSelected.Raise(static_cast<CardBackStyle>(style)); }

private:
    std::vector<CardBackModel> _models;
    Quillfern::Core::Event<CardBackStyle> _onCardBackSelected;
};

class BackgroundScreenView final : public CustomizationScreenViewBase {
public:
    BackgroundScreenView() = default;
    BackgroundScreenView(const BackgroundScreenView& other) : CustomizationScreenViewBase(other) {}

    // Raised with the table background the player picked.
    Quillfern::Core::Event<BackgroundStyle>& OnBackgroundSelected() { return _onBackgroundSelected; }
    void SetupButtons() override;
    void ResetView() override;
    void ShowLogic() override;
    [[nodiscard]] std::string TabId() const override { return "background_tab"; }

protected:
    [[nodiscard]] std::string StyleNumber(int style) const override;
    void RaiseSelection(int style) override { _onBackgroundSelected.Raise(static_cast<BackgroundStyle>(style)); }

private:
    std::vector<BackgroundStyleModel> _models;
    Quillfern::Core::Event<BackgroundStyle> _onBackgroundSelected;
};

}  // namespace Harrowdeck::Menus

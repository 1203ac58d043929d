#pragma once
// The Me window's entry controls (default button, big button, empty space)
// and the group bookkeeping that draws the entries of one group as one
// rounded block.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/image.h"
#include "sdk/ui/me/me_window_settings.h"

namespace Engine::UI {
class Button;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::UI {

// The base of every control.
class MeWindowControl : public Engine::Behaviour {
public:
    MeWindowControl() = default;
    MeWindowControl(const MeWindowControl& other) : Engine::Behaviour(other) {}

    // Stores the model and runs OnInitialize.
    void Initialize(MeWindowElementModel* model);
    virtual void OnInitialize() {}
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    virtual void ShowLogic();
    virtual void HideLogic();
    virtual void Select() {}
    virtual void Deselect() {}
    // Shows or hides the control by the entry's availability predicate.
    virtual void UpdateLayout();
    virtual void PostUpdateLayout() {}
    virtual void OnThemeChanged() {}
    virtual void ConfigureHeight();

    // Paints the graphic with the theme colour of `key`, when the theme has it.
    static void SetColor(Engine::UI::Graphic* graphic, const std::string& key);

    [[nodiscard]] Engine::UI::RectTransform& Rect();
    [[nodiscard]] MeWindowElementModel* Model() const { return _model; }
    [[nodiscard]] bool IsShown() const { return _isShown; }
    [[nodiscard]] virtual bool IsButton() const { return false; }

protected:
    MeWindowElementModel* _model = nullptr;
    bool _isShown = false;
};

// A pressable entry. Parts: its own Button, "Background" (image), "Title".
class MeWindowControlButton : public MeWindowControl {
public:
    MeWindowControlButton() = default;
    MeWindowControlButton(const MeWindowControlButton& other) : MeWindowControl(other) {}

    void Subscribe() override;
    void Unsubscribe() override;
    void Select() override;
    void Deselect() override;
    void OnThemeChanged() override;
    virtual void SetSelectedColors();
    virtual void SetDeselectedColors();
    virtual void OnButtonClick();

    [[nodiscard]] bool IsButton() const override { return true; }
    [[nodiscard]] bool Selected() const { return _selected; }

protected:
    void FindButtonParts();
    Engine::UI::Button* _button = nullptr;
    Engine::UI::Image* _backgroundImage = nullptr;
    Engine::UI::Text* _titleRichText = nullptr;
    bool _selected = false;

private:
    bool _found = false;
};

// Which rounded shape a default button draws.
enum class MeWindowGroupShape { None, One, First, Last, Middle };

// Icon, title, chevron (phones only) and the grouped background. Parts
// besides the button's: "Icon", "IconBack", "Chevron".
class MeWindowControlDefaultButton : public MeWindowControlButton {
public:
    // Template values.
    Engine::UI::SpritePtr _firstElementSprite, _middleElementSprite, _oneElementSprite;
    float _paddingVertical = 22;
    float _minButtonHeight = 44;

    MeWindowControlDefaultButton() = default;
    MeWindowControlDefaultButton(const MeWindowControlDefaultButton& other);

    void OnInitialize() override;
    void ShowLogic() override;
    void UpdateLayout() override;
    void PostUpdateLayout() override;
    virtual void ConfigureText();
    virtual void ConfigureIcon();
    virtual void ConfigureIconBackColor();
    virtual void ConfigureGroupBackground();
    virtual void ConfigureChevron();
    virtual void ConfigureButtonHeightFromTextSize();

    [[nodiscard]] MeWindowGroupShape Shape() const { return _shape; }

private:
    Engine::UI::Image *_icon = nullptr, *_iconBack = nullptr;
    Engine::GameObject* _chevron = nullptr;
    MeWindowGroupShape _shape = MeWindowGroupShape::None;
};

// Icon, title and subtitle. Parts besides the button's: "TextContainer",
// "Subtitle", "Icon", "Chevron".
class MeWindowControlBigButton : public MeWindowControlButton {
public:
    float _paddingVertical = 32;
    float _spaceBetweenTexts = 8;
    float _minButtonHeight = 82;
    float _textContainerRightTablet = 16;
    float _textContainerRightPhone = 52;

    MeWindowControlBigButton() = default;
    MeWindowControlBigButton(const MeWindowControlBigButton& other);

    void OnInitialize() override;
    void ShowLogic() override;
    void UpdateLayout() override;
    void PostUpdateLayout() override { UpdateLayout(); }
    virtual void ConfigureTitleText();
    virtual void ConfigureSubtitleText();
    virtual void ConfigureButtonHeightFromTextSize();
    virtual void ConfigureIcon();
    virtual void ConfigureChevron();

private:
    Engine::UI::RectTransform* _textContainer = nullptr;
    Engine::UI::Text* _subtitleRichText = nullptr;
    Engine::UI::Image* _icon = nullptr;
    Engine::GameObject* _chevron = nullptr;
};

// A gap (or separator line) of the description's height.
class MeWindowControlEmptySpace : public MeWindowControl {
public:
    MeWindowControlEmptySpace() = default;
    MeWindowControlEmptySpace(const MeWindowControlEmptySpace& other) : MeWindowControl(other) {}
    void OnInitialize() override { ConfigureHeight(); }
};

class MeWindowGroupsController {
public:
    // Keeps each group's list in ascending GroupOrder (equal orders in the
    // order added); group ids below 1 are ignored.
    void Add(MeWindowElementModel* model);
    void Remove(MeWindowElementModel* model);
    [[nodiscard]] const std::vector<MeWindowElementModel*>* HasGroup(const MeWindowElementModel* model) const;
    [[nodiscard]] bool IsOneVisibleElementInGroup(const MeWindowElementModel* model) const;
    [[nodiscard]] bool IsFirstVisibleElement(const MeWindowElementModel* model) const;
    [[nodiscard]] bool IsLastVisibleElement(const MeWindowElementModel* model) const;
    [[nodiscard]] static bool IsLastVisibleElement(const std::vector<MeWindowElementModel*>& list, std::size_t index);
    // Shows a non-button member only between two shown members of its group.
    void UpdateGroupLineVisibility(const MeWindowElementModel* model);

private:
    std::map<int, std::vector<MeWindowElementModel*>> _groups;
};

}  // namespace Quillfern::UI

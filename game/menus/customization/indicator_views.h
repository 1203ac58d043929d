#pragma once
// On/off marks on a control: the customization screens set TurnOn on the
// chosen button or tab and TurnOff on the others. None, Enabled and
// Disabled change nothing (a composite still forwards them).

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/color.h"
#include "sdk/services/localization/fonts/project_font_style.h"

namespace Engine::UI {
class Graphic;
class Image;
class Text;
}  // namespace Engine::UI
namespace Quillfern::Localization {
class LocalizedRichTextComponent;
}

namespace Harrowdeck::Menus {

enum class IndicatorState : std::int32_t { None = 0, TurnOn = 1, TurnOff = 2, Enabled = 3, Disabled = 4 };

class IndicatorViewBase : public Engine::Behaviour {
public:
    virtual void SetState(IndicatorState state) = 0;
};

class ColorIndicatorView : public IndicatorViewBase {
public:
    Engine::UI::Graphic* _graphic = nullptr;
    Engine::Color _onColor{1, 1, 1, 1};
    Engine::Color _offColor{1, 1, 1, 0.5f};
    void SetState(IndicatorState state) override;

protected:
    void Awake() override;
};

// Shows its own object for TurnOn, hides it for TurnOff.
class ObjectVisibilityIndicator : public IndicatorViewBase {
public:
    void SetState(IndicatorState state) override;
};

// Without an image set, the image on its own object.
class PressedButtonIndicatorView : public IndicatorViewBase {
public:
    Engine::UI::Image* _image = nullptr;
    Engine::Color _enabledColor{1, 1, 1, 1};
    Engine::Color _disabledColor{0.7f, 0.7f, 0.7f, 1};
    void SetState(IndicatorState state) override;

protected:
    void Awake() override;
};

class TextFontIndicatorView : public IndicatorViewBase {
public:
    Quillfern::Localization::LocalizedRichTextComponent* _text = nullptr;
    Quillfern::Localization::ProjectFontStyle _onFont{};
    Quillfern::Localization::ProjectFontStyle _offFont{};
    void SetState(IndicatorState state) override;

protected:
    void Awake() override;
};

class TextMaxSizeIndicatorView : public IndicatorViewBase {
public:
    Engine::UI::Text* _text = nullptr;
    float _onSize = 36;
    float _offSize = 30;
    void SetState(IndicatorState state) override;

protected:
    void Awake() override;
};

// Forwards every state to its views in list order.
class IndicatorViewComposite : public IndicatorViewBase {
public:
    std::vector<IndicatorViewBase*> _indicators;
    void SetState(IndicatorState state) override;

protected:
    void Awake() override;
};

}  // namespace Harrowdeck::Menus

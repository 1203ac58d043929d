#pragma once
// Selectable: the base of interactive controls. It tracks its state from
// pointer enter/exit/down/up and selection, and shows it through
// DoStateTransition (by default a colour tint of the target graphic with
// the colour block's colours times the multiplier, faded over fadeDuration).

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/ui/color.h"
#include "engine/ui/event_handlers.h"

namespace Engine::UI {

class Graphic;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
    Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
enum class Transition { None, ColorTint };

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    Transition transition = Transition::ColorTint;
    std::shared_ptr<Graphic> targetGraphic;

    [[nodiscard]] const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable itself and in every canvas group above it.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] SelectionState CurrentSelectionState() const;

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;

protected:
    void OnEnable() override { Refresh(true); }
    void OnDisable() override;
    virtual void DoStateTransition(SelectionState state, bool instant);
    void Refresh(bool instant);

    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;

private:
    ColorBlock _colors;
    bool _interactable = true;
};

}  // namespace Engine::UI

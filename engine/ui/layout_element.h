#pragma once
// The layout contract: elements report min, preferred and flexible sizes
// (computed bottom-up), controllers set sizes and positions (top-down). The
// two passes run horizontal first, then vertical, so heights can depend on
// widths. LayoutElement overrides an object's sizes (-1 = unset).

#include "engine/core/behaviour.h"

namespace Engine::UI {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    [[nodiscard]] virtual float MinWidth() const { return 0; }
    [[nodiscard]] virtual float PreferredWidth() const { return 0; }
    [[nodiscard]] virtual float FlexibleWidth() const { return -1; }
    [[nodiscard]] virtual float MinHeight() const { return 0; }
    [[nodiscard]] virtual float PreferredHeight() const { return 0; }
    [[nodiscard]] virtual float FlexibleHeight() const { return -1; }
    [[nodiscard]] virtual int LayoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Controllers of their own rect (fitters); they run before the group
// controllers of the same object.
class ILayoutSelfController : public ILayoutController {};
// Marks layout groups: their parents' rebuilds reach down into them.
class ILayoutGroup : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    [[nodiscard]] virtual bool IgnoreLayout() const = 0;
};

class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    [[nodiscard]] float MinWidth() const override { return _minWidth; }
    [[nodiscard]] float PreferredWidth() const override { return _preferredWidth; }
    [[nodiscard]] float FlexibleWidth() const override { return _flexibleWidth; }
    [[nodiscard]] float MinHeight() const override { return _minHeight; }
    [[nodiscard]] float PreferredHeight() const override { return _preferredHeight; }
    [[nodiscard]] float FlexibleHeight() const override { return _flexibleHeight; }
    [[nodiscard]] int LayoutPriority() const override { return _layoutPriority; }
    [[nodiscard]] bool IgnoreLayout() const override { return _ignoreLayout; }

    void SetMinWidth(float v) { Change(_minWidth, v); }
    void SetPreferredWidth(float v) { Change(_preferredWidth, v); }
    void SetFlexibleWidth(float v) { Change(_flexibleWidth, v); }
    void SetMinHeight(float v) { Change(_minHeight, v); }
    void SetPreferredHeight(float v) { Change(_preferredHeight, v); }
    void SetFlexibleHeight(float v) { Change(_flexibleHeight, v); }
    void SetLayoutPriority(int v);
    void SetIgnoreLayout(bool v);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Change(float& field, float v) {
        if (field == v) return;
        field = v;
        SetDirty();
    }
    void SetDirty();
    float _minWidth = -1, _preferredWidth = -1, _flexibleWidth = -1;
    float _minHeight = -1, _preferredHeight = -1, _flexibleHeight = -1;
    int _layoutPriority = 1;
    bool _ignoreLayout = false;
};

class RectTransform;

// The sizes layout groups read, with the original engine's rules: among the
// enabled elements on the object, the highest priority with a value >= 0
// wins (ties take the largest); preferred is at least min.
namespace LayoutUtility {
[[nodiscard]] float GetMinSize(const RectTransform& rect, int axis);
[[nodiscard]] float GetPreferredSize(const RectTransform& rect, int axis);
[[nodiscard]] float GetFlexibleSize(const RectTransform& rect, int axis);
}  // namespace LayoutUtility

}  // namespace Engine::UI

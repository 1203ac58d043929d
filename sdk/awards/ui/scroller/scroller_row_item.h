#pragma once
// A row of the recycling scroller: a pooled component whose layout rectangle
// has the row's height, and whose position the scroller measures from the
// content's top.

#include <memory>
#include <string>

#include "engine/ui/rect_transform.h"
#include "sdk/awards/ui/scroller/pooling.h"

namespace Quillfern::Awards {

class AScrollerRowItem : public PoolingObject {
public:
    AScrollerRowItem() = default;
    // A copy measures its own transform, not the original's.
    AScrollerRowItem(const AScrollerRowItem& other)
        : PoolingObject(other), ObjectType(other.ObjectType), Height(other.Height), Position(other.Position) {}
    AScrollerRowItem& operator=(const AScrollerRowItem&) = delete;

    // The pool key of the row's template.
    std::string ObjectType;
    float Height = 0;
    float Position = 0;

    [[nodiscard]] float Bottom() const { return Position + Height; }
    [[nodiscard]] Engine::UI::RectTransform* Rt() const { return _rt; }
    // Null: the row's own transform.
    void SetRt(Engine::UI::RectTransform* rt);
    // Gives the layout rectangle that height, keeping its width.
    void SetHeight(float height);

private:
    Engine::UI::RectTransform* _rt = nullptr;
};

class IScrollerDataProvider {
public:
    virtual ~IScrollerDataProvider() = default;
    [[nodiscard]] virtual int GetCount() = 0;
    // The template of the row at `index`.
    [[nodiscard]] virtual const AScrollerRowItem& GetItemReference(int index) = 0;
    virtual void FillItem(AScrollerRowItem& item, int index) = 0;
};

class IScrollerFactory {
public:
    virtual ~IScrollerFactory() = default;
    virtual void InitializeFactory(IScrollerDataProvider& provider) = 0;
    // A row object filled for `index`.
    virtual std::shared_ptr<AScrollerRowItem> GetItem(int index) = 0;
    virtual void ReleaseItem(AScrollerRowItem& item) = 0;
    virtual void SetParent(Engine::Transform* parent) = 0;
};

}  // namespace Quillfern::Awards

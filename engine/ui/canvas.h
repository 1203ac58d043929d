#pragma once
// Canvas: the root of a tree of UI graphics, or a nested canvas inside one.
//   ScreenSpaceOverlay  the root rect covers the screen: world units are
//                       screen pixels from the lower-left corner;
//   ScreenSpaceCamera   the same size, placed in front of `worldCamera`
//                       (overlay geometry without a camera);
//   WorldSpace          the rect is laid out by hand in the world; screen
//                       points reach it through `worldCamera`.
// A root screen-space canvas sizes its rect to screen / scaleFactor and
// scales by scaleFactor. A nested canvas draws in its root's order unless
// it overrides sorting.
//
// Each frame (LateUpdate of root canvases, or ForceUpdateCanvases) a root
// canvas fits the screen, rebuilds dirty layouts and numbers its graphics in
// draw order (depth): hierarchy order, depth first. The numbering, and the
// groups and masks found above each graphic, are kept while the object tree
// keeps its shape (engine/core/structure_revision.h): a frame that made,
// moved, switched or destroyed nothing numbers nothing. World renderers inside
// it (particle systems on a window) draw in that order too, between the
// graphics before and after them, in the canvas's layer and order.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_item.h"

namespace Engine::UI {

class CanvasGroup;
class Graphic;
class Mask;
class RectMask2D;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// What a camera canvas or a world canvas needs of a camera.
class ICanvasCamera {
public:
    virtual ~ICanvasCamera() = default;
    // The world point seen at `screen` on the canvas plane (z = `depth`).
    [[nodiscard]] virtual Vector3 ScreenToWorldPoint(Vector2 screen, float depth) const = 0;
    [[nodiscard]] virtual Vector2 WorldToScreenPoint(Vector3 world) const = 0;
};

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The renderer's sorting layer, compared before the order.
    std::string sortingLayerName{SortingLayers::DefaultName};
    [[nodiscard]] int SortingLayerValue() const { return SortingLayers::ValueOf(sortingLayerName); }
    int sortingOrder = 0;
    bool overrideSorting = false;
    float referencePixelsPerUnit = 100;
    float planeDistance = 100;
    std::shared_ptr<ICanvasCamera> worldCamera;

    [[nodiscard]] float ScaleFactor() const { return _scaleFactor; }
    // Throws std::invalid_argument for a factor <= 0.
    void SetScaleFactor(float factor);

    [[nodiscard]] bool IsRootCanvas() const;
    [[nodiscard]] Canvas& RootCanvas();
    // The canvas whose order this one draws in: itself when root or
    // overriding, else its parent canvas's.
    [[nodiscard]] const Canvas& SortingCanvas() const;
    [[nodiscard]] int EffectiveSortingLayer() const { return SortingCanvas().SortingLayerValue(); }
    [[nodiscard]] int EffectiveSortingOrder() const { return SortingCanvas().sortingOrder; }
    [[nodiscard]] RectTransform& Rect() const;

    // Screen point to world point on this canvas's plane, and back.
    [[nodiscard]] Vector3 ScreenToWorld(Vector2 screen) const;
    [[nodiscard]] Vector2 WorldToScreen(Vector3 world) const;
    // True when `screen` falls inside `rect` as this canvas shows it.
    [[nodiscard]] bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen) const;
    // `screen` in `rect`'s local space.
    [[nodiscard]] Vector2 ScreenToLocalPointInRectangle(const RectTransform& rect, Vector2 screen) const;

    // Graphics this canvas draws itself (not those of overriding nested
    // canvases), in draw order, as of the last update.
    [[nodiscard]] std::vector<std::shared_ptr<Graphic>> OrderedGraphics() const;
    // Appends this canvas's draw items (with their world-space meshes, tint,
    // group alpha and clip) to `out`.
    void CollectDrawItems(std::vector<UIDrawItem>& out) const;
    // Appends the items this canvas keeps (see CollectAllKeptDrawItems).
    void CollectDrawItems(std::vector<const UIDrawItem*>& out) const;

    // Brings the root canvas of this tree up to date now (numbering its
    // graphics again whether or not the tree changed).
    void UpdateCanvas();
    // Every enabled canvas, in the order they were enabled.
    [[nodiscard]] static std::vector<std::shared_ptr<Canvas>> AllCanvases();
    // Updates every root canvas now.
    static void ForceUpdateCanvases();
    // Every enabled canvas's draw items, sorted by layer, order and depth.
    [[nodiscard]] static std::vector<UIDrawItem> CollectAllDrawItems();
    // The same as pointers to the items the canvases keep: an item whose
    // graphic shows what it showed at the last collection (the same mesh,
    // texture, tint, group alpha, clip, depth, and nothing moved from it up to
    // the scene's root) is not made again. The pointers hold until the next
    // collection.
    [[nodiscard]] static std::vector<const UIDrawItem*> CollectAllKeptDrawItems();
    // How many graphics' draw items were made (not kept) by all collections so far.
    [[nodiscard]] static long DrawItemsMade();

    ~Canvas() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Refresh(bool renumber);
    void FitToScreen();
    void NumberGraphics();
    void ReleaseRenderers();
    // The parent canvas, the root and whether this is one, for this shape of the tree.
    void KnowPlace() const;
    [[nodiscard]] bool NumberingCurrent() const;
    float _scaleFactor = 1;
    int _updatedFrame = -1;
    std::vector<std::weak_ptr<Graphic>> _ordered;
    // The same graphics with what lies above each, valid while the tree's
    // shape is the one numbered (_numberedRevision).
    struct KeptGraphic {
        Graphic* graphic = nullptr;
        std::uint32_t groupsEnd = 0;  // in _keptGroups, from the previous one's end
        std::uint32_t clipsEnd = 0;   // in _keptClips, likewise
        Mask* mask = nullptr;
    };
    std::vector<KeptGraphic> _kept;
    std::vector<const CanvasGroup*> _keptGroups;
    std::vector<const RectMask2D*> _keptClips;
    // Nested canvases met while numbering and whether they overrode sorting then.
    std::vector<std::pair<const Canvas*, bool>> _keptNested;
    std::uint64_t _numberedRevision = 0;
    mutable std::uint64_t _placeRevision = 0;
    mutable Canvas* _parentCanvas = nullptr;
    mutable Canvas* _rootCanvas = nullptr;
    // World renderers inside this canvas, in hierarchy order, each with the
    // depth of the graphic drawn just before it (-1: none).
    struct OrderedRenderer {
        std::weak_ptr<Renderer2D> renderer;
        int afterDepth = -1;
    };
    std::vector<OrderedRenderer> _renderers;
};

}  // namespace Engine::UI

/*
 * Numbers the graphics under a canvas in tree order, fits root canvases to the screen and turns
 * the numbered graphics into draw items. Refresh passes to the root, fits it, rebuilds dirty
 * layouts and then renumbers if needed; CollectDrawItems later walks the numbering and reuses the
 * items whose inputs have not changed. StructureRevision() ties these together: a canvas's place
 * in the tree, its numbering and its kept items each remember the revision they belong to. The
 * numbering holds raw pointers, which may be followed only while its revision is the current one.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/core/structure_revision.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer_2d.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_parts.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/mask.h"
#include "engine/ui/space.h"

namespace Engine::UI {
namespace {

// Holds the canvases between OnEnable and OnDisable as handles, so being listed does not keep a
// canvas alive. AllCanvases drops the handles that died.
std::vector<Handle<Canvas>>& Registry() {
    static std::vector<Handle<Canvas>> canvases;
    return canvases;
}

struct Affine {
    Vector3 origin, ax, ay, az;
    [[nodiscard]] Vector3 Apply(Vector3 p) const { return origin + ax * p.x + ay * p.y + az * p.z; }
};

// Maps the origin and the three unit points, then subtracts to get the axes, so a whole mesh needs
// one trip through the transform. With scale 2 at x 10, the point (1,0,0) lands on x 12, ax is
// (2,0,0), and a vertex at x 3 goes to 16.
Affine AffineOf(const Transform& t) {
    std::array<Vector3, 4> p{Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}};
    TransformPoints(t, p);
    return {p[0], p[1] - p[0], p[2] - p[0], p[3] - p[0]};
}

// One object on the way from a kept graphic up to its scene's root, with the
// local place, turn and scale it had at the last collection.
struct KeptSpace {
    const Transform* transform = nullptr;
    std::int32_t parent = -1;  // index in the same list, -1 for a root
    Vector3 position{}, euler{}, scale{};
    bool moved = true;  // it or a parent changed since the last collection
    bool fresh = true;  // not followed before: counts as moved at the next look
};

// A graphic's draw item with what it was made from.
struct KeptItem {
    UIDrawItem item;
    // While false, the rest of the item must not be reused, whatever it holds.
    bool made = false;
    // Index into KeptItems::spaces of the graphic's own transform. It belongs to one build of that
    // list and means nothing in another.
    std::uint32_t space = 0;
    // The mesh as the graphic gave it, before placing and tinting. The vertices in `item` are
    // already in world space, so they could not be compared with a new mesh.
    std::vector<UIVertex> meshVertices;
    std::vector<std::uint32_t> meshIndices;
    std::array<Vector3, 4> localCorners{};  // self-drawing graphics' rect
};

// What a canvas made at its last collection, for the numbering it was made
// for. Kept beside the canvases (by address) rather than in them so that a
// canvas copied by Instantiate starts with none.
struct KeptItems {
    // Compared with the canvas's numbered revision: a mismatch makes the next collection build the
    // spaces and items again, carrying over what it can.
    std::uint64_t revision = 0;
    std::vector<KeptSpace> spaces;
    std::vector<KeptItem> items;  // one per numbered graphic
    // This collection's world renderers and, while the numbering is stale,
    // its graphics (made afresh each time).
    std::vector<UIDrawItem> loose;
};

// Elements of an unordered_map stay where they are when others are added, so item pointers handed
// out for one canvas survive the collecting of the next.
std::unordered_map<const Canvas*, KeptItems>& KeptByCanvas() {
    static std::unordered_map<const Canvas*, KeptItems> kept;
    return kept;
}

long g_itemsMade = 0;

// Adds a transform after its parents and returns its index; the map lets siblings share their
// ancestors. Two children of one root give root 0, first child 1 and second child 2, both with
// parent 0.
std::uint32_t SpaceIndex(std::vector<KeptSpace>& spaces, std::unordered_map<const Transform*, std::uint32_t>& index,
                         const Transform& t) {
    if (auto it = index.find(&t); it != index.end()) return it->second;
    const Transform* parent = t.Parent();
    const std::int32_t up = parent ? static_cast<std::int32_t>(SpaceIndex(spaces, index, *parent)) : -1;
    // Read after the call for the parent, which may have grown the list.
    const auto at = static_cast<std::uint32_t>(spaces.size());
    spaces.push_back({&t, up, t.LocalPosition(), t.LocalEulerAngles(), t.LocalScale(), true, true});
    index.emplace(&t, at);
    return at;
}

// Marks the spaces that changed since the last look (parents come before
// their children in the list).
void NoteMoves(std::vector<KeptSpace>& spaces) {
    for (KeptSpace& s : spaces) {
        const Vector3 position = s.transform->LocalPosition(), euler = s.transform->LocalEulerAngles(),
                      scale = s.transform->LocalScale();
        // The parent's flag was already set in this same pass, so one moved root marks its whole
        // subtree even where the local values below it are unchanged.
        s.moved = s.fresh || position != s.position || euler != s.euler || scale != s.scale ||
                  (s.parent >= 0 && spaces[static_cast<std::size_t>(s.parent)].moved);
        s.fresh = false;
        s.position = position;
        s.euler = euler;
        s.scale = scale;
    }
}

// After the tree changed shape: the spaces of `spaces` that `before` followed under the same parent take
// the places it saw (so NoteMoves tells whether they moved since), and the items of graphics numbered
// again take what was made for them (each checked against what it shows now before it is kept).
void CarryOver(std::vector<KeptSpace>& spaces, std::vector<KeptItem>& items, const std::vector<KeptSpace>& before,
               std::vector<KeptItem>& itemsBefore) {
    // Transforms in the old list may have been destroyed by now: their addresses serve as keys and
    // are not followed here.
    std::unordered_map<const Transform*, const KeptSpace*> spaceOf;
    for (const KeptSpace& s : before) spaceOf.emplace(s.transform, &s);
    auto parentOf = [](const std::vector<KeptSpace>& list, const KeptSpace& s) {
        return s.parent >= 0 ? list[static_cast<std::size_t>(s.parent)].transform : nullptr;
    };
    for (KeptSpace& s : spaces) {
        const auto was = spaceOf.find(s.transform);
        // A space under another parent stays fresh and so counts as moved: the same local values
        // put it somewhere else in the world.
        if (was == spaceOf.end() || parentOf(before, *was->second) != parentOf(spaces, s)) continue;
        s.position = was->second->position;
        s.euler = was->second->euler;
        s.scale = was->second->scale;
        s.fresh = was->second->fresh;
    }
    std::unordered_map<const Graphic*, KeptItem*> itemOf;
    for (KeptItem& item : itemsBefore)
        if (item.made) itemOf.emplace(item.item.graphic, &item);
    for (KeptItem& item : items) {
        const auto was = itemOf.find(item.item.graphic);
        if (was == itemOf.end()) continue;
        // The old item's index points into the old list, so the new one is saved across the move.
        const std::uint32_t space = item.space;
        item = std::move(*was->second);
        item.space = space;
    }
}

template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    // An empty vector may have a null data(), which memcmp must not be given. Comparing bytes is
    // stricter than comparing values: 0.0 and -0.0 differ, which costs a remake but gives no stale
    // item.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

void Canvas::SetScaleFactor(float factor) {
    // Written as a negated test so that NaN is refused too. FitToScreen divides by this factor, so
    // zero must not get in.
    if (!(factor > 0)) throw std::invalid_argument("a canvas scale factor must be positive");
    _scaleFactor = factor;
    if (IsRootCanvas()) FitToScreen();
}

// Finds the parent and root canvas once per structure revision and keeps them. Canvases count here
// whether enabled or not.
void Canvas::KnowPlace() const {
    if (_placeRevision == StructureRevision()) return;
    _parentCanvas = nullptr;
    _rootCanvas = const_cast<Canvas*>(this);
    for (const Transform* p = GetTransform().Parent(); p; p = p->Parent()) {
        if (auto c = p->GetGameObject().GetComponent<Canvas>()) {
            // The walk goes upwards, so the first canvas met is the nearest and the last one met
            // stays as the root. With none above, the canvas is its own root and has no parent.
            if (!_parentCanvas) _parentCanvas = c.get();
            _rootCanvas = c.get();
        }
    }
    _placeRevision = StructureRevision();
}

bool Canvas::IsRootCanvas() const {
    KnowPlace();
    return !_parentCanvas;
}

Canvas& Canvas::RootCanvas() {
    KnowPlace();
    return *_rootCanvas;
}

// Climbs to the nearest canvas that overrides sorting, or to the root. Its layer and order apply
// to the whole branch below it that does not override.
const Canvas& Canvas::SortingCanvas() const {
    if (overrideSorting || IsRootCanvas()) return *this;
    return _parentCanvas->SortingCanvas();
}

RectTransform& Canvas::Rect() const {
    auto* rt = ComponentCast<RectTransform>(&GetTransform());
    if (!rt) throw std::logic_error("a canvas needs a RectTransform: " + Name());
    return *rt;
}

// In overlay mode, or with no camera set, one world unit is one screen pixel and the point passes
// through with z 0. Otherwise the depth is the plane distance, or the root's z for a world-space
// canvas.
Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    const Canvas& root = const_cast<Canvas*>(this)->RootCanvas();
    if (root.renderMode != RenderMode::ScreenSpaceOverlay && root.worldCamera) {
        const float depth =
            root.renderMode == RenderMode::ScreenSpaceCamera ? root.planeDistance : root.Rect().Position().z;
        return root.worldCamera->ScreenToWorldPoint(screen, depth);
    }
    return {screen.x, screen.y, 0};
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    const Canvas& root = const_cast<Canvas*>(this)->RootCanvas();
    if (root.renderMode != RenderMode::ScreenSpaceOverlay && root.worldCamera) {
        return root.worldCamera->WorldToScreenPoint(world);
    }
    return {world.x, world.y};
}

Vector2 Canvas::ScreenToLocalPointInRectangle(const RectTransform& rect, Vector2 screen) const {
    const Vector3 local = InverseTransformPoint(rect, ScreenToWorld(screen));
    return {local.x, local.y};
}

bool Canvas::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen) const {
    // A rect scaled to nothing along an axis covers no point (the inverse
    // mapping would put every point at its origin).
    for (const Transform* t = &rect; t; t = t->Parent()) {
        const Vector3 s = t->LocalScale();
        if (s.x == 0 || s.y == 0) return false;
    }
    const Vector2 p = ScreenToLocalPointInRectangle(rect, screen);
    const auto r = rect.GetRect();
    // Edges count as inside on all four sides, so a point on the border shared by two touching
    // rects is in both.
    return p.x >= r.x && p.x <= r.XMax() && p.y >= r.y && p.y <= r.YMax();
}

void Canvas::FitToScreen() {
    // A world-space canvas keeps the size and place its owner gave it.
    if (renderMode == RenderMode::WorldSpace) return;
    RectTransform& rt = Rect();
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0.5f, 0.5f});
    // The size shrinks by the factor that the scale below puts back: a 1920 x 1080 screen at
    // factor 2 gives a 960 x 540 rect scaled by 2, which still covers the screen.
    rt.SetSizeDelta({w / _scaleFactor, h / _scaleFactor});
    if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera) {
        const Vector3 center = worldCamera->ScreenToWorldPoint({w / 2, h / 2}, planeDistance);
        // Measures how far one pixel reaches in the world at the plane's distance. If that is 0.01
        // units and the factor is 2, the canvas is scaled by 0.02.
        const Vector3 unit = worldCamera->ScreenToWorldPoint({w / 2 + 1, h / 2}, planeDistance) - center;
        const float s = unit.Magnitude() * _scaleFactor;
        rt.SetPosition(center);
        rt.SetLocalScale({s, s, s});
    } else {
        rt.SetLocalScale({_scaleFactor, _scaleFactor, _scaleFactor});
        rt.SetPosition({w / 2, h / 2, 0});
    }
}

void Canvas::ReleaseRenderers() {
    for (const auto& r : _renderers) {
        // Another canvas may have claimed the renderer since the numbering, and its claim must be
        // left alone.
        if (auto renderer = r.renderer.lock(); renderer && renderer->DrawingCanvas() == this)
            renderer->SetDrawingCanvas(nullptr);
    }
    _renderers.clear();
}

// Kept items are found by address, so they must go with the canvas: a later canvas placed at the
// same address would otherwise find them.
Canvas::~Canvas() {
    ReleaseRenderers();
    KeptByCanvas().erase(this);
}

void Canvas::NumberGraphics() {
    // The kept draw items were made for the graphics as numbered before.
    if (auto it = KeptByCanvas().find(this); it != KeptByCanvas().end()) it->second.revision = 0;
    // Graphics that left the tree or were switched off are not met by the walk below. Depth -1
    // tells the collection to pass over them; those still present get a new number.
    for (auto& h : _ordered) {
        if (auto g = h.lock()) g->SetDepth(-1);
    }
    _ordered.clear();
    _kept.clear();
    _keptGroups.clear();
    _keptClips.clear();
    _keptNested.clear();
    ReleaseRenderers();
    int depth = 0;
    auto visit = [&](auto& self, const GameObject& object) -> void {
        if (!object.ActiveInHierarchy()) return;
        if (&object != &GetGameObject()) {
            if (auto nested = object.GetComponent<Canvas>(); nested && nested->IsActiveAndEnabled()) {
                // Noted for both kinds of nested canvas, so that NumberingCurrent sees a flag
                // switched either way.
                _keptNested.emplace_back(nested.get(), nested->overrideSorting);
                if (nested->overrideSorting) {
                    // An overriding canvas numbers its own subtree from 0 and the walk stops
                    // there. One that does not override falls through, and its graphics go on with
                    // this canvas's count.
                    nested->NumberGraphics();
                    return;
                }
            }
        }
        for (const auto& g : object.GetComponents<Graphic>()) {
            if (!g->IsActiveAndEnabled()) continue;
            g->SetDepth(depth++);
            _ordered.emplace_back(g);
            const auto groups = CanvasGroup::GroupsOver(object);
            _keptGroups.insert(_keptGroups.end(), groups.begin(), groups.end());
            const auto clips = RectMask2D::MasksOver(object);
            _keptClips.insert(_keptClips.end(), clips.begin(), clips.end());
            // The groups and masks of all graphics lie in two flat lists, and each entry stores
            // only where its share ends. Graphics with 2, 0 and 1 groups get ends 2, 2 and 3, so
            // the second one's range is empty.
            _kept.push_back({g.get(), static_cast<std::uint32_t>(_keptGroups.size()),
                             static_cast<std::uint32_t>(_keptClips.size()), Mask::MaskFor(object)});
        }
        for (const auto& r : object.GetComponents<Renderer2D>()) {
            r->SetDrawingCanvas(this);
            // The renderer is drawn after the last graphic numbered so far, which includes those
            // on its own object. With none numbered yet this is -1, which puts it before graphic
            // 0.
            _renderers.push_back({r, depth - 1});
        }
        const Transform& t = object.GetTransform();
        // Children are visited after their parent and in sibling order, so they get higher depths
        // and are drawn over it.
        for (std::size_t i = 0; i < t.ChildCount(); ++i) self(self, t.GetChild(i).GetGameObject());
    };
    visit(visit, GetGameObject());
    _numberedRevision = StructureRevision();
}

bool Canvas::NumberingCurrent() const {
    // This test must come first: the nested canvases below are raw pointers, good only while the
    // revision is unchanged.
    if (_numberedRevision != StructureRevision()) return false;
    for (const auto& [nested, overriding] : _keptNested)
        if (nested->overrideSorting != overriding) return false;
    return true;
}

void Canvas::UpdateCanvas() {
    Refresh(true);
}

void Canvas::Refresh(bool renumber) {
    Canvas& root = RootCanvas();
    // A nested canvas hands the whole refresh to its root, since the root's size and layout decide
    // its own.
    if (root.IsRootCanvas() && &root != this) {
        root.Refresh(renumber);
        return;
    }
    // Lets LateUpdate skip a canvas that was already refreshed in this frame.
    _updatedFrame = Time::FrameCount();
    FitToScreen();
    // Runs after the fit, so layouts see the new root size, and before the numbering, which then
    // walks the tree as the rebuild left it.
    LayoutRebuilder::RebuildDirty();
    if (renumber || !NumberingCurrent()) NumberGraphics();
}

void Canvas::ForceUpdateCanvases() {
    // The list is a copy that shares ownership, so a canvas enabled or disabled during an update
    // does not disturb the loop.
    for (const auto& c : AllCanvases()) {
        if (c->IsRootCanvas()) c->UpdateCanvas();
    }
}

std::vector<std::shared_ptr<Canvas>> Canvas::AllCanvases() {
    std::vector<std::shared_ptr<Canvas>> out;
    auto& reg = Registry();
    std::erase_if(reg, [](const Handle<Canvas>& h) { return !h.IsAlive(); });
    for (const auto& h : reg) {
        if (auto c = h.Get(); c && c->IsActiveAndEnabled()) out.push_back(c);
    }
    return out;
}

void Canvas::OnEnable() {
    Registry().emplace_back(*this);
    if (IsRootCanvas()) FitToScreen();
}

void Canvas::OnDisable() {
    ReleaseRenderers();
    std::erase_if(Registry(), [this](const Handle<Canvas>& h) {
        auto c = h.Get();
        return !c || c.get() == this;
    });
}

void Canvas::LateUpdate() {
    // Renumbers only if the numbering is out of date, unlike UpdateCanvas, which does so
    // regardless.
    if (IsRootCanvas() && _updatedFrame != Time::FrameCount()) Refresh(false);
}

std::vector<std::shared_ptr<Graphic>> Canvas::OrderedGraphics() const {
    std::vector<std::shared_ptr<Graphic>> out;
    for (const auto& h : _ordered) {
        if (auto g = h.lock(); g && !g->IsDestroyed() && g->Depth() >= 0) out.push_back(std::move(g));
    }
    return out;
}

// Gives the caller copies that do not depend on the next collection.
void Canvas::CollectDrawItems(std::vector<UIDrawItem>& out) const {
    std::vector<const UIDrawItem*> kept;
    CollectDrawItems(kept);
    for (const UIDrawItem* item : kept) out.push_back(*item);
}

// Fills `out` in drawing order with pointers into this canvas's kept items. They hold until the
// canvas is collected again or destroyed, and the next collection may rewrite the items in place.
void Canvas::CollectDrawItems(std::vector<const UIDrawItem*>& out) const {
    const Canvas& sorting = SortingCanvas();
    const int sortingLayer = sorting.SortingLayerValue();
    const bool screenSpace = const_cast<Canvas*>(this)->RootCanvas().renderMode == RenderMode::ScreenSpaceOverlay;
    KeptItems& kept = KeptByCanvas()[this];
    const bool numbered = _numberedRevision == StructureRevision();
    kept.loose.clear();
    // Pointers into `loose` are handed out as it fills: it must not grow.
    kept.loose.reserve(_renderers.size() + (numbered ? 0 : _ordered.size()));
    std::size_t nextRenderer = 0;
    // The renderers numbered before graphic `depth` (all of them for INT_MAX).
    auto addRenderersBefore = [&](int depth) {
        // Renderers were stored in rising afterDepth, so one cursor that moves on from call to
        // call is enough. One with afterDepth 1 comes out before graphic 2, even if graphic 1 drew
        // nothing.
        for (; nextRenderer < _renderers.size() && _renderers[nextRenderer].afterDepth < depth; ++nextRenderer) {
            const auto& entry = _renderers[nextRenderer];
            auto renderer = entry.renderer.lock();
            if (!renderer || !renderer->IsActiveAndEnabled() || renderer->DrawingCanvas() != this) continue;
            const GameObject& go = renderer->GetGameObject();
            UIDrawItem item;
            item.renderer = renderer.get();
            item.canvas = this;
            item.sortingLayer = sortingLayer;
            item.sortingOrder = sorting.sortingOrder;
            item.depth = entry.afterDepth;
            item.screenSpace = screenSpace;
            item.tint = Color{1, 1, 1, CanvasGroup::GroupAlpha(go)};
            if (item.tint.a <= 0) continue;
            item.clipped = RectMask2D::ClipFor(go, &item.clip);
            item.mask = Mask::MaskFor(go);
            kept.loose.push_back(std::move(item));
            out.push_back(&kept.loose.back());
        }
    };
    // Fills `item` for graphic `g` drawn with `tint` (its mesh already current).
    auto makeItem = [&](UIDrawItem& item, Graphic* g, Color tint, std::shared_ptr<const Texture> texture) {
        ++g_itemsMade;
        item.graphic = g;
        item.canvas = this;
        item.texture = std::move(texture);
        item.depth = g->Depth();
        const VertexHelper& mesh = g->Mesh();
        const Affine m = AffineOf(g->GetTransform());
        item.vertices = mesh.Vertices();
        // Place and tint are worked into the vertices, so a change in either makes the item out of
        // date.
        for (auto& v : item.vertices) {
            v.position = m.Apply(v.position);
            v.color = (Color::From(v.color) * tint).ToColor32();
        }
        item.indices = mesh.Indices();
        item.tint = tint;
        if (g->HasCustomDrawing()) {
            // A text draws from its box's top-left corner as seen. Under a mirrored parent (a negative x
            // scale, a right-to-left window) that is the box's own top-right corner; the text still reads
            // the right way, in its mirrored place.
            const auto corners = g->Rect().GetWorldCorners();
            item.topLeft = corners[2].x < corners[1].x ? corners[2] : corners[1];
        }
    };
    // Whether `g` draws anything with `tint`; brings its mesh up to date.
    auto draws = [](Graphic* g, Color tint) {
        // Tested before the mesh is asked for, so a fully faded graphic does not have its mesh
        // brought up to date.
        if (tint.a <= 0) return false;
        return g->Mesh().CurrentIndexCount() != 0 || g->HasCustomDrawing();
    };
    if (numbered) {
        // Nothing made, moved, switched or destroyed since the numbering: what it found holds.
        if (kept.revision != _numberedRevision || kept.items.size() != _kept.size()) {
            kept.revision = _numberedRevision;
            // The old lists are moved out first, so CarryOver can read them while the new ones
            // fill.
            const std::vector<KeptSpace> spacesBefore = std::move(kept.spaces);
            std::vector<KeptItem> itemsBefore = std::move(kept.items);
            kept.spaces.clear();
            kept.items.assign(_kept.size(), KeptItem{});
            std::unordered_map<const Transform*, std::uint32_t> index;
            for (std::size_t i = 0; i < _kept.size(); ++i) {
                kept.items[i].space = SpaceIndex(kept.spaces, index, _kept[i].graphic->GetTransform());
                // CarryOver matches old items to new ones by this pointer, so it must be set
                // before the call.
                kept.items[i].item.graphic = _kept[i].graphic;
            }
            CarryOver(kept.spaces, kept.items, spacesBefore, itemsBefore);
        }
        // Must run once per collection, before the loop reads `moved`: it stores the places it
        // sees, so a second call would report no moves.
        NoteMoves(kept.spaces);
        std::uint32_t groupsBegin = 0, clipsBegin = 0;
        std::span<const RectMask2D* const> lastClips;
        bool lastClipped = false;
        Engine::Rect lastClip{};
        for (std::size_t i = 0; i < _kept.size(); ++i) {
            const KeptGraphic& graphic = _kept[i];
            KeptItem& entry = kept.items[i];
            const std::span<const CanvasGroup* const> groups(_keptGroups.data() + groupsBegin,
                                                             graphic.groupsEnd - groupsBegin);
            const std::span<const RectMask2D* const> clips(_keptClips.data() + clipsBegin,
                                                           graphic.clipsEnd - clipsBegin);
            // Advanced before the first `continue`; otherwise a skipped graphic would leave its
            // groups and masks to the next one.
            groupsBegin = graphic.groupsEnd;
            clipsBegin = graphic.clipsEnd;
            Graphic* g = graphic.graphic;
            // What moved while a graphic drew nothing is not followed: it is made anew when it draws again.
            entry.made = entry.made && g->Depth() >= 0;
            if (g->Depth() < 0) continue;
            addRenderersBefore(g->Depth());
            const Color tint = g->Tint() * Color{1, 1, 1, CanvasGroup::AlphaOf(groups)};
            if (!draws(g, tint)) {
                entry.made = false;
                continue;
            }
            // Graphics side by side under the same masks share their clip, worked out once.
            if (!std::equal(clips.begin(), clips.end(), lastClips.begin(), lastClips.end())) {
                lastClips = clips;
                lastClipped = RectMask2D::ClipOf(clips, &lastClip);
            }
            const Engine::Rect clip = lastClipped ? lastClip : Engine::Rect{};
            const bool clipped = lastClipped;
            auto texture = g->MainTexture();
            const VertexHelper& mesh = g->Mesh();
            UIDrawItem& item = entry.item;
            const bool custom = g->HasCustomDrawing();
            std::array<Vector3, 4> corners{};
            if (custom) corners = g->Rect().GetLocalCorners();
            // `made` is tested first because the other fields mean nothing without it, and the
            // byte comparisons come last because they cost the most. Self-drawing graphics also
            // compare their rect, which can change while their mesh stays the same.
            const bool same = entry.made && item.graphic == g && !kept.spaces[entry.space].moved &&
                              item.depth == g->Depth() && item.tint == tint && item.texture == texture &&
                              item.clipped == clipped && (!clipped || item.clip == clip) && item.mask == graphic.mask &&
                              (!custom || corners == entry.localCorners) &&
                              SameBytes(entry.meshVertices, mesh.Vertices()) &&
                              SameBytes(entry.meshIndices, mesh.Indices());
            if (!same) {
                makeItem(item, g, tint, std::move(texture));
                item.clipped = clipped;
                item.clip = clip;
                item.mask = graphic.mask;
                // The inputs are stored together with the item made from them; the next collection
                // trusts the item only if they still match.
                entry.meshVertices = mesh.Vertices();
                entry.meshIndices = mesh.Indices();
                entry.localCorners = corners;
                entry.made = true;
            }
            // Set on reused items too. They are not part of the sameness test, so a new sorting
            // order costs no remake.
            item.sortingLayer = sortingLayer;
            item.sortingOrder = sorting.sortingOrder;
            item.screenSpace = screenSpace;
            out.push_back(&item);
        }
    } else {
        // The tree has changed since the numbering, so the raw pointers in _kept may be dead.
        // OrderedGraphics goes through weak handles instead, and the 0 makes the next numbered
        // collection rebuild its lists.
        kept.revision = 0;
        for (const auto& g : OrderedGraphics()) {
            addRenderersBefore(g->Depth());
            const GameObject& go = g->GetGameObject();
            const Color tint = g->Tint() * Color{1, 1, 1, CanvasGroup::GroupAlpha(go)};
            if (!draws(g.get(), tint)) continue;
            // Stays within the capacity reserved above, so pointers already handed out remain
            // good.
            UIDrawItem& item = kept.loose.emplace_back();
            makeItem(item, g.get(), tint, g->MainTexture());
            item.sortingLayer = sortingLayer;
            item.sortingOrder = sorting.sortingOrder;
            item.screenSpace = screenSpace;
            item.clipped = RectMask2D::ClipFor(go, &item.clip);
            item.mask = Mask::MaskFor(go);
            out.push_back(&item);
        }
    }
    // Adds the renderers that follow the last graphic, or all of them if there was no graphic to
    // draw.
    addRenderersBefore(std::numeric_limits<int>::max());
}

// Layer decides first, then order, then depth: layer 0 with order 5 is drawn before layer 1 with
// order 0. Full ties are false both ways, as a sort needs.
bool DrawnBefore(const UIDrawItem& a, const UIDrawItem& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.depth < b.depth;
}

void CollectKeptDrawItemsByCanvas(std::vector<const UIDrawItem*>& out, std::vector<KeptPart>& parts) {
    for (const auto& c : Canvas::AllCanvases()) {
        // Graphics under a canvas that does not override sorting were numbered by the canvas above
        // it, so collecting it as well is not needed.
        if (&c->SortingCanvas() != c.get()) continue;
        const long made = g_itemsMade;
        c->CollectDrawItems(out);
        // Each part stores where it ends in `out`: canvases with 3 and 2 items give ends 3 and 5.
        // The flag tells whether the counter moved, that is, whether any graphic's item was made
        // anew.
        parts.push_back({c.get(), out.size(), g_itemsMade != made});
    }
}

std::vector<const UIDrawItem*> Canvas::CollectAllKeptDrawItems() {
    std::vector<const UIDrawItem*> out;
    std::vector<KeptPart> parts;
    CollectKeptDrawItemsByCanvas(out, parts);
    auto before = [](const UIDrawItem* a, const UIDrawItem* b) { return DrawnBefore(*a, *b); };
    // The sort must be stable: a renderer's item has the same depth as the graphic it follows, and
    // only the collected order keeps it after that graphic. A list already in order is left as it
    // is.
    if (!std::is_sorted(out.begin(), out.end(), before)) std::stable_sort(out.begin(), out.end(), before);
    return out;
}

std::vector<UIDrawItem> Canvas::CollectAllDrawItems() {
    std::vector<UIDrawItem> out;
    for (const UIDrawItem* item : CollectAllKeptDrawItems()) out.push_back(*item);
    return out;
}

long Canvas::DrawItemsMade() {
    return g_itemsMade;
}

}  // namespace Engine::UI

// Frame comparison: which frames count as the same, and that redrawing only
// the damage over the frame before gives the pixels of a full render.

#include "engine/render/draw_list_diff.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/software_rasterizer.h"

namespace Engine {
namespace {

constexpr int Width = 120, Height = 90;
constexpr Color32 Clear{10, 60, 30, 255};

// The scene both frames of a case start from: two overlapping cards, a clipped
// label, a masked badge, each at a place of its own.
struct Scene {
    // Both cards share this texture, so one changed pixel in it must damage two places.
    std::shared_ptr<Texture> face = Texture::Create(4, 4, "face");
    std::shared_ptr<Texture> badge = Texture::Create(2, 2, "badge");
    // Overlaps cardA from x 22 to 30 and y 14 to 40, so the draw order of the two shows in the
    // pixels.
    Rect cardA{10, 10, 20, 30};
    Rect cardB{22, 14, 20, 30};
    Rect labelClip{60, 60, 30, 10};
    Rect maskRect{90, 10, 12, 12};
    Color32 labelColor{250, 240, 0, 255};
    bool swapCards = false;
    bool dropLabel = false;
    bool addDot = false;

    Scene() {
        face->Fill({240, 240, 240, 255});
        face->SetPixel(1, 1, {200, 0, 0, 255});
        badge->Fill({0, 0, 250, 255});
    }

    // Leaves the scene untouched and starts by clearing the list, so one scene can be built before
    // and after a change.
    void Build(DrawList& list) const {
        list.Clear(Width, Height);
        DrawItem a;
        a.texture = face;
        DrawItem b;
        b.texture = face;
        // The cards have equal sort keys, so the order they are added in decides which is drawn on
        // top.
        if (swapCards) {
            list.AddQuad(b, cardB, {0, 0, 1, 1}, {255, 255, 255, 255});
            list.AddQuad(a, cardA, {0, 0, 1, 1}, {255, 255, 255, 255});
        } else {
            list.AddQuad(a, cardA, {0, 0, 1, 1}, {255, 255, 255, 255});
            list.AddQuad(b, cardB, {0, 0, 1, 1}, {255, 255, 255, 255});
        }
        if (!dropLabel) {
            DrawItem label;
            // The label's quad reaches past this clip on all four sides, so the clip alone sets
            // the visible edges.
            label.clip = labelClip;
            list.AddQuad(label, {55, 55, 50, 20}, {0, 0, 1, 1}, labelColor);
        }
        const int mask = list.AddMask();
        list.AddMaskQuad(mask, nullptr, maskRect, {0, 0, 1, 1});
        DrawItem masked;
        masked.texture = badge;
        masked.mask = mask;
        // The quad spans 86 to 106 in x and 6 to 26 in y, larger than the mask, so moving the mask
        // uncovers other parts of it.
        list.AddQuad(masked, {86, 6, 20, 20}, {0, 0, 1, 1}, {255, 255, 255, 255});
        if (addDot) list.AddQuad({}, {5, 75, 4, 4}, {0, 0, 1, 1}, {255, 0, 255, 255});
        list.Sort();
    }
};

// A pixel (x, rows from the top) far from everything a case changes.
struct Probe {
    int x, y;
};

// `change` runs on a new scene between the two builds. Scene positions have y up and probes count
// rows from the top, hence Height - y: a point at y 65 lies in row 90 - 65 = 25.
struct Case {
    const char* name;
    std::function<void(Scene&)> change;
    bool same;
    // Pixels (rows from the top) that must be in the damage.
    std::vector<Probe> damaged;
    Color32 clear = Clear;
};

bool Covers(const std::vector<PixelRect>& rects, Probe p) {
    for (const PixelRect& r : rects)
        if (r.Contains(p.x, p.y)) return true;
    return false;
}

TEST(FrameDamageTest, ChangedItemsDamageTheirOldAndNewPixelsAndRedrawingThemEqualsAFullRender) {
    const std::vector<Case> cases = {
        {"unchanged", [](Scene&) {}, true, {}},
        {"label recoloured",
         [](Scene& s) {
             s.labelColor = {0, 240, 0, 255};
         },
         false,
         {{70, Height - 65}}},
        {"one card moved",
         [](Scene& s) {
             // The first probe lies only in the card's old place and the second only in its new
             // one, so both must be reported.
             s.cardA = {60, 20, 20, 30};
         },
         false,
         {{12, Height - 12}, {70, Height - 30}}},
        {"texture changed in place",
         [](Scene& s) {
             s.face->SetPixel(2, 2, {0, 200, 0, 255});
         },
         false,
         {{15, Height - 20}, {35, Height - 20}}},
        {"clip changed",
         [](Scene& s) {
             // The probe at (58, 58) is inside the new clip but outside the old one, which started
             // at 60.
             s.labelClip = {56, 56, 40, 14};
         },
         false,
         {{58, Height - 58}}},
        {"order changed", [](Scene& s) { s.swapCards = true; }, false, {{25, Height - 20}}},
        {"mask moved",
         [](Scene& s) {
             // The probe at (87, 7) is covered by the mask's new place only; the old one started
             // at (90, 10).
             s.maskRect = {86, 6, 12, 12};
         },
         false,
         {{87, Height - 7}}},
        {"item removed", [](Scene& s) { s.dropLabel = true; }, false, {{70, Height - 65}}},
        {"item added", [](Scene& s) { s.addDot = true; }, false, {{6, Height - 77}}},
        {"clear colour changed", [](Scene&) {}, false, {{0, 0}, {Width - 1, Height - 1}}, {0, 0, 0, 255}},
    };
    SoftwareRasterizer raster;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        DrawList before, after;
        scene.Build(before);
        // Must be taken before `change` runs: the list shares its textures with the scene, so a
        // later signature would already see an edited texture.
        const FrameSignature old = FrameSignature::Of(before, Clear);
        auto shown = Texture::Create(Width, Height);
        raster.Render(before, *shown, Clear);

        c.change(scene);
        scene.Build(after);
        const Color32 clear = c.clear;
        const FrameSignature now = FrameSignature::Of(after, clear);
        EXPECT_EQ(now.SameAs(old), c.same);
        const std::vector<PixelRect> damage = FrameDamage(old, now);
        EXPECT_EQ(damage.empty(), c.same);
        for (const Probe& p : c.damaged) EXPECT_TRUE(Covers(damage, p)) << "at " << p.x << "," << p.y;
        // Changing the clear colour damages the whole screen, so the untouched corner is checked
        // only when the colour stays.
        if (!c.same && clear == Clear)
            EXPECT_FALSE(Covers(damage, {Width - 2, Height - 2})) << "a corner nothing touches stays out";

        // `shown` still holds the first frame and is redrawn only inside the damage. A pixel the
        // damage missed keeps its old colour and is counted below if the full render differs
        // there.
        for (const PixelRect& r : damage) raster.Render(after, *shown, clear, r);
        auto full = Texture::Create(Width, Height);
        raster.Render(after, *full, clear);
        int wrong = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) wrong += shown->GetPixel(x, y) != full->GetPixel(x, y);
        EXPECT_EQ(wrong, 0) << "pixels the damage missed";
    }
}

TEST(FrameDamageTest, ASignatureNotYetTakenOrAnotherSizeDamagesTheWholeScreen) {
    Scene scene;
    DrawList list;
    scene.Build(list);
    const FrameSignature now = FrameSignature::Of(list, Clear);
    EXPECT_EQ(FrameDamage(FrameSignature{}, now), (std::vector<PixelRect>{{0, 0, Width, Height}}));
    DrawList wider;
    scene.Build(wider);
    // The widths, 120 and 130, already differ, so FrameDamage returns the whole screen without
    // looking at the digests. The size expected is that of the later frame.
    wider.Clear(Width + 10, Height);
    EXPECT_EQ(FrameDamage(now, FrameSignature::Of(wider, Clear)), (std::vector<PixelRect>{{0, 0, Width + 10, Height}}));
}

TEST(FrameDamageTest, ATextureMadeWhereAFreedOneLivedCountsAsAnother) {
    DrawList list;
    FrameSignature old;
    {
        auto tex = Texture::Create(4, 4);
        DrawItem item;
        item.texture = tex;
        list.Clear(Width, Height);
        list.AddQuad(item, {0, 0, 10, 10}, {0, 0, 1, 1}, {255, 255, 255, 255});
        old = FrameSignature::Of(list, Clear);
    }
    // The list holds the previous texture until Clear, which runs after the new one is made. The
    // first pass therefore cannot get the old address, while later passes may, which is why there
    // are several.
    for (int i = 0; i < 4; ++i) {
        auto tex = Texture::Create(4, 4);
        tex->Fill({1, 2, 3, 255});
        DrawItem item;
        item.texture = tex;
        list.Clear(Width, Height);
        list.AddQuad(item, {0, 0, 10, 10}, {0, 0, 1, 1}, {255, 255, 255, 255});
        EXPECT_FALSE(FrameSignature::Of(list, Clear).SameAs(old));
    }
}

// In "nearest first" the first two cost 8 to join, against 8240 or more for a pair with the far
// one. After that join two rectangles are left, the limit is met and the loop stops.
TEST(MergeRectsTest, OverlapsJoinAndTheClosestJoinUntilFewEnough) {
    struct MergeCase {
        const char* name;
        std::vector<PixelRect> in;
        std::size_t max;
        std::vector<PixelRect> out;
    };
    const std::vector<MergeCase> cases = {
        {"one inside another", {{0, 0, 10, 10}, {2, 2, 3, 3}}, 8, {{0, 0, 10, 10}}},
        {"halves of one", {{0, 0, 5, 10}, {5, 0, 5, 10}}, 8, {{0, 0, 10, 10}}},
        {"apart, room enough", {{0, 0, 4, 4}, {50, 50, 4, 4}}, 8, {{0, 0, 4, 4}, {50, 50, 4, 4}}},
        {"apart, one allowed", {{0, 0, 4, 4}, {50, 50, 4, 4}}, 1, {{0, 0, 54, 54}}},
        {"nearest first", {{0, 0, 4, 4}, {6, 0, 4, 4}, {90, 90, 4, 4}}, 2, {{0, 0, 10, 4}, {90, 90, 4, 4}}},
        {"empty ones dropped", {{0, 0, 0, 4}, {3, 3, 2, 2}}, 8, {{3, 3, 2, 2}}},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto rects = c.in;
        MergeRects(rects, c.max);
        // Compares order as well: a merged rectangle stays at the position of the earlier of its
        // two parts.
        EXPECT_EQ(rects, c.out);
    }
}

}  // namespace
}  // namespace Engine

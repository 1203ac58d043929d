// A text keeps its glyph quads while nothing they are made from changes: a
// still frame makes none, and each change draws what a text made afresh in
// that state draws (pixels read back).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/frame_renderer.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_submitter.h"

namespace Engine::UI {
namespace {

using Testing::UiFixture;

// A 400 x 200 screen, white, with a label on the left (under a holder) and one on the right.
class TextKeptQuadsTest : public ::testing::Test, public UiFixture {
public:
    FrameRenderer renderer;
    std::shared_ptr<GameObject> stage, holder;
    std::shared_ptr<Text> left, right;

    void SetUp() override { AttachCanvases(renderer); }
    void Build() {
        if (stage) DestroyImmediate(*stage);
        stage = MakeRect("stage", *canvasObject, {0, 0}, {400, 200});
        MakeTarget<Image>("back", *stage, {0, 0}, {400, 200})->GetComponent<Image>()->SetColor({1, 1, 1, 1});
        holder = MakeRect("holder", *stage, {-100, 0}, {180, 60});
        left = Label("left", *holder, {0, 0}, "Score 250");
        right = Label("right", *stage, {100, 0}, "Time 1:05");
    }
    static std::shared_ptr<Text> Label(const std::string& name, GameObject& parent, Vector2 center,
                                       const std::string& text) {
        auto label = MakeRect(name, parent, center, {180, 60})->AddComponent<Text>();
        TextSettings settings;
        settings.fontSize = 24;
        label->SetSettings(settings);
        label->SetColor({0, 0, 0, 1});
        label->SetText(text);
        return label;
    }
    // Runs and draws a frame; the runs of glyph quads it made.
    std::uint64_t Draw(std::vector<std::uint8_t>& pixels) {
        const std::uint64_t before = TextQuadRunsMade();
        Step();
        renderer.BuildFrame(400, 200);
        const auto shot = renderer.Capture();
        pixels.assign(shot->Pixels().begin(), shot->Pixels().end());
        return TextQuadRunsMade() - before;
    }
    // The pixels of columns [x0, x1) of a shot (the left label's half or the right's).
    static std::vector<std::uint8_t> Columns(const std::vector<std::uint8_t>& pixels, int x0, int x1) {
        std::vector<std::uint8_t> out;
        for (int y = 0; y < 200; ++y)
            out.insert(out.end(), pixels.begin() + (y * 400 + x0) * 4, pixels.begin() + (y * 400 + x1) * 4);
        return out;
    }
};

TEST_F(TextKeptQuadsTest, AStillTextMakesNoQuadsAgainAndKeepsItsPicture) {
    Build();
    ASSERT_NE(left->Layout(), nullptr) << "no default font";
    std::vector<std::uint8_t> first, later;
    EXPECT_EQ(Draw(first), 2u);
    EXPECT_NE(Columns(first, 0, 200), std::vector<std::uint8_t>(200 * 200 * 4, 255)) << "the label shows";
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Draw(later), 0u) << "frame " << frame;
        EXPECT_EQ(later, first) << "frame " << frame;
    }
    // Setting what is already there changes nothing either.
    left->SetText("Score 250");
    left->SetColor({0, 0, 0, 1});
    EXPECT_EQ(Draw(later), 0u);
    EXPECT_EQ(later, first);
}

// Each change makes the left label's quads again (the right one keeps its own) and draws what a scene built
// with the change from the start draws.
TEST_F(TextKeptQuadsTest, EachChangeIsDrawnAsATextMadeInThatStateDraws) {
    ASSERT_NE(Label("probe", *canvasObject, {0, 0}, "x")->Layout(), nullptr) << "no default font";
    auto settingsWith = [](const std::function<void(TextSettings&)>& change) {
        return [change](Text& t) {
            TextSettings s = t.Settings();
            change(s);
            t.SetSettings(s);
        };
    };
    struct Case {
        const char* what;
        std::function<void(TextKeptQuadsTest&)> change;
    };
    const Case cases[] = {
        {"its text", [](TextKeptQuadsTest& t) { t.left->SetText("Score 275"); }},
        {"its colour",
         [](TextKeptQuadsTest& t) {
             t.left->SetColor({1, 0, 0, 1});
         }},
        {"its size", [&](TextKeptQuadsTest& t) { settingsWith([](TextSettings& s) { s.fontSize = 30; })(*t.left); }},
        {"its alignment",
         [&](TextKeptQuadsTest& t) {
             settingsWith([](TextSettings& s) { s.horizontal = HorizontalAlignment::Right; })(*t.left);
         }},
        {"its font's weight",
         [&](TextKeptQuadsTest& t) { settingsWith([](TextSettings& s) { s.bold = true; })(*t.left); }},
        {"its rect's place",
         [](TextKeptQuadsTest& t) {
             RectOf(t.left->GetGameObject()).SetAnchoredPosition({7, 9});
         }},
        {"its rect's width (the line wraps)",
         [](TextKeptQuadsTest& t) {
             RectOf(t.left->GetGameObject()).SetSizeDelta({70, 60});
         }},
        {"its parent's place",
         [](TextKeptQuadsTest& t) {
             RectOf(*t.holder).SetAnchoredPosition({-90, 20});
         }},
        {"a group's alpha above it", [](TextKeptQuadsTest& t) { t.holder->AddComponent<CanvasGroup>()->alpha = 0.5f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> before, kept, fresh;
        Build();
        Draw(before);
        Draw(before);
        c.change(*this);
        EXPECT_EQ(Draw(kept), 1u) << "only the changed label's quads are made";
        EXPECT_NE(Columns(kept, 0, 200), Columns(before, 0, 200)) << "the change shows";
        EXPECT_EQ(Columns(kept, 200, 400), Columns(before, 200, 400)) << "the other label stays";
        Build();
        c.change(*this);
        Draw(fresh);
        EXPECT_EQ(kept, fresh);
    }
}

// When the shared atlas grows, the glyphs it held move (their v coordinates shrink): kept quads are made again and
// the labels look as they did.
TEST_F(TextKeptQuadsTest, TextsDrawnAfterTheAtlasMovedItsGlyphsLookAsBefore) {
    Build();
    const TextLayout* layout = left->Layout();
    ASSERT_NE(layout, nullptr) << "no default font";
    ASSERT_FALSE(layout->Glyphs().empty());
    std::vector<std::uint8_t> before, after;
    Draw(before);
    GlyphCache& cache = GlyphCache::Shared();
    const std::uint64_t generation = cache.Generation();
    const FaceChoice face = layout->Glyphs().front().face;
    // Large glyphs not drawn yet, until the atlas has to grow (or is refilled).
    for (int size = 300; cache.Generation() == generation && size < 2000; size += 7)
        (void)cache.Get(face, layout->Glyphs().front().glyph, size);
    ASSERT_NE(cache.Generation(), generation) << "the atlas never moved its glyphs";
    EXPECT_EQ(Draw(after), 2u);
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace Engine::UI

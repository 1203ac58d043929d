/*
 * Checks that window templates written as JSON become live object trees, and that bad ones are
 * refused with an error naming the place. Each test starts with a fresh canvas object, has a
 * template store build a tree from a file or from inline text, and then reads the result through
 * transforms, components or the error text. The window's sizes and the particle counts are read
 * after the frame pump has run a step. The device profile is static state, so the fixture puts it
 * back after each test.
 */
#include "engine/assets/screen_template.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/particle_system.h"
#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_submitter.h"
#include "hd_source_dir.h"

namespace Engine::Assets {
namespace {

using UI::RectTransform;

// Walks down from `root` one slash-separated name at a time, so "Panel/Buttons/Yes" takes three
// Find calls; an empty path answers the root itself. A missing step throws with the whole path,
// which fails the test instead of dereferencing null. The casts are unchecked, so the object asked
// for must have a RectTransform.
RectTransform& RectAt(GameObject& root, const std::string& path) {
    Transform* t = &root.GetTransform();
    if (path.empty()) return static_cast<RectTransform&>(*t);
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto end = path.find('/', start);
        // At the last name `end` is npos, and substr cuts the huge count that results to the rest
        // of the string.
        t = t->Find(path.substr(start, end - start));
        if (!t) throw std::runtime_error("no " + path);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return static_cast<RectTransform&>(*t);
}

class ScreenTemplateTest : public ::testing::Test {
protected:
    FramePump pump;
    // Reads the templates of the source tree, so a layout change to ConfirmWindow there must be
    // matched by the numbers below.
    TemplateStore store{std::string(HD_SOURCE_DIR) + "/data/templates"};
    std::shared_ptr<GameObject> canvasObject = RectTransform::Create("Canvas");

    void SetUp() override { canvasObject->AddComponent<UI::Canvas>(); }
    // The profile outlives the fixture; without this a test ending on the tablet would hand its
    // screen to the next one.
    void TearDown() override { Screen::SetProfile(*FindDeviceProfile("phone-portrait")); }

    // Builds inline text for a phone in portrait under the test's canvas. The name "Probe" is what
    // the expected error texts quote.
    TemplateResult Make(const std::string& text) {
        return store.InstantiateFromText("Probe", text, DeviceKind::Phone, false, &canvasObject->GetTransform());
    }
};

TEST_F(ScreenTemplateTest, WindowTemplateForPhoneAndTablet) {
    struct Case {
        const char* profile;
        DeviceKind kind;
        // Worked out by hand from padding, row heights and gaps: height 264 and button width 138
        // for the phone, 360 and 204 for the tablet.
        float panelWidth, panelHeight, buttonWidth;
    };
    const Case cases[] = {
        // 16 + 40 + 12 + 120 + 12 + 48 + 16; buttons share 320 - 32 - 12.
        {"phone-portrait", DeviceKind::Phone, 320, 264, (320 - 32 - 12) / 2.0f},
        // 24 + 56 + 16 + 160 + 16 + 64 + 24; buttons share 480 - 48 - 24.
        {"tablet-portrait", DeviceKind::Tablet, 480, 360, (480 - 48 - 24) / 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        Screen::SetProfile(*FindDeviceProfile(c.profile));
        // Guards the table itself: with a profile of the wrong kind, the sizes below would be
        // compared with the wrong variant.
        ASSERT_EQ(Screen::IsTablet(), c.kind == DeviceKind::Tablet);
        auto result = store.InstantiateForScreen("ConfirmWindow", &canvasObject->GetTransform());
        ASSERT_TRUE(result.object) << result.error;
        // The sizes are read after one frame, which gives layout its turn.
        pump.Step();
        auto& root = *result.object;
        EXPECT_EQ(RectAt(root, "").Size().x, static_cast<float>(Screen::Width()));
        auto& panel = RectAt(root, "Panel");
        EXPECT_FLOAT_EQ(panel.Size().x, c.panelWidth);
        EXPECT_FLOAT_EQ(panel.Size().y, c.panelHeight);
        auto& yes = RectAt(root, "Panel/Buttons/Yes");
        EXPECT_FLOAT_EQ(yes.Size().x, c.buttonWidth);
        auto button = yes.GetGameObject().GetComponent<UI::Button>();
        ASSERT_TRUE(button);
        // The template names the graphic by path; equality with the button's own Image shows that
        // the path was resolved to the live component.
        EXPECT_EQ(button->targetGraphic, yes.GetGameObject().GetComponent<UI::Image>()) << "reference by path";

        // Drawn offscreen: probe each part beside its centred label.
        FrameRenderer renderer;
        UI::AttachCanvases(renderer);
        const int w = Screen::Width(), h = Screen::Height();
        renderer.BuildFrame(w, h);
        auto shot = renderer.Capture();
        ASSERT_TRUE(shot);
        std::string error;
        ASSERT_TRUE(UI::Testing::SaveScreenshot(*shot, std::string("ConfirmWindow-") + c.profile, error)) << error;
        // Samples three pixels in from the left edge at mid height, clear of the centred label.
        // World y grows upward while rows of the shot count from the top, hence the flip: with a
        // height of 800, y 100 reads row 699.
        auto probe = [&](const std::string& path) {
            const auto corners = RectAt(root, path).GetWorldCorners();
            const int x = static_cast<int>(corners[0].x) + 3;
            const int y = static_cast<int>((corners[0].y + corners[2].y) / 2);
            return shot->GetPixel(x, h - 1 - y);
        };
        EXPECT_EQ(probe("Panel/Title"), (Color32{0x3a, 0x2e, 0x25, 0xff}));
        EXPECT_EQ(probe("Panel/Body"), (Color32{0xcb, 0xb9, 0x94, 0xff}));
        EXPECT_EQ(probe("Panel/Buttons/Yes"), (Color32{0x2f, 0x7d, 0x4a, 0xff}));
        EXPECT_EQ(probe("Panel/Buttons/No"), (Color32{0xa2, 0x3b, 0x2a, 0xff}));
        // The shade darkens the table colour around the panel (60% black).
        const Color32 shade = shot->GetPixel(4, 4);
        // Black at 60% leaves 0.4 of the green below it: a green of 100 would give 40, with 2
        // either way for rounding.
        EXPECT_NEAR(shade.g, TableColor.g * 0.4, 2);
        // Both cases share one canvas, so this window must be gone before the next is drawn and
        // captured.
        Destroy(root);
        pump.Step();
    }
}

// Pins the exact error text for each kind of mistake. The place is the path of names from the
// template's root, such as W/A, with "?" for a node whose name could not be read; errors about the
// file as a whole carry no place.
TEST_F(ScreenTemplateTest, UnknownComponentsFieldsAndValuesAreRefusedByName) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The last case does hold a root, but its device is a number and its orientation a list, so
    // the variant is not taken.
    const Case cases[] = {
        {R"({"root": {"name": "W", "components": [{"type": "Sprocket"}]}})",
         R"(Template "Probe" at W: unknown component "Sprocket")"},
        {R"({"root": {"name": "W", "children": [{"name": "A", "components": [{"type": "Image", "colour": "#fff"}]}]}})",
         R"(Template "Probe" at W/A: unknown field "Image.colour")"},
        {R"({"root": {"name": "W", "rect": {"size": [1, 2]}}})", R"(Template "Probe" at W: unknown field "rect.size")"},
        {R"({"root": {"name": "W", "components": [{"type": "Image", "color": "red"}]}})",
         R"(Template "Probe" at W: Image.color: a colour "#RRGGBB" or "#RRGGBBAA" is expected)"},
        {R"({"root": {"name": "W", "components": [{"type": "Button", "targetGraphic": "Nope"}]}})",
         R"(Template "Probe" at W: Button.targetGraphic: no graphic at "Nope")"},
        {R"({"root": {"name": "W", "components": [{"type": "ParticleSystem", "maxParticles": 1e9}]}})",
         R"(Template "Probe" at W: ParticleSystem.maxParticles: a whole number from 0 to 20000 is expected)"},
        {R"({"root": )", R"(Template "Probe": the file is not valid JSON)"},
        {R"({"root": {"name": {"text": "W"}}})", R"(Template "Probe" at ?: "name" must be a text)"},
        {R"({"root": {"name": "W", "children": [{"name": 7}]}})", R"(Template "Probe" at W/?: "name" must be a text)"},
        {R"({"root": {"name": "W", "children": [3]}})", R"(Template "Probe" at W/?: an object node is expected)"},
        {R"({"variants": [{"device": 5, "orientation": [], "root": {"name": "W"}}]})",
         R"(Template "Probe": no variant with a "root")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Counted before each attempt, as a refusal must leave no half-built objects under the
        // canvas.
        const std::size_t before = canvasObject->GetTransform().ChildCount();
        auto result = Make(c.text);
        EXPECT_FALSE(result.object);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(canvasObject->GetTransform().ChildCount(), before) << "nothing is left behind";
    }
    auto missing = store.Instantiate("NoSuchWindow", DeviceKind::Phone, false);
    EXPECT_NE(missing.error.find("cannot read"), std::string::npos);
}

// A title set to auto-size shrinks into its box, down to its smallest size at most; one without keeps its size
// and runs out of the box. A size bound that is not above 0 is refused by name.
TEST_F(ScreenTemplateTest, ATextSetToAutoSizeFitsItsBoxBetweenItsSizeBounds) {
    // `extra` is pasted after the last field of the Text component, so it must be empty or start
    // with a comma. The box is 200 by 30, and the unwrapped title at size 22 is wider than that.
    const auto title = [](const std::string& extra) {
        return R"({"root": {"name": "W", "children": [{"name": "Title", "rect": {"sizeDelta": [200, 30]},
            "components": [{"type": "Text", "text": "Hafenpostkarten-Sommerwettbewerb", "fontSize": 22, "wrap": false)" +
               extra + "}]}]}}";
    };
    auto fitted = Make(title(R"(, "autoSize": true, "minFontSize": 8, "maxFontSize": 22)"));
    ASSERT_TRUE(fitted.object) << fitted.error;
    auto text = fitted.object->GetComponentInChildren<UI::Text>();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->Settings().autoSize);
    EXPECT_FLOAT_EQ(text->Settings().minSize, 8);
    EXPECT_FLOAT_EQ(text->Settings().maxSize, 22);
    ASSERT_TRUE(text->Layout());
    EXPECT_TRUE(text->Layout()->Fits());
    // Strictly below 22: an equal size would mean that no shrinking took place.
    EXPECT_LT(text->Layout()->FontSize(), 22);
    EXPECT_GE(text->Layout()->FontSize(), 8);
    EXPECT_LE(text->Layout()->Width(), 200);

    // The same title with its smallest size too large for the box stops there.
    auto floor = Make(title(R"(, "autoSize": true, "minFontSize": 20, "maxFontSize": 22)"));
    ASSERT_TRUE(floor.object) << floor.error;
    // 20 is still too large for the box, so the size ends at the lower bound instead of going on
    // to one that fits.
    EXPECT_FLOAT_EQ(floor.object->GetComponentInChildren<UI::Text>()->Layout()->FontSize(), 20);

    // Without auto-size the box does not limit the text: the size stays 22 and the line runs past
    // 200.
    auto fixed = Make(title(""));
    ASSERT_TRUE(fixed.object) << fixed.error;
    auto plain = fixed.object->GetComponentInChildren<UI::Text>();
    EXPECT_FALSE(plain->Settings().autoSize);
    EXPECT_FLOAT_EQ(plain->Layout()->FontSize(), 22);
    EXPECT_GT(plain->Layout()->Width(), 200);

    // These bounds are refused even though autoSize is not set here, because each field is checked
    // as it is read.
    for (const char* bad : {R"(, "minFontSize": 0)", R"(, "maxFontSize": -4)"}) {
        SCOPED_TRACE(bad);
        auto refused = Make(title(bad));
        EXPECT_FALSE(refused.object);
        EXPECT_NE(refused.error.find("a size above 0 is expected"), std::string::npos) << refused.error;
    }
    // The number 1 does not pass for true, and the error names both component and field.
    auto notBool = Make(title(R"(, "autoSize": 1)"));
    EXPECT_FALSE(notBool.object);
    EXPECT_NE(notBool.error.find("Text.autoSize"), std::string::npos) << notBool.error;
}

// A burst set in a window template waits, in the template and in a window made from it, until it is played.
TEST_F(ScreenTemplateTest, AParticleSystemKeepsItsSettingsAndWaitsToBePlayed) {
    // With rateOverTime 0 the burst at time 0 is the only source of particles, which makes the
    // later count exactly 16.
    auto made = Make(R"({"root": {"name": "W", "children": [{"name": "Burst", "components": [{"type": "ParticleSystem",
        "playOnAwake": false, "loop": false, "duration": 0.5, "rateOverTime": 0, "bursts": [{"time": 0, "count": 16}],
        "startColor": "#FFD040FF", "simulationSpace": "World"}]}]}})");
    ASSERT_TRUE(made.object) << made.error;
    auto original = made.object->GetComponentInChildren<Anim::ParticleSystem>();
    ASSERT_TRUE(original);
    EXPECT_FALSE(original->IsPlaying());
    EXPECT_EQ(original->simulationSpace, Anim::ParticleSystem::Space::World);
    // Copies the built tree the way a window is made from a template; the copy must carry the
    // settings over without sharing its particles with the original.
    auto window = Instantiate(*made.object, &canvasObject->GetTransform());
    auto copy = window->GetComponentInChildren<Anim::ParticleSystem>();
    ASSERT_TRUE(copy);
    // A step without Play shows the waiting; the same step after Play lets the burst out.
    pump.Step(0.1);
    EXPECT_TRUE(copy->Particles().empty());
    copy->Play();
    pump.Step(0.1);
    EXPECT_EQ(copy->Particles().size(), 16U);
    EXPECT_EQ(copy->startColor.ToColor32(), (Color32{0xFF, 0xD0, 0x40, 0xFF}));
    EXPECT_TRUE(original->Particles().empty());
}

TEST_F(ScreenTemplateTest, VariantLookupPrefersOwnDeviceAndOrientation) {
    // The tablet variant names no orientation, so it also answers for landscape.
    const char* text = R"({"variants": [
        {"device": "phone", "orientation": "landscape", "root": {"name": "PhoneLandscape"}},
        {"device": "phone", "orientation": "portrait", "root": {"name": "PhonePortrait"}},
        {"device": "tablet", "root": {"name": "TabletAny"}}]})";
    struct Case {
        DeviceKind kind;
        bool landscape;
        const char* name;
    };
    const Case cases[] = {{DeviceKind::Phone, false, "PhonePortrait"},
                          {DeviceKind::Phone, true, "PhoneLandscape"},
                          {DeviceKind::Tablet, true, "TabletAny"}};
    for (const auto& c : cases) {
        auto r = store.InstantiateFromText("V", text, c.kind, c.landscape, &canvasObject->GetTransform());
        ASSERT_TRUE(r.object) << r.error;
        EXPECT_EQ(r.object->Name(), c.name);
    }
    auto fallback = store.InstantiateFromText("V", R"({"variants": [{"device": "tablet", "root": {"name": "T"}}]})",
                                              DeviceKind::Phone, false);
    ASSERT_TRUE(fallback.object);
    EXPECT_EQ(fallback.object->Name(), "T") << "the other device when the own one has none";
}

// Templates are kept parsed by their text: a file changed on disk is made as it is now.
TEST_F(ScreenTemplateTest, AFileChangedOnDiskIsMadeAsItIsNow) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("hd_template_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const TemplateStore files(folder.string());
    struct Case {
        const char* text;
        const char* name;  // null: refused as not JSON
    };
    // The list returns to the first text at the end, after a broken one, to show that neither a
    // later text nor a refusal spoils the result.
    for (const Case& c :
         {Case{R"({"root": {"name": "First"}})", "First"}, Case{R"({"root": {"name": "Second"}})", "Second"},
          Case{R"({"root": {"name": )", nullptr}, Case{R"({"root": {"name": "First"}})", "First"}}) {
        SCOPED_TRACE(c.text);
        // The unnamed stream closes at the end of this statement, so the whole text is written out
        // before the store reads it.
        std::ofstream(folder / "Changing.json", std::ios::binary | std::ios::trunc) << c.text;
        // The second round meets an unchanged file and must give the same answer as the first, for
        // the broken text too.
        for (int again = 0; again < 2; ++again) {
            auto made = files.Instantiate("Changing", DeviceKind::Phone, false, &canvasObject->GetTransform());
            if (!c.name) {
                EXPECT_FALSE(made.object);
                EXPECT_NE(made.error.find("not valid JSON"), std::string::npos) << made.error;
                continue;
            }
            ASSERT_TRUE(made.object) << made.error;
            EXPECT_EQ(made.object->Name(), c.name);
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Engine::Assets

/*
 * Checks the camera sizes chosen for phones and tablets, and what they mean for the cards' size on
 * screen. The first test covers the single fitter with settings of its own; the others go through
 * the composite with the default settings. Expected sizes are mostly written out as formulas: the
 * layout size times the aspect over the reference aspect, then a margin factor for phones or an
 * added delta for tablets. The last test applies a size to an engine camera.
 */
#include "game/table/views/camera_size_fitter.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"

namespace Harrowdeck::GameView {
namespace {

// A screen of width×height pixels and the camera size expected on it.
struct Case {
    const char* name;
    int width, height;
    bool tablet;
    float expected;
};

TEST(CameraSizeFitter, SizeFollowsAspectWithPhoneMarginAndTabletDelta) {
    // The reference aspect is about 1.779 and the longest about 2.167; tablet deltas are blended
    // between these two.
    const float r = 1334.0f / 750.0f;
    const float m = 2340.0f / 1080.0f;
    CameraFitSettings s;
    // These differ from the defaults, so the rows below show that the fitter uses the settings it
    // was given.
    s.minAspectRatio = 1.5f;
    s.refCameraSizeCoeff = 0.5f;
    s.maxCameraSizeCoeff = 1.0f;
    const CameraSizeFitter fitter(8, s);
    // At 1.997 the blend is (1.997 - 1.779) / (2.167 - 1.779), about 0.563, so the delta is about
    // 0.781 and the tablet size about 9.763.
    const float a = 1997 / 1000.0f;  // between the reference and the longest aspect
    // The phone factor 1334/1333 comes from half a reference pixel on each side of 1334: w / (w -
    // w/1334). The width cancels out, so the factor is the same on every phone row.
    const Case cases[] = {
        {"phone at the reference aspect keeps the size less the margin", 750, 1334, false, 8 * 1334.0f / 1333.0f},
        {"a sideways phone counts as squarer than the minimum", 1334, 750, false, 8 * 1.5f / r * 1334.0f / 1333.0f},
        {"a longer phone shows more height", 1080, 2340, false, 8 * m / r * 1334.0f / 1333.0f},
        {"a phone squarer than the minimum uses the minimum", 1000, 1100, false, 8 * 1.5f / r * 1334.0f / 1333.0f},
        {"a tablet at or below the reference aspect adds the reference delta", 1024, 768, true, 8 * 1.5f / r + 0.5f},
        {"a tablet at the longest aspect adds the largest delta", 1080, 2340, true, 8 * m / r + 1.0f},
        {"a tablet between them blends the deltas", 1000, 1997, true, 8 * a / r + 0.5f + 0.5f * (a - r) / (m - r)},
        {"a sideways tablet, however wide, takes the minimum and the reference delta", 2340, 1080, true,
         8 * 1.5f / r + 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(fitter.GetCameraSize(c.width, c.height, c.tablet), c.expected, 2e-3);
    }
    // The screenshot asks for its own margin.
    EXPECT_NEAR(fitter.GetPhoneCameraSize(750, 1334, 0), 8, 1e-4);
}

TEST(CameraSizeFitterComposite, TabletsUprightAndSidewaysTakeTheirOwnDeltas) {
    const float r = 1334.0f / 750.0f;
    // The default minimum is 1.2. A 768×1024 tablet, at 1.333, lies above it and gets about 5.997
    // + 0.25; turned sideways it is raised to 1.2 and gets about 5.397 - 0.5.
    const float min = CameraFitSettings{}.minAspectRatio;
    const CameraSizeFitterComposite fitter(8);
    // Taken from the phone fitter itself, so that row checks which fitter is picked, not the
    // number.
    const float phone = fitter.CameraSizeFitterPhone().GetPhoneCameraSize(1080, 2340);
    const Case cases[] = {
        {"an upright tablet adds the vertical delta", 768, 1024, true, 8 * (1024.0f / 768) / r + 0.25f},
        {"a sideways tablet takes the horizontal delta", 1024, 768, true, 8 * min / r - 0.5f},
        {"an upright phone is the phone fitter's", 1080, 2340, false, phone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(fitter.GetCameraSize(c.width, c.height, c.tablet), c.expected, 2e-3);
    }
}

// A card's width in pixels is the screen's pixels per world unit: its height over twice the
// camera size. Widening a window never makes the cards smaller, and a window grown both ways
// makes them larger.
TEST(CameraSizeFitterComposite, WideningAWindowNeverShrinksTheCards) {
    const CameraSizeFitterComposite fitter(8);
    const auto pixelsPerUnit = [&](int width, int height, bool tablet) {
        return static_cast<float>(height) / (2 * fitter.GetCameraSize(width, height, tablet));
    };
    struct Pair {
        const char* name;
        int width, height, widerWidth, widerHeight;
    };
    const Pair pairs[] = {
        {"a sideways window made wider", 1024, 768, 1400, 768},
        {"the default window turned sideways and made wider", 1024, 768, 1400, 700},
        {"an upright window made wider", 540, 1170, 700, 1170},
        {"an upright window made wider than high", 540, 900, 1200, 900},
    };
    for (const bool tablet : {false, true}) {
        for (const Pair& p : pairs) {
            SCOPED_TRACE(std::string(p.name) + (tablet ? " (tablet)" : " (phone)"));
            const float before = pixelsPerUnit(p.width, p.height, tablet);
            const float after = pixelsPerUnit(p.widerWidth, p.widerHeight, tablet);
            // The bound scales with the height, because the second pair also gets lower: 700 over
            // 768 allows about 0.911 of the earlier card size. The small slack absorbs float
            // rounding.
            EXPECT_GE(after, before * static_cast<float>(p.widerHeight) / static_cast<float>(p.height) - 1e-3f);
        }
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        // Both windows are sideways and share one camera size, so cards grow with the height
        // alone: 1000 over 768 is about 1.30, above the 1.2 asked for.
        EXPECT_GT(pixelsPerUnit(1400, 1000, tablet), pixelsPerUnit(1024, 768, tablet) * 1.2f);
    }
}

TEST(CameraSizeFitterComposite, FitCameraSetsTheSizeAndTheLayoutsXAndLeavesHeightAndDepth) {
    Engine::FramePump pump;
    auto object = Engine::GameObject::Create("Camera");
    auto camera = object->AddComponent<Engine::Camera>();
    // Starting values unlike any fitted ones, so both an untouched camera and a changed one can be
    // told apart.
    camera->SetOrthographicSize(3);
    camera->GetTransform().SetPosition({5, -2, -10});
    CameraSizeFitterComposite(0.5f, 1).FitCamera(*camera, 1080, 2340, false);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3) << "a layout size under 1 leaves the camera alone";
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, 5);

    const CameraSizeFitterComposite fitter(8, 1.5f);
    fitter.FitCamera(*camera, 1080, 2340, false);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), fitter.GetCameraSize(1080, 2340, false));
    const Engine::Vector3 p = camera->GetTransform().Position();
    EXPECT_FLOAT_EQ(p.x, 1.5f);
    EXPECT_FLOAT_EQ(p.y, -2);
    EXPECT_FLOAT_EQ(p.z, -10);
}

}  // namespace
}  // namespace Harrowdeck::GameView

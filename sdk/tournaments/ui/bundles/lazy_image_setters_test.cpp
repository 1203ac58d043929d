// Images filled from lazily loaded sprites: set only when their sprite
// arrives, empty after Hide, and a sprite that arrives for a request that is
// over is dropped and given back.

#include "sdk/tournaments/ui/bundles/lazy_image_setters.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/tournaments/ui/bundles/testing/queued_sprite_source.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Tournaments {
namespace {

namespace T = UI::Templates;

using Testing::QueuedSpriteSource;

// Builds a scene object with two painted images, A and B, and a source that answers only on
// Deliver, so a test decides what happens between asking for a sprite and getting it.
class LazyImageSettersTest : public ::testing::Test {
protected:
    void SetUp() override {
        _source = std::make_shared<QueuedSpriteSource>();
        // One test runs SetUp again for each of its cases; without this, Image(0) would still be
        // the first case's image.
        _images.clear();
        _root = Engine::UI::RectTransform::Create("Screen");  // in the scene: its behaviours run
        for (const char* name : {"A", "B"}) {
            auto image = T::Paint(*T::Centered(*_root, name, {10, 10}), {1, 1, 1, 1});
            // Keeps a share in each image, so Image(i) stays valid even if its scene object goes
            // first.
            _images.push_back(std::static_pointer_cast<Engine::UI::Image>(image->shared_from_this()));
        }
    }
    void TearDown() override {
        _source->pending.clear();  // its answers hold the source
        // Skips a root that was never made or is already destroyed, as TearDown can also run in
        // the middle of a test.
        if (_root && !_root->IsDestroyed()) Engine::DestroyImmediate(*_root);
    }
    LazySpriteReference Ref(const std::string& name) { return {name, _source}; }
    LazyImageSetterController& Controller() {
        auto& controller = *_root->AddComponent<LazyImageSetterController>();
        // The list order is the load order, so the first Deliver after a Show answers a.png and
        // the second b.png.
        controller._lazyImages = {{Ref("a.png"), "A"}, {Ref("b.png"), "B"}};
        return controller;
    }
    Engine::UI::Image& Image(int i) { return *_images.at(static_cast<std::size_t>(i)); }

    // Declared first, so it is built before the other members and destroyed after them.
    Engine::FramePump _pump;
    std::shared_ptr<QueuedSpriteSource> _source;
    std::shared_ptr<Engine::GameObject> _root;
    std::vector<std::shared_ptr<Engine::UI::Image>> _images;
};

TEST_F(LazyImageSettersTest, ShowFillsEachImageWhenItsSpriteArrivesAndHideEmptiesThemAndGivesThemBack) {
    auto& controller = Controller();
    controller.Show();
    ASSERT_EQ(_source->pending.size(), 2u);
    EXPECT_EQ(_source->pending[0].first, "a.png") << "asked in list order";
    EXPECT_EQ(Image(0).Sprite(), nullptr) << "nothing before the sprite is there";

    // Deliver runs the slot's callback before it returns, so the image can be checked straight
    // away.
    const auto a = _source->Deliver();
    EXPECT_EQ(Image(0).Sprite(), a);
    EXPECT_EQ(Image(1).Sprite(), nullptr);
    const auto b = _source->Deliver();
    EXPECT_EQ(Image(1).Sprite(), b);
    // One hold per delivered sprite: a.png and b.png.
    EXPECT_EQ(_source->Held(), 2);

    controller.Hide();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Image(i).Sprite(), nullptr);
        EXPECT_FALSE(Image(i).Enabled()) << "an empty image shows nothing";
    }
    EXPECT_EQ(_source->Held(), 0);

    controller.Show();  // each Show loads again
    ASSERT_EQ(_source->pending.size(), 2u);
    _source->Deliver();
    // Hide had disabled the image, so the arrival has to enable it as well as set the sprite.
    EXPECT_TRUE(Image(0).Enabled());
    EXPECT_NE(Image(0).Sprite(), nullptr);
}

TEST_F(LazyImageSettersTest, ASpriteArrivingForARequestThatIsOverIsDroppedAndGivenBack) {
    struct Case {
        const char* what;
        std::function<void(LazyImageSetterController&)> before;  // after the first Show, before it is answered
        bool shown;                                              // image A shows the last request's sprite in the end
    };
    // The first load carries request 1. Hide or Show alone moves the slot to 2, and Hide then Show
    // moves it to 3, so in each case the first answer is outdated; where a Show came last, the
    // second answer carries the current number.
    const Case cases[] = {
        {"hidden before it arrives", [](auto& c) { c.Hide(); }, false},
        {"shown again before it arrives", [](auto& c) { c.Show(); }, true},
        {"hidden and shown again", [](auto& c) { c.Hide(), c.Show(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new scene and source, so no holds or queued loads carry over.
        TearDown();
        SetUp();
        auto& controller = Controller();
        // With a single entry the queue holds just A's loads, oldest first: the first Show's, then
        // the second's if there is one.
        controller._lazyImages.resize(1);
        controller.Show();
        c.before(controller);
        const auto late = _source->Deliver();
        EXPECT_NE(Image(0).Sprite(), late);
        // Deliver counts the sprite up to 1 and the refused callback brings it back to 0 before
        // Deliver returns.
        EXPECT_EQ(_source->Held(), 0) << "the late sprite goes back at once";
        if (c.shown) {
            const auto current = _source->Deliver();
            EXPECT_EQ(Image(0).Sprite(), current);
            EXPECT_EQ(_source->Held(), 1);
        } else {
            EXPECT_EQ(Image(0).Sprite(), nullptr);
            EXPECT_TRUE(_source->pending.empty());
        }
    }
}

TEST_F(LazyImageSettersTest, AFailedLoadLeavesTheImageAndHoldsNothing) {
    auto& controller = Controller();
    controller._lazyImages.resize(1);
    controller.Show();
    // A failed answer passes null and adds no hold.
    _source->Deliver(/*fails=*/true);
    EXPECT_EQ(Image(0).Sprite(), nullptr);
    // The callback returns before it touches the image, so it stays enabled as it was painted.
    EXPECT_TRUE(Image(0).Enabled());
    controller.Hide();
    // Would be -1 if Hide gave back a sprite that never arrived.
    EXPECT_EQ(_source->Held(), 0);
}

TEST_F(LazyImageSettersTest, TheStatedSetterShowsTheVariantAskedFor) {
    auto& stated = *_root->AddComponent<LazyImageSetterControllerStated>();
    stated._lazyImages = {{Ref("on.png"), Ref("off.png"), "A"}};
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        stated.Show(enabled);
        // Just the chosen variant is loaded; the other one is never asked for.
        ASSERT_EQ(_source->pending.size(), 1u);
        EXPECT_EQ(_source->pending[0].first, enabled ? "on.png" : "off.png");
        EXPECT_EQ(Image(0).Sprite(), _source->Deliver());
        stated.Hide();
        EXPECT_EQ(Image(0).Sprite(), nullptr);
        // Back to 0 before the second round, so that round's count is its own.
        EXPECT_EQ(_source->Held(), 0);
    }
}

TEST_F(LazyImageSettersTest, TheSpriteSetterFillsItsImageOnStartAndGivesItBackWhenDestroyed) {
    const struct {
        const char* what;
        bool answeredFirst;
    } cases[] = {{"destroyed after its sprite arrived", true}, {"destroyed before", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto object = T::Centered(*_root, "Own", {10, 10});
        auto* image = T::Paint(*object, {1, 1, 1, 1});
        // The image part is left at its default ".", which is this object, where Paint put the
        // image. Setting the sprite after AddComponent is early enough because Start waits for the
        // next frame.
        object->AddComponent<LazySpriteSetter>()->_sprite = Ref("own.png");
        EXPECT_TRUE(_source->pending.empty()) << "loads when it starts";
        // Runs the frame in which Start makes its request.
        _pump.Step(0.02);
        ASSERT_EQ(_source->pending.size(), 1u);
        if (c.answeredFirst) {
            EXPECT_EQ(image->Sprite(), _source->Deliver());
        }
        // If the sprite has arrived, OnDestroy gives it back here; if not, this outdates the
        // request.
        Engine::DestroyImmediate(*object);
        // The answer comes after the component's end, so the callback itself must return the
        // sprite.
        if (!c.answeredFirst) _source->Deliver();
        EXPECT_EQ(_source->Held(), 0);
    }
}

TEST_F(LazyImageSettersTest, ADestroyedControllerGivesBackWhatItShowsAndWhatArrivesLate) {
    auto& controller = Controller();
    controller.Show();
    _source->Deliver();
    // Destroys the component alone, not its object, so images A and B live on and B can still be
    // checked below.
    Engine::DestroyImmediate(controller);
    EXPECT_EQ(_source->Held(), 0);
    _source->Deliver();  // b.png, asked before the end
    EXPECT_EQ(_source->Held(), 0);
    // Image B still exists, so it is the ended request that keeps the sprite out, not a missing
    // target.
    EXPECT_EQ(Image(1).Sprite(), nullptr);
}

// The app's packaged sprites: loaded in the background, delivered in a
// later frame, unloaded from the store on Hide.
TEST_F(LazyImageSettersTest, PackagedSpritesLoadInALaterFrameAndLeaveTheStoreOnHide) {
    const auto folder = std::filesystem::temp_directory_path() / "hd_lazy_image_setters_test";
    std::filesystem::create_directories(folder);
    auto texture = Engine::Texture::Create(4, 4);
    // One solid colour, so whichever pixel is read back tells whether the right picture was
    // loaded.
    texture->Fill({10, 200, 30, 255});
    std::string error;
    ASSERT_TRUE(texture->WritePng((folder / "frame.png").string(), error)) << error;
    {
        // This scope closes the store before its folder is removed. The sprite source keeps only a
        // reference to the store while the controller lives on until TearDown, so Hide must run
        // inside the scope; afterwards the slot holds nothing and OnDestroy makes no call to the
        // store.
        Engine::Assets::Resources resources(folder.string());
        resources.AttachFrames(Engine::World::Require());
        auto& controller = *_root->AddComponent<LazyImageSetterController>();
        controller._lazyImages = {{{"frame", std::make_shared<ResourcesSpriteSource>(resources)}, "A"}};
        controller.Show();
        EXPECT_EQ(Image(0).Sprite(), nullptr);
        // Waits for the background work, so that the single frame stepped next is enough to
        // deliver the sprite.
        resources.WaitIdle();
        _pump.Step(0.02);
        ASSERT_NE(Image(0).Sprite(), nullptr);
        EXPECT_EQ(Image(0).Sprite()->GetTexture()->GetPixel(0, 0), (Engine::Color32{10, 200, 30, 255}));
        // The slot's one hold, which Hide must release for the store to end up empty.
        EXPECT_EQ(resources.RefCount(typeid(Engine::Sprite), "frame"), 1);
        controller.Hide();
        EXPECT_EQ(resources.RefCount(typeid(Engine::Sprite), "frame"), 0);
        EXPECT_EQ(resources.LoadedCount(), 0u);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Quillfern::Tournaments

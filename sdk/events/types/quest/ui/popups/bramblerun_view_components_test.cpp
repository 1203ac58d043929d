// The quest's small view components on the engine's frame clock: the
// picture sequence's timing, frame callbacks and restart; the rect variants
// and keyed callbacks; the clip runner; and the rewarded popup's block in
// English and Arabic.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "sdk/events/types/quest/ui/popups/bramblerun_animation_components.h"
#include "sdk/events/types/quest/ui/popups/bramblerun_popup_contents.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Events::Bramblerun {
namespace {

namespace T = UI::Templates;

// Tests build a small object tree under `root`, move time by hand through `pump`, and compare what
// the callbacks wrote to `log`. GoogleTest makes a new fixture for each test, so pictures and log
// start empty.
class ViewComponentsTest : public ::testing::Test {
protected:
    // Destroys the tree while the fixture's members still exist, since the callbacks write to
    // `log` through `this`. A test that destroyed its root itself must also reset the pointer, or
    // it would be destroyed again here.
    void TearDown() override {
        if (root) Engine::DestroyImmediate(*root);
    }
    // Each call makes a new sprite, so two pictures differ by pointer even when their shade is the
    // same.
    static Engine::UI::SpritePtr Picture(std::uint8_t shade) {
        auto texture = Engine::Texture::Create(4, 4);
        texture->Fill({shade, shade, shade, 255});
        return Engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100);
    }
    // The picture on show, as its index in `pictures` (-1: none of them).
    [[nodiscard]] int Shown() const {
        // Compares sprite pointers, not pixels. Before a sequence has set a picture, nothing
        // matches and the result is -1.
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (image->Sprite() == pictures[i]) return static_cast<int>(i);
        return -1;
    }
    // Builds the image and the sequence on one root, with "done" logged on completion. It appends
    // to `pictures`, so it is meant to be called once per test. The sequence gets a raw image
    // pointer, which the fixture's `image` keeps valid.
    std::shared_ptr<BramblerunAnimationSpriteSequence> MakeSequence(int count) {
        root = Engine::UI::RectTransform::Create("Root");
        image = root->AddComponent<Engine::UI::Image>();
        auto sequence = root->AddComponent<BramblerunAnimationSpriteSequence>();
        for (int i = 0; i < count; ++i) pictures.push_back(Picture(static_cast<std::uint8_t>(i * 10)));
        sequence->_targetImage = image.get();
        sequence->_spriteSequence = pictures;
        sequence->_afterDone.Calls.push_back([this] { log.push_back("done"); });
        return sequence;
    }

    // Time moves only when a test steps this pump, so the results do not depend on the speed of
    // the machine.
    Engine::FramePump pump;
    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<Engine::UI::Image> image;
    std::vector<Engine::UI::SpritePtr> pictures;
    std::vector<std::string> log;
};

// At thirty per second a picture lasts 1/30 s. After 0.251 s, 0.251 * 30 = 7.53 shows picture 7;
// after 0.481 s, 14.43 shows picture 14; after 0.511 s, 15.33 is past the fifteenth picture and
// the run is over.
TEST_F(ViewComponentsTest, FifteenPicturesAtThirtyPerSecondLastHalfASecondWithTheirFrameCallbacks) {
    auto sequence = MakeSequence(15);
    // The callback logs the picture it sees, which proves that picture 3 is already set when the
    // callback of frame 3 runs.
    sequence->_callbacks = {{3, {{[this] { log.push_back("frame 3 shows " + std::to_string(Shown())); }}}},
                            {14, {{[this] { log.push_back("frame 14"); }}}}};
    ASSERT_TRUE(sequence->PlaySequence());
    pump.Step(0.001);
    EXPECT_EQ(Shown(), 0);
    pump.StepFor(0.25, 0.01);
    EXPECT_EQ(Shown(), 7);
    EXPECT_EQ(log, std::vector<std::string>{"frame 3 shows 3"});
    pump.StepFor(0.23, 0.01);
    EXPECT_EQ(Shown(), 14);
    EXPECT_TRUE(sequence->IsPlaying()) << "the last picture has its own time";
    pump.StepFor(0.03, 0.01);
    EXPECT_FALSE(sequence->IsPlaying());
    EXPECT_EQ(log, (std::vector<std::string>{"frame 3 shows 3", "frame 14", "done"}));
}

TEST_F(ViewComponentsTest, ARestartBeginsAgainAndOnlyTheRunThatCompletesCallsAfterDone) {
    auto sequence = MakeSequence(6);
    ASSERT_TRUE(sequence->PlaySequence());
    // 0.11 s * 30 = 3.3, so the first run is stopped midway, on picture 3 of 0 to 5.
    pump.StepFor(0.11, 0.01);
    EXPECT_EQ(Shown(), 3);
    ASSERT_TRUE(sequence->PlaySequence());
    pump.Step(0.001);
    EXPECT_EQ(Shown(), 0);
    // Six pictures need 0.2 s, so 0.5 s is enough for both runs. Had the first one gone on beside
    // the second, "done" would be logged twice.
    pump.StepFor(0.5, 0.01);
    EXPECT_EQ(log, std::vector<std::string>{"done"});
}

TEST_F(ViewComponentsTest, TwoSetupsForOneFrameRunNothing) {
    auto sequence = MakeSequence(3);
    // Both entries name frame 1. The duplicate alone makes PlaySequence refuse, although neither
    // entry has a callback, and no picture is set.
    sequence->_callbacks = {{1, {}}, {1, {}}};
    EXPECT_FALSE(sequence->PlaySequence());
    pump.StepFor(0.5, 0.01);
    EXPECT_EQ(Shown(), -1);
    EXPECT_TRUE(log.empty());
}

TEST_F(ViewComponentsTest, ADestroyedOwnerStopsItsSequence) {
    auto sequence = MakeSequence(3);
    ASSERT_TRUE(sequence->PlaySequence());
    pump.Step(0.01);
    // The local `sequence` and the fixture's `image` still hold their components, so the run must
    // end because the owner is destroyed, not because the memory is gone. Three pictures would
    // finish in 0.1 s, well inside the 0.5 s that follow.
    Engine::DestroyImmediate(*root);
    root.reset();
    pump.StepFor(0.5, 0.01);
    EXPECT_TRUE(log.empty());
}

TEST_F(ViewComponentsTest, RectVariantsApplyOnlyWhatTheyAskAndAnUnknownKeyChangesNothing) {
    root = Engine::UI::RectTransform::Create("Root");
    auto setter = root->AddComponent<BramblerunLayoutRectSetter>();
    auto& rt = T::Rect(*root);
    setter->_rt = &rt;
    // Each bool says whether the value after it is applied. The first "wide" sets only the size,
    // so its {9, 9} and {2, 2, 2} must have no effect; the second "wide" would set everything to 1
    // and must lose to the first.
    setter->_variants = {{"wide", true, {300, 40}, false, {9, 9}, false, {2, 2, 2}},
                         {"low", false, {}, true, {0, -80}, true, {0.5f, 0.5f, 1}},
                         {"wide", true, {1, 1}, true, {1, 1}, true, {1, 1, 1}}};
    struct Case {
        const char* key;
        Engine::Vector2 size, position;
        Engine::Vector3 scale;
    };
    rt.SetSizeDelta({100, 20});
    // The cases run in order on the same rect without a reset. "low" therefore expects the 300 by
    // 40 that "wide" left behind, with its own position and scale on top.
    for (const auto& c : {Case{"none", {100, 20}, {0, 0}, {1, 1, 1}}, Case{"wide", {300, 40}, {0, 0}, {1, 1, 1}},
                          Case{"low", {300, 40}, {0, -80}, {0.5f, 0.5f, 1}}}) {
        SCOPED_TRACE(c.key);
        setter->SetVariant(c.key);
        EXPECT_EQ(rt.SizeDelta().x, c.size.x);
        EXPECT_EQ(rt.SizeDelta().y, c.size.y);
        EXPECT_EQ(rt.AnchoredPosition().y, c.position.y);
        EXPECT_EQ(rt.LocalScale().x, c.scale.x);
    }
}

TEST_F(ViewComponentsTest, KeyedAndIndexedCallbacksRunTheFirstMatchOnly) {
    root = Engine::GameObject::Create("Root");
    auto invoker = root->AddComponent<BramblerunSceneEventsInvoker>();
    // `what` is captured by value because the callback runs after `say` has returned and its
    // parameter is gone.
    const auto say = [this](std::string what) {
        return BramblerunSceneCallbacks{{[this, what] { log.push_back(what); }}};
    };
    invoker->_events = {say("0"), say("1")};
    invoker->_keyedEvents = {{"jump", say("jump")}, {"fall", say("fall")}, {"jump", say("second jump")}};
    invoker->InvokeEventByIndex(1);
    // Two events have the indexes 0 and 1, so 2 is out of range and must log nothing, like the
    // unknown key "swim" below.
    invoker->InvokeEventByIndex(2);
    invoker->InvokeEventByKey("jump");
    invoker->InvokeEventByKey("swim");
    EXPECT_EQ(log, (std::vector<std::string>{"1", "jump"}));
}

TEST_F(ViewComponentsTest, TheRunnerPlaysByNameIndexOrAClipItAddsWhenMissing) {
    root = Engine::GameObject::Create("Root");
    auto animation = root->AddComponent<Engine::Anim::Animation>();
    auto runner = root->AddComponent<BramblerunAnimationRunner>();
    runner->_animation = animation.get();
    const auto clip = [](const char* name) {
        auto c = std::make_shared<Engine::Anim::AnimationClip>();
        c->name = name;
        // Looping keeps a started clip from running out, so IsPlaying depends only on the calls
        // made here.
        c->loop = true;
        return c;
    };
    const auto jump = clip("jump"), fall = clip("fall");
    // Only "jump" is given to the player. "fall" is known to the runner alone, through
    // `_animationClips`, until PlayAnimationClip adds it.
    animation->AddClip(jump);
    runner->_clipsNames = {"jump"};
    runner->_animationClips = {fall};
    runner->_defaultClip = "jump";
    runner->PlayByAnimationClipName(0);
    EXPECT_FALSE(animation->IsPlaying()) << "fall is not the player's yet";
    runner->PlayAnimationClip(fall);
    EXPECT_TRUE(animation->IsPlaying("fall"));
    runner->PlayByClipName(std::size_t{0});
    EXPECT_TRUE(animation->IsPlaying("jump"));
    runner->PlayByAnimationClipName(0);
    EXPECT_TRUE(animation->IsPlaying("fall")) << "added once, found by name since";
    // The name list has one entry, so index 5 finds nothing, and the clip already playing goes on.
    runner->PlayByClipName(std::size_t{5});
    EXPECT_TRUE(animation->IsPlaying("fall"));
    runner->Play();
    EXPECT_TRUE(animation->IsPlaying("jump"));
}

TEST_F(ViewComponentsTest, TheRewardedBlockShowsTheLurkerAndTheDescriptionShapedInArabic) {
    for (const char* code : {"en", "ar"}) {
        SCOPED_TRACE(code);
        // The language is not passed to the content below, which has to find it by itself. The
        // local holds it for the whole pass.
        auto language = Localization::Testing::PackagedLanguage(code);
        root = Engine::UI::RectTransform::Create("Root");
        // The height of 10 is only a start value; the last check expects the text's preferred
        // height in its place.
        auto description = T::Centered(*root, "Description", {260, 10});
        auto text = description->AddComponent<Engine::UI::Text>();
        auto font = description->AddComponent<Localization::LocalizedRichTextFont>();
        auto content = root->AddComponent<BramblerunRewardedPopupContent>();
        content->_descriptionText = text.get();
        content->_descriptionRt = &T::Rect(*description);
        content->_descriptionLocalized = font.get();
        content->_image = root->AddComponent<Engine::UI::Image>().get();
        content->_additionalHeight = 30;
        int loads = 0;
        const auto lurker = Picture(90);
        content->_lurkerSpriteLoader = [&] {
            ++loads;
            return lurker;
        };
        content->ConfigureUi();
        // The second call must reuse the sprite, so the loader's count stays at 1.
        content->ConfigureUi();
        EXPECT_EQ(loads, 1) << "loaded on first need";
        EXPECT_EQ(content->_image->Sprite(), lurker);
        const auto value = language->GetValueByKey("um_bramble_rewarded_game_over_desc");
        // A failed ASSERT leaves the test at once, before the clean-up at the end of the loop;
        // TearDown then destroys the root.
        ASSERT_NE(value, "");
        EXPECT_EQ(text->GetText(), std::string(code) == "ar" ? Localization::ArabicShaper::Shape(
                                                                   value, false, language->UseHindu(), false, false)
                                                             : value);
        // The description's preferred height plus `_additionalHeight`: a text 48 high would give
        // 78.
        const float height = content->GetHeight();
        EXPECT_GT(text->PreferredHeight(), 0);
        EXPECT_FLOAT_EQ(height, text->PreferredHeight() + 30);
        EXPECT_FLOAT_EQ(T::Rect(*description).GetRect().height, text->PreferredHeight());
        // Destroyed and reset in each pass, so the second language starts from a new tree and
        // TearDown finds nothing left.
        Engine::DestroyImmediate(*root);
        root.reset();
    }
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun

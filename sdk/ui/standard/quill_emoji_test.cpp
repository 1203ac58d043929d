/*
 * Drives emoji cards and single faces frame by frame on a 375 by 667 canvas and checks poses,
 * texts, sizes, timing and completion counts. Card tests go through Initialize and then
 * PlayAnimation, while face tests build a bare face with its parts in a row and play it directly.
 * Frame counts treat a step as a sixtieth of a second, so 60 steps stand for one second of a
 * sequence. Each test makes its own EmojiScreen, which keeps cards and settings from carrying
 * over, and some also save a screenshot.
 */
#include "sdk/ui/standard/quill_emoji.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "sdk/ui/standard/emoji_templates.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/testing/packaged_fonts.h"
#include "sdk/ui/standard/testing/template_builder.h"

namespace Quillfern::UI {
namespace {

using namespace Testing;

// The members are ready before the constructor body runs, which needs the settings to spawn the
// card. The card pointer is borrowed from the spawned object, so it must not be used after the
// screen is gone.
struct EmojiScreen : Engine::UI::Testing::UiFixture {
    std::shared_ptr<UiElementsEmojisScriptableSettings> settings = Templates::BuildEmojiTemplates();
    QuillEmojiElementBase* card = nullptr;
    std::shared_ptr<Engine::GameObject> reference;

    EmojiScreen() : UiFixture(375, 667) {
        card = Spawn(*settings->BaseEmojiTemplate, &canvasObject->GetTransform())
                   ->GetComponent<QuillEmojiElementBase>()
                   .get();
        // 54 is half of the card's short height of 108, which gives the first fitting check a
        // scale of 0.5.
        reference = MakeRect("Reference", *canvasObject, {0, 200}, {54, 54});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
};

TEST(QuillEmojiTest, TheFaceFollowsTheIdAndTheTextsTheirPills) {
    EmojiScreen screen;
    screen.card->Initialize({7, "Great!", "", nullptr, false, false}, screen.settings);
    auto* face = screen.card->EmojiInstance();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->EmojiId, 7);
    // The same id again must keep the face object, so the pointer is compared and not just the id;
    // another id brings a different face.
    screen.card->Initialize({7, "Again", "", nullptr, false, false}, screen.settings);
    EXPECT_EQ(screen.card->EmojiInstance(), face);
    screen.card->Initialize({1, "Hm", "", nullptr, false, false}, screen.settings);
    ASSERT_NE(screen.card->EmojiInstance(), nullptr);
    EXPECT_EQ(screen.card->EmojiInstance()->EmojiId, 1);
    // No face has id 42: the card ends up without one, yet its title is still updated.
    screen.card->Initialize({42, "None", "", nullptr, false, false}, screen.settings);
    EXPECT_EQ(screen.card->EmojiInstance(), nullptr);
    EXPECT_EQ(FindPart<Engine::UI::Text>(*screen.card, "Text")->GetText(), "None");
    // No sub-title: its pill hides and fitting uses the short height.
    const auto* reference = &Engine::UI::Testing::UiFixture::RectOf(*screen.reference);
    screen.card->Initialize({7, "Fit", "", const_cast<Engine::UI::RectTransform*>(reference), false, true},
                            screen.settings);
    EXPECT_FALSE(FindObject(*screen.card, "SubTextParent")->ActiveSelf());
    // The reference height over the card height: 54 / 108 = 0.5 here, and 54 / 150 = 0.36 below,
    // where the sub-title makes the card taller.
    EXPECT_FLOAT_EQ(screen.card->GetTransform().LocalScale().x, 54.0f / 108);
    screen.card->Initialize({7, "Fit", "Two lines", const_cast<Engine::UI::RectTransform*>(reference), false, true},
                            screen.settings);
    EXPECT_TRUE(FindObject(*screen.card, "SubTextParent")->ActiveSelf());
    EXPECT_FLOAT_EQ(screen.card->GetTransform().LocalScale().x, 54.0f / 150);
}

// Given only its data, a card keeps it and shows nothing until it is given faces.
TEST(QuillEmojiTest, GivenOnlyItsDataTheCardShowsNothingUntilItIsGivenFaces) {
    EmojiScreen screen;
    screen.card->Initialize({7, "Stars", "", nullptr, false, false});
    // The first call has no settings to make a face from, so neither the flag nor the face may be
    // set; the second call, with settings, completes the same card.
    EXPECT_FALSE(screen.card->IsInitialized());
    EXPECT_EQ(screen.card->EmojiInstance(), nullptr);

    screen.card->Initialize({7, "Stars", "", nullptr, false, false}, screen.settings);
    EXPECT_TRUE(screen.card->IsInitialized());
    ASSERT_NE(screen.card->EmojiInstance(), nullptr);
    EXPECT_EQ(screen.card->EmojiInstance()->EmojiId, 7);
    EXPECT_EQ(FindPart<Engine::UI::Text>(*screen.card, "Text")->GetText(), "Stars");
}

TEST(QuillEmojiTest, PlayingShowsTheCardRunsTheFaceAndPlaysAgainFromItsRestPose) {
    EmojiScreen screen;
    screen.card->Initialize({7, "Stars", "", nullptr, false, false}, screen.settings);
    int completions = 0;
    screen.card->PlayAnimation([&] { ++completions; });
    auto* star = FindRect(*screen.card->EmojiInstance(), "LeftStar");
    screen.Frames(45);  // 0.3 s show and half of the face
    EXPECT_GT(star->LocalEulerAngles().z, 0);
    // Played again midway: the face starts over from its saved pose.
    screen.card->PlayAnimation([&] { ++completions; });
    // Checked before any frame has passed, so the reset must happen inside the PlayAnimation call
    // itself.
    EXPECT_FLOAT_EQ(star->LocalEulerAngles().z, 0);
    screen.Frames(150);
    // One and not two: the interrupted play must not report its end. The 150 frames, 2.5 s, leave
    // room for the show, the 1.2 s face and the hide.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(screen.card->GetGameObject().ActiveSelf());
}

// A face of kind F with its parts at (8 k, 0), made under the canvas.
template <typename F>
F* MakeFace(EmojiScreen& screen) {
    auto object = Engine::UI::RectTransform::Create("Face", &screen.canvasObject->GetTransform());
    auto face = object->AddComponent<F>();
    float x = 0;
    for (const auto& name : face->PartNames) {
        auto part = Centered(*object, name, {8, 8}, {x, 0});
        Paint(*part, {1, 1, 1, 1});
        x += 8;
    }
    // Has to come after the loop: the parts do not exist when the component is added, and this is
    // the pose that RestoreInitialState goes back to.
    face->SaveInitialState();
    return face.get();
}

// Returns the base type so that every face's maker has the same signature and fits the function
// pointer in the case table.
template <typename F>
QuillEmojiAnimationBase* Make(EmojiScreen& screen) {
    return MakeFace<F>(screen);
}

TEST(QuillEmojiTest, EachFacePlaysForItsLengthAndEndsOnce) {
    struct Case {
        const char* name;
        QuillEmojiAnimationBase* (*make)(EmojiScreen&);
        int id;
        float seconds;
    };
    for (const Case& c : {Case{"2", &Make<QuillEmojiFace2>, 2, 1.05f}, Case{"3", &Make<QuillEmojiFace3>, 3, 1.3f},
                          Case{"4", &Make<QuillEmojiFace4>, 4, 1.4f}, Case{"5", &Make<QuillEmojiFace5>, 5, 1.5f},
                          Case{"6", &Make<QuillEmojiFace6>, 6, 1.4f}, Case{"8", &Make<QuillEmojiFace8>, 8, 1.5f},
                          Case{"9", &Make<QuillEmojiFace9>, 9, 1.2f}, Case{"10", &Make<QuillEmojiFace10>, 10, 1.8f},
                          Case{"11", &Make<QuillEmojiFace11>, 11, 1.75f}}) {
        SCOPED_TRACE(c.name);
        EmojiScreen screen;
        auto* face = c.make(screen);
        EXPECT_EQ(face->EmojiId, c.id);
        int ended = 0;
        auto sequence = face->PlayAnimation([&] { ++ended; });
        EXPECT_NEAR(sequence.Duration(), c.seconds, 0.001f);
        // Every part moves at some point.
        std::vector<std::pair<Engine::Vector2, Engine::Vector3>> start;
        for (const auto& name : face->PartNames)
            start.emplace_back(FindRect(*face, name)->AnchoredPosition(), FindRect(*face, name)->LocalScale());
        std::vector<bool> moved(face->PartNames.size(), false);
        // For 1.5 s this is 90 frames, of which the loop runs 88. Stopping two short keeps it
        // within the face's length, so ended must still be 0; six more frames then pass the end.
        const int frames = static_cast<int>(c.seconds * 60);
        for (int f = 0; f < frames - 2; ++f) {
            screen.Step();
            for (std::size_t i = 0; i < face->PartNames.size(); ++i) {
                const auto* part = FindRect(*face, face->PartNames[i]);
                const auto p = part->AnchoredPosition();
                const auto k = part->LocalScale();
                const float turn = part->LocalEulerAngles().z;
                // The turn is compared with zero because the parts are made unturned. Being
                // inactive counts as a change too, for faces that switch parts on and off.
                if (std::abs(p.x - start[i].first.x) + std::abs(p.y - start[i].first.y) > 0.01f ||
                    std::abs(k.x - start[i].second.x) + std::abs(k.y - start[i].second.y) > 0.001f ||
                    std::abs(turn) > 0.01f || !part->GetGameObject().ActiveSelf())
                    moved[i] = true;
            }
        }
        EXPECT_EQ(ended, 0) << "not before its length";
        screen.Frames(6);
        EXPECT_EQ(ended, 1);
        for (std::size_t i = 0; i < moved.size(); ++i) {
            // Face 8's hand image only fades in.
            if (c.id == 8 && face->PartNames[i] == "HandImage") continue;
            if (c.id == 10 && (face->PartNames[i] == "LeftHandImage" || face->PartNames[i] == "RightHandImage"))
                continue;
            EXPECT_TRUE(moved[i]) << face->PartNames[i] << " never moves";
        }
    }
}

TEST(QuillEmojiTest, FacesThatEndInAPoseStartCleanOnTheNextPlay) {
    EmojiScreen screen;
    auto* face = MakeFace<QuillEmojiFace10>(screen);
    auto* hand = FindRect(*face, "LeftHand");
    const auto rest = hand->AnchoredPosition();
    face->PlayAnimation({});
    screen.Frames(120);
    EXPECT_NEAR(hand->AnchoredPosition().y, rest.y + 14, 0.01f) << "the hands stay raised";
    EXPECT_NEAR(hand->LocalEulerAngles().z, 29, 0.01f);
    // Stopping first matters: a tween still running would move the parts away again after the
    // restore.
    face->StopAllAnimations();
    face->RestoreInitialState();
    EXPECT_NEAR(hand->AnchoredPosition().y, rest.y, 0.001f);
    EXPECT_NEAR(hand->LocalEulerAngles().z, 0, 0.001f);

    // Face 5 trades its waving hand for the OK hand a second in.
    auto* five = MakeFace<QuillEmojiFace5>(screen);
    auto* ok = FindObject(*five, "OkHand");
    five->PlayAnimation({});
    // Read before the first frame: the swap back to the waving hand is made while the sequence is
    // built, not by a tween.
    EXPECT_FALSE(ok->ActiveSelf());
    EXPECT_TRUE(FindObject(*five, "Hand")->ActiveSelf());
    // 62 frames are about 1.03 s, just past the swap at 1.0 s and well before the end at 1.5 s.
    screen.Frames(62);
    EXPECT_TRUE(ok->ActiveSelf());
    EXPECT_FALSE(FindObject(*five, "Hand")->ActiveSelf());
}

// The built faces: each has every part its choreography moves, and a card shows each of them.
TEST(QuillEmojiTest, TheBuiltFacesCarryTheirPartsAndShowOnCards) {
    EmojiScreen screen;
    ASSERT_EQ(screen.settings->EmojiTemplates.size(), static_cast<std::size_t>(Templates::EmojiFaceCount));
    std::vector<QuillEmojiElementBase*> cards;
    for (int id = 1; id <= Templates::EmojiFaceCount; ++id) {
        SCOPED_TRACE(id);
        auto* face = screen.settings->EmojiTemplates[static_cast<std::size_t>(id - 1)]
                         ->GetComponent<QuillEmojiAnimationBase>()
                         .get();
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->EmojiId, id);
        for (const auto& name : face->PartNames) EXPECT_NE(face->Part(name), nullptr) << name;
        // Cards in a grid of three, the last ones with a sub-title.
        auto object = Spawn(*screen.settings->BaseEmojiTemplate, &screen.canvasObject->GetTransform());
        auto& rect = Rect(*object);
        // Columns come from the remainder and rows from the quotient of id - 1: id 5 gives column
        // 1 and row 1, at (0, 90).
        rect.SetAnchoredPosition(
            {-120.0f + 120.0f * static_cast<float>((id - 1) % 3), 240.0f - 150.0f * static_cast<float>((id - 1) / 3)});
        auto* card = object->GetComponent<QuillEmojiElementBase>().get();
        card->Initialize({id, "Face " + std::to_string(id), id > 9 ? "Bonus" : "", nullptr, false, false},
                         screen.settings);
        ASSERT_NE(card->EmojiInstance(), nullptr);
        EXPECT_EQ(card->EmojiInstance()->EmojiId, id);
        cards.push_back(card);
    }
    // The screen's own card was spawned from the same template and would show up among the others
    // in the screenshot.
    screen.card->GetGameObject().SetActive(false);
    for (auto* card : cards) card->PlayAnimation({});
    // Shown, and the faces midway through their moves.
    screen.Frames(50);
    // 50 frames are about 0.83 s, less than the 0.3 s show plus the shortest face at 1.05 s, so no
    // card can have begun to hide.
    for (auto* card : cards) EXPECT_TRUE(card->GetGameObject().ActiveSelf());
    auto shot = Engine::UI::Testing::CaptureCanvases(375, 667);
    ASSERT_TRUE(shot);
    std::string error;
    EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "emoji_faces", error)) << error;
}

TEST(QuillEmojiTest, TheBurstPlaysAfterItsDelayOnlyWhenAsked) {
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "particles asked" : "no particles");
        EmojiScreen screen;
        auto* card = screen.card;
        auto particles = Engine::GameObject::Create("Particles", &card->GetTransform());
        // Off from the start, with playOnAwake off as well, so an active, playing burst at the end
        // must have been started by the card.
        particles->SetActive(false);
        auto system = particles->AddComponent<Engine::Anim::ParticleSystem>();
        system->playOnAwake = false;
        card->Initialize({7, "Burst", "", nullptr, asked, false}, screen.settings);
        card->PlayAnimation({});
        // The delay is 0.15 s: 6 frames make 0.1 s and fall short of it, 12 make 0.2 s and pass
        // it.
        screen.Frames(6);
        EXPECT_FALSE(system->IsPlaying()) << "not before the delay";
        screen.Frames(6);
        EXPECT_EQ(system->IsPlaying(), asked);
        EXPECT_EQ(particles->ActiveSelf(), asked);
    }
}

// The title and sub-title take the current language's faces of their styles
// and keep the card's text sizes; the pills follow the texts' widths.
TEST(QuillEmojiTest, TextsTakeTheLanguageFacesOfTheirStyles) {
    for (const char* code : {"en", "ar"}) {
        SCOPED_TRACE(code);
        // Comes before the screen so that the language's fonts are in place when the card is
        // spawned.
        PackagedFonts fonts(code);
        EmojiScreen screen;
        const bool arabic = std::string(code) == "ar";
        auto* text = FindPart<Engine::UI::Text>(*screen.card, "Text");
        auto* subText = FindPart<Engine::UI::Text>(*screen.card, "SubText");
        // Read before Initialize, which swaps the fonts, so that the later checks compare with the
        // template's own sizes.
        const float textSize = text->Settings().fontSize, subTextSize = subText->Settings().fontSize;
        screen.card->Initialize({7, arabic ? "رائع!" : "Great!", arabic ? "مكافأة" : "Bonus", nullptr, false, false},
                                screen.settings);
        EXPECT_EQ(text->font, fonts.Face(screen.card->TextFontStyle));
        EXPECT_EQ(subText->font, fonts.Face(screen.card->SubTextFontStyle));
        EXPECT_NE(screen.card->TextFont(), nullptr);
        EXPECT_NE(screen.card->SubTextFont(), nullptr);
        EXPECT_FLOAT_EQ(text->Settings().fontSize, textSize);
        EXPECT_FLOAT_EQ(subText->Settings().fontSize, subTextSize);
        // The padding of 20 is added on both sides: a title 100 wide gives a pill of 140.
        EXPECT_FLOAT_EQ(FindRect(*screen.card, "TextParent")->Size().x, text->PreferredWidth() + 40);
        screen.card->PlayAnimation({});
        screen.Frames(30);
        auto shot = Engine::UI::Testing::CaptureCanvases(375, 667);
        ASSERT_TRUE(shot);
        std::string error;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, std::string("emoji_fonts_") + code, error)) << error;
    }
}

}  // namespace
}  // namespace Quillfern::UI

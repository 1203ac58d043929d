// The preparation event's popup contents as made from their templates: the
// heights they answer, the theme colours they take (or keep their template
// colours without a full set) and the award picture's loading, answer and
// late answer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/render/texture.h"
#include "engine/ui/gradient.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/events/core/awards/sub_controller_awards.h"
#include "sdk/events/types/preparation/ui/contents/event_preparation_awards_popup_content.h"
#include "sdk/events/types/preparation/ui/contents/event_preparation_popup_contents.h"
#include "sdk/events/types/preparation/ui/contents/testing/preparation_contents.h"
#include "sdk/events/ui/common/testing/event_look_sources.h"
#include "sdk/events/ui/common/themed_ui_targets.h"

namespace Quillfern::Event::Preparation {
namespace {

using Engine::Color;
// Colours are stored under this type and found by GetPreparationColor, which is given only the
// event id, so the number has to match the type used there.
constexpr std::uint32_t Type = 101;
constexpr std::uint32_t Id = 12;

// Expectations rather than assertions, so one run reports all channels that differ.
// EXPECT_FLOAT_EQ allows 4 units in the last place, enough for small float rounding.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

class ContentsScreen : public Engine::UI::Testing::UiFixture {
public:
    Events::Core::Testing::AppThemes app;
    Events::Core::Testing::EventThemes themes;
    // Shared ownership of what the test makes; raw part pointers stay usable while it lasts.
    // Declared last, it is released before the theme sources above.
    std::vector<std::shared_ptr<Engine::GameObject>> keep;

    // A live copy of a content template under the canvas, as a popup makes it.
    template <typename T>
    std::shared_ptr<T> Show(const std::string& name) {
        auto made = Testing::MakeContentTemplate<T>(name, keep);
        if (!made) return nullptr;
        auto copy = Engine::Instantiate(made->GetGameObject(), &canvasObject->GetTransform());
        copy->SetActive(true);
        keep.push_back(copy);
        return copy->template GetComponent<T>();
    }
};

// The finish blocks answer a plain field, while the promo blocks try their theme keys first. No
// colour is set here, so this also covers the height answered after a failed lookup.
TEST(EventPreparationPopupContentsTest, EachTemplateAnswersItsHeight) {
    ContentsScreen screen;
    auto finishWin = screen.Show<EventPreparationFinishPopupContent>("PreparationFinishWinContent");
    auto finishLose = screen.Show<EventPreparationFinishPopupContent>("PreparationFinishLoseContent");
    auto promo = screen.Show<EventPreparationPromoContent>("PreparationPromoContent");
    auto gradient = screen.Show<EventPreparationPromoWithGradientContent>("PreparationPromoGradientContent");
    ASSERT_TRUE(finishWin && finishLose && promo && gradient);
    promo->Themes = gradient->Themes = screen.themes.Source();
    EXPECT_FLOAT_EQ(finishWin->ShowAndGetHeight(), 156);
    EXPECT_FLOAT_EQ(finishLose->ShowAndGetHeight(), 156);
    EXPECT_FLOAT_EQ(promo->ShowAndGetHeight(), 156);
    EXPECT_FLOAT_EQ(gradient->ShowAndGetHeight(), 220);
}

// The promo block takes its frame and gradient colours only as a full set of three.
TEST(EventPreparationPopupContentsTest, PromoContentTakesAllThreeThemeColoursOrNone) {
    // The three colours differ in red, green and blue, so a swap of top and bottom or a frame
    // colour on the gradient would show.
    const Themes::Color top{0.9f, 0.3f, 0.2f, 1}, bottom{0.2f, 0.1f, 0.5f, 1}, frame{0.1f, 0.6f, 0.3f, 1};
    // One full set and each way of missing a single key. The lookups run top, bottom, frame, so
    // "no frame" fails only after two colours were found and shows that nothing is applied early.
    struct Case {
        const char* Name;
        bool HasTop, HasBottom, HasFrame;
    } cases[] = {
        {"all three", true, true, true},
        {"no bottom", true, false, true},
        {"no top", false, true, true},
        {"no frame", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ContentsScreen screen;
        if (c.HasTop) screen.themes.SetColor({Type, Id, "um_event_preparation_promo_top"}, {top});
        if (c.HasBottom) screen.themes.SetColor({Type, Id, "um_event_preparation_promo_bottom"}, {bottom});
        if (c.HasFrame) screen.themes.SetColor({Type, Id, "um_event_preparation_promo_frame"}, {frame});
        auto promo = screen.Show<EventPreparationPromoContent>("PreparationPromoContent");
        ASSERT_TRUE(promo);
        promo->Themes = screen.themes.Source();
        auto* frameImage = Engine::FindPart<Engine::UI::Image>(*promo, "Frame");
        auto* gradient = Engine::FindPart<Engine::UI::Gradient>(*promo, "Background");
        ASSERT_TRUE(frameImage && gradient);
        // Read before ShowAndGetHeight, since the incomplete cases compare with these values
        // afterwards.
        const Color templateFrame = frameImage->GetColor();
        const Color templateFrom = gradient->from, templateTo = gradient->to;
        promo->SetEventId(Id);
        EXPECT_FLOAT_EQ(promo->ShowAndGetHeight(), 156);
        if (c.HasTop && c.HasBottom && c.HasFrame) {
            ExpectColor(frameImage->GetColor(), Events::Core::ToEngineColor(frame));
            ExpectColor(gradient->to, Events::Core::ToEngineColor(top));
            ExpectColor(gradient->from, Events::Core::ToEngineColor(bottom));
            // The block switches the gradient on itself, whatever the template says.
            EXPECT_TRUE(gradient->Enabled());
        } else {
            ExpectColor(frameImage->GetColor(), templateFrame);
            ExpectColor(gradient->from, templateFrom);
            ExpectColor(gradient->to, templateTo);
        }
    }
}

// Two runs share one body: with the key, event 12 gets its own colour; without it, the red stored
// for event 13 must not leak in and the template colour stays.
TEST(EventPreparationPopupContentsTest, GradientContentColoursItsBackgroundWhenTheThemeHasTheKey) {
    const Themes::Color back{0.35f, 0.2f, 0.55f, 1};
    for (bool hasKey : {true, false}) {
        SCOPED_TRACE(hasKey ? "with the key" : "without the key");
        ContentsScreen screen;
        if (hasKey) screen.themes.SetColor({Type, Id, "um_event_preparation_promo_gradient_background"}, {back});
        // Another event's colour is not this event's.
        screen.themes.SetColor({Type, Id + 1, "um_event_preparation_promo_gradient_background"}, {{1, 0, 0, 1}});
        auto content = screen.Show<EventPreparationPromoWithGradientContent>("PreparationPromoGradientContent");
        ASSERT_TRUE(content);
        content->Themes = screen.themes.Source();
        auto* background = Engine::FindPart<Engine::UI::Image>(*content, "Background");
        ASSERT_TRUE(background);
        const Color before = background->GetColor();
        content->SetEventId(Id);
        EXPECT_FLOAT_EQ(content->ShowAndGetHeight(), 220);
        ExpectColor(background->GetColor(), hasKey ? Events::Core::ToEngineColor(back) : before);
    }
}

// Fixture for the award picture inside a finish-win block. The held service keeps a request open
// until the test calls Answer, so the test decides in which frame the picture arrives.
class AwardPicture : public ::testing::Test {
protected:
    ContentsScreen screen;
    std::shared_ptr<Testing::HeldAwards> service = std::make_shared<Testing::HeldAwards>();
    Events::Core::SubControllerAwards awards{nullptr};
    std::shared_ptr<EventPreparationAwardsPopupContent> content;
    Engine::GameObject *loading = nullptr, *noInternet = nullptr, *image = nullptr;

    // Also called by hand to start a second round: it builds a new copy and points content and the
    // three part pointers at it, while the earlier copy stays in keep.
    void SetUp() override {
        awards.SetAwardsService(service);
        auto made = Testing::MakeContentTemplate<EventPreparationFinishPopupContent>("PreparationFinishWinContent",
                                                                                     screen.keep);
        ASSERT_TRUE(made);
        auto* award = Engine::FindPart<EventPreparationAwardsPopupContent>(*made, "Award");
        ASSERT_TRUE(award);
        // Set on the template before it is copied. The copy constructor carries the three values
        // over, and Awake then leaves them alone, so it needs no EventPreparationController.
        award->_awardsController = &awards;
        award->_awardId = 3;
        award->HasAwardId = true;
        auto copy = Engine::Instantiate(made->GetGameObject(), &screen.canvasObject->GetTransform());
        screen.keep.push_back(copy);
        copy->SetActive(true);
        content = Engine::FindPartObject(*copy->GetComponent<EventPreparationFinishPopupContent>(), "Award")
                      ->GetComponent<EventPreparationAwardsPopupContent>();
        loading = Engine::FindPartObject(*content, "Loading");
        noInternet = Engine::FindPartObject(*content, "NoInternet");
        image = Engine::FindPartObject(*content, "Image");
        ASSERT_TRUE(loading && noInternet && image);
    }
    // ActiveSelf is each object's own flag, so the checks also hold while a parent is inactive.
    void ExpectShown(bool isLoading, bool isNoInternet, bool isImage) {
        EXPECT_EQ(loading->ActiveSelf(), isLoading);
        EXPECT_EQ(noInternet->ActiveSelf(), isNoInternet);
        EXPECT_EQ(image->ActiveSelf(), isImage);
    }
    // Each call makes a new sprite, so a later equality check proves that this very sprite reached
    // the image.
    static Events::Core::AwardSprite Picture() {
        auto texture = Engine::Texture::Create(8, 8);
        texture->Fill({255, 200, 0, 255});
        return Engine::Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 100);
    }
};

// Loading until the answer, asked one frame after the enable; then the picture or the no-internet mark.
TEST_F(AwardPicture, ShowsLoadingUntilThePictureOrTheNoInternetMark) {
    for (bool arrives : {true, false}) {
        SCOPED_TRACE(arrives ? "picture" : "no picture");
        // The first SetUp has already run for the fixture; the second round needs a fresh content
        // that was never answered.
        if (!arrives) SetUp();
        ExpectShown(true, false, false);
        // In the second round this also relies on Answer having removed the first request.
        EXPECT_TRUE(service->Requests.empty()) << "asked one frame later";
        // One step passes the routine's NextFrame wait and lets it reach the service.
        screen.Step();
        ASSERT_EQ(service->Requests.size(), 1u);
        EXPECT_EQ(service->Requests[0].AwardId, 3u);
        // Without a sprite OnSprite takes the no-internet branch, whatever success says.
        const auto picture = arrives ? Picture() : nullptr;
        service->Answer(picture);
        EXPECT_FALSE(content->IsLoading());
        ExpectShown(false, !arrives, arrives);
        if (arrives) {
            EXPECT_EQ(image->GetComponent<Engine::UI::Image>()->Sprite(), picture);
        }
    }
}

TEST_F(AwardPicture, AnAnswerAfterThePopupWentChangesNothing) {
    screen.Step();
    ASSERT_EQ(service->Requests.size(), 1u);
    content->GetGameObject().SetActive(false);
    service->Answer(Picture());
    EXPECT_TRUE(content->IsDisabled());
    // The loading part is still on because OnSprite returns before it touches a part; only the
    // pending flag was cleared.
    ExpectShown(true, false, false);
    EXPECT_EQ(image->GetComponent<Engine::UI::Image>()->Sprite(), nullptr);
}

// A copy shown again while its request is open asks nothing more.
TEST_F(AwardPicture, OneRequestAtATime) {
    screen.Step();
    content->SetEnabled(false);
    // The second enable finds _isLoading still true, resets the view and returns before
    // StartRoutine, so the step below adds no request.
    content->SetEnabled(true);
    screen.Step();
    EXPECT_EQ(service->Requests.size(), 1u);
}

}  // namespace
}  // namespace Quillfern::Event::Preparation

/*
 * Runs the background facade against real picture files and the dealt table, and checks what is
 * shown, which colours are raised and how many references the picture store holds. Build wires
 * store, background and facade together and records each raised colour in `applied`; its first
 * entry comes from subscribing, so n completed styles leave n + 1 entries. Loads are asynchronous:
 * a test applies a style, can look at the state before any answer, and then calls Deliver to let
 * the answers in. Tests that build several tables in a loop let facade and background go before
 * the next Build.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/render/texture.h"
#include "game/table/backgrounds/background_customization_facade.h"
#include "game/table/views/testing/dealt_table.h"

namespace Harrowdeck::Scripts::GameView::Background::Implementations {
namespace {

using Harrowdeck::Klondike::GameView::GameBackground;

// The dealt table over the background the facade loads from the packaged art.
class Backgrounds : public Harrowdeck::GameView::Testing::DealtTable {
protected:
    void Build(const std::string& profile, BackgroundStylesConfig config = BackgroundStylesConfig::Packaged(),
               const std::string& folder = HD_ART_DIR) {
        TableOn(profile);
        // The facade keeps a reference to the store and a plain pointer to the background, so both
        // are made before it, and when Build is called again an earlier facade has to be gone
        // before they are replaced.
        resources = std::make_unique<Engine::Assets::Resources>(folder);
        background = std::make_unique<GameBackground>(*camera, table->ViewData());
        facade = std::make_unique<BackgroundCustomizationFacade>(std::move(config), *resources, "backgrounds/");
        facade->OnGameSceneLoaded(background.get());
        subscriptions.push_back(facade->BackgroundAppliedAdd([this](Engine::Color c) { applied.push_back(c); }));
    }
    // Lets the background loads finish and hands their answers over.
    void Deliver() {
        for (int i = 0; i < 4; ++i) {
            resources->WaitIdle();
            resources->DeliverCompleted();
        }
        pump.Step(0.01);
    }
    void TearDown() override {
        // The facade goes first because it refers to the other two; the base comes last, as the
        // background was made on its camera and table.
        facade.reset();
        background.reset();
        resources.reset();
        DealtTable::TearDown();
    }

    std::unique_ptr<Engine::Assets::Resources> resources;
    std::unique_ptr<GameBackground> background;
    std::unique_ptr<BackgroundCustomizationFacade> facade;
    std::vector<Engine::Color> applied;
    std::vector<Quillfern::Core::Subscription> subscriptions;
};

TEST_F(Backgrounds, AHandlerIsToldTheBackdropAtOnceAndAfterEveryStyle) {
    Build("phone-portrait");
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].a, 0) << "transparent black before any style";
    facade->ApplyBackgroundStyle(Style::Enums::BackgroundStyle::Background2);
    EXPECT_EQ(applied.size(), 1u) << "nothing before the picture arrives";
    Deliver();
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[1].a, 1);
    ASSERT_TRUE(background->Sprite());
    EXPECT_EQ(facade->Requested(), (std::vector<std::string>{"backgrounds/background_2"}));
}

TEST_F(Backgrounds, AStyleWithExtraPicturesRaisesOnlyWhenAllHaveArrived) {
    Build("phone-portrait");
    facade->ApplyBackgroundStyle(Style::Enums::Background(3));
    // Extras are listed before the main picture, which is also the order in which the facade asks
    // for them.
    EXPECT_EQ(facade->Requested(),
              (std::vector<std::string>{"backgrounds/AdditionalElements/background_3/1",
                                        "backgrounds/AdditionalElements/background_3/2", "backgrounds/background_3"}));
    Deliver();
    // One entry from subscribing and one for the whole style; a raise per picture would give four.
    ASSERT_EQ(applied.size(), 2u);
    ASSERT_EQ(background->AdditionalElements().size(), 2u);
    std::vector<int> orders;
    for (const auto& e : background->AdditionalElements()) {
        EXPECT_TRUE(e->SpriteRenderer().GetSprite());
        orders.push_back(e->SpriteRenderer().SortingOrder());
    }
    // The two extras may arrive in either order, so the sorting orders are compared sorted.
    std::sort(orders.begin(), orders.end());
    EXPECT_EQ(orders, (std::vector<int>{1, 2}));
    const auto border = Core::BorderCardsPositionProvider(table->ViewData()).GetBorderCardsPositions()[0];
    EXPECT_NEAR(background->AdditionalElements()[0]->Object().GetTransform().Position().x, border.x, 1e-4);

    facade->ApplyBackgroundStyle(Style::Enums::BackgroundStyle::Background1);
    Deliver();
    EXPECT_EQ(resources->RefCount(typeid(Engine::Sprite), "backgrounds/background_3"), 0) << "released";
    EXPECT_EQ(resources->RefCount(typeid(Engine::Sprite), "backgrounds/background_1"), 1);
    EXPECT_EQ(background->AdditionalElements().size(), 2u) << "the elements stay, without pictures";
    for (const auto& e : background->AdditionalElements()) EXPECT_FALSE(e->SpriteRenderer().GetSprite());
}

TEST_F(Backgrounds, AMissingStyleShowsTheDefaultAndAMissingPictureStillCompletes) {
    BackgroundStylesConfig config = BackgroundStylesConfig::Packaged();
    // Only the values 10 and 20 stay in the catalogue, so Background7 (70) is not found. The
    // default is a separate copy of the first model and is not touched by the changes here.
    config.BackgroundStylesModels.resize(2);
    config.BackgroundStylesModels[1].BackgroundName = "no_such_picture";
    Build("phone-portrait", config);
    facade->ApplyBackgroundStyle(Style::Enums::BackgroundStyle::Background7);
    EXPECT_EQ(facade->Requested(), (std::vector<std::string>{"backgrounds/background_1"}));
    Deliver();
    const auto shown = background->Sprite();
    ASSERT_TRUE(shown);
    facade->ApplyBackgroundStyle(Style::Enums::BackgroundStyle::Background2);
    Deliver();
    // Subscribing, the default and the failed style make three: a load that fails still completes
    // its style.
    EXPECT_EQ(applied.size(), 3u);
    EXPECT_EQ(background->Sprite(), shown) << "the picture shown before stays";
    EXPECT_NE(facade->LastError().find("no_such_picture"), std::string::npos) << facade->LastError();
}

// The table going while a style is still arriving lets every picture go, also
// those of the style it replaces, and the late answer raises nothing; styles
// switched before their pictures arrive leave no picture held.
TEST_F(Backgrounds, PicturesGoWithTheTableAndWithStylesOvertaken) {
    Build("phone-portrait");
    facade->ApplyBackgroundStyle(Style::Enums::Background(3));
    Deliver();
    ASSERT_EQ(resources->LoadedCount(), 3u);
    facade->ApplyBackgroundStyle(Style::Enums::BackgroundStyle::Background2);
    // The pictures of style 3 were released when style 2 was applied, as style 2 does not show
    // them. Its own load is still out (0 of 1), so the style is not in place, and the late answer
    // gives its picture back when it is delivered.
    facade->OnGameSceneLoaded(nullptr);
    Deliver();
    EXPECT_EQ(resources->LoadedCount(), 0u);
    EXPECT_EQ(applied.size(), 2u) << "the late answer raised nothing";

    facade->OnGameSceneLoaded(background.get());
    // None of these is delivered before the next is applied. The first two answers carry an old
    // generation and give their references back, so of the two loads of background_2 one reference
    // remains.
    for (const int number : {2, 4, 2}) facade->ApplyBackgroundStyle(Style::Enums::Background(number));
    Deliver();
    EXPECT_EQ(resources->RefCount(typeid(Engine::Sprite), "backgrounds/background_2"), 1);
    EXPECT_EQ(resources->LoadedCount(), 1u);
    ASSERT_TRUE(background->Sprite());
    EXPECT_EQ(background->Sprite()->Name(), "backgrounds/background_2");
}

// A new table in the style of the last one gets the picture the last one showed, not decoded
// again; a changed file is read anew, and another style lets the held picture go before its
// own is read.
TEST_F(Backgrounds, TheNextTableInTheSameStyleShowsTheKeptPictureAndAChangedFileOrAnotherStyleReadsAnew) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder; the files are
    // copied because one is overwritten below.
    const fs::path art = fs::temp_directory_path() / ("hd-kept-background-" + std::to_string(::getpid()));
    fs::create_directories(art / "backgrounds");
    for (const char* name : {"background_1.png", "background_2.png"})
        fs::copy_file(fs::path(HD_ART_DIR) / "backgrounds" / name, art / "backgrounds" / name,
                      fs::copy_options::overwrite_existing);
    Build("phone-portrait", BackgroundStylesConfig::Packaged(), art.string());
    const std::string first = "backgrounds/background_1";
    const auto nextTable = [&] {
        // The old background is taken from the facade before the assignment destroys it; otherwise
        // the facade would keep a dangling pointer. The null call leaves the picture held, as its
        // style is all in place.
        facade->OnGameSceneLoaded(nullptr);
        background = std::make_unique<GameBackground>(*camera, table->ViewData());
        facade->OnGameSceneLoaded(background.get());
    };
    facade->ApplyBackgroundStyle(Style::Enums::BackgroundStyle::Background1);
    Deliver();
    // Holding the picture here also keeps its address from being reused, so the pointer
    // comparisons below really tell the same picture from a new one.
    const auto shown = background->Sprite();
    ASSERT_TRUE(shown);

    nextTable();
    EXPECT_EQ(resources->RefCount(typeid(Engine::Sprite), first), 1) << "held while no table shows it";
    facade->ApplyBackgroundStyle(Style::Enums::BackgroundStyle::Background1);
    Deliver();
    EXPECT_EQ(background->Sprite().get(), shown.get()) << "the same style's picture was read again";
    EXPECT_EQ(resources->RefCount(typeid(Engine::Sprite), first), 1);
    ASSERT_EQ(applied.size(), 3u) << "the kept picture still raises the backdrop";

    // The file written anew (another picture in its place).
    fs::copy_file(art / "backgrounds" / "background_2.png", art / "backgrounds" / "background_1.png",
                  fs::copy_options::overwrite_existing);
    nextTable();
    facade->ApplyBackgroundStyle(Style::Enums::BackgroundStyle::Background1);
    // Looked at before Deliver: the changed stamp has already made the facade release the old
    // picture, and the new one is not in yet. `shown` keeps the old sprite alive but is not a
    // store reference.
    EXPECT_EQ(resources->LoadedCount(), 0u) << "the picture of the old file is held beside the new one's read";
    Deliver();
    ASSERT_TRUE(background->Sprite());
    EXPECT_NE(background->Sprite().get(), shown.get()) << "a changed file gave the picture read before";
    EXPECT_EQ(resources->RefCount(typeid(Engine::Sprite), first), 1);

    nextTable();
    facade->ApplyBackgroundStyle(Style::Enums::BackgroundStyle::Background2);
    EXPECT_EQ(resources->LoadedCount(), 0u) << "the last style's picture is held while another style's is read";
    Deliver();
    ASSERT_TRUE(background->Sprite());
    EXPECT_EQ(background->Sprite()->Name(), "backgrounds/background_2");
    EXPECT_EQ(resources->LoadedCount(), 1u);
    facade.reset();
    fs::remove_all(art);
}

TEST_F(Backgrounds, ThePictureCoversTheViewByHeightOnNarrowScreensAndByWidthOnWideOnes) {
    for (const char* profile : {"phone-portrait", "tablet-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        Build(profile);
        facade->ApplyBackgroundStyle(Style::Enums::BackgroundStyle::Background1);
        Deliver();
        const Engine::Rect view = camera->WorldBounds();
        const Engine::Rect bounds = background->Sprite()->Bounds();
        const float w = bounds.width * background->Scale().x, h = bounds.height * background->Scale().y;
        EXPECT_GE(w, view.width - 1e-3);
        EXPECT_GE(h, view.height - 1e-3);
        // A view narrower in proportion than the picture is filled by height and the width
        // overhangs: for a 9 by 16 view (0.56), a 3 by 4 picture (0.75) is scaled by 4 to 12 by
        // 16.
        const bool narrow = view.width / view.height < bounds.width / bounds.height;
        EXPECT_NEAR(narrow ? h : w, narrow ? view.height : view.width, 1e-3) << "one side fits exactly";
        facade.reset();
        background.reset();
    }
}

TEST_F(Backgrounds, ExtraPicturesFollowTheGameScreensAnchorOnceTheFrameHasSettled) {
    Build("phone-portrait");
    const auto border = Core::BorderCardsPositionProvider(table->ViewData()).GetBorderCardsPositions()[0];
    std::optional<float> anchorY;
    // Captured by reference, so a value given to anchorY later is what the background reads; until
    // then the answer is no anchor.
    background->SetMedievalImageAnchorY([&anchorY] { return anchorY; });
    facade->ApplyBackgroundStyle(Style::Enums::Background(3));
    // Like Deliver but without its step, so the pictures are in while no frame has passed since.
    for (int i = 0; i < 4; ++i) {
        resources->WaitIdle();
        resources->DeliverCompleted();
    }
    ASSERT_EQ(background->AdditionalElements().size(), 2u);
    EXPECT_NEAR(background->MedievalImagePosition().y, border.y, 1e-4) << "no anchor yet: the top border";

    // The game screen's layout settles within the frame: after it both pictures stand at its anchor.
    anchorY = border.y + 0.3f;
    // One step has to be enough for both pictures to move from border.y to border.y + 0.3.
    pump.Step(0.01);
    for (const auto& e : background->AdditionalElements()) {
        EXPECT_NEAR(e->Object().GetTransform().Position().y, border.y + 0.3f, 1e-4);
        EXPECT_NEAR(e->Object().GetTransform().Position().x, border.x, 1e-4);
    }
    EXPECT_NEAR(background->MedievalImagePosition().y, border.y + 0.3f, 1e-4);
    EXPECT_NEAR(background->LeftBorderPosition().x, border.x, 1e-4);
    Shoot("background_3_anchored_phone-portrait");
}

TEST_F(Backgrounds, ScreenshotsOfEveryBackground) {
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        for (int n = 1; n <= 9; ++n) {
            SCOPED_TRACE(testing::Message() << profile << " background " << n);
            Build(profile);
            facade->ApplyBackgroundStyle(Style::Enums::Background(n));
            Deliver();
            auto shot = Shoot(std::string("background_") + std::to_string(n) + "_" + profile);
            // The corners show the picture, not the camera's clear colour.
            const Engine::Color32 corner = shot->GetPixel(2, 2);
            EXPECT_NE(corner, frames.ClearColor());
            facade.reset();
            background.reset();
        }
    }
}

}  // namespace
}  // namespace Harrowdeck::Scripts::GameView::Background::Implementations

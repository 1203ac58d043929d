// New deals from the menu in the running app, as a player makes them: the next table in the same
// styles shows the pictures the last one showed (none decoded again); a change of card or
// background style brings the new style's pictures.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/game_scene_look.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/menus/customization/style_provider.h"
#include "game/table/styles/background_style.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::App {
namespace {

class NewDealApp : public Testing::TableApp {
protected:
    // The pictures the open table's card faces are drawn from, by revision (unique to each decoded
    // picture, also where a freed one lived).
    std::set<std::uint64_t> FacePictures() const {
        std::set<std::uint64_t> pictures;
        for (const auto& view : Table().Table().Cards()) {
            for (const auto& sprite : {view->FaceSprites().NumberSprite, view->FaceSprites().SmallImgSprite,
                                       view->FaceSprites().BigImgSprite})
                if (sprite) pictures.insert(sprite->GetTexture()->Revision());
        }
        return pictures;
    }
    std::uint64_t BackPicture() const { return Table().Table().Skin()->Back()->GetTexture()->Revision(); }
    // The table's background picture, once it has arrived (it loads in the background).
    std::uint64_t BackgroundPicture() {
        const auto shown = [] {
            auto* scene = GameSceneContext::Current();
            auto* look = scene ? scene->Look() : nullptr;
            return look ? look->Background().Sprite() : nullptr;
        };
        EXPECT_TRUE(pump.StepUntil([&] { return shown() != nullptr; }, 600)) << "no background picture";
        const auto sprite = shown();
        return sprite ? sprite->GetTexture()->Revision() : 0;
    }
    // Back to the menu from a game under way, and a new deal from its New Game button.
    void DealAgainFromTheMenu() {
        PlayOneMove();
        BackToMenu();
        NewGameFromTheMenu();
    }
};

TEST_F(NewDealApp, TheNextDealInTheSameStylesShowsTheLastTablesPicturesAndAnotherStyleItsOwn) {
    StartAtMenuPastTheTutorial();
    NewGameFromTheMenu();
    const auto faces = FacePictures();
    const auto back = BackPicture();
    const auto background = BackgroundPicture();
    ASSERT_FALSE(faces.empty());

    DealAgainFromTheMenu();
    EXPECT_EQ(FacePictures(), faces) << "the second deal decoded its card faces again";
    EXPECT_EQ(BackPicture(), back) << "the second deal decoded its card backs again";
    EXPECT_EQ(BackgroundPicture(), background) << "the second deal decoded its background again";

    auto styles = Quillfern::Core::ProjectContext::GetInstance<Menus::IStyleProvider>();
    ASSERT_NE(styles, nullptr);
    using Core::Data::CardStyle;
    styles->SetCardStyle(styles->GetCardStyle() == CardStyle::CardFace1 ? CardStyle::CardFace2 : CardStyle::CardFace1);
    DealAgainFromTheMenu();
    const auto other = FacePictures();
    ASSERT_FALSE(other.empty());
    for (const auto picture : faces) EXPECT_EQ(other.count(picture), 0u) << "a face of the first style stayed";

    using Scripts::GameView::Style::Enums::BackgroundStyle;
    styles->SetBackgroundStyle(styles->GetBackgroundStyle() == BackgroundStyle::Background1
                                   ? BackgroundStyle::Background2
                                   : BackgroundStyle::Background1);
    DealAgainFromTheMenu();
    EXPECT_NE(BackgroundPicture(), background) << "another background style showed the last one's picture";
}

}  // namespace
}  // namespace Harrowdeck::App

// The packaged table layouts on the screen shapes phones and tablets come in: the layout the
// screen's shape picks shows every card of the dealt game inside the safe area.

#include <gtest/gtest.h>

#include <string>

#include "game/table/views/testing/dealt_table.h"

namespace Harrowdeck::GameView {
namespace {

class LayoutShapes : public Testing::DealtTable {
protected:
    // Replaces the fixture's Klondike deal by a deal of `rulesFile`.
    void Deal(const std::string& rulesFile, int decks) {
        table.reset();
        auto setup = Core::HarrowdeckGameSetupData::Load(Core::Testing::SourcePath("data/rules/" + rulesFile));
        ASSERT_TRUE(setup.Ok()) << setup.ErrorMessage();
        variants = setup.Value().Variants;
        game = std::make_unique<Core::Testing::RulesTestGame>(
            setup.Value().GameRules, Core::GameDataProvider::DealGenerator::DealCards(Seed, decks));
    }

    // The table on `screen`, laid out by the variant its shape picks.
    std::size_t LayOut(const Engine::DeviceProfile& screen) {
        Engine::Screen::SetProfile(screen);
        const bool tablet = screen.kind == Engine::DeviceKind::Tablet;
        const std::size_t variant = ChooseLayoutVariant(variants.size(), false, tablet, screen.width, screen.height);
        table = std::make_unique<CardTableView>(*game, variants[variant], skin);
        table->Fit(*camera, screen.width, screen.height, tablet, screen.safeArea);
        return variant;
    }

    // The screen rectangle (y from the bottom) a card view covers.
    [[nodiscard]] Engine::Rect ScreenRect(const CardView& view) const {
        const Core::Vector3 c = view.Position();
        const float hw = 1.0f * CardView::CardScale, hh = 1.4f * CardView::CardScale;
        const Engine::Vector3 lo = camera->WorldToScreenPoint({c.x - hw, c.y - hh, 0});
        const Engine::Vector3 hi = camera->WorldToScreenPoint({c.x + hw, c.y + hh, 0});
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

Engine::DeviceProfile Phone(const char* name, int width, int height, Engine::Rect safe) {
    const auto orientation =
        width > height ? Engine::ScreenOrientation::LandscapeLeft : Engine::ScreenOrientation::Portrait;
    return {name, width, height, 200, safe, orientation, "Test Phone", Engine::DeviceKind::Phone};
}

// A rule file and the decks it deals.
struct Game {
    const char* rules;
    int decks;
};

TEST_F(LayoutShapes, TheLayoutTheScreenShapePicksShowsEveryCardInsideTheSafeArea) {
    const Game games[] = {{"klondike.json", 1}, {"freecell.json", 1}, {"spider_4suits.json", 2}};
    struct Shape {
        Engine::DeviceProfile screen;
        std::size_t variant;
    };
    const Shape shapes[] = {
        {Phone("phone-9x16", 540, 960, {0, 0, 540, 936}), 2},
        {*Engine::FindDeviceProfile("phone-portrait"), 0},  // 9:19.5
        {Phone("phone-3x4", 600, 800, {0, 0, 600, 776}), 2},
        {*Engine::FindDeviceProfile("phone-landscape"), 2},
        {Phone("phone-16x9-landscape", 960, 540, {24, 0, 936, 540}), 2},
        {*Engine::FindDeviceProfile("tablet-portrait"), 0},
        {*Engine::FindDeviceProfile("tablet-landscape"), 0},
    };
    for (const Game& g : games) {
        Deal(g.rules, g.decks);
        for (const Shape& shape : shapes) {
            const std::string name =
                std::string(g.rules).substr(0, std::string(g.rules).find('.')) + "_" + shape.screen.name;
            SCOPED_TRACE(name);
            ASSERT_EQ(LayOut(shape.screen), shape.variant);
            const auto shot = Shoot("layout_" + name);
            const Engine::Rect safe = shape.screen.safeArea;
            for (const auto& view : table->Cards()) {
                const Engine::Rect r = ScreenRect(*view);
                EXPECT_GE(r.x, safe.x - 0.5f);
                EXPECT_GE(r.y, safe.y - 0.5f);
                EXPECT_LE(r.x + r.width, safe.x + safe.width + 0.5f);
                EXPECT_LE(r.y + r.height, safe.y + safe.height + 0.5f);
            }
            // Probes halfway up the top cards of the outermost tableau piles: paper just inside
            // the card's outer edge (clear of the corner indices and the pips), the table's
            // green between that edge and the screen's.
            const int h = shot->Height();
            const auto& tableaux = game->Tableaux();
            const Engine::Rect left = ScreenRect(*table->ViewOf(tableaux.front()->TopCard()));
            const Engine::Rect right = ScreenRect(*table->ViewOf(tableaux.back()->TopCard()));
            auto middle = [h](const Engine::Rect& r) { return h - 1 - static_cast<int>(r.y + r.height * 0.5f); };
            const struct {
                const char* where;
                float x;
                int y;
                bool paper;
            } probes[] = {
                {"inside the left card", left.x + left.width * 0.06f, middle(left), true},
                {"left of the left card", (safe.x + left.x) / 2, middle(left), false},
                {"inside the right card", right.x + right.width * 0.94f, middle(right), true},
                {"right of the right card", (right.x + right.width + safe.x + safe.width) / 2, middle(right), false},
            };
            for (const auto& probe : probes) {
                const Engine::Color32 c = shot->GetPixel(static_cast<int>(probe.x), probe.y);
                if (probe.paper)
                    EXPECT_GT(c.r + c.g + c.b, 600) << probe.where;
                else
                    EXPECT_GT(c.g, c.r) << probe.where;
            }
        }
    }
}

// A card's width as drawn, read off the frame: from the middle of the top card of the first
// tableau pile out to the table's green on either side.
int DrawnCardWidth(const Engine::Texture& shot, Engine::Rect card) {
    const int row = shot.Height() - 1 - static_cast<int>(card.y + card.height * 0.5f);
    const auto felt = [&](int x) {
        const Engine::Color32 c = shot.GetPixel(x, row);
        return c.g > c.r + 15 && c.g > c.b + 5;
    };
    const int start = static_cast<int>(card.x + card.width * 0.5f);
    if (felt(start)) return 0;
    int left = start, right = start;
    while (left > 0 && !felt(left - 1)) --left;
    while (right < shot.Width() - 1 && !felt(right + 1)) ++right;
    return right - left + 1;
}

// A screen made wider (and a little lower) never draws smaller cards: they keep the size its
// height gives them, on phones and tablets, upright and sideways.
TEST_F(LayoutShapes, AWiderScreenNeverDrawsSmallerCards) {
    Deal("klondike.json", 1);
    struct Pair {
        const char* name;
        Engine::DeviceKind kind;
        int width, height, widerWidth, widerHeight;
    };
    const Pair pairs[] = {
        {"tablet_sideways", Engine::DeviceKind::Tablet, 1024, 768, 1400, 700},
        {"tablet_upright_to_sideways", Engine::DeviceKind::Tablet, 768, 1024, 1100, 1024},
        {"phone_sideways", Engine::DeviceKind::Phone, 1024, 768, 1400, 700},
        {"phone_upright", Engine::DeviceKind::Phone, 540, 1170, 700, 1170},
    };
    const auto screen = [](const Pair& p, int width, int height) {
        Engine::DeviceProfile profile =
            *Engine::FindDeviceProfile(p.kind == Engine::DeviceKind::Tablet ? "tablet-portrait" : "phone-portrait");
        profile.width = width;
        profile.height = height;
        profile.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
        return profile;
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        int widths[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            const int w = i == 0 ? p.width : p.widerWidth, h = i == 0 ? p.height : p.widerHeight;
            LayOut(screen(p, w, h));
            const auto shot =
                Shoot(std::string("card_size_") + p.name + "_" + std::to_string(w) + "x" + std::to_string(h));
            widths[i] = DrawnCardWidth(*shot, ScreenRect(*table->ViewOf(game->Tableaux().front()->TopCard())));
        }
        EXPECT_GT(widths[0], 30) << "a card is drawn at a usable size";
        const float lower = static_cast<float>(p.widerHeight) / static_cast<float>(p.height);
        EXPECT_GE(static_cast<float>(widths[1]), static_cast<float>(widths[0]) * lower * 0.95f)
            << widths[0] << " px, then " << widths[1] << " px";
    }
}

// A short window whose screen over the table keeps most of its height (a header and a bar scaled
// up for a phone's window made wide and short) still holds the dealt table between the screen's
// lines, with the first cards of a run's room under it; a roomy one keeps the fitter's size.
TEST_F(LayoutShapes, TheDealtTableStaysBetweenTheScreensLinesOnAShortWindow) {
    struct Shape {
        const char* name;
        int width, height;
        Engine::DeviceKind kind;
        float top, bottom;  // the lines, pixels from the bottom
        bool roomy;         // the fitter's size holds the rows between them
    };
    const Shape shapes[] = {
        {"short_phone_window", 1275, 461, Engine::DeviceKind::Phone, 338, 157, false},
        {"tablet_sideways", 1024, 768, Engine::DeviceKind::Tablet, 672, 200, true},
    };
    const Game games[] = {{"klondike.json", 1}, {"spider_4suits.json", 2}};
    for (const Game& g : games) {
        Deal(g.rules, g.decks);
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(std::string(g.rules) + " " + shape.name);
            Engine::DeviceProfile screen = *Engine::FindDeviceProfile("phone-landscape");
            screen.name = shape.name;
            screen.width = shape.width;
            screen.height = shape.height;
            screen.kind = shape.kind;
            screen.safeArea = {0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
            Engine::Screen::SetProfile(screen);
            const bool tablet = shape.kind == Engine::DeviceKind::Tablet;
            const auto& view = variants[ChooseLayoutVariant(variants.size(), false, tablet, shape.width, shape.height)];
            table = std::make_unique<CardTableView>(*game, view, skin);
            table->SetFitLinesProvider([&shape] { return CardTableView::FitLines{shape.top, shape.bottom, {}}; });
            table->Fit(*camera, shape.width, shape.height, tablet, screen.safeArea);
            Shoot(std::string("lines_") + g.rules + "_" + shape.name);
            for (const auto& card : table->Cards()) {
                const Engine::Rect r = ScreenRect(*card);
                EXPECT_GE(r.y, shape.bottom - 0.5f);
                EXPECT_LE(r.y + r.height, shape.top + 0.5f);
            }
            const float fitted = CameraSizeFitterComposite(view.CameraOrthographicSize, view.CameraPosition.x)
                                     .GetCameraSize(shape.width, shape.height, tablet);
            if (shape.roomy) EXPECT_FLOAT_EQ(camera->OrthographicSize(), fitted) << "room enough: the fitter's size";
        }
    }
}

}  // namespace
}  // namespace Harrowdeck::GameView

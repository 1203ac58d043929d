// The top panel's texts as drawn on the app's table, in the languages with the
// longest words the app ships and in Chinese and Japanese, on a phone and a
// tablet: the deal caption, the stage line, the record, the captions and the
// values each keep clear of their neighbours and inside the panel and the safe
// area, with a fresh game's values and with large ones. Measured from the
// glyphs' ink as laid out for the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/ui/text.h"
#include "game/screen/stats_panels.h"
#include "game/screen/testing/screen_app.h"

namespace Harrowdeck::GameScreen {
namespace {

struct Ink {
    std::string name, text;
    float left, right, bottom, top;  // screen pixels, y up
};

struct Where {
    const char* profile;
    const char* language;
};
void PrintTo(const Where& w, std::ostream* os) {
    *os << w.profile << " " << w.language;
}

class TopPanelFit : public Testing::ScreenApp, public ::testing::WithParamInterface<Where> {
protected:
    [[nodiscard]] StatsPanelBase* Panel() const { return dynamic_cast<StatsPanelBase*>(Window().Stats()); }

    // The drawn texts of the panel's row, outside the multiplier badges and the coin balance
    // (pills laid out by their own rules).
    std::vector<Ink> InksOf(Engine::GameObject& panel) {
        std::vector<Ink> inks;
        for (const auto& text : panel.GetComponentsInChildren<Engine::UI::Text>()) {
            auto& object = text->GetGameObject();
            if (!object.ActiveInHierarchy() || text->GetText().empty()) continue;
            bool inPill = false;
            for (auto* t = object.GetTransform().Parent(); t; t = t->Parent()) {
                const std::string& n = t->GetGameObject().Name();
                if (n.find("Multiplier") != std::string::npos || n == StatsParts::CoinsBank) inPill = true;
            }
            if (inPill) continue;
            const auto* layout = text->Layout();
            if (!layout || layout->Glyphs().empty()) continue;
            auto& rect = static_cast<Engine::UI::RectTransform&>(object.GetTransform());
            const auto c = rect.GetWorldCorners();
            // The layout is in pixels from the rect's top-left corner, y down.
            const float perPixel = (c[2].x - c[0].x) / (rect.GetRect().width * text->PixelScale());
            const auto box = layout->InkBox();
            inks.push_back({object.Name(), text->GetText(), c[1].x + box.x * perPixel,
                            c[1].x + (box.x + box.width) * perPixel, c[1].y - (box.y + box.height) * perPixel,
                            c[1].y - box.y * perPixel});
        }
        return inks;
    }

    // Every two texts side by side are at least `gap` pixels apart; every text lies inside the
    // panel and the safe area.
    void ExpectClearOfEachOther(const std::string& what) {
        SCOPED_TRACE(what);
        auto* panel = Panel();
        ASSERT_NE(panel, nullptr);
        const auto inks = InksOf(panel->Object());
        ASSERT_GE(inks.size(), 3u) << "the panel drew too few texts";
        // The game's values are all drawn.
        for (const char* value : {StatsParts::Score, StatsParts::Moves, StatsParts::Time}) {
            const bool drawn = std::any_of(inks.begin(), inks.end(), [&](const Ink& ink) { return ink.name == value; });
            EXPECT_TRUE(drawn) << value << " is not drawn";
        }
        const auto p = static_cast<Engine::UI::RectTransform&>(panel->Object().GetTransform()).GetWorldCorners();
        const auto safe = Engine::Screen::SafeArea();
        const float gap = 3;
        for (std::size_t i = 0; i < inks.size(); ++i) {
            const Ink& a = inks[i];
            SCOPED_TRACE(a.name + " \"" + a.text + "\"");
            EXPECT_GE(a.left, std::max(p[0].x, safe.x) - 0.5f);
            EXPECT_LE(a.right, std::min(p[2].x, safe.x + safe.width) + 0.5f);
            EXPECT_GE(a.bottom, p[0].y - 0.5f);
            EXPECT_LE(a.top, p[2].y + 0.5f);
            for (std::size_t j = i + 1; j < inks.size(); ++j) {
                const Ink& b = inks[j];
                const bool sideBySide = std::min(a.top, b.top) > std::max(a.bottom, b.bottom);
                if (!sideBySide) continue;
                const float apart = std::max(b.left - a.right, a.left - b.right);
                EXPECT_GE(apart, gap) << "too near " << b.name << " \"" << b.text << "\"";
            }
        }
    }
};

// Each panel a mode gets; the deal caption is the one that met the score in Japanese.
TEST_P(TopPanelFit, ThePanelsTextsKeepClearOfEachOther) {
    struct Kind {
        const char* name;
        Core::GameMode mode;
        bool newLoop, shop;
    };
    const Kind panels[] = {
        {"daily", Core::GameMode::DailyChallenge, true, false},
        {"event", Core::GameMode::LiveOps, true, false},
        {"event-shop", Core::GameMode::LiveOps, true, true},
        {"highscore", Core::GameMode::HighScore, true, false},
        {"highscore-shop", Core::GameMode::HighScore, true, true},
        {"random-classic", Core::GameMode::Random, false, false},
    };
    const std::string profile = GetParam().profile, language = GetParam().language;
    OnDevice(profile);
    SetLanguage(language);
    for (const Kind& c : panels) {
        const std::string what = profile + " " + language + " " + c.name;
        OpenIn(c.mode, [&](GameScreenServices& s, GameScreenHooks&) {
            s.NewLoopOn = c.newLoop;
            s.ShopEnabled = c.shop;
        });
        pump.Step(Frame);
        pump.Step(Frame);
        ExpectClearOfEachOther(what + " fresh");
        Shoot("top_panel_" + std::string(c.name) + "_" + language + "_" + profile);
        // A long game: a seven-figure score, hundreds of moves, an hour on the clock.
        Game().Stats.Score = 1234567;
        Game().Stats.MovesCount = 888;
        Game().Stats.TimeInSeconds = 3599;
        Panel()->Refresh();
        pump.Step(Frame);
        ExpectClearOfEachOther(what + " long game");
        if (language == "ru") Shoot("top_panel_" + std::string(c.name) + "_ru_long_" + profile);
    }
}

INSTANTIATE_TEST_SUITE_P(LongLanguages, TopPanelFit,
                         ::testing::Values(Where{"phone-portrait", "de"}, Where{"phone-portrait", "ru"},
                                           Where{"phone-portrait", "es"}, Where{"phone-portrait", "fr"},
                                           Where{"phone-portrait", "ja"}, Where{"phone-portrait", "zhhant"},
                                           Where{"phone-portrait", "ar"}, Where{"tablet-landscape", "de"},
                                           Where{"tablet-landscape", "ru"}, Where{"tablet-landscape", "es"},
                                           Where{"tablet-landscape", "fr"}, Where{"tablet-landscape", "ja"},
                                           Where{"tablet-landscape", "zhhant"}),
                         [](const ::testing::TestParamInfo<Where>& info) {
                             std::string name = std::string(info.param.profile) + "_" + info.param.language;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace Harrowdeck::GameScreen

// The high-score panel's row while the record to beat comes and goes, by the pixels drawn: a red
// record cell between the stage and a blue score cell. Once the all-time record falls the record
// fades and the score takes its room; an undo below the record brings the cell back; a record
// that still stands only fades out and back with the next one named.

#include "game/screen/animations/nhs_beaten_animation_variables2.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "game/screen/animations/new_high_score_animation.h"
#include "game/screen/animations/testing/period_records.h"

namespace Harrowdeck::GameScreen {
namespace {

using Engine::UI::Testing::UiFixture;

constexpr int Width = 400, Height = 300;
constexpr Engine::Vector2 InRecord{100, 150};  // inside the record cell's own room
constexpr Engine::Vector2 InScore{200, 150};   // inside the score cell's own room

class RecordRow : public ::testing::Test {
protected:
    void SetUp() override {
        auto& r = UiFixture::RectOf(*row);
        r.SetAnchors({0, 0.5f}, {1, 0.5f});
        r.SetSizeDelta({0, 80});
        auto record = Cell("LastHighScoreCell", 0.2f, 0.42f, {0.8f, 0.1f, 0.1f, 1});
        last = record->AddComponent<Engine::UI::CanvasGroup>().get();
        auto score = Cell("ScoreCell", 0.42f, 0.68f, {0.1f, 0.2f, 0.9f, 1});
        auto moves = Cell("Moves", 0.84f, 1, {0.1f, 0.7f, 0.2f, 1});
        layout = row->AddComponent<NHSBeatenAnimationVariables2>().get();
        layout->_lastHighscore = &UiFixture::RectOf(*record);
        layout->_spacing = &UiFixture::RectOf(*score);
        layout->_moves = &UiFixture::RectOf(*moves);
        animation->LastHighScore = last;
        animation->Layout = layout;
    }
    std::shared_ptr<Engine::GameObject> Cell(const std::string& name, float x0, float x1, Engine::Color color) {
        auto cell = Engine::UI::RectTransform::Create(name, &row->GetTransform());
        auto& rect = UiFixture::RectOf(*cell);
        rect.SetAnchors({x0, 0}, {x1, 1});
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({0, 0});
        cell->AddComponent<Engine::UI::Image>()->SetColor(color);
        return cell;
    }
    void Records(int day, int week, int month, int allTime) {
        records.Set(day, week, month, allTime);
        auto s = records.Services();
        s.WriteLastHighScore = [this] { ++writes; };
        animation->Setup(std::move(s));
        animation->Init();
        screen.pump.Step();
    }
    bool MoveTo(int score) {
        records.total = score;
        return animation->ShouldPlay(score);
    }
    [[nodiscard]] Engine::Color32 Pixel(Engine::Vector2 at) const {
        const auto shot = Engine::UI::Testing::CaptureCanvases(Width, Height);
        return shot->GetPixel(static_cast<int>(at.x), Height - 1 - static_cast<int>(at.y));
    }
    static bool Red(Engine::Color32 c) { return c.r > 150 && c.b < 80; }
    static bool Blue(Engine::Color32 c) { return c.b > 150 && c.r < 80; }
    // Plays the celebration to its end (start delay, pop, record fade and the row's close-up).
    void PlayThrough() {
        animation->Play();
        screen.pump.StepFor(3.2f);
        ASSERT_FALSE(animation->IsPlaying());
    }
    // The all-time record falls in one move and the celebration has played.
    void FallAllTime() {
        Records(100, 150, 300, 500);
        ASSERT_TRUE(MoveTo(600));
        PlayThrough();
    }

    UiFixture screen{Width, Height};
    std::shared_ptr<Engine::GameObject> row = UiFixture::MakeRect("Row", *screen.canvasObject, {0, 0}, {Width, 80});
    std::shared_ptr<Engine::GameObject> holder =
        UiFixture::MakeRect("Celebration", *screen.canvasObject, {0, 0}, {1, 1});
    std::shared_ptr<NewHighScoreAnimation> animation = holder->AddComponent<NewHighScoreAnimation>();
    Engine::UI::CanvasGroup* last = nullptr;
    NHSBeatenAnimationVariables2* layout = nullptr;
    Testing::PeriodRecords records;
    int writes = 0;
};

TEST_F(RecordRow, AFallenAllTimeRecordFadesAndTheScoreTakesItsRoom) {
    Records(100, 150, 300, 500);
    ASSERT_TRUE(Red(Pixel(InRecord)));
    ASSERT_TRUE(MoveTo(600));
    animation->Play();
    // Start delay 0.525 s, then the record fades from 1.5 s over 0.5 s.
    screen.pump.StepFor(0.525f + 1.75f);
    EXPECT_GT(last->alpha, 0.1f);
    EXPECT_LT(last->alpha, 0.9f);
    EXPECT_FALSE(Blue(Pixel(InRecord))) << "the score widens only after the fade has begun";
    screen.pump.StepFor(1.0f);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FALSE(last->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Blue(Pixel(InRecord))) << "the score's cell took the record's room";
    EXPECT_TRUE(Blue(Pixel(InScore)));
    EXPECT_TRUE(layout->Collapsed());
    std::string error;
    auto shot = Engine::UI::Testing::CaptureCanvases(Width, Height);
    ASSERT_TRUE(shot);
    ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "HighScoreRow-all-time-fallen", error)) << error;
}

TEST_F(RecordRow, AnUndoBelowTheFallenRecordBringsItsCellBack) {
    FallAllTime();
    ASSERT_TRUE(Blue(Pixel(InRecord)));
    const int before = writes;
    EXPECT_FALSE(MoveTo(400));
    EXPECT_GT(writes, before) << "the record to beat is named again";
    screen.pump.StepFor(0.7f);
    EXPECT_TRUE(last->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(last->alpha, 1);
    EXPECT_TRUE(Red(Pixel(InRecord)));
    EXPECT_TRUE(Blue(Pixel(InScore)));
    EXPECT_FALSE(layout->Collapsed());
    EXPECT_FALSE(animation->IsHighScoreReached());
}

TEST_F(RecordRow, ARecordThatStillStandsFadesOutAndBackWithTheNextOneNamed) {
    Records(100, 150, 300, 500);
    ASSERT_TRUE(MoveTo(160));
    const int before = writes;
    animation->Play();
    screen.pump.StepFor(0.525f + 1.5f + 0.55f);
    EXPECT_EQ(writes, before + 1) << "written while out of sight";
    EXPECT_LT(last->alpha, 0.2f);
    screen.pump.StepFor(0.6f);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_TRUE(last->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(last->alpha, 1);
    EXPECT_TRUE(Red(Pixel(InRecord)));
    EXPECT_FALSE(layout->Collapsed());
}

TEST_F(RecordRow, AGameContinuedPastTheAllTimeRecordStartsWithoutItsCell) {
    records.total = 700;
    Records(100, 150, 300, 500);
    screen.pump.Step();
    EXPECT_FALSE(last->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Blue(Pixel(InRecord)));
    EXPECT_TRUE(layout->Collapsed());
}

}  // namespace
}  // namespace Harrowdeck::GameScreen

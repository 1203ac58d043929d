#pragma once
// Test fixture: the dealt table played through the real table controller.
// Injected touches reach the controller through the table's pointer input
// (GameplayInput under the main camera); a card turned up or freed in its
// pile is worth `BonusPoints`, every other scored event `PointsPerEvent`; the
// floating score points draw on their own canvas.

#include <gtest/gtest.h>

#include <memory>

#include "engine/input/input.h"
#include "engine/ui/ui_draw_submitter.h"
#include "game/rules/model/input_locker.h"
#include "game/rules/scoring/score_facade_interface.h"
#include "game/table/controller/game_controller.h"
#include "game/table/scores/scores_visualizer.h"
#include "game/table/views/testing/dealt_table.h"

namespace Harrowdeck::GameView::Testing {

class PlayedTable : public DealtTable {
protected:
    static constexpr int PointsPerEvent = 10;
    static constexpr int BonusPoints = 5;

    struct FlatScores final : Core::Score::IScoreFacade {
        int OnGameEvent(Core::GameEventType type) override {
            const bool bonus =
                type == Core::GameEventType::FlipTableauCard || type == Core::GameEventType::UnlockTableauCard;
            return bonus ? BonusPoints : PointsPerEvent;
        }
    };

    // The table on `profile`, its controller started on the game as dealt (no deal flight).
    void Play(const std::string& profile = "phone-portrait", bool isNewGame = false) {
        TableOn(profile);
        Engine::Input::Current().Clear();
        Engine::Input::AttachFrames(pump.GetWorld());
        core = std::make_unique<Core::CoreGameController>(*game, &scoring, 0.0f);
        moveTime = std::make_unique<CardMoveTimeProvider>(settings);
        animations.SetAll(true);
        inputObject = Engine::GameObject::Create("Table input");
        input = inputObject->AddComponent<Gameplay::GameplayInput>();
        input->SetCamera(camera);
        input->SetInputLocker(&locker);
        scoresObject = Engine::GameObject::Create("Scores");
        scores = scoresObject->AddComponent<ScoresVisualizer>();
        scores->Setup({});
        scores->SetCamera(camera);
        controllerObject = Engine::GameObject::Create("Table controller");
        controller = controllerObject->AddComponent<GameController>();
        GameControllerServices s;
        s.Game = game.get();
        s.Controller = core.get();
        s.Table = table.get();
        s.Input = input.get();
        s.InputLocker = &locker;
        s.Settings = &settings;
        s.MoveTime = moveTime.get();
        s.Animations = &animations;
        s.AutoFoundation = &autoFoundation;
        s.IsNewGame = isNewGame;
        s.Scores = scores.get();
        s.ScoresEnabled = [this] { return scoresOn; };
        s.SaveGame = [this] {
            ++savedGames;
            savedUndoCount = game->Stats.UsedUndoCount;
        };
        controller->Init(s);
        controller->StartGame();
        canvases = Engine::UI::AttachCanvases(frames);
    }
    void TearDown() override {
        frames.Sources.Remove(canvases);
        if (controller) controller->Dispose();
        controllerObject.reset();
        scoresObject.reset();
        inputObject.reset();
        Engine::Input::Current().Clear();
        DealtTable::TearDown();
    }

    // Frames until the card mover has no flight or animation left (eight seconds of play at
    // most), then `after` seconds more.
    void Settle(double after = 0.2) {
        for (int i = 0; i < 400 && (controller->CardsMover().IsAnimating || controller->CardsMover().IsMoving); ++i)
            pump.Step(0.02);
        pump.StepFor(after, 0.02);
    }
    // The screen point where the camera sees the world point.
    Engine::Vector2 Screen(Core::Vector3 world) const {
        const Engine::Vector3 at = camera->WorldToScreenPoint({world.x, world.y, world.z});
        return {at.x, at.y};
    }
    // A touch pressed and released at once over the world point (a tap).
    void Tap(Core::Vector3 world) {
        const Engine::Vector2 at = Screen(world);
        Touch(Engine::Input::InputEvent::Kind::TouchDown, at);
        Touch(Engine::Input::InputEvent::Kind::TouchUp, at);
        // The press ends on the frame after the finger left.
        pump.Step(1.0 / 60);
    }
    // A left click as a mouse gives it: press and release in one frame.
    void Click(Core::Vector3 world) {
        for (auto kind : {Engine::Input::InputEvent::Kind::MouseDown, Engine::Input::InputEvent::Kind::MouseUp}) {
            Engine::Input::InputEvent e;
            e.kind = kind;
            e.position = Screen(world);
            Engine::Input::Current().Inject(e);
        }
        pump.Step(1.0 / 60);
    }
    // A touch pressed over `from` and moved there from to `to` in `steps`, still down.
    void Pull(Core::Vector3 from, Core::Vector3 to, int steps) {
        Touch(Engine::Input::InputEvent::Kind::TouchDown, Screen(from));
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Touch(Engine::Input::InputEvent::Kind::TouchMove,
                  Screen({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0}));
        }
    }
    void Touch(Engine::Input::InputEvent::Kind kind, Engine::Vector2 at) {
        Engine::Input::InputEvent e;
        e.kind = kind;
        e.position = at;
        Engine::Input::Current().Inject(e);
        pump.Step(1.0 / 60);
    }
    // The pixel of `shot` where the camera sees the world point (screen y runs up, rows down).
    Engine::Color32 PixelAt(const Engine::Texture& shot, Core::Vector3 world, int dx = 0, int dy = 0) const {
        const Engine::Vector3 c = camera->WorldToScreenPoint({world.x, world.y, world.z});
        return shot.GetPixel(static_cast<int>(c.x) + dx, shot.Height() - 1 - static_cast<int>(c.y) - dy);
    }

    FlatScores scoring;
    bool scoresOn = true;
    // The controller's immediate saves, and the undo count the last one stored.
    int savedGames = 0;
    int savedUndoCount = -1;
    CardAnimationSettings settings;
    AnimationNewProvider animations;
    AutoFoundationProvider autoFoundation;
    Core::InputLocker locker;
    std::unique_ptr<Core::CoreGameController> core;
    std::unique_ptr<CardMoveTimeProvider> moveTime;
    std::shared_ptr<Engine::GameObject> inputObject, scoresObject, controllerObject;
    std::shared_ptr<Gameplay::GameplayInput> input;
    std::shared_ptr<ScoresVisualizer> scores;
    std::shared_ptr<GameController> controller;
    Engine::CallbackList<Engine::DrawList&>::Token canvases = 0;
};

}  // namespace Harrowdeck::GameView::Testing

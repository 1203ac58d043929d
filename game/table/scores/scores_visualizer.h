#pragma once
// ScoresVisualizer: the points a move scored, as a small "+N" that shows over
// the card, rises and fades out. It works with a fixed pool of labels: no
// label is made while playing, and when every label floats further points
// are not shown. A pooled label that already shows the wanted number is taken
// first, so its text need not be laid out again.
//
// The labels draw on an overlay canvas of their own, below the game screen's
// interface; each frame every floating label stands where the table's camera
// sees its world point.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/table/mover/i_scores_visualizer.h"
#include "game/table/scores/score_view.h"
#include "game/table/scores/score_visualize_animation_config.h"

namespace Harrowdeck::GameView {

class ScoresVisualizer final : public Engine::Behaviour, public IScoresVisualizer {
public:
    static constexpr int DefaultPoolSize = 8;
    // The labels' canvas order: below the game screen (order 0 and up).
    static constexpr int DefaultCanvasOrder = -1;
    // The label's height on the screen, as a share of the screen height.
    static constexpr float LabelScreenShare = 0.04f;

    // Builds the pool of `poolSize` labels (hidden under an inactive pool root).
    void Setup(ScoreVisualizeAnimationConfig config, int poolSize = DefaultPoolSize,
               int canvasOrder = DefaultCanvasOrder);
    // The camera the table is seen through; null: the main camera.
    void SetCamera(std::shared_ptr<Engine::Camera> camera) { _camera = std::move(camera); }

    void VisualizePoints(Core::Vector3 atPosition, int numOfPoints, float additionalDelay) override;

    [[nodiscard]] const std::vector<ScoreView*>& ActiveScores() const { return _activeScore; }
    [[nodiscard]] const std::vector<ScoreView*>& PooledScores() const { return _scoresInPool; }
    [[nodiscard]] const ScoreVisualizeAnimationConfig& Config() const { return _animationConfig; }

protected:
    void Update() override;

private:
    // Puts the label where the camera sees its world point.
    void Place(ScoreView& view) const;
    void ReturnToPool(std::size_t index);

    ScoreVisualizeAnimationConfig _animationConfig;
    std::shared_ptr<Engine::GameObject> _canvasObject;
    std::shared_ptr<Engine::UI::Canvas> _canvas;
    std::shared_ptr<Engine::GameObject> _poolRoot;
    std::vector<std::shared_ptr<Engine::GameObject>> _objects;
    std::vector<ScoreView*> _activeScore;
    std::vector<ScoreView*> _scoresInPool;
    std::shared_ptr<Engine::Camera> _camera;
};

}  // namespace Harrowdeck::GameView

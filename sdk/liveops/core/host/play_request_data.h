#pragma once
// PlayRequestData: what a map or postcard screen hands the host to start a
// live-ops level. PlayButton is the play button's on-screen rectangle, which
// the host may animate from; the screens raise TransformUpdated
// (InvokeTransformUpdated) after an orientation or safe-area change.

#include <string>
#include <utility>

#include "engine/core/vector.h"
#include "sdk/core/event.h"

namespace LiveOps {

class PlayRequestData {
public:
    PlayRequestData(int levelPackId, std::string levelId, int levelNum, int difficulty, float levelProgress,
                    Engine::Rect playButton)
        : LevelPackId(levelPackId),
          LevelId(std::move(levelId)),
          LevelNum(levelNum),
          Difficulty(difficulty),
          LevelProgress(levelProgress),
          PlayButton(playButton) {}

    int LevelPackId = 0;
    std::string LevelId;
    int LevelNum = 0;
    int Difficulty = 0;
    // The level's saved progress, 0 to 1.
    float LevelProgress = 0.0f;
    Engine::Rect PlayButton;

    Quillfern::Core::Event<>& TransformUpdated() { return _transformUpdated; }
    void InvokeTransformUpdated() { _transformUpdated.Raise(); }

private:
    Quillfern::Core::Event<> _transformUpdated;
};

}  // namespace LiveOps

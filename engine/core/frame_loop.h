#pragma once
// FrameLoop: runs a World in real time — frames back to back, paced to the
// application's target frame rate on the World's clock — until the
// application asks to quit or a frame limit is reached. At the end it
// delivers the quit notification (OnApplicationQuit, Quitting callbacks).

namespace Engine {

class World;

class FrameLoop {
public:
    explicit FrameLoop(World& world) : _world(world) {}

    // Runs at most `maxFrames` frames (all frames until quit when negative)
    // and returns the number of frames run.
    long Run(long maxFrames = -1);

private:
    World& _world;
};

}  // namespace Engine

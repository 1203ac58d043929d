#include "engine/core/application.h"

#include "engine/core/world.h"

namespace Engine {

bool Application::IsPlaying() {
    const World* w = World::Current();
    return w && w->IsPlaying();
}
int Application::TargetFrameRate() {
    const World* w = World::Current();
    return w ? w->TargetFrameRate() : -1;
}
void Application::SetTargetFrameRate(int fps) {
    World::Require().SetTargetFrameRate(fps);
}
void Application::Quit() {
    if (World* w = World::Current()) w->RequestQuit();
}
CallbackList<>& Application::Quitting() {
    return World::Require().Quitting;
}

}  // namespace Engine

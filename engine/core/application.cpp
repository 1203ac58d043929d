#include "engine/core/application.h"

#include <cstdio>
#include <utility>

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

namespace {
std::function<void(const std::string&)>& UrlOpener() {
    static std::function<void(const std::string&)> opener;
    return opener;
}
}  // namespace

void Application::OpenURL(const std::string& url) {
    const auto opener = UrlOpener();
    if (!opener) {
        std::fprintf(stderr, "Application.OpenURL: no browser on this run, not opened: %s\n", url.c_str());
        return;
    }
    opener(url);
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    UrlOpener() = std::move(opener);
}

}  // namespace Engine

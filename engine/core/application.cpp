/*
 * Forwards static calls to the current World and holds one process-wide link opener, which needs
 * no World. The queries and Quit accept having no World, while setting the frame rate and Quitting
 * require one.
 */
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
// A local static is built on first use, so an opener can be installed even during static
// initialisation.
Application::UrlOpener& InstalledUrlOpener() {
    static Application::UrlOpener opener;
    return opener;
}
}  // namespace

void Application::OpenURL(const std::string& url, UrlNotOpened notOpened) {
    // Calls a copy, so an opener that replaces itself through SetUrlOpener does not destroy the
    // function still running.
    const auto opener = InstalledUrlOpener();
    if (!opener) {
        std::fprintf(stderr, "Application.OpenURL: no browser on this run, not opened: %s\n", url.c_str());
        if (notOpened) notOpened("no browser on this run");
        return;
    }
    opener(url, std::move(notOpened));
}

void Application::SetUrlOpener(UrlOpener opener) {
    InstalledUrlOpener() = std::move(opener);
}

}  // namespace Engine

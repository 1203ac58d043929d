#pragma once
// LoadingController: the loading scene's component. It shows the loading
// screen (the tablet or the phone layout of the packaged "LoadingScreen"
// template) and hosts the start-scene routine, which waits for the splash
// interstitial and then opens the menu scene, or on a first launch without
// a finished tutorial the tutorial game.

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

namespace Harrowdeck::Shop {
class SplashInterCacheController;
}

namespace Harrowdeck::App {

class LoadingController final : public Engine::Behaviour {
public:
    static constexpr const char* TemplateName = "LoadingScreen";
    static constexpr const char* FirstLaunchPlacement = "first_launch";

    // A canvas object in the active scene carrying the controller, its
    // screen made from the templates in `templatesFolder`.
    static std::shared_ptr<LoadingController> Create(const std::string& templatesFolder);

    // The controller of the loaded loading scene, or null.
    [[nodiscard]] static LoadingController* Instance() { return _instance; }

    // The start-scene routine (not started): it waits one second, or up to
    // the splash interstitial's time-out while that wait is on, then
    // chooses the start scene.
    [[nodiscard]] Engine::Routine LoadStartSceneRoutine();
    // Starts the routine on this component.
    void LoadStartScene();

    // Made from the template; null when it could not be made (reported).
    [[nodiscard]] Engine::GameObject* Screen() const { return _screen.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The app's one, else one over the app's remote config and ads manager; null without them.
    static std::shared_ptr<Shop::SplashInterCacheController> FindSplashInterCache();
    static LoadingController* _instance;
    std::string _templatesFolder;
    std::shared_ptr<Engine::GameObject> _screen;
};

// Opens the start scene: the menu when the tutorial is completed, else the
// first-launch tutorial game through the games manager.
void ChooseStartScene();

// Makes the loading screen under `parent` (a canvas); null with the reason
// logged when the template cannot be made.
std::shared_ptr<Engine::GameObject> MakeLoadingScreen(const std::string& templatesFolder, Engine::Transform& parent);

}  // namespace Harrowdeck::App

#pragma once
// The deep links' installer: the receiver, and a frame step that hands a
// waiting link to the menu's handler once the main screen is shown there
// (the link is cleared whatever the answer). The game scene drops the links
// that reach it (GameSceneContext::ClearDeepLink). Nothing is bound here.

#include <memory>

#include "game/app/root/installer_outputs.h"

namespace Harrowdeck::App {

class RootTicker;
struct RootDeeplinks;
struct RootShopServices;

struct DeeplinksInput {
    // The shop, whose adverts hold a waiting link back while one is on screen.
    std::weak_ptr<RootShopServices> Shop;
    // The features a link opens, read when a link comes (the live-event framework and the
    // tournaments are installed after the receiver); they outlive the receiver's frame step.
    const InstallerOutputs* Features = nullptr;
};

struct DeeplinksInstalled {
    std::shared_ptr<RootDeeplinks> Root;
    DeeplinksOutputs Outputs;
};

[[nodiscard]] DeeplinksInstalled InstallDeeplinks(const DeeplinksInput& input);
// Starts the receiver and adds its frame step to `ticker`.
void StartDeeplinks(const std::shared_ptr<RootDeeplinks>& links, RootTicker& ticker);

}  // namespace Harrowdeck::App

#pragma once
// Whether the coin shop economy is on: asks the coins provider bound in the
// container on every call (the new-loop group is on and the remote shop
// variant is above 0); false while none is bound. Keeps nothing.

#include "game/coins/coins_provider.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::App {

class InAppsConfigWrapper {
public:
    InAppsConfigWrapper() = delete;
    [[nodiscard]] static bool IsShopEnabled() {
        const auto coins = Quillfern::Core::ProjectContext::GetInstance<Coins::CoinsProvider>();
        return coins && coins->CoinsEnabled();
    }
};

}  // namespace Harrowdeck::App

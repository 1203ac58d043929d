#pragma once
// Templates of the wallets card, a wallet chip, a reward badge and the
// wallet collect screen built in code, with layout settings for every layout
// type they choose; and the way a scene adds the collect screen to its window
// templates.

#include <memory>

#include "engine/core/game_object.h"
#include "sdk/ui/widgets/quill_wallets_collect_screen.h"

namespace Quillfern::UI {
class UiSceneSettings;
}

namespace Quillfern::Ui::Widgets::Templates {

// One set of templates on the template shelf; the members keep them alive.
struct WalletTemplates {
    std::shared_ptr<Engine::GameObject> row, chip, widget, badge, screen;
    std::shared_ptr<QuillWalletsCollectScreenView> screenView;

    WalletTemplates();
};

// The collect button's label.
inline constexpr const char* CollectKey = "shop_button_claim";

// Adds a collect screen template for phones and tablets to `settings`.
void AddWalletCollectScreenTemplate(UI::UiSceneSettings& settings);

}  // namespace Quillfern::Ui::Widgets::Templates

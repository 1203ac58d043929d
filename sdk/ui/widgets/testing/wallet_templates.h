#pragma once
// The wallets' templates as tests use them.

#include "sdk/ui/standard/testing/template_builder.h"
#include "sdk/ui/widgets/quill_reward_badge.h"
#include "sdk/ui/widgets/quill_wallet_chips.h"
#include "sdk/ui/widgets/quill_wallets_widget.h"
#include "sdk/ui/widgets/wallet_templates.h"

namespace Quillfern::Ui::Widgets::Testing {

using Templates::WalletTemplates;

}  // namespace Quillfern::Ui::Widgets::Testing

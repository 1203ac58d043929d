/*
 * Plain data passed between the owner, the chips, the reward badges and the collect screen, with
 * almost no logic of its own. The owner fills one wallet object per currency and hands it on by
 * shared pointer, so a flag set by one holder, such as the collected reward, is seen by the
 * others. The delegates and analytics callbacks lead back to the owner and receive the wallet
 * itself. The card's data adds what the wallets have in common: ad access, number formatter, click
 * sound and canvas sorting.
 */
#pragma once
// Wallets: one currency of a feature with the balance before this game and
// what this game earned, and the data of the wallets card.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/ui/image.h"
#include "sdk/ui/widgets/amount_formatter.h"
#include "sdk/ui/widgets/widget_types.h"

namespace Quillfern::Ads {
class RewardedManager;
}
namespace Quillfern::UI {
class IWindowsManager;
}

namespace Quillfern::Ui::Widgets {

enum class QuillWalletLayoutType { Small = 0, Medium = 1, Large = 2 };

struct QuillWalletData;
using WalletCollectRewardDelegate = std::function<void(QuillWalletData&)>;
using WalletUpdateAmountDelegate = std::function<int(QuillWalletData&)>;

struct QuillWalletAnalyticsData {
    int GameMode = 0;
    // Counts the shown wallets from 1. The collect screen writes it when it creates the badges, so
    // it is 0 before that.
    int WalletScreenPosition = 0;
    bool IsRewardedEnableFromWidget = false;
    std::function<void(QuillWalletData&)> ShowCollectWindow, ClickOnReward, RewardCompleted, ClickOnCollect;
};

struct QuillWalletData {
    QuillWidgetId Id;
    Engine::UI::SpritePtr Icon;
    int StartAmount = 0;
    int Amount = 0;  // below 1: not shown
    bool RewardedEnable = false;
    WalletCollectRewardDelegate WalletCollectReward;
    WalletUpdateAmountDelegate UpdateAmountRequest;
    std::shared_ptr<QuillWalletAnalyticsData> AnalyticsData;
    std::function<void()> OnUnload;
    // Two steps of one reward: collected stops a further click on the badge, closed takes the
    // wallet out of the check for rewards that can still be doubled.
    bool IsRewardedClosed = false, IsRewardedCollected = false;

    QuillWalletData() = default;
    // For a wallet without a rewarded offer: RewardedEnable stays false and both delegates stay
    // empty.
    QuillWalletData(QuillWidgetId id, Engine::UI::SpritePtr icon, int startAmount, int amount,
                    std::shared_ptr<QuillWalletAnalyticsData> analytics)
        : Id(id),
          Icon(std::move(icon)),
          StartAmount(startAmount),
          Amount(amount),
          AnalyticsData(std::move(analytics)) {}
    QuillWalletData(QuillWidgetId id, Engine::UI::SpritePtr icon, int startAmount, int amount, bool rewardedEnable,
                    WalletCollectRewardDelegate collect, WalletUpdateAmountDelegate update,
                    std::shared_ptr<QuillWalletAnalyticsData> analytics)
        : Id(id),
          Icon(std::move(icon)),
          StartAmount(startAmount),
          Amount(amount),
          RewardedEnable(rewardedEnable),
          WalletCollectReward(std::move(collect)),
          UpdateAmountRequest(std::move(update)),
          AnalyticsData(std::move(analytics)) {}

    // The owner grants the extra amount; the reward counts as collected.
    void OnWalletCollectReward() {
        // The delegate runs before the flag is set, so it still sees IsRewardedCollected as it
        // was. Each call grants again, so callers check the flag first.
        if (WalletCollectReward) WalletCollectReward(*this);
        IsRewardedCollected = true;
    }
};

struct QuillWalletDataPair {
    std::shared_ptr<Engine::GameObject> WalletChipsTemplate;  // holds a QuillWalletChipsBehaviour
    std::shared_ptr<Engine::GameObject> RewardBadgeTemplate;  // holds a QuillRewardBadgeBehaviour
    std::shared_ptr<QuillWalletData> Data;
};

struct QuillWalletWidgetRewardedData {
    std::shared_ptr<Ads::RewardedManager> RewardedManager;
    std::string RewardedKey;
};

using WinScreenButtonsAction = std::function<void(float duration, Engine::Anim::CubicBezier curve)>;

struct QuillWalletsWidgetData : QuillAbstractWidgetControllerData {
    std::vector<QuillWalletDataPair> WalletsData;
    QuillWalletWidgetRewardedData RewardedData;
    // The member has the same name as the class, so inside this struct the class must be written
    // Widgets::AmountFormatter.
    std::shared_ptr<IAmountFormatter> AmountFormatter;
    std::function<void()> ClickSound;
    // The constructor below does not take these two; they stay empty until assigned.
    WinScreenButtonsAction HideWinScreenButtons, ShowWinScreenButtons;
    std::function<UI::IWindowsManager*()> GetWindowsManager;
    float FullScreenWidth = 0;
    bool IsOverrideSorting = false;
    int SortingIndex = 0;

    QuillWalletsWidgetData() = default;
    // A new AmountFormatter when none is given.
    QuillWalletsWidgetData(QuillWidgetId id, std::vector<QuillWalletDataPair> wallets,
                           QuillWalletWidgetRewardedData rewarded, std::function<void()> clickSound,
                           std::shared_ptr<QuillWidgetAnalyticsData> analytics,
                           std::function<UI::IWindowsManager*()> windowsManager,
                           std::shared_ptr<IAmountFormatter> formatter, float fullScreenWidth, bool overrideSorting,
                           int sortingIndex)
        : WalletsData(std::move(wallets)),
          RewardedData(std::move(rewarded)),
          AmountFormatter(formatter ? std::move(formatter) : std::make_shared<Widgets::AmountFormatter>()),
          ClickSound(std::move(clickSound)),
          GetWindowsManager(std::move(windowsManager)),
          FullScreenWidth(fullScreenWidth),
          IsOverrideSorting(overrideSorting),
          SortingIndex(sortingIndex) {
        // Id and AnalyticsData belong to the base struct, so they cannot stand in the initializer
        // list above.
        Id = id;
        AnalyticsData = std::move(analytics);
    }
    // Uses the same limit of 1 as the creation of the badges. Entries without data are passed
    // over.
    [[nodiscard]] bool HasPositiveWallet() const {
        for (const auto& w : WalletsData)
            if (w.Data && w.Data->Amount >= 1) return true;
        return false;
    }
};

}  // namespace Quillfern::Ui::Widgets

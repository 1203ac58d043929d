#pragma once
// The wallets card: one chip per wallet with a positive reward, in rows.
// Its launch animation opens the wallet collect screen, whose badges fly
// into the chips; the chips then count up to the new balances.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "sdk/ui/widgets/abstract_widget_controller.h"
#include "sdk/ui/widgets/quill_wallet_chips.h"

namespace Engine::UI {
class LayoutElement;
}

namespace Quillfern::Ui::Widgets {

class QuillWalletsCollectScreenController;

// Places items in rows from the left, `perRow` to a row, rows stacked from
// the top with the gaps given; returns the total height. Shared by the card
// and the collect screen.
struct WalletRowsLayout {
    static float Place(const std::vector<Engine::UI::RectTransform*>& items,
                       const std::vector<Engine::UI::RectTransform*>& rows, int perRow, std::pair<int, int> space,
                       bool moveIntoRows);
};

// Parts: "Content" (where rows are made); a canvas group and a layout element
// on its own object. RowTemplate is template data.
class QuillWalletsWidgetController : public AbstractWidgetController {
public:
    struct UiSettings {
        std::pair<int, int> Space{8, 8};
        int ElementsPerRow = 3;
    };
    UiSettings UiData;
    std::shared_ptr<Engine::GameObject> RowTemplate;

    QuillWalletsWidgetController() = default;
    QuillWalletsWidgetController(const QuillWalletsWidgetController& other);
    ~QuillWalletsWidgetController() override;

    [[nodiscard]] Engine::UI::CanvasGroup* Group() override;
    [[nodiscard]] Engine::UI::RectTransform* ContentParent() override;
    [[nodiscard]] WidgetAnimationType GetWidgetAnimationType() const override { return WidgetAnimationType::Isolated; }
    [[nodiscard]] bool IsNeedFocusForAnimation() const override { return true; }

    void Initialize(const std::shared_ptr<QuillAbstractWidgetControllerData>& data) override;
    void Subscribe() override { RefreshAmounts(); }
    void Unsubscribe() override {}
    void Show() override;
    void Hide() override;
    void OnScreenShow() override { RefreshAmounts(); }
    void OnOrientationChanged() override;
    void OnWidgetTerminationRequest(const QuillWidgetId& id) override;
    void LaunchAnimation(std::function<void()> onComplete) override;
    [[nodiscard]] bool GetWidgetStateOnShow() const override { return _isInitialized; }

    [[nodiscard]] bool IsInternalSubscribed() const { return _isInternalSubscribed; }
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] const std::vector<QuillWalletChipsBehaviour*>& Chips() const { return _chips; }
    [[nodiscard]] Engine::UI::RectTransform& RootRect();
    virtual void CreateWallets();
    virtual void UpdateRows();
    virtual void UpdateWidgetsLayout();
    // The row placement without laying the chips out again (while they resize).
    virtual void UpdateRowsForAnimation();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshAmounts();
    void OnAnimationComplete(std::function<void()> hostComplete);
    void ClearRows();
    std::vector<Engine::UI::RectTransform*> ChipRects();

    std::shared_ptr<QuillWalletsWidgetData> _data;
    std::vector<QuillWalletChipsBehaviour*> _chips;
    std::vector<Engine::UI::RectTransform*> _rows;
    bool _isInternalSubscribed = false, _isInitialized = false;
    float _cachedElementWidth = 0;
    QuillWalletsCollectScreenController* _collectScreenController = nullptr;
    Engine::CallbackList<>::Token _resizeToken = 0;
};

}  // namespace Quillfern::Ui::Widgets

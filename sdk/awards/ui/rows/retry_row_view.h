#pragma once
// The row a tab shows while it has no catalog (or, in the Challenges tab,
// no cup): the network message with a retry button, or a loader while the
// catalog is on its way. Showing it asks for the catalog when the network
// is there and no request runs; a catalog that arrives rebuilds the tab
// through the row data's action. The row listens to the catalog from its
// creation to its destruction, also while it rests in its pool.

#include <functional>
#include <optional>
#include <utility>

#include "engine/core/callback_list.h"
#include "engine/ui/controls.h"
#include "sdk/awards/ui/rows/awards_message_row.h"
#include "sdk/core/subscription.h"

namespace Quillfern::Localization {
class LocalizedRichTextFont;
}

namespace Quillfern::Awards {

class AwardsManager;

struct RetryRowData {
    // Auto size: the texts' and button's height and both margins.
    explicit RetryRowData(std::function<void()> updateScrollAction)
        : UpdateScrollAction(std::move(updateScrollAction)) {}
    RetryRowData(std::function<void()> updateScrollAction, float height)
        : UpdateScrollAction(std::move(updateScrollAction)), IsAutoSize(false), Height(height) {}
    // Rebuilds the tab.
    std::function<void()> UpdateScrollAction;
    bool IsAutoSize = true;
    float Height = 0;
};

enum class RetryRowState { None = 0, Loading = 1, Error = 2, Offline = 3 };

class RetryRowView : public AwardsMessageRow {
public:
    float SpaceBeforeText = 83;
    float SpaceBetweenTexts = 8;
    float SpaceBetweenDescriptionAndButton = 24;

    // Chooses the state (Offline without network; Loading while the catalog
    // is asked for and none is held; Error otherwise), shows the manager's
    // retry texts, sizes the row, and asks for the catalog unless offline or
    // a request runs.
    void SetupView(RetryRowData data);
    // The retry content for every state but Loading, the loader for Loading.
    void SetViewState(RetryRowState state);
    // Nothing while the catalog is asked for; without a catalog asks for it
    // (and sends the "retry" action); then the click sound and a rebuild.
    void OnRetryButtonClick();
    // A failed answer shows Error or Offline; a catalog rebuilds the tab.
    void AwardsMetaManagerOnUpdated(bool success);

    [[nodiscard]] RetryRowState State() const { return _state; }

protected:
    void Awake() override;
    void OnDestroy() override;
    float ConfigureCentralBlockHeightAndPos() override;

private:
    [[nodiscard]] static AwardsManager* Manager();
    void AskForCatalog(AwardsManager& manager);

    std::optional<RetryRowData> _data;
    RetryRowState _state = RetryRowState::None;
    Engine::GameObject* _retryContent = nullptr;
    Engine::GameObject* _loaderContent = nullptr;
    Engine::UI::Text* _title = nullptr;
    Engine::UI::Text* _description = nullptr;
    Localization::LocalizedRichTextFont* _titleFont = nullptr;        // may be absent
    Localization::LocalizedRichTextFont* _descriptionFont = nullptr;  // may be absent
    Engine::UI::Button* _button = nullptr;
    Engine::UI::RectTransform* _buttonRect = nullptr;
    Engine::CallbackList<>::Token _clickToken = 0;
    Core::Subscription _catalogUpdated;
};

}  // namespace Quillfern::Awards

/*
 * Shows wallets as chips in centred rows on a card and hands them to a collect screen that
 * animates the rewards. Initialize builds the chips, derives the rows from their number and then
 * places them; Show must follow it, as an uninitialised card hides itself. LaunchAnimation opens
 * the collect screen with the chips and two callbacks into this controller, one to lay the rows
 * out again and one to finish. The animation flag set by Initialize holds off amount refreshes
 * until that finish clears it. Removing a wallet or changing the width leads back to the same row
 * placement.
 */
#include "sdk/ui/widgets/quill_wallets_widget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/widgets/quill_wallets_collect_screen.h"
#include "sdk/ui/widgets/widget_constants.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::Ui::Widgets {

using Engine::UI::Edge;
using Engine::UI::RectTransform;

// Fills the rows in item order and returns their total height. With three per row, four items of
// 100 by 40 and a space of (10, 5), the first row is 320 wide at y 0, the second 100 wide at y
// -45, and the result is 85.
float WalletRowsLayout::Place(const std::vector<RectTransform*>& items, const std::vector<RectTransform*>& rows,
                              int perRow, std::pair<int, int> space, bool moveIntoRows) {
    float y = 0;
    // A zero or negative setting counts as one per row, which also keeps the divisor in UpdateRows
    // from being zero.
    const std::size_t per = static_cast<std::size_t>(std::max(1, perRow));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        auto* row = rows[r];
        float x = 0, height = 0;
        const std::size_t end = std::min((r + 1) * per, items.size());
        for (std::size_t i = r * per; i < end; ++i) {
            auto* item = items[i];
            // Skips items already in the right row. With moveIntoRows false the insets apply to
            // whatever parent the item has now.
            if (moveIntoRows && &item->Parent()->GetGameObject() != &row->GetGameObject())
                item->SetParent(row, Engine::WorldPositionStays::No);
            const auto size = item->Size();
            item->SetInsetAndSizeFromParentEdge(Edge::Left, x, size.x);
            item->SetInsetAndSizeFromParentEdge(Edge::Top, 0, size.y);
            // The gap goes between items alone. A trailing gap would widen the row and push its
            // items off centre.
            x += size.x + (i + 1 < end ? static_cast<float>(space.first) : 0.0f);
            height = std::max(height, size.y);
        }
        if (r > 0) y += static_cast<float>(space.second);
        // Anchor and pivot sit at the top centre, so rows of different widths are centred and y
        // grows downwards as a negative offset.
        row->SetAnchors({0.5f, 1}, {0.5f, 1});
        row->SetPivot({0.5f, 1});
        row->SetSizeDelta({x, height});
        row->SetAnchoredPosition({0, -y});
        y += height;
    }
    return y;
}

// Copies the settings and the row template but not the data, chips or rows, so a copy does not
// point at the objects of its source and needs its own Initialize.
QuillWalletsWidgetController::QuillWalletsWidgetController(const QuillWalletsWidgetController& other)
    : AbstractWidgetController(other), UiData(other.UiData), RowTemplate(other.RowTemplate) {}

QuillWalletsWidgetController::~QuillWalletsWidgetController() = default;

Engine::UI::CanvasGroup* QuillWalletsWidgetController::Group() {
    return UI::FindPart<Engine::UI::CanvasGroup>(*this, ".");
}
RectTransform* QuillWalletsWidgetController::ContentParent() {
    return UI::FindRect(*this, "Content");
}
RectTransform& QuillWalletsWidgetController::RootRect() {
    return static_cast<RectTransform&>(GetTransform());
}

void QuillWalletsWidgetController::Awake() {
    _resizeToken = RootRect().DimensionsChanged.Add([this] {
        // Reacts to width alone, because the layout sets the card's height itself. The cached
        // width is stored before the layout runs, so a notification raised by that layout at the
        // same width stops here.
        if (!_isInitialized || !DiffersBeyondRounding(RootRect().Size().x, _cachedElementWidth)) return;
        _cachedElementWidth = RootRect().Size().x;
        UpdateWidgetsLayout();
    });
}

void QuillWalletsWidgetController::Initialize(const std::shared_ptr<QuillAbstractWidgetControllerData>& data) {
    // Data of another type casts to null and is treated like a card with nothing to collect.
    _data = std::dynamic_pointer_cast<QuillWalletsWidgetData>(data);
    if (!_data || !_data->HasPositiveWallet()) {
        Hide();
        return;
    }
    CreateWallets();
    // Rows need the final number of chips, and placement needs both, so these three calls keep
    // this order.
    UpdateRows();
    UpdateWidgetsLayout();
    _cachedElementWidth = RootRect().Size().x;
    SetHasAnimation(true);
    _isInitialized = true;
}

void QuillWalletsWidgetController::CreateWallets() {
    for (auto* chip : _chips) Engine::DestroyImmediate(chip->GetGameObject());
    _chips.clear();
    auto* parent = ContentParent();
    if (!_data || !parent) return;
    int index = 0;
    for (const auto& pair : _data->WalletsData) {
        // A skipped wallet does not advance the index, so chip indexes stay equal to positions in
        // _chips.
        if (!pair.Data || pair.Data->Amount < 1 || !pair.WalletChipsTemplate) continue;
        auto object = UI::Spawn(*pair.WalletChipsTemplate, parent);
        auto* chip = object->GetComponent<QuillWalletChipsBehaviour>().get();
        if (!chip) continue;
        chip->Initialize(pair.Data, _data->AmountFormatter, _data->FullScreenWidth, index++);
        // False shows the start amount; the new balance appears after the animation.
        chip->UpdateText(false);
        _chips.push_back(chip);
    }
}

void QuillWalletsWidgetController::ClearRows() {
    for (auto* row : _rows) Engine::DestroyImmediate(row->GetGameObject());
    _rows.clear();
}

void QuillWalletsWidgetController::UpdateRows() {
    const auto per = static_cast<std::size_t>(std::max(1, UiData.ElementsPerRow));
    // Rounds up: with three per row, 4 chips need (4 + 2) / 3 = 2 rows, 3 chips need 1 and no
    // chips need 0.
    const std::size_t count = (_chips.size() + per - 1) / per;
    // With the same number of rows the old ones are reused, and Place moves new chips into them.
    if (!_rows.empty() && _rows.size() == count) return;
    // Chips leave the rows before they go.
    if (auto* parent = ContentParent())
        for (auto* chip : _chips) chip->RootRect().SetParent(parent, Engine::WorldPositionStays::No);
    ClearRows();
    auto* parent = ContentParent();
    if (!RowTemplate || !parent) return;
    for (std::size_t i = 0; i < count; ++i)
        _rows.push_back(static_cast<RectTransform*>(&UI::Spawn(*RowTemplate, parent)->GetTransform()));
}

std::vector<RectTransform*> QuillWalletsWidgetController::ChipRects() {
    std::vector<RectTransform*> rects;
    for (auto* chip : _chips) rects.push_back(&chip->RootRect());
    return rects;
}

void QuillWalletsWidgetController::UpdateWidgetsLayout() {
    // Chips settle their own sizes first, since Place reads those sizes.
    for (auto* chip : _chips) chip->UpdateLayout();
    const float height = WalletRowsLayout::Place(ChipRects(), _rows, UiData.ElementsPerRow, UiData.Space, true);
    if (auto* element = UI::FindPart<Engine::UI::LayoutElement>(*this, ".")) {
        element->SetPreferredHeight(height);
        element->SetMinHeight(height);
    }
}

// Places the chips without changing their parents or the card's height, for use by the collect
// screen while it animates.
void QuillWalletsWidgetController::UpdateRowsForAnimation() {
    WalletRowsLayout::Place(ChipRects(), _rows, UiData.ElementsPerRow, UiData.Space, false);
}

void QuillWalletsWidgetController::RefreshAmounts() {
    if (HasAnimation() || !_isInitialized) return;
    for (auto* chip : _chips) {
        const auto& data = chip->Data();
        if (!data || !data->UpdateAmountRequest) continue;
        const int value = data->UpdateAmountRequest(*data);
        // A negative value means there is nothing to show and the text stays; zero is a valid
        // amount.
        if (value >= 0) chip->UpdateTextWithCustomValue(value);
    }
    UpdateWidgetsLayout();
}

void QuillWalletsWidgetController::Show() {
    if (!_isInitialized) {
        Hide();
        return;
    }
    GetGameObject().SetActive(true);
    _onShow.Raise();
    _isInternalSubscribed = true;
    if (_data && _data->AnalyticsData && _data->AnalyticsData->WidgetShow) _data->AnalyticsData->WidgetShow(*_data);
}

void QuillWalletsWidgetController::Hide() {
    GetGameObject().SetActive(false);
    _isInternalSubscribed = false;
    _onHide.Raise();
}

void QuillWalletsWidgetController::LaunchAnimation(std::function<void()> onComplete) {
    auto* manager = _data && _data->GetWindowsManager ? _data->GetWindowsManager() : nullptr;
    // Opening needs the concrete WindowsManager. A null manager or another implementation gives
    // null here, and the host is completed at once so that it does not wait forever.
    auto* windows = dynamic_cast<UI::WindowsManager*>(manager);
    if (!_data || !_data->HasPositiveWallet() || !windows) {
        if (onComplete) onComplete();
        return;
    }
    QuillWalletsCollectScreenData screen;
    screen.Data = _data;
    // The screen receives raw pointers and callbacks that capture this controller, so the card has
    // to outlive their use.
    screen.WidgetRect = &RootRect();
    screen.ChipsList = _chips;
    screen.ClickSound = _data->ClickSound;
    screen.UpdateRowsLayout = [this] { UpdateRowsForAnimation(); };
    screen.OnAnimationComplete = [this, onComplete] { OnAnimationComplete(onComplete); };
    screen.HideWinScreenButtons = _data->HideWinScreenButtons;
    screen.ShowWinScreenButtons = _data->ShowWinScreenButtons;
    _collectScreenController = windows->Open<QuillWalletsCollectScreenController>(screen, true);
    if (!_collectScreenController && onComplete) onComplete();
}

void QuillWalletsWidgetController::OnAnimationComplete(std::function<void()> hostComplete) {
    // Cleared before the host is called, so a termination request made from its callback is no
    // longer passed to the finished screen.
    _collectScreenController = nullptr;
    if (hostComplete) hostComplete();
    for (auto* chip : _chips) chip->UpdateText(true);
    UpdateWidgetsLayout();
    SetHasAnimation(false);
}

void QuillWalletsWidgetController::OnOrientationChanged() {
    // Running tweens are stopped first, so they cannot overwrite the texts and positions set
    // below.
    for (auto* chip : _chips) chip->StopTweens();
    Engine::Anim::Kill(GetGameObject());
    for (auto* chip : _chips) {
        bool result = true;
        // During the animation the new balance shows only once the hide animation plays. For 100
        // plus 30 that means 100 while the offer waits and 130 afterwards.
        if (HasAnimation()) result = _collectScreenController && _collectScreenController->PlayHideAnimation();
        chip->UpdateText(result);
    }
    UpdateWidgetsLayout();
}

void QuillWalletsWidgetController::OnWidgetTerminationRequest(const QuillWidgetId& id) {
    auto it =
        std::find_if(_chips.begin(), _chips.end(), [&](auto* chip) { return chip->Data() && chip->Data()->Id == id; });
    if (it != _chips.end()) {
        Engine::DestroyImmediate((*it)->GetGameObject());
        // The pointer is dead after the destruction above, so it leaves the list before the loops
        // below walk it.
        _chips.erase(it);
        for (std::size_t i = 0; i < _chips.size(); ++i) _chips[i]->SetIndex(static_cast<int>(i));
        for (auto* chip : _chips) chip->StopTweens();
        Engine::Anim::Kill(GetGameObject());
        UpdateRows();
        UpdateWidgetsLayout();
    }
    // Forwarded even when no chip matched, as the collect screen handles the id for itself.
    if (_collectScreenController) _collectScreenController->OnWidgetTerminationRequest(id);
    if (_chips.empty()) Hide();
}

void QuillWalletsWidgetController::OnDestroy() {
    _isInternalSubscribed = false;
    RootRect().DimensionsChanged.Remove(_resizeToken);
    if (!_data) return;
    // Goes through the data and not the chips, so wallets that got no chip are unloaded too.
    for (const auto& pair : _data->WalletsData)
        if (pair.Data && pair.Data->OnUnload) pair.Data->OnUnload();
}

}  // namespace Quillfern::Ui::Widgets

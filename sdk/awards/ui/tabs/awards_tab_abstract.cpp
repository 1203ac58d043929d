/*
 * Runs the part of a trophy tab that does not depend on the kind of award. Awake finds or adds the
 * scroller, OnShow refreshes the manager and layout settings, and SetupScroller picks which rows
 * go into Items. UpdateScroll then hands the tab to the scroller as its data provider, and
 * GetItemReference and FillItem answer by index from Items. Items must therefore be complete
 * before UpdateScroll, and any later change to it needs another UpdateScroll.
 */
#include "sdk/awards/ui/tabs/awards_tab_abstract.h"

#include <stdexcept>

#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/ui/rows/awards_tab_rows.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/layout/safe_area.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Awards {

namespace {
// The reference outlives the local pointer, so the template object must keep its row component
// alive. A missing template and a template without a row component both throw.
const AScrollerRowItem& RowOf(const std::shared_ptr<const Engine::GameObject>& object, const char* what) {
    const auto row = object ? object->GetComponent<AScrollerRowItem>() : nullptr;
    if (!row) throw std::logic_error(std::string("AwardsTab: no ") + what + " row template");
    return *row;
}
// Shares ownership with the transform's existing owner, so the transform must already be held by a
// shared_ptr. Gives null for a missing object or a transform that is not a RectTransform.
std::shared_ptr<Engine::UI::RectTransform> SharedRect(Engine::GameObject* object) {
    if (!object) return nullptr;
    return std::dynamic_pointer_cast<Engine::UI::RectTransform>(object->GetTransform().shared_from_this());
}
}  // namespace

// Row templates are shared with the original, not cloned. Items, IsShowed, inner mode, safe area
// and padder overrides start at their defaults and have to be set again on the copy.
AwardsTabAbstract::AwardsTabAbstract(const AwardsTabAbstract& other)
    : Engine::Behaviour(other),
      HeaderTemplate(other.HeaderTemplate),
      SpaceTemplate(other.SpaceTemplate),
      EmptyTemplate(other.EmptyTemplate),
      RetryTemplate(other.RetryTemplate),
      HeaderOffsetPhone(other.HeaderOffsetPhone),
      HeaderOffsetTablet(other.HeaderOffsetTablet),
      HeaderOffsetTabletInner(other.HeaderOffsetTabletInner),
      PaddingsPhone(other.PaddingsPhone),
      PaddingsTablet(other.PaddingsTablet),
      CellSpace(other.CellSpace),
      CountInRowPortrait(other.CountInRowPortrait),
      CountInRowLandscape(other.CountInRowLandscape),
      CountInRowInnerPortrait(other.CountInRowInnerPortrait),
      CountInRowInnerLandscape(other.CountInRowInnerLandscape) {}

void AwardsTabAbstract::Awake() {
    // The scroller does not copy with a template: each tab adds its own.
    if (auto* view = UI::FindObject(*this, "Viewport")) {
        // A scroller already on the viewport is reused, so a second one is never added beside it.
        auto scroller = view->GetComponent<QuillScrollV2>();
        if (!scroller) scroller = view->AddComponent<QuillScrollV2>();
        scroller->m_Viewport = SharedRect(view);
        scroller->m_Content = SharedRect(UI::FindObject(*this, "Content"));
        _scroller = scroller.get();
    }
    // Kept as raw pointers, as is the scroller; the tab does not own them. Each may be null, which
    // is why later methods test before use.
    _canvasGroup = GetGameObject().GetComponent<Engine::UI::CanvasGroup>().get();
    _pool = UI::FindObject(*this, "Pool");
}

// Runs on every OnShow, even for a tab already showing, so the manager and the device's paddings
// are read afresh. Without a manager the catalog is null too.
void AwardsTabAbstract::Init() {
    _manager = AwardsManager::Instance();
    _catalog = _manager ? &_manager->AwardsMetaManager() : nullptr;
    IsTablet = Core::ScreenUtils::IsTablet();
    Offsets = IsTablet ? PaddingsTablet : PaddingsPhone;
}

bool AwardsTabAbstract::OnShow() {
    Init();
    if (IsShowed) return false;
    IsShowed = true;
    return true;
}

// Clearing the flag is what lets the next OnShow return true and the derived tabs rebuild their
// rows.
void AwardsTabAbstract::OnHide() {
    IsShowed = false;
    if (_scroller) _scroller->Release();
}

// Collected awards win whatever the catalog's state. With none, a downloaded catalog gives the
// empty row, and a missing catalog or manager gives the retry row.
void AwardsTabAbstract::SetupScroller() {
    if (HasCollectedAwards()) {
        if (_scroller) _scroller->SetEnabled(true);
        SetupScrollerContent();
    } else if (_manager && _manager->IsCatalogDownloaded()) {
        SetEmptyScrollerContent();
        if (_scroller) _scroller->SetEnabled(false);
    } else {
        SetRetryScrollContent();
        if (_scroller) _scroller->SetEnabled(false);
    }
}

void AwardsTabAbstract::ResetScroller() {
    if (_scroller && _scroller->HasRows()) _scroller->ResetScrollPosition();
}

void AwardsTabAbstract::SetSafeAreaData(bool useSafeArea, UI::SafeAreaContent* safeArea) {
    SafeAreaContent = safeArea;
    // True only together with a non-null object, so a request without one turns the safe area off.
    UseSafeArea = useSafeArea && safeArea != nullptr;
}

// Landscape counts apply to tablets only: a phone held sideways keeps the portrait count. With the
// defaults, only a landscape tablet in inner mode gets 4 in a row; the rest get 3. Must run before
// AddSection, which breaks rows at CountInRow.
void AwardsTabAbstract::ApplyCountInRow() {
    const bool tabletLandscape = IsTablet && Core::ScreenUtils::IsLandscape();
    if (IsInnerMode) {
        CountInRow = tabletLandscape ? CountInRowInnerLandscape : CountInRowInnerPortrait;
    } else {
        CountInRow = tabletLandscape ? CountInRowLandscape : CountInRowPortrait;
    }
}

void AwardsTabAbstract::ApplyHeaderOffsets() {
    // Inner mode matters on tablets only. The defaults give 16 on a phone, 20 on a tablet and 16
    // on a tablet in inner mode.
    HeaderOffsets = IsTablet ? (IsInnerMode ? HeaderOffsetTabletInner : HeaderOffsetTablet) : HeaderOffsetPhone;
}

void AwardsTabAbstract::SetScrollViewportOffset(float offset) {
    if (!_scroller || !_scroller->Viewport()) return;
    // The pivot sits at the top centre, so the height set next is measured from the top edge.
    _scroller->Viewport()->SetPivot({0.5f, 1});
    _scroller->Viewport()->SetSizeDelta({0, offset});
}

float AwardsTabAbstract::GetContentHeight() const {
    return _scroller ? _scroller->GetContentHeight() : 0;
}

float AwardsTabAbstract::Width() const {
    const auto* rect = UI::FindRect(*this, ".");
    return rect ? rect->GetRect().width : 0;
}

// Outside inner mode the height becomes the last constructor argument, or 0 when no rectangle is
// found. The body is not in the header, so only code in this file can instantiate it.
template <typename Data, typename... Args>
Data AwardsTabAbstract::MessageRowData(Args... args) const {
    if (IsInnerMode) return Data(args...);
    const auto* rect = UI::FindRect(*this, ".");
    return Data(args..., rect ? rect->GetRect().height : 0.0f);
}

void AwardsTabAbstract::SetRetryScrollContent() {
    Items.clear();
    // The callback holds a raw pointer to this tab and must not run after the tab is gone. It goes
    // through the virtual OnUpdateScroll, which by default chooses the content again.
    Items.emplace_back(MessageRowData<RetryRowData>(std::function<void()>([this] { OnUpdateScroll(); })));
    UpdateScroll();
}

void AwardsTabAbstract::SetEmptyScrollerContent() {
    Items.clear();
    Items.emplace_back(MessageRowData<EmptyRowData>());
    UpdateScroll();
}

void AwardsTabAbstract::AddBottomSafeArea() {
    // The cast drops any fraction, and AddSpace adds nothing for a height of zero or less.
    if (UseSafeArea && SafeAreaContent) AddSpace(static_cast<int>(SafeAreaContent->BottomSafeAreaSize));
}

std::string AwardsTabAbstract::HeaderText(int year) const {
    return _manager ? _manager->Texts().GetYearLocalized(std::to_string(year)) : std::to_string(year);
}

void AwardsTabAbstract::UpdateScroll() {
    if (!_scroller) return;
    // Built on the first update and kept afterwards, so the row pools survive hiding and
    // rebuilding.
    if (!RowsFactory) RowsFactory = std::make_unique<AwardsRowsPoolFactory>(_pool ? &_pool->GetTransform() : nullptr);
    if (OverridePadders) {
        _scroller->UpdateScroll(*this, *RowsFactory, TopPadderHeight, BottomPadderHeight);
    } else {
        _scroller->UpdateScroll(*this, *RowsFactory);
    }
}

// Only award rows reach GetSpecificRowView; the other kinds share the base templates. A bad index
// throws, even a negative one, since the cast turns it into a huge value.
const AScrollerRowItem& AwardsTabAbstract::GetItemReference(int index) {
    const auto& item = Items.at(static_cast<std::size_t>(index));
    if (std::holds_alternative<std::string>(item)) return RowOf(HeaderTemplate, "header");
    if (std::holds_alternative<int>(item)) return RowOf(SpaceTemplate, "space");
    if (std::holds_alternative<EmptyRowData>(item)) return RowOf(EmptyTemplate, "empty");
    if (std::holds_alternative<RetryRowData>(item)) return RowOf(RetryTemplate, "retry");
    const auto* specific = GetSpecificRowView(index);
    if (!specific) throw std::logic_error("AwardsTab: a row of another tab's kind");
    return *specific;
}

// Tests the kinds in the same order as GetItemReference, so the item should come from the template
// chosen there. If its type does not match, the cast gives null and the row is left as it was.
void AwardsTabAbstract::FillItem(AScrollerRowItem& item, int index) {
    const auto& entry = Items.at(static_cast<std::size_t>(index));
    if (const auto* header = std::get_if<std::string>(&entry)) {
        if (auto* row = dynamic_cast<AwardsTabHeaderRow*>(&item)) row->SetText(*header, HeaderOffsets);
    } else if (const auto* space = std::get_if<int>(&entry)) {
        // Space rows share one template, so the height is set at each fill: a row used for 24 may
        // next serve 16.
        item.SetHeight(static_cast<float>(*space));
    } else if (const auto* empty = std::get_if<EmptyRowData>(&entry)) {
        if (auto* row = dynamic_cast<EmptyRowView*>(&item)) row->SetupView(*empty);
    } else if (const auto* retry = std::get_if<RetryRowData>(&entry)) {
        if (auto* row = dynamic_cast<RetryRowView*>(&item)) row->SetupView(*retry);
    } else {
        FillSpecificData(item, index);
    }
}

}  // namespace Quillfern::Awards

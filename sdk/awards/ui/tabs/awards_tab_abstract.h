#pragma once
// A tab of the trophy room: one vertical list of rows (section headers,
// spaces, award rows, or a single empty or retry row) served to its
// recycling scroller, whose rows come from one pool per row kind.
//
//   tab->OnShow();   // builds the rows the first time after a hide
//   tab->OnHide();   // every row back to its pool

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "sdk/awards/ui/cells/awards_row_views.h"
#include "sdk/awards/ui/rows/empty_row_view.h"
#include "sdk/awards/ui/rows/retry_row_view.h"
#include "sdk/awards/ui/scroller/pooled_scroller_factory.h"
#include "sdk/awards/ui/scroller/quill_scroll_v2.h"

namespace Quillfern::UI {
class SafeAreaContent;
}
namespace Quillfern::Awards::AwardsSystem {
class AwardsMetaManager;
}

namespace Quillfern::Awards {

class AwardsManager;

// The pools of a tab's rows, one per row template's ObjectType.
using AwardsRowsPoolFactory = PooledScrollerFactory;

// One entry of a tab's row list: a header text, a space height, the empty
// or retry row, or a row of award cells.
using AwardsTabItem = std::variant<std::string, int, EmptyRowData, RetryRowData, ChallengeRowData, EventRowData>;

class AwardsTabAbstract : public Engine::Behaviour, public IScrollerDataProvider {
public:
    AwardsTabAbstract() = default;
    // A copy keeps the settings and finds its own scroller and pools.
    AwardsTabAbstract(const AwardsTabAbstract& other);
    AwardsTabAbstract& operator=(const AwardsTabAbstract&) = delete;

    // --- template settings ----------------------------------------------------------
    std::shared_ptr<const Engine::GameObject> HeaderTemplate, SpaceTemplate, EmptyTemplate, RetryTemplate;
    float HeaderOffsetPhone = 16;
    float HeaderOffsetTablet = 20;
    float HeaderOffsetTabletInner = 16;
    Engine::UI::RectOffset PaddingsPhone{8, 8, 0, 0};
    Engine::UI::RectOffset PaddingsTablet{24, 24, 0, 0};
    float CellSpace = 8;
    int CountInRowPortrait = 3;
    int CountInRowLandscape = 3;
    int CountInRowInnerPortrait = 3;
    int CountInRowInnerLandscape = 4;

    // --- state ----------------------------------------------------------------------------
    std::vector<AwardsTabItem> Items;
    bool UseSafeArea = false;
    UI::SafeAreaContent* SafeAreaContent = nullptr;
    bool IsInnerMode = false;
    int CountInRow = 3;
    bool IsTablet = false;
    bool IsShowed = false;
    Engine::UI::RectOffset Offsets;
    float HeaderOffsets = 16;
    bool OverridePadders = false;
    int TopPadderHeight = 0;
    int BottomPadderHeight = 0;
    int TabIndex = 0;

    // --- data provider ----------------------------------------------------------------
    [[nodiscard]] int GetCount() override { return static_cast<int>(Items.size()); }
    [[nodiscard]] const AScrollerRowItem& GetItemReference(int index) override;
    void FillItem(AScrollerRowItem& item, int index) override;

    virtual void Init();
    // True when the tab was newly shown.
    virtual bool OnShow();
    virtual void OnHide();
    // Chooses content, empty row or retry row, and builds the rows.
    virtual void SetupScroller();
    virtual void ResetScroller();
    [[nodiscard]] virtual bool HasCollectedAwards() = 0;
    virtual void SetupScrollerContent() = 0;
    virtual void SetSafeAreaData(bool useSafeArea, UI::SafeAreaContent* safeArea);
    virtual void SetInnerMode(bool isInnerMode) { IsInnerMode = isInnerMode; }
    virtual void ApplyCountInRow();
    virtual void ApplyHeaderOffsets();
    virtual void SetScrollViewportOffset(float offset);
    [[nodiscard]] virtual float GetContentHeight() const;
    virtual void SetRetryScrollContent();
    virtual void SetEmptyScrollerContent();
    virtual void OnUpdateScroll() { SetupScroller(); }
    virtual void UpdateScroll();

    [[nodiscard]] float Width() const;
    [[nodiscard]] QuillScrollV2* Scroller() const { return _scroller; }
    [[nodiscard]] Engine::UI::CanvasGroup* CanvasGroup() const { return _canvasGroup; }
    [[nodiscard]] AwardsManager* Manager() const { return _manager; }

protected:
    void Awake() override;
    virtual int FinishSectionBeforeNew() { return 24; }
    virtual int BetweenRows() { return 0; }
    virtual int AfterHeader() { return 16; }
    virtual int BeforeFirstSection() { return 16; }
    // The tab's own row template for its row data; null otherwise.
    [[nodiscard]] virtual const AScrollerRowItem* GetSpecificRowView(int dataIndex) = 0;
    virtual void FillSpecificData(AScrollerRowItem& item, int dataIndex) = 0;

    // Adds a section of `elements` (nothing when empty) under `header`,
    // rows of CountInRow made by `createRowData`.
    template <typename Element, typename MakeRow>
    void AddSection(const std::string* header, const std::vector<Element>& elements, MakeRow createRowData) {
        if (elements.empty()) return;
        AddSpace(Items.empty() ? BeforeFirstSection() : FinishSectionBeforeNew());
        if (header) {
            Items.emplace_back(*header);
            AddSpace(AfterHeader());
        }
        std::vector<Element> row;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            row.push_back(elements[i]);
            if (static_cast<int>(row.size()) == CountInRow) {
                Items.emplace_back(createRowData(row));
                row.clear();
                if (i + 1 != elements.size()) AddSpace(BetweenRows());
            }
        }
        if (!row.empty()) Items.emplace_back(createRowData(row));
    }
    void AddSpace(int height) {
        if (height > 0) Items.emplace_back(height);
    }
    void AddBottomSafeArea();
    // The row data of the message rows: auto-sized in inner mode, else the tab's height.
    template <typename Data, typename... Args>
    Data MessageRowData(Args... args) const;
    [[nodiscard]] std::string HeaderText(int year) const;

    AwardsManager* _manager = nullptr;
    AwardsSystem::AwardsMetaManager* _catalog = nullptr;
    std::unique_ptr<AwardsRowsPoolFactory> RowsFactory;

private:
    QuillScrollV2* _scroller = nullptr;
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
    Engine::GameObject* _pool = nullptr;
};

}  // namespace Quillfern::Awards

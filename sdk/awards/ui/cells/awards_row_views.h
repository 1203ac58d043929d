#pragma once
// The award rows of the tabs: up to CountInRow cells side by side, all of
// one width whether the row is full or not (so a partial row leaves its
// right-hand places empty). Rows are pooled scroller rows and keep their
// cells between uses.

#include <memory>
#include <vector>

#include "engine/ui/gradient.h"
#include "engine/ui/layout_group.h"
#include "sdk/awards/formats/records/award_challenge_model.h"
#include "sdk/awards/formats/records/award_event_model.h"
#include "sdk/awards/ui/cells/challenge_cell_view.h"
#include "sdk/awards/ui/cells/event_cell_view.h"
#include "sdk/awards/ui/scroller/scroller_row_item.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Awards {

template <typename TAward>
struct AwardsRowDataAbstract {
    std::vector<TAward*> Awards;
    int CountInRow = 0;
};
struct ChallengeRowData : AwardsRowDataAbstract<DataModels::AwardChallengeModel> {};
struct EventRowData : AwardsRowDataAbstract<DataModels::AwardEventModel> {};

// Shared by the two row kinds: the cell width and placement.
class AwardsRowLayout : public AScrollerRowItem {
public:
    AwardsRowLayout() = default;
    AwardsRowLayout(const AwardsRowLayout& other)
        : AScrollerRowItem(other),
          AnchorMax(other.AnchorMax),
          AnchorMin(other.AnchorMin),
          CellTemplate(other.CellTemplate),
          RowHeight(other.RowHeight) {}

    Engine::Vector2 AnchorMax{0, 1};
    Engine::Vector2 AnchorMin{0, 0};
    // The cell every place is copied from, under the "Cells" child.
    std::shared_ptr<const Engine::GameObject> CellTemplate;
    float RowHeight = 160;

    [[nodiscard]] float GetItemWidth(float totalWidth, int countInRow) const;
    void ConfigureItem(Engine::UI::RectTransform& cell, int index, float width) const;

protected:
    void Awake() override;
    // Stores the counts, paddings and space; sizes the row.
    void BeginLayout(int countInRow, float maxWidth, const Engine::UI::RectOffset& paddings, float space);
    [[nodiscard]] float CellWidth() const { return _cellWidth; }
    [[nodiscard]] Engine::Transform* CellParent() const { return _cellParent; }

private:
    Engine::Transform* _cellParent = nullptr;
    int _cellsPerRow = 0;
    float _leftPadding = 0, _rightPadding = 0, _space = 0, _cellWidth = 0;
};

template <typename TCell, typename TAward>
class AwardsRowAbstract : public AwardsRowLayout {
public:
    AwardsRowAbstract() = default;
    // A copy makes its own cells.
    AwardsRowAbstract(const AwardsRowAbstract& other) : AwardsRowLayout(other) {}

    void OnRelease() override {
        AwardsRowLayout::OnRelease();
        for (auto* cell : _cells) cell->Deactivate();
    }
    virtual void SetData(const AwardsRowDataAbstract<TAward>& rowData, float maxWidth,
                         const Engine::UI::RectOffset& paddings, float space) {
        BeginLayout(rowData.CountInRow, maxWidth, paddings, space);
        const std::size_t count = rowData.Awards.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (i < _cells.size()) {
                _cells[i]->SetNewData(*rowData.Awards[i]);
            } else {
                if (!CellTemplate || !CellParent()) return;
                auto object = UI::Spawn(*CellTemplate, CellParent());
                auto* cell = object->template GetComponent<TCell>().get();
                cell->SetData(*rowData.Awards[i]);
                _cells.push_back(cell);
            }
            ConfigureItem(*UI::FindRect(*_cells[i], "."), static_cast<int>(i), CellWidth());
        }
        for (std::size_t i = count; i < _cells.size(); ++i) _cells[i]->Deactivate();
    }
    [[nodiscard]] const std::vector<TCell*>& Cells() const { return _cells; }

private:
    std::vector<TCell*> _cells;
};

class ChallengeRowView : public AwardsRowAbstract<ChallengeCellView, DataModels::AwardChallengeModel> {
public:
    // The row's background takes the palette's two row colours first.
    void SetData(const AwardsRowDataAbstract<DataModels::AwardChallengeModel>& rowData, float maxWidth,
                 const Engine::UI::RectOffset& paddings, float space) override;
};

class EventRowView : public AwardsRowAbstract<EventCellView, DataModels::AwardEventModel> {};

}  // namespace Quillfern::Awards

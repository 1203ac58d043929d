/*
 * Works out one cell width for a whole row and places each cell by its index. BeginLayout must run
 * first, as it stores the padding, space and width that the placing of the cells relies on. The
 * challenge row also recolours its background before the shared filling of cells.
 */
#include "sdk/awards/ui/cells/awards_row_views.h"

#include "sdk/awards/ui/toast/awards_palette.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Awards {

void AwardsRowLayout::Awake() {
    Engine::Behaviour::Awake();
    auto* cells = UI::FindDeep(GetTransform(), "Cells");
    _cellParent = cells ? cells : &GetTransform();
}

float AwardsRowLayout::GetItemWidth(float totalWidth, int countInRow) const {
    if (countInRow <= 0) return 0;
    // A row of n cells has n - 1 gaps: a total of 320 with a space of 10 and 3 cells gives (320 -
    // 20) / 3 = 100.
    return (totalWidth - _space * static_cast<float>(countInRow - 1)) / static_cast<float>(countInRow);
}

void AwardsRowLayout::ConfigureItem(Engine::UI::RectTransform& cell, int index, float width) const {
    cell.SetAnchors(AnchorMin, AnchorMax);
    cell.SetPivot({0, 0.5f});
    // With a left padding of 8, a space of 10 and a width of 100, index 2 starts at 8 + 110 * 2 =
    // 228.
    cell.SetAnchoredPosition({_leftPadding + (_space + width) * static_cast<float>(index), 0});
    cell.SetSizeDelta({width, 0});
}

void AwardsRowLayout::BeginLayout(int countInRow, float maxWidth, const Engine::UI::RectOffset& paddings, float space) {
    _cellsPerRow = countInRow;
    _leftPadding = paddings.left;
    _rightPadding = paddings.right;
    _space = space;
    SetRt(nullptr);
    SetHeight(RowHeight);
    _cellWidth = GetItemWidth(maxWidth - _leftPadding - _rightPadding, _cellsPerRow);
}

void ChallengeRowView::SetData(const AwardsRowDataAbstract<DataModels::AwardChallengeModel>& rowData, float maxWidth,
                               const Engine::UI::RectOffset& paddings, float space) {
    if (auto gradient = GetGameObject().GetComponent<Engine::UI::Gradient>()) {
        gradient->to = Palette::awards_dc_background_row_top;
        gradient->from = Palette::awards_dc_background_row_down;
        gradient->Refresh();
    }
    AwardsRowAbstract::SetData(rowData, maxWidth, paddings, space);
}

}  // namespace Quillfern::Awards

/*
 * Fills a message row with two stacked texts found by name, sized either from their content or to
 * a given height.
 */
#include "sdk/awards/ui/rows/empty_row_view.h"

#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Awards {

void EmptyRowView::Awake() {
    AwardsMessageRow::Awake();
    _title = UI::FindPart<Engine::UI::Text>(*this, "Title");
    _description = UI::FindPart<Engine::UI::Text>(*this, "Description");
}

void EmptyRowView::SetupView(const EmptyRowData& data) {
    // Width comes first, since the height of wrapped text depends on it.
    ConfigureCentralBlockWidth(data.IsAutoSize);
    if (data.IsAutoSize) {
        ConfigureAutoSize();
    } else {
        ConfigureManualSize(data.Height);
    }
}

float EmptyRowView::ConfigureCentralBlockHeightAndPos() {
    return LayOutTexts(_title, _description, SpaceBeforeText, SpaceBetweenTexts);
}

}  // namespace Quillfern::Awards

#pragma once
// The row a tab shows when it has nothing to list but the catalog is there:
// a title and a description from its template.

#include "engine/ui/text.h"
#include "sdk/awards/ui/rows/awards_message_row.h"

namespace Quillfern::Awards {

struct EmptyRowData {
    // Auto size: the texts' height and both margins.
    EmptyRowData() = default;
    explicit EmptyRowData(float height) : IsAutoSize(false), Height(height) {}
    bool IsAutoSize = true;
    float Height = 0;
};

class EmptyRowView : public AwardsMessageRow {
public:
    float SpaceBeforeText = 109;
    float SpaceBetweenTexts = 8;

    void SetupView(const EmptyRowData& data);

protected:
    void Awake() override;
    float ConfigureCentralBlockHeightAndPos() override;

private:
    Engine::UI::Text* _title = nullptr;
    Engine::UI::Text* _description = nullptr;
};

}  // namespace Quillfern::Awards

#pragma once
// The base of the award tabs' message rows (empty and retry): a central
// block of texts, as wide as the row allows, placed by its own height either
// with fixed margins above and below (auto size) or a bit above the middle
// of a row of given height (manual size).

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/awards/ui/scroller/scroller_row_item.h"

namespace Quillfern::Awards {

class AwardsMessageRow : public AScrollerRowItem {
public:
    float VerticalMargin = 72;
    float ManualPositionFactor = 0.42f;
    float SideOffset = 16;
    float PreferredBlockWidth = 295;

    // The block inset by the side offset on both sides; in a manual row
    // whose parent is wider than the preferred width and both offsets, the
    // preferred width. The block keeps its height.
    void ConfigureCentralBlockWidth(bool isAutoSize);
    // The block below the top margin; the row its height and both margins.
    void ConfigureAutoSize();
    // The row `totalHeight` high, the block 0.42 of the free space down.
    void ConfigureManualSize(float totalHeight);

    [[nodiscard]] Engine::UI::RectTransform* CentralBlock() const { return _centralBlock; }

protected:
    void Awake() override;
    // Lays out the block's texts and gives its height.
    virtual float ConfigureCentralBlockHeightAndPos() = 0;
    // The title below `spaceBefore`, the description `spaceBetween` below
    // it, each as high as its text needs; gives the height down to the
    // description's bottom. Missing texts count as 0 high.
    static float LayOutTexts(Engine::UI::Text* title, Engine::UI::Text* description, float spaceBefore,
                             float spaceBetween);

private:
    // The block as high as its laid-out contents; gives that height.
    float LayOutBlock();

    Engine::UI::RectTransform* _centralBlock = nullptr;
};

}  // namespace Quillfern::Awards

/*
 * Sizes a message row around its central block. A derived row lays out its own texts through
 * ConfigureCentralBlockHeightAndPos, and the block and then the row take their heights from the
 * result. The block's width should be set first, since wrapped texts need more height in a
 * narrower block.
 */
#include "sdk/awards/ui/rows/awards_message_row.h"

#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Awards {

void AwardsMessageRow::Awake() {
    SetRt(nullptr);
    _centralBlock = UI::FindRect(*this, "CentralBlock");
}

namespace {

// Places `text` at `y` from the block's top with its preferred height; gives that height.
float PlaceText(Engine::UI::Text* text, float y) {
    auto* rect = text ? dynamic_cast<Engine::UI::RectTransform*>(&text->GetTransform()) : nullptr;
    if (!rect) return 0;
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    const float height = text->PreferredHeight();
    rect->SetSizeDelta({rect->SizeDelta().x, height});
    return height;
}

}  // namespace

float AwardsMessageRow::LayOutTexts(Engine::UI::Text* title, Engine::UI::Text* description, float spaceBefore,
                                    float spaceBetween) {
    const float titleHeight = PlaceText(title, -spaceBefore);
    // Offsets add up downwards and are negated for the anchored y: with 100 before, a title 24
    // high and 8 between, the description starts at 132, and one 40 high gives 172.
    const float descriptionTop = titleHeight + spaceBefore + spaceBetween;
    return descriptionTop + PlaceText(description, -descriptionTop);
}

void AwardsMessageRow::ConfigureCentralBlockWidth(bool isAutoSize) {
    if (!_centralBlock) return;
    float change = -2 * SideOffset;
    if (!isAutoSize) {
        const float parentWidth = Rt()->ParentRect() ? Rt()->ParentRect()->Size().x : Rt()->Size().x;
        // The change is relative to the stretched parent width: 400 gives -105 and a block of 295,
        // 320 gives -32 and 288. At the limit of 327 both formulas give 295, so the width doesn't
        // jump.
        if (parentWidth > PreferredBlockWidth + 2 * SideOffset) change = -(parentWidth - PreferredBlockWidth);
    }
    _centralBlock->SetSizeDelta({change, _centralBlock->SizeDelta().y});
}

float AwardsMessageRow::LayOutBlock() {
    const float blockHeight = ConfigureCentralBlockHeightAndPos();
    if (_centralBlock) _centralBlock->SetSizeDelta({_centralBlock->SizeDelta().x, blockHeight});
    return blockHeight;
}

void AwardsMessageRow::ConfigureAutoSize() {
    const float blockHeight = LayOutBlock();
    if (_centralBlock) _centralBlock->SetAnchoredPosition({_centralBlock->AnchoredPosition().x, -VerticalMargin});
    SetHeight(blockHeight + 2 * VerticalMargin);
}

void AwardsMessageRow::ConfigureManualSize(float totalHeight) {
    const float blockHeight = LayOutBlock();
    if (_centralBlock) {
        // Negative y is down: a block 300 high in a row of 800 leaves 500 free and lands at -210.
        _centralBlock->SetAnchoredPosition(
            {_centralBlock->AnchoredPosition().x, -ManualPositionFactor * (totalHeight - blockHeight)});
    }
    SetHeight(totalHeight);
}

}  // namespace Quillfern::Awards

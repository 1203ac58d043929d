#pragma once
// ShopContentFit: keeps a window's content, laid out at a fixed design size,
// inside the screen's safe area less a margin on each side. The content is
// scaled evenly to the largest size that fits and hangs from the top of that
// area; it follows changes of the window's size and of the safe area. On a
// screen taller than the design's shape, the rows of its list move apart by an
// even gap (up to MaxGap) so the list reaches down the screen instead of
// leaving its lower part empty.

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"

namespace Harrowdeck::Shop {

class ShopContentFit : public Engine::Behaviour {
public:
    // Units between the safe area's edges and the content.
    static constexpr float Margin = 12;

    // The content's own size, at scale 1.
    Engine::Vector2 DesignSize{360, 640};
    // Largest extra gap, in design units, put above each list row on a tall screen.
    float MaxGap = 40;

    // A list row: the part named `name` under the content and its design height `y`. Each shown
    // row stands lower by the gap times the number of shown rows from the top down to it.
    struct Row {
        std::string name;
        float y = 0;
    };
    std::vector<Row> Rows;  // top to bottom

    // Places and scales the content for the window's present size.
    void Apply();
    [[nodiscard]] float Scale() const { return _scale; }
    // The extra gap above each shown row, in design units (0 when the screen has no height to spare).
    [[nodiscard]] float Gap() const { return _gap; }

protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override;

private:
    void SpreadRows(float spare);

    float _scale = 1;
    float _gap = 0;
    Engine::Vector2 _lastParent{};
    Engine::Rect _lastSafe{};
};

}  // namespace Harrowdeck::Shop

#pragma once
// The star window's layout pass: from the root's width, the texts' preferred
// heights and the two answer labels' preferred widths, the content's size,
// where the title, descriptions and star row sit from the content's top, the
// stars' size and the two answer buttons' widths. All values in layout units.

#include <cstdint>
#include <vector>

namespace Quillfern::RateUs {

// The defaults a template may change.
struct RateUsFilteredWindowLayout {
    std::uint32_t ContentMinWidth = 288;
    std::uint32_t ContentMaxWidth = 327;
    std::uint32_t ContentMinHeight = 338;
    std::uint32_t MinContentPadding = 32;
    std::uint32_t MinTitleHeight = 28;
    std::uint32_t MinDescription1Height = 40;
    std::uint32_t MinDescription2Height = 20;
    std::uint32_t SpaceBeforeTitle = 40;
    std::uint32_t SpaceBeforeStars = 92;
    std::uint32_t SpaceBeforeDescription = 98;
    std::uint32_t SpaceBetweenDescription = 6;
    std::uint32_t SpaceAfterDescription = 106;
    std::uint32_t StarsSpace = 1;
    std::uint32_t StarsSpaceSmall = 0;
    std::uint32_t StarsSize = 50;
    std::uint32_t StarsSizeSmall = 44;
    std::uint32_t StarsSmallResolution = 312;
    std::uint32_t ButtonMargins = 24;
    std::uint32_t ButtonPaddings = 16;
    std::uint32_t ButtonSpaceDefault = 16;
    std::uint32_t ButtonSpaceMin = 8;
};

struct RateUsFilteredLayoutInput {
    float RootWidth = 0;
    float TitleHeight = 0;         // preferred
    float Description1Height = 0;  // preferred
    float Description2Height = 0;  // preferred
    float Button1LabelWidth = 0;   // preferred
    float Button2LabelWidth = 0;   // preferred
    int StarCount = 0;
};

// A vertical place inside the content: the distance of the part's top from the content's top, and its height.
struct RateUsInset {
    float Inset = 0;
    float Size = 0;
};

struct RateUsFilteredLayoutResult {
    float ContentWidth = 0;
    float ContentHeight = 0;
    float StarsRowInset = 0;
    RateUsInset Title, Description1, Description2;
    float StarSize = 0;
    float StarSpace = 0;
    float StarsRowWidth = 0;
    std::vector<float> StarInsets;  // left insets in the row
    float ButtonSpace = 0;
    float Button1Width = 0;
    float Button2Width = 0;
    float Button2Inset = 0;  // left inset in the button row; button 1 sits at 0
    bool LabelsAutoSize = false;
};

[[nodiscard]] RateUsFilteredLayoutResult ComputeFilteredLayout(const RateUsFilteredWindowLayout& layout,
                                                               const RateUsFilteredLayoutInput& input);

// Whether two root widths differ beyond a float comparison's tolerance (relative 1e-6, floor 8 x the smallest
// positive float).
[[nodiscard]] bool RateUsWidthChanged(float previous, float current);

}  // namespace Quillfern::RateUs

/*
 * Works out the star window's geometry with plain arithmetic and no engine types, so it can be
 * tested without a scene. The content width is settled first, since star size and button widths
 * depend on it; the title's height then shifts what lies below. RateUsWidthChanged tells a caller
 * when a new pass is due.
 */
#include "sdk/ui/rateus/rate_us_filtered_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quillfern::RateUs {

namespace {
// Converting before the arithmetic keeps subtractions signed: a small root less its padding goes
// below zero instead of wrapping round.
float F(std::uint32_t value) {
    return static_cast<float>(value);
}
}  // namespace

bool RateUsWidthChanged(float previous, float current) {
    // The floor keeps the tolerance above zero when both widths are 0; otherwise 0 >= 0 would
    // report a change.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(previous), std::fabs(current)),
                                     std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(current - previous) >= tolerance;
}

RateUsFilteredLayoutResult ComputeFilteredLayout(const RateUsFilteredWindowLayout& l,
                                                 const RateUsFilteredLayoutInput& in) {
    RateUsFilteredLayoutResult r;
    // The lower bound wins when a template sets the bounds the wrong way round.
    r.ContentWidth =
        std::max(F(l.ContentMinWidth), std::min(in.RootWidth - F(l.MinContentPadding), F(l.ContentMaxWidth)));
    const float w = r.ContentWidth;
    const float t = std::max(in.TitleHeight, F(l.MinTitleHeight));
    const float d1 = std::max(in.Description1Height, F(l.MinDescription1Height));
    const float d2 = std::max(in.Description2Height, F(l.MinDescription2Height));
    // With the defaults and minimum text heights the sum is 28 + 40 + 20 + 40 + 98 + 6 + 106 =
    // 338, exactly ContentMinHeight.
    r.ContentHeight =
        std::max(F(l.ContentMinHeight), t + d1 + d2 + F(l.SpaceBeforeTitle) + F(l.SpaceBeforeDescription) +
                                            F(l.SpaceBetweenDescription) + F(l.SpaceAfterDescription));

    // SpaceBeforeStars already includes a title of minimum height, so just the excess moves the
    // row: a title of 60 gives 60 + 92 - 28 = 124.
    r.StarsRowInset = t + F(l.SpaceBeforeStars) - F(l.MinTitleHeight);
    r.Title = {F(l.SpaceBeforeTitle), t};
    r.Description1 = {t + F(l.SpaceBeforeTitle) + F(l.SpaceBeforeDescription), d1};
    r.Description2 = {r.Description1.Inset + d1 + F(l.SpaceBetweenDescription), d2};

    const bool small = w < F(l.StarsSmallResolution);
    r.StarSize = small ? F(l.StarsSizeSmall) : F(l.StarsSize);
    r.StarSpace = small ? F(l.StarsSpaceSmall) : F(l.StarsSpace);
    const int stars = std::max(in.StarCount, 0);
    for (int i = 0; i < stars; ++i) r.StarInsets.push_back(static_cast<float>(i) * (r.StarSize + r.StarSpace));
    // The row keeps the space after its last star: five stars of 50 with space 1 make 255, while
    // the last one ends at 254.
    r.StarsRowWidth = static_cast<float>(stars) * (r.StarSize + r.StarSpace);

    const float p = 2 * F(l.ButtonPaddings);
    const float a = w - 2 * F(l.ButtonMargins);
    const float w1 = in.Button1LabelWidth, w2 = in.Button2LabelWidth;
    r.ButtonSpace = F(l.ButtonSpaceDefault);
    float h = (a - r.ButtonSpace) / 2;
    // The narrower space is tried before the labels have to shrink; one label that does not fit is
    // enough.
    if (w1 + p > h || w2 + p > h) {
        r.ButtonSpace = F(l.ButtonSpaceMin);
        h = (a - r.ButtonSpace) / 2;
    }
    if (w1 + p <= h && w2 + p <= h) {
        r.LabelsAutoSize = false;
        r.Button1Width = r.Button2Width = h;
    } else {
        r.LabelsAutoSize = true;
        // Two empty labels that still do not fit share the row evenly rather than dividing by zero.
        const float total = w1 + w2;
        const float share1 = total > 0 ? w1 / total : 0.5f;
        // Padding is set aside first and the rest split by label width, so the two widths still
        // add up to 2 * h.
        r.Button1Width = share1 * 2 * (h - p) + p;
        r.Button2Width = (1 - share1) * 2 * (h - p) + p;
    }
    r.Button2Inset = r.Button1Width + r.ButtonSpace;
    return r;
}

}  // namespace Quillfern::RateUs

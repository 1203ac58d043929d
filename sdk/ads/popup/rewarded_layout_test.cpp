/*
 * Checks the popup layout on real rects, with content stubs whose heights are constants so that
 * each expected total can be added up by hand. One test runs the width pass and then the height
 * pass on a root with three button slots, another adds up the heights of stacked parts and of the
 * no-video block, and the last moves a target under the background mask. The cases within a test
 * reuse the same objects, so each one also shows that values left by the case before are
 * overwritten.
 */
#include "sdk/ads/popup/rewarded_layout.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/ads/popup/rewarded_contents.h"
#include "sdk/ads/rewarded/rewarded_manager.h"

namespace Quillfern::Ads {
namespace {

using Engine::UI::RectTransform;
using Engine::UI::Testing::UiFixture;

// A content block of a fixed height.
class FixedContent final : public RewardedPopupContentBase {
public:
    // Nonzero although the block's own rect starts empty, so the totals can only come from
    // GetHeight.
    float height = 100;
    [[nodiscard]] float GetHeight() const override { return height; }
};

// A part of a fixed height with the text part's offsets.
class FixedTextPart final : public RewardedPopupContentPartText {
public:
    float fixed = 40;
    // Replaces the text part's own sizing, so no Text object is needed, while the inherited
    // offsets still follow the variant.
    void ConfigureUi() override { SetRtHeight(fixed); }
};

struct Layout : ::testing::Test, UiFixture {
    Layout() : UiFixture(1000, 800) {}
    // The pointer from MakeRect is gone once this returns, so the reference relies on the object
    // being held elsewhere, as by its parent.
    RectTransform& Rect(const char* name, Engine::GameObject& parent, Engine::Vector2 size) {
        return RectOf(*MakeRect(name, parent, {0, 0}, size));
    }
};

TEST_F(Layout, ThePopupIsAsWideAsTheRootAllowsAndAsHighAsItsParts) {
    auto& root = Rect("Root", *canvasObject, {300, 600});
    auto& content = Rect("Content", root.GetGameObject(), {0, 0});
    auto& inner = Rect("Inner", content.GetGameObject(), {0, 0});
    inner.SetAnchorMin({0, 0});
    inner.SetAnchorMax({1, 1});
    auto& title = Rect("Title", inner.GetGameObject(), {0, 0});
    auto configurator = root.GetGameObject().AddComponent<RewardedUiConfigurator>();
    configurator->_rootRectTransform = &root;
    configurator->_contentRectTransform = &content;
    configurator->_innerContentRectTransform = &inner;
    configurator->_titleRectTransform = &title;
    for (const char* name : {"Slot0", "Slot1", "Slot2"}) {
        auto& slot = Rect(name, inner.GetGameObject(), {0, 0});
        // Anchored to the parent's top edge, so a slot further down has a more negative y.
        slot.SetAnchorMin({0, 1});
        slot.SetAnchorMax({1, 1});
        configurator->_buttonsRectTransforms.push_back(&slot);
    }
    struct Width {
        float root;
        bool bottom;
        float width;
    };
    // The maximum applies above 359 when centred (327 + 32) and above 375 at the bottom (365 +
    // 10). So 300 falls short in both variants and gives 300 - 32 = 268 and 300 - 10 = 290, while
    // 400 and 500 reach the maximum.
    for (const auto& w :
         {Width{300, false, 268}, Width{400, false, 327}, Width{300, true, 290}, Width{500, true, 365}}) {
        SCOPED_TRACE(w.root);
        root.SetSizeDelta({w.root, 600});
        configurator->ConfigureWidth(w.bottom);
        EXPECT_FLOAT_EQ(content.SizeDelta().x, w.width);
    }

    auto block = MakeRect("Block", inner.GetGameObject(), {0, 0}, {0, 0})->AddComponent<FixedContent>();
    struct Height {
        const char* name;
        bool special, title, bottom;
        float total;
    };
    // With three slots the button counts are 2, 3 and 1, and there is one gap fewer than buttons,
    // so the single button adds none. The totals are 226, 346 and 180.
    const Height heights[] = {
        {"no title, no special, centred: two buttons", false, false, false, 16 + 100 + 50 * 2 + 10},
        {"title of 20 (28 at least), special: three buttons", true, true, false, 16 + 32 + 28 + 100 + 50 * 3 + 10 * 2},
        {"bottom sheet without special: one button", false, false, true, 30 + 100 + 50},
    };
    for (const auto& h : heights) {
        SCOPED_TRACE(h.name);
        // The preferred title height of 20 is passed in every case, so the cases without a title
        // also show that it is ignored then.
        configurator->ConfigureHeight(*block, h.special, 20, h.title, h.bottom);
        EXPECT_FLOAT_EQ(content.SizeDelta().y, h.total);
    }
    // The slots follow the content block, 60 apart (positions are of their centres).
    configurator->ConfigureHeight(*block, false, 20, false, false);
    // Without a title the block starts at 0 and ends at 100, where slot 1 begins; half of its
    // height of 50 brings the centre to 125. Slot 0 is not checked, as it is not placed without a
    // special button.
    EXPECT_FLOAT_EQ(-configurator->_buttonsRectTransforms[1]->AnchoredPosition().y, 100 + 25);
    EXPECT_FLOAT_EQ(-configurator->_buttonsRectTransforms[2]->AnchoredPosition().y, 160 + 25);
}

TEST_F(Layout, ContentHeightsAddOffsetsGapsAndParts) {
    RewardedManager manager;
    RewardedItem item;
    for (const bool bottom : {false, true}) {
        SCOPED_TRACE(bottom ? "bottom" : "centred");
        auto holder = MakeRect("Composite", *canvasObject, {0, 0}, {300, 0});
        auto composite = holder->AddComponent<RewardedPopupContentComposite>();
        // Has to precede Setup, because the parts' offsets and the gap depend on the variant.
        composite->IsBottomPopup = bottom;
        auto part = MakeRect("Text", *holder, {0, 0}, {300, 40})->AddComponent<FixedTextPart>();
        composite->Setup(item, manager, {part.get()});
        // A single part has no gap, only its own two offsets: 72 at the bottom and 96 centred.
        EXPECT_FLOAT_EQ(composite->GetHeight(), bottom ? 16 + 40 + 16 : 24 + 40 + 32);

        auto two = MakeRect("Two", *canvasObject, {0, 0}, {300, 0})->AddComponent<RewardedPopupContentComposite>();
        two->IsBottomPopup = bottom;
        auto a = MakeRect("A", two->GetGameObject(), {0, 0}, {300, 40})->AddComponent<FixedTextPart>();
        auto b = MakeRect("B", two->GetGameObject(), {0, 0}, {300, 40})->AddComponent<FixedTextPart>();
        two->Setup(item, manager, {a.get(), b.get()});
        const float gap = bottom ? 16 : 24;
        // Between the parts only the gap counts; the bottom offset of a and the top offset of b
        // are left out. That makes 16 + 40 + 16 + 40 + 16 = 128 at the bottom and 24 + 40 + 24 +
        // 40 + 32 = 160 centred.
        EXPECT_FLOAT_EQ(two->GetHeight(), a->GetOffsetTop() + 40 + gap + 40 + b->GetOffsetBottom());
        // Here y is the part's top edge, with no half height added as for the slots: 72 at the
        // bottom, 88 centred.
        EXPECT_FLOAT_EQ(-RectOf(b->GetGameObject()).AnchoredPosition().y, a->GetOffsetTop() + 40 + gap);
    }
    auto noAds = MakeRect("NoAds", *canvasObject, {0, 0}, {300, 0});
    auto icon = MakeRect("Icon", *noAds, {0, 0}, {70, 70});
    auto content = noAds->AddComponent<RewardedPopupContentNoAds>();
    content->_iconContainer = &RectOf(*icon);
    content->Setup(item, manager);
    // The centred variant without a text: the icon's 70 and an offset of 32 above and below it.
    EXPECT_FLOAT_EQ(content->GetHeight(), 134);
}

TEST_F(Layout, TheMaskFramesAHoleOverItsTarget) {
    auto& full = Rect("Full", *canvasObject, {1000, 800});
    auto mask = full.GetGameObject().AddComponent<RewardedMask>();
    mask->_fullRect = &full;
    mask->_topPart = &Rect("Top", full.GetGameObject(), {0, 0});
    mask->_bottomPart = &Rect("Bottom", full.GetGameObject(), {0, 0});
    auto& hole = Rect("Hole", full.GetGameObject(), {0, 0});
    mask->_maskImagePart = &hole;
    // The side parts are children of the hole, so they move with it and are hidden with it.
    mask->_maskLeftPart = &Rect("Left", hole.GetGameObject(), {0, 0});
    mask->_maskRightPart = &Rect("Right", hole.GetGameObject(), {0, 0});
    auto& target = Rect("Target", full.GetGameObject(), {200, 100});

    mask->UpdateBackground(true, &target);
    // A centred target leaves (1000 - 200) / 2 at each side and (800 - 100) / 2 above and below.
    EXPECT_FLOAT_EQ(mask->_maskLeftPart->SizeDelta().x, 400);
    EXPECT_FLOAT_EQ(mask->_maskRightPart->SizeDelta().x, 400);
    EXPECT_FLOAT_EQ(mask->_topPart->SizeDelta().y, 350);
    EXPECT_FLOAT_EQ(mask->_bottomPart->SizeDelta().y, 350);

    // Moving right by 100 and down by 50 shifts those amounts from one side to the other; the
    // pairs still add up to 800 and 700.
    target.SetAnchoredPosition({100, -50});
    mask->UpdateBackground(true, &target);
    EXPECT_FLOAT_EQ(mask->_maskLeftPart->SizeDelta().x, 500);
    EXPECT_FLOAT_EQ(mask->_maskRightPart->SizeDelta().x, 300);
    EXPECT_FLOAT_EQ(mask->_topPart->SizeDelta().y, 400);
    EXPECT_FLOAT_EQ(mask->_bottomPart->SizeDelta().y, 300);

    // Runs last, so the top and bottom parts must also lose the edge anchors that framing gave
    // them.
    mask->UpdateBackground(false, nullptr);
    EXPECT_FALSE(hole.GetGameObject().ActiveSelf());
    EXPECT_EQ(mask->_topPart->AnchorMin(), (Engine::Vector2{0, 0.5f}));
    EXPECT_EQ(mask->_bottomPart->AnchorMax(), (Engine::Vector2{1, 0.5f}));
}

}  // namespace
}  // namespace Quillfern::Ads

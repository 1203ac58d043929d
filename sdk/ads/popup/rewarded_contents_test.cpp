#include "sdk/ads/popup/rewarded_contents.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/ads/popup/rewarded_popup_parts.h"
#include "sdk/ads/popup/testing/popup_fixture.h"

namespace Quillfern::Ads {
namespace {

using Engine::UI::RectTransform;

class RewardedContentsTest : public Testing::PopupFixture {
protected:
    // A block as the popup holds one: across the full width of a 300 wide parent.
    Engine::GameObject& Holder(const char* name) {
        _objects.push_back(RectTransform::Create("Parent"));
        static_cast<RectTransform&>(_objects.back()->GetTransform()).SetSizeDelta({300, 400});
        auto& block = StretchedChild(name, *_objects.back());
        auto& rt = static_cast<RectTransform&>(block.GetTransform());
        rt.SetAnchorMin({0, 1});
        rt.SetAnchorMax({1, 1});
        return block;
    }
    static RectTransform& RectOf(Engine::Component& c) { return static_cast<RectTransform&>(c.GetTransform()); }

private:
    std::vector<std::shared_ptr<Engine::GameObject>> _objects;
};

// The counter reads the request's count through the mask and grows with its
// text, never below its minimum; the block keeps its fixed height.
TEST_F(RewardedContentsTest, TheCountedPictureWritesTheCountAndSizesItsCounter) {
    const auto item = Testing::JokerOffer();
    Init({item});
    auto& root = Holder("Counted");
    auto content = root.AddComponent<RewardedPopupContentSpriteCounted>();
    auto counter = RectTransform::Create("Counter", &root.GetTransform());
    content->_counterRoot = &static_cast<RectTransform&>(counter->GetTransform());
    content->_counterRoot->SetSizeDelta({10, 36});
    content->_counterText = &PopupText("Count", *counter, 22, "rw_callout", true);
    content->_icon = StretchedChild("Icon", root).AddComponent<Engine::UI::Image>().get();
    struct Case {
        std::int32_t count;
        const char* text;
    };
    float previous = 0;
    for (const auto& c : {Case{1, "x1"}, Case{1234567, "x1234567"}}) {
        SCOPED_TRACE(c.text);
        manager->CountRewards = c.count;
        content->Setup(item, *manager);
        EXPECT_EQ(content->_counterText->GetText(), c.text);
        const float width = content->_counterRoot->SizeDelta().x;
        EXPECT_GE(width, content->_minWidth);
        EXPECT_GE(width, content->_counterText->PreferredWidth() + content->_offsets - 0.01f);
        EXPECT_GT(width, previous);
        previous = width;
        EXPECT_FLOAT_EQ(content->GetHeight(), 189);
        EXPECT_FLOAT_EQ(RectOf(*content).SizeDelta().y, 189);
        EXPECT_NE(content->_icon->Sprite(), nullptr) << "without a registered picture the gift shows";
    }
}

// The description block is as high as its text plus both offsets, and its text
// sits below the top offset.
TEST_F(RewardedContentsTest, TheTextBlockIsItsDescriptionBetweenItsOffsets) {
    const auto item = Testing::JokerOffer();
    Init({item});
    auto& root = Holder("Text");
    auto content = root.AddComponent<RewardedPopupContentText>();
    content->_text = &PopupText("Description", root, 18, "rw_description");
    content->_offsetTop = 12;
    content->_offsetBottom = 20;
    content->Setup(item, *manager);
    EXPECT_EQ(content->_text->GetText(), "Watch a video to get a joker and keep playing");
    const float text = content->_text->PreferredHeight();
    ASSERT_GT(text, 0);
    EXPECT_FLOAT_EQ(RectOf(*content->_text).SizeDelta().y, text);
    EXPECT_FLOAT_EQ(content->GetHeight(), text + 32);
    EXPECT_FLOAT_EQ(RectOf(*content).SizeDelta().y, text + 32);
    EXPECT_FLOAT_EQ(RectOf(*content->_text).AnchoredPosition().y, -12);

    content->_text = nullptr;  // a template without its text: only the offsets
    content->Setup(item, *manager);
    EXPECT_FLOAT_EQ(content->GetHeight(), 32);
}

}  // namespace
}  // namespace Quillfern::Ads

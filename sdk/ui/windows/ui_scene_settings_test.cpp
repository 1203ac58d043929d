#include "sdk/ui/windows/ui_scene_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "sdk/ui/windows/ui_scene_settings_lazy.h"

namespace Quillfern::UI {
namespace {

// Templates that are neither views nor windows: a banner and a kind of it, and a widget.
class Banner : public Engine::Component {};
class WideBanner final : public Banner {};
class Widget final : public Engine::Component {};

struct OtherTemplates : ::testing::Test {
    Engine::FramePump pump;
    std::vector<std::shared_ptr<Engine::GameObject>> objects;

    template <typename T>
    std::shared_ptr<T> Make(const std::string& name) {
        auto object = Engine::GameObject::Create(name);
        object->SetActive(false);
        objects.push_back(object);
        return object->AddComponent<T>();
    }
};

TEST_F(OtherTemplates, APlainAssetFindsThemByTypeWithTheOtherDeviceAsFallback) {
    UiSceneSettings settings;
    auto phoneWide = Make<WideBanner>("phone wide");
    auto tabletBanner = Make<Banner>("tablet banner");
    auto tabletWidget = Make<Widget>("tablet widget");
    settings.phone.UiTemplates = {nullptr, phoneWide};
    settings.tablet.UiTemplates = {tabletBanner, tabletWidget};

    struct Case {
        const char* what;
        bool tablet;
        Engine::Component* banner;
        Engine::Component* wide;
        Engine::Component* widget;
    };
    for (const Case& c : {Case{"phone", false, phoneWide.get(), phoneWide.get(), tabletWidget.get()},
                          Case{"tablet", true, tabletBanner.get(), phoneWide.get(), tabletWidget.get()}}) {
        SCOPED_TRACE(c.what);
        // A kind of banner answers a request for banners; an empty slot is skipped.
        EXPECT_EQ(settings.GetTemplate<Banner>(c.tablet), c.banner);
        EXPECT_EQ(settings.GetTemplate<WideBanner>(c.tablet), c.wide);
        EXPECT_EQ(settings.GetTemplate<Widget>(c.tablet), c.widget);
    }
    EXPECT_EQ(settings.GetAllTemplates(false), (std::vector<Engine::Component*>{phoneWide.get()}));

    // Only an entry of exactly that type, and only in the asked device's list.
    auto newWide = Make<WideBanner>("new wide");
    EXPECT_FALSE(settings.ReplaceTemplate<WideBanner>(newWide, true));
    auto newBanner = Make<Banner>("new banner");
    EXPECT_FALSE(settings.ReplaceTemplate<Banner>(newBanner, false)) << "the phone holds only a kind of banner";
    EXPECT_TRUE(settings.ReplaceTemplate<WideBanner>(newWide, false));
    EXPECT_EQ(settings.GetTemplate<WideBanner>(false), newWide.get());
    EXPECT_EQ(settings.tablet.UiTemplates[0], tabletBanner);

    // An aggregate answers with its first member that has one and joins the members' lists.
    auto other = std::make_shared<UiSceneSettings>();
    auto otherWidget = Make<Widget>("other widget");
    other->phone.UiTemplates = {otherWidget};
    UiSceneSettingsAggregate aggregate;
    aggregate.members = {nullptr, other, std::make_shared<UiSceneSettings>(settings)};
    EXPECT_EQ(aggregate.GetTemplate<Widget>(false), otherWidget.get());
    EXPECT_EQ(aggregate.GetTemplate<WideBanner>(false), newWide.get());
    EXPECT_EQ(aggregate.GetAllTemplates(false), (std::vector<Engine::Component*>{otherWidget.get(), newWide.get()}));
}

TEST_F(OtherTemplates, ALazyAssetRecordsThemWhenCopiedAndAsksTheOtherDeviceWhenItHasNone) {
    UiSceneSettings source;
    auto banner = Make<Banner>("banner");
    auto widget = Make<Widget>("widget");
    source.phone.UiTemplates = {banner, nullptr};
    source.tablet.UiTemplates = {widget};
    UiSceneSettingsLazy lazy;
    lazy.CopyFrom(&source);
    ASSERT_EQ(lazy.phone.Objects.size(), 1u);
    EXPECT_EQ(lazy.phone.Objects[0].TypeStr, typeid(Banner).name());

    EXPECT_EQ(lazy.phone.FindObject<Banner>(), banner);
    EXPECT_EQ(lazy.phone.FindObject<Widget>(), nullptr);
    EXPECT_EQ(lazy.phone.FindObjectIndex(typeid(Widget)), -1);
    EXPECT_EQ(lazy.GetTemplate<Widget>(false), widget.get()) << "from the tablet's list";
    EXPECT_EQ(lazy.GetTemplate<Banner>(true), banner.get()) << "from the phone's list";

    // A replaced entry keeps its recorded name; an empty entry is listed too.
    auto newBanner = Make<Banner>("new banner");
    EXPECT_TRUE(lazy.ReplaceTemplate(newBanner, false));
    EXPECT_EQ(lazy.GetTemplate<Banner>(false), newBanner.get());
    EXPECT_FALSE(lazy.ReplaceTemplate(Make<Widget>("new widget"), false));
    lazy.phone.Objects.emplace_back();
    EXPECT_EQ(lazy.GetAllTemplates(false), (std::vector<Engine::Component*>{newBanner.get(), nullptr}));
    lazy.phone.Clear();
    EXPECT_TRUE(lazy.phone.GetAllObjects().empty());
}

}  // namespace
}  // namespace Quillfern::UI

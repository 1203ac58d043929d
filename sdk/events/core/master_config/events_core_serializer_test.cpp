/*
 * Checks that the facade sends each supported record to the container of its own type, in both
 * directions, and refuses other types with a message. It also covers what is left in the caller's
 * output after a failure: an empty optional or an empty byte list.
 */
#include "sdk/events/core/master_config/events_core_serializer.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

namespace Quillfern::Events::Core {
namespace {

constexpr std::uint32_t Banner = static_cast<std::uint32_t>(EventPackageType::Banner);
[[maybe_unused]] constexpr std::uint32_t Resources = static_cast<std::uint32_t>(EventPackageType::Resources);
constexpr std::uint32_t Levels = static_cast<std::uint32_t>(EventPackageType::Levels);

using Serializer::SerializerError;

TEST(EventsCoreSerializer, SupportsExactlyItsThreeRootTypesInOrder) {
    EventsCoreSerializer facade;
    const std::vector<std::type_index> expected = {typeid(MasterConfig), typeid(CdnResponse),
                                                   typeid(PackagesCachingControllerData)};
    // Compares whole lists, so the order of the types counts as well as their number.
    EXPECT_EQ(facade.SupportedTypes(), expected);
    for (const auto& type : expected) {
        EXPECT_TRUE(facade.IsTypeSupported(type));
    }
    EXPECT_FALSE(facade.IsTypeSupported(typeid(MasterConfigEvent)));
    // This record occurs inside a supported root but is not a root itself, so it cannot be read or
    // written on its own.
    EXPECT_FALSE(facade.IsTypeSupported(typeid(CachedPackageMeta)));
}

TEST(EventsCoreSerializer, GenericFormsRouteToTheMatchingContainer) {
    EventsCoreSerializer facade;
    PackagesCachingControllerData data;
    data.Registry = std::vector<CachedPackageMeta>{{Banner, 1, 100}, {Levels, 4, 5}};
    data.ToUpdate = std::vector<CachedPackageMeta>{{Banner, 1, 200}};

    std::vector<std::uint8_t> bytes;
    SerializerError error;
    ASSERT_TRUE(facade.TrySerializeGeneric(data, bytes, error)) << error.Message;
    // The facade must give exactly the container's own bytes, so data written through either can
    // be read through the other.
    EXPECT_EQ(bytes, PackagesCachingControllerDataGeneratedContainer::SerializeContainer(data));

    std::optional<PackagesCachingControllerData> back;
    ASSERT_TRUE(facade.TryDeserializeGeneric(bytes, back, error)) << error.Message;
    EXPECT_EQ(back, data);

    // The same bytes asked for as another root type fail on the marker's
    // description, not silently.
    std::optional<CdnResponse> wrong;
    EXPECT_FALSE(facade.TryDeserializeGeneric(bytes, wrong, error));
    EXPECT_FALSE(wrong.has_value());
}

TEST(EventsCoreSerializer, RefusesEveryOtherTypeWithTheFacadeMessage) {
    EventsCoreSerializer facade;
    // These are valid bytes of a supported type, so the refusal below is due to the type asked for
    // and not to the data.
    const std::vector<std::uint8_t> bytes =
        MasterConfigGeneratedContainer::SerializeContainer(MasterConfig{true, std::nullopt, std::nullopt});
    SerializerError error;

    // Starts with a value to show that a refused read clears it.
    std::optional<MasterConfigEvent> event = MasterConfigEvent{};
    EXPECT_FALSE(facade.TryDeserializeGeneric(bytes, event, error));
    EXPECT_FALSE(event.has_value());
    EXPECT_EQ(error.Message, "Type 'MasterConfigEvent' is not supported by 'EventsCoreSerializer' facade");

    // Filled beforehand for the same reason: a refused write must not leave old bytes that could
    // pass for a result.
    std::vector<std::uint8_t> out{1, 2};
    EXPECT_FALSE(facade.TrySerializeGeneric(CachedPackageMeta{}, out, error));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(error.Message, "Type 'CachedPackageMeta' is not supported by 'EventsCoreSerializer' facade");
}

}  // namespace
}  // namespace Quillfern::Events::Core

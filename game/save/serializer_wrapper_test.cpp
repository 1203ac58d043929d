/*
 * Checks which types SerializerWrapper takes, which bytes it gives and how it fails. A failed
 * Serialize gives a false result and a failed Deserialize gives back the caller's default, and
 * both leave an entry in the recording reporter. The last test goes to the HarrowdeckSerializer
 * facade directly, which hands its failure back in an error argument. Google Test builds a new
 * fixture for each test, so the report counts start at zero each time.
 */
#include "game/save/serializer_wrapper.h"

#include <gtest/gtest.h>

#include <string>

#include "game/save/harrowdeck_serializer.h"
#include "game/save/recording_reporter.h"

namespace Harrowdeck::Core::Data {
namespace {

// Its underlying type is int32_t, which is supported, yet the enum is refused: support goes by the
// exact type, not by its representation.
enum class SomeEnum : std::int32_t { A = 1 };
struct DerivedSettings : SettingsData {};

class SerializerWrapperTest : public ::testing::Test {
protected:
    // Must stay declared before the serializer, which is built from it; members are initialised in
    // declaration order.
    RecordingReporter reporter;
    SerializerWrapper serializer{reporter.Lazy()};
};

// The checks run at compile time, so a change to the supported set stops the build rather than
// failing a run.
TEST_F(SerializerWrapperTest, SupportsExactlyTheRecordAndPlainTypes) {
    static_assert(SerializerWrapper::IsDataTypeSupported<GameSave>());
    static_assert(SerializerWrapper::IsDataTypeSupported<LevelsSequenceData>());
    static_assert(SerializerWrapper::IsDataTypeSupported<std::int32_t>());
    static_assert(SerializerWrapper::IsDataTypeSupported<std::int64_t>());
    static_assert(SerializerWrapper::IsDataTypeSupported<bool>());
    static_assert(SerializerWrapper::IsDataTypeSupported<std::string>());
    static_assert(SerializerWrapper::IsDataTypeSupported<StringList>());
    static_assert(SerializerWrapper::IsDataTypeSupported<StringDictionary>());
    static_assert(!SerializerWrapper::IsDataTypeSupported<float>());
    static_assert(!SerializerWrapper::IsDataTypeSupported<SomeEnum>());
    static_assert(!SerializerWrapper::IsDataTypeSupported<DerivedSettings>());
    static_assert(!SerializerWrapper::IsDataTypeSupported<std::int16_t>());
    SUCCEED();
}

TEST_F(SerializerWrapperTest, APlainValueAndItsBoxAreTheSameBytes) {
    const auto plain = serializer.Serialize<std::int32_t>(7);
    const auto boxed = serializer.Serialize(QuillSerializedInt(7));
    ASSERT_TRUE(plain && boxed);
    EXPECT_EQ(*plain, *boxed);
    EXPECT_EQ(plain->size(), 28u);
    // The default 0 differs from the stored 7, so the result can only have come from the bytes.
    EXPECT_EQ(serializer.Deserialize<std::int32_t>(*plain, 0), 7);
    EXPECT_EQ(serializer.Deserialize(*plain, QuillSerializedInt{}).Value, 7);

    const StringList list{"a", "b"};
    const auto listBytes = serializer.Serialize(list);
    ASSERT_TRUE(listBytes);
    EXPECT_EQ(serializer.Deserialize(*listBytes, QuillSerializedStringList{}).Values, list);
    EXPECT_EQ(serializer.Deserialize(*listBytes, StringList{}), list);
    // A failed read would only show as a default value, so the absence of reports is checked as
    // well.
    EXPECT_TRUE(reporter.Reports.empty());
}

// IsDataTypeSupported refuses DerivedSettings, yet Serialize accepts it, and the bytes read back
// as plain SettingsData.
TEST_F(SerializerWrapperTest, ADerivedRecordIsWrittenAsItsBase) {
    DerivedSettings derived;
    derived.Sound = true;
    const auto bytes = serializer.Serialize(derived);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(serializer.Deserialize(*bytes, SettingsData{}).Sound);
}

TEST_F(SerializerWrapperTest, FailuresAreReportedAndGiveTheDefault) {
    const auto saveBytes = serializer.Serialize(GameSave{});  // no statistics: refused
    EXPECT_FALSE(saveBytes);
    // ASSERT rather than EXPECT, because the next lines index Reports[0].
    ASSERT_EQ(reporter.Reports.size(), 1u);
    EXPECT_EQ(reporter.Reports[0].Source, "serialization");
    EXPECT_EQ(reporter.Reports[0].Reason, ExceptionReason::converting_exception);
    // Object names the type passed to Serialize, while the message names the inner part that was
    // null.
    EXPECT_EQ(reporter.Reports[0].Object, "Harrowdeck.Core.Data.GameSave");
    EXPECT_EQ(reporter.Reports[0].Message, "[Serializer] Try serialize null object of type 'GameStats'");

    GameSave save;
    save.Stats = GameStats{};
    const auto bytes = serializer.Serialize(save);
    ASSERT_TRUE(bytes);
    // The bytes are valid but hold a GameSave: marker 10 is found where an int's 1 is awaited, so
    // the default -3 comes back.
    EXPECT_EQ(serializer.Deserialize<std::int32_t>(*bytes, -3), -3);
    ASSERT_EQ(reporter.Reports.size(), 2u);
    EXPECT_EQ(reporter.Reports[1].Source, "deserialization");
    EXPECT_EQ(reporter.Reports[1].Object, "System.Int32");
    EXPECT_EQ(reporter.Reports[1].Message,
              "QuillSerializedIntGeneratedContainer. DeserializeContent. wrong marker. has: 10, wait: 1");

    const std::vector<std::uint8_t> garbage{2, 0, 0};
    // The default's type selects what is read, hence a std::string and not a bare literal.
    EXPECT_EQ(serializer.Deserialize(garbage, std::string("fallback")), "fallback");
    EXPECT_EQ(reporter.Reports.back().Message, "[Serializer] Required version not equal to supported. required 2");
}

TEST_F(SerializerWrapperTest, OverLongValuesAreReportedNotThrown) {
    const std::string tooLong(70000, 'x');
    EXPECT_FALSE(serializer.Serialize(tooLong));
    ASSERT_EQ(reporter.Reports.size(), 1u);
    EXPECT_EQ(reporter.Reports[0].Object, "System.String");
    EXPECT_NE(reporter.Reports[0].Message.find("too long string"), std::string::npos);
}

TEST(HarrowdeckSerializer, AcceptsOnlyItsRecordTypes) {
    HarrowdeckSerializer facade;
    EXPECT_EQ(facade.SupportedTypes().size(), 23u);
    EXPECT_EQ(facade.SupportedTypes().front(), std::type_index(typeid(GameSave)));
    EXPECT_EQ(facade.SupportedTypes().back(), std::type_index(typeid(LevelsSequenceData)));

    std::vector<std::uint8_t> bytes;
    Quillfern::Serializer::SerializerError error;
    // The wrapper takes a plain int32_t but the facade does not; here the value has to be boxed in
    // QuillSerializedInt, as below.
    EXPECT_FALSE(HarrowdeckSerializer::TrySerializeGenericStatic(std::int32_t{5}, bytes, error));
    EXPECT_EQ(error.Message, "Type 'int' is not supported by 'HarrowdeckSerializer' facade");

    ASSERT_TRUE(facade.TrySerializeGeneric(QuillSerializedInt(5), bytes, error));
    std::optional<MigrationKeys> keys;
    // The bytes hold a boxed int, so reading MigrationKeys fails at the marker, leaves the
    // optional empty and replaces the earlier error message.
    EXPECT_FALSE(facade.TryDeserializeGeneric(bytes, keys, error));
    EXPECT_FALSE(keys.has_value());
    EXPECT_EQ(error.Message, "MigrationKeysGeneratedContainer. DeserializeContent. wrong marker. has: 1, wait: 40");
}

}  // namespace
}  // namespace Harrowdeck::Core::Data

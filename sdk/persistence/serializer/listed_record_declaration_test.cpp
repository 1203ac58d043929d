/*
 * Checks that a container declared from a field list writes only the indexed fields, and that a
 * container declared by hand with the same ids and indexes reads those bytes to the same values.
 */
#include "sdk/persistence/serializer/listed_record_declaration.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/persistence/serializer/generated_container.h"

namespace Quillfern::Serializer {
namespace {

// The same record twice: once with a field list that also names a member no
// stream holds, once declared field by field.
struct ListedTally {
    std::int32_t Count = 0;
    std::string Note = "unsaved";
    std::vector<std::int32_t> Marks;
};
// Note is listed without an index, so it belongs to the list but not to the stream. Marks takes
// index 7, leaving a gap after 0.
QUILL_RECORD_FIELDS(ListedTally, QUILL_RECORD_FIELD_AT(0, Count), QUILL_RECORD_FIELD(Note),
                    QUILL_RECORD_FIELD_AT(7, Marks));
QUILL_CONTAINER_OF_FIELDS(ListedTally, 21, 21, Generation::StrictV1);

struct HandTally {
    std::int32_t Count = 0;
    std::vector<std::int32_t> Marks;
};
QUILL_CONTAINER(HandTally, 21, 21, Generation::StrictV1, QUILL_FIELD(0, Count), QUILL_FIELD(7, Marks));

TEST(ListedRecordDeclaration, OnlyStreamedFieldsAreWrittenWithTheIndexesOfTheList) {
    constexpr auto listed = DefinitionOf<ListedTally>;
    static_assert(std::tuple_size_v<decltype(listed.FieldList)> == 2);
    // The second streamed field keeps its declared index 7 instead of being numbered by its
    // position.
    static_assert(std::tuple_element_t<1, decltype(listed.FieldList)>::FieldIndex == 7);
    static_assert(listed.IsContainer && listed.ContainerId == 21 && listed.ClassId == 21);

    const ListedTally tally{4, "kept out", {1, 2}};
    auto bytes = GeneratedContainer<ListedTally>::SerializeContainer(tally);
    const auto back = GeneratedContainer<ListedTally>::DeserializeContainer(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Count, 4);
    EXPECT_EQ(back->Marks, (std::vector<std::int32_t>{1, 2}));
    // "kept out" was never written, so the record read back shows the member's default.
    EXPECT_EQ(back->Note, "unsaved");

    // The field-by-field declaration reads the same bytes.
    const auto hand = GeneratedContainer<HandTally>::DeserializeContainer(bytes);
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->Count, 4);
    EXPECT_EQ(hand->Marks, (std::vector<std::int32_t>{1, 2}));
}

}  // namespace
}  // namespace Quillfern::Serializer

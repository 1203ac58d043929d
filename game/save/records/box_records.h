#pragma once
// One-field records through which plain values are stored in the binary
// format: an int, a long, a bool, a string, a string list and a string
// dictionary each travel inside the box of their type (field index 0), so a
// plain value and its box are the same bytes on disk.
//
// The binary format writes an empty string or collection as a count of 0 and
// reads that back as an empty value, so "absent" and "empty" are one state
// here.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/save/records/after_serialization_validate.h"
#include "sdk/persistence/serializer/field_list.h"

namespace Harrowdeck::Core::Data {

struct QuillSerializedInt {
    std::int32_t Value = 0;
    QuillSerializedInt() = default;
    explicit QuillSerializedInt(std::int32_t value) : Value(value) {}
    bool operator==(const QuillSerializedInt&) const = default;
};
QUILL_RECORD_FIELDS(QuillSerializedInt, QUILL_RECORD_FIELD_AT(0, Value))

struct QuillSerializedLong {
    std::int64_t Value = 0;
    QuillSerializedLong() = default;
    explicit QuillSerializedLong(std::int64_t value) : Value(value) {}
    bool operator==(const QuillSerializedLong&) const = default;
};
QUILL_RECORD_FIELDS(QuillSerializedLong, QUILL_RECORD_FIELD_AT(0, Value))

struct QuillSerializedBool {
    bool Value = false;
    QuillSerializedBool() = default;
    explicit QuillSerializedBool(bool value) : Value(value) {}
    bool operator==(const QuillSerializedBool&) const = default;
};
QUILL_RECORD_FIELDS(QuillSerializedBool, QUILL_RECORD_FIELD_AT(0, Value))

struct QuillSerializedString {
    std::string Value;
    QuillSerializedString() = default;
    explicit QuillSerializedString(std::string value) : Value(std::move(value)) {}
    bool operator==(const QuillSerializedString&) const = default;
};
QUILL_RECORD_FIELDS(QuillSerializedString, QUILL_RECORD_FIELD_AT(0, Value))

struct QuillSerializedStringList : IAfterSerializationValidate {
    std::vector<std::string> Values;
    QuillSerializedStringList() = default;
    explicit QuillSerializedStringList(std::vector<std::string> values) : Values(std::move(values)) {}
    // An absent list reads back empty already; nothing to repair.
    void Validate() override {}
    bool operator==(const QuillSerializedStringList& other) const { return Values == other.Values; }
};
QUILL_RECORD_FIELDS(QuillSerializedStringList, QUILL_RECORD_FIELD_AT(0, Values))

struct QuillSerializedStringsDictionary : IAfterSerializationValidate {
    std::map<std::string, std::string> Values;
    QuillSerializedStringsDictionary() = default;
    explicit QuillSerializedStringsDictionary(std::map<std::string, std::string> values) : Values(std::move(values)) {}
    void Validate() override {}
    bool operator==(const QuillSerializedStringsDictionary& other) const { return Values == other.Values; }
};
QUILL_RECORD_FIELDS(QuillSerializedStringsDictionary, QUILL_RECORD_FIELD_AT(0, Values))

}  // namespace Harrowdeck::Core::Data

#pragma once
// The parsed description block of a container: one class record per record
// class used by the content, each with its fields' indexes and type
// descriptors. Two parallel families exist (the first and the second
// generation of generated code); they hold the same data and differ only in
// how a class is looked up (GetClass versus TryGetClass).

#include <array>
#include <cstdint>
#include <vector>

namespace Quillfern::Serializer {

// Type ids of the wire format.
struct TypeIds {
    static constexpr uint8_t FirstValueType = 200;
    static constexpr uint8_t Bool = 200;
    static constexpr uint8_t Byte = 201;
    static constexpr uint8_t Short = 202;
    static constexpr uint8_t UShort = 203;
    static constexpr uint8_t Int = 204;
    static constexpr uint8_t UInt = 205;
    static constexpr uint8_t Long = 206;
    static constexpr uint8_t ULong = 207;
    static constexpr uint8_t String = 208;
    static constexpr uint8_t Array = 209;
    static constexpr uint8_t List = 210;
    static constexpr uint8_t Dictionary = 211;
    static constexpr uint8_t Reserved2 = 212;
    static constexpr uint8_t Float = 213;
    static constexpr uint8_t Reserved8 = 214;
};

// One type descriptor: a field of a class record (Index set) or the element,
// key or value descriptor of a collection (Index left 0).
template <int Generation>
struct BasicDescriptionClassField {
    uint8_t Id = 0;
    uint8_t Index = 0;
    // One element descriptor for arrays and lists, key then value for
    // dictionaries, empty otherwise.
    std::vector<BasicDescriptionClassField> Subfields;

    [[nodiscard]] bool IsCollection() const { return Id >= TypeIds::Array && Id <= TypeIds::Dictionary; }
    [[nodiscard]] bool IsDefaultTypeField() const { return Id > 199; }
};

template <int Generation>
struct BasicDescriptionClass {
    uint8_t Id = 0;
    uint8_t FieldCount = 0;
    std::vector<BasicDescriptionClassField<Generation>> Fields;
};

// Limits that bound the work of one read, so that a damaged or hostile input
// fails cleanly instead of exhausting memory or the stack.
struct ReadLimits {
    static constexpr int32_t MaxDepth = 128;
    // Collection elements created plus values skipped; a container read
    // sets it to 2^20 + 8 x (input bytes), so a damaged description that
    // fans out fails at once.
    int64_t ElementBudget = int64_t{1} << 22;
    int32_t Depth = 0;  // nested records being read
};

template <int Generation>
class BasicDescription {
public:
    using ClassRecord = BasicDescriptionClass<Generation>;

    std::vector<ClassRecord> Classes;
    // Bookkeeping of the read that uses this description.
    mutable ReadLimits Limits;

    // Appends a class record; the first record of an id is the one lookups find.
    void Add(ClassRecord record) {
        if (_first[record.Id] < 0) {
            _first[record.Id] = static_cast<int32_t>(Classes.size());
        }
        Classes.push_back(std::move(record));
    }

    // The first class record with the id, or nullptr.
    [[nodiscard]] const ClassRecord* Find(uint8_t classId) const {
        const int32_t at = _first[classId];
        if (at >= 0 && static_cast<size_t>(at) < Classes.size() && Classes[at].Id == classId) {
            return &Classes[at];
        }
        // Classes may have been edited directly; fall back to a scan.
        for (const auto& c : Classes) {
            if (c.Id == classId) {
                return &c;
            }
        }
        return nullptr;
    }

private:
    std::array<int32_t, 256> _first = MakeEmptyIndex();

    static constexpr std::array<int32_t, 256> MakeEmptyIndex() {
        std::array<int32_t, 256> a{};
        for (auto& v : a) {
            v = -1;
        }
        return a;
    }
};

// First generation: lookup answers the record or nullptr.
using SerializationDescriptionClassField = BasicDescriptionClassField<1>;
using SerializationDescriptionClass = BasicDescriptionClass<1>;
class SerializationDescription : public BasicDescription<1> {
public:
    [[nodiscard]] const SerializationDescriptionClass* GetClass(uint8_t classId) const { return Find(classId); }
};

// Second generation: lookup answers true with a copy of the record, or false
// with an empty record.
using SerializationDescriptionClassFieldV2 = BasicDescriptionClassField<2>;
using SerializationDescriptionClassV2 = BasicDescriptionClass<2>;
class SerializationDescriptionV2 : public BasicDescription<2> {
public:
    bool TryGetClass(uint8_t classId, SerializationDescriptionClassV2& record) const {
        if (const auto* found = Find(classId)) {
            record = *found;
            return true;
        }
        record = SerializationDescriptionClassV2{};
        return false;
    }
};

// The 18 header bytes after the version byte.
struct SerializationHeader {
    uint16_t PayloadType = 0;
    uint16_t PayloadVersion = 0;
    uint32_t DescriptionPointer = 0;
    uint16_t DescriptionLength = 0;
    uint32_t ContentPointer = 0;
    uint32_t ContentLength = 0;
};
struct SerializationHeaderV2 : SerializationHeader {};

}  // namespace Quillfern::Serializer

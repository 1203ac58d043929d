/*
 * Maps C++ field types at compile time to their stored form, through specialisations of Codec that
 * share one set of static functions. Descriptor and CollectClasses describe the type, AddSize
 * counts the bytes a value takes, and Write and Read move the cursor p through the buffer.
 * Containers and optionals call the codecs of their element types, so nested types resolve
 * recursively, while records hand over to GeneratedClass, which is only declared here. AddSize and
 * Write of a codec must agree byte for byte, and Read must consume what Write produced. The read
 * context travels through each nested Read, so collections at different depths draw on the same
 * element budget.
 */
#pragma once
// How each kind of field value is described, sized, written and read. One
// Codec<V> per value kind; the generated operations of a record call the
// codec of each of its fields. Supported field types:
//   bool; 8-, 16-, 32-, 64-bit integers (signed except 8-bit); float; enums
//   (as their underlying integer); std::string (empty = absent) and
//   std::optional<std::string>; std::vector<E> (list), Array<E> (array),
//   ByteArray (byte array), std::map / std::unordered_map (dictionary), each
//   also inside std::optional; records by value, or as std::shared_ptr,
//   std::unique_ptr or std::optional when they may be absent.

#include <bitset>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "sdk/persistence/serializer/quill_serializer.h"
#include "sdk/persistence/serializer/record_declaration.h"

namespace Quillfern::Serializer {

// V2 has its own description type; any other generation uses SerializationDescription.
template <Generation G>
using DescriptionOf = std::conditional_t<G == Generation::V2, SerializationDescriptionV2, SerializationDescription>;

// What a read carries along: the stored description (null for the
// description-less readers) and the limits of the read.
template <Generation G>
struct ReadContext {
    // The codecs in this header only pass the description along to the records' generated code.
    const DescriptionOf<G>* Description = nullptr;
    // Null switches off the element budget in ChargeElements.
    ReadLimits* Limits = nullptr;
};

// Class records gathered for a container's description block: each class
// once, root first, then depth-first in field order.
struct DescriptionBuilder {
    std::vector<uint8_t> Bytes;
    // One flag for each value that a one-byte class id can take.
    std::bitset<256> Written;
};

// Enable is the slot through which specialisations select by a property, such as being a number,
// an enum or a record, rather than by exact type. Their conditions must exclude each other, or a
// field type that matches two of them is ambiguous.
template <typename V, typename Enable = void>
struct Codec;  // an unsupported field type fails here at compile time

// The declaration is enough for the codecs to name it, because its members are looked up on
// instantiation. The full definition must be visible by the time a record's codec is used.
template <Record T>
struct GeneratedClass;

namespace Internal {

template <typename V>
struct IsOptional : std::false_type {};
template <typename V>
struct IsOptional<std::optional<V>> : std::true_type {};

// Excluding char by name matters on platforms where it is unsigned, since the test for signed
// 8-bit types would let it through there. Of the floating-point types just float qualifies, so a
// double field finds no codec.
template <typename V>
constexpr bool IsNumber = (std::is_integral_v<V> && !std::is_same_v<V, bool> && !std::is_same_v<V, char> &&
                           !(std::is_signed_v<V> && sizeof(V) == 1)) ||
                          std::is_same_v<V, float>;

// Chooses by size and signedness, not by type name, so long and long long share an id where both
// have 8 bytes. A one-byte type can be mapped to Byte without a sign check because IsNumber has
// already rejected signed ones.
template <typename V>
constexpr uint8_t NumberTypeId() {
    if constexpr (std::is_same_v<V, float>) {
        return TypeIds::Float;
    } else if constexpr (sizeof(V) == 1) {
        return TypeIds::Byte;
    } else if constexpr (sizeof(V) == 2) {
        return std::is_signed_v<V> ? TypeIds::Short : TypeIds::UShort;
    } else if constexpr (sizeof(V) == 4) {
        return std::is_signed_v<V> ? TypeIds::Int : TypeIds::UInt;
    } else {
        static_assert(sizeof(V) == 8);
        return std::is_signed_v<V> ? TypeIds::Long : TypeIds::ULong;
    }
}

// Lowers a budget that the whole read shares. With 10 left, a list of 6 leaves 4, and a following
// list of 5 brings it to -1 and throws; using up the budget exactly is allowed.
inline void ChargeElements(ReadLimits* limits, uint32_t count) {
    if (limits == nullptr || count == 0) {
        return;
    }
    limits->ElementBudget -= count;
    if (limits->ElementBudget < 0) {
        throw SerializerException(SerializerErrorKind::General,
                                  "[Serializer] Content holds more collection elements than the read allows");
    }
}

// Sequence read shared by lists and arrays: count, budget, elements.
template <Generation G, typename Collection>
void ReadSequence(ReadBuffer b, int32_t& p, ReadContext<G>& ctx, Collection& out) {
    using E = typename Collection::value_type;
    // std::vector<bool> hands out proxies instead of bool references, so the element loop below
    // could not bind to them.
    static_assert(!std::is_same_v<E, bool>, "use std::vector<uint8_t> for a list of flags");
    const uint16_t count = QuillSerializer::DeserializeUShort(b, p);
    // Cleared before the early return, so that a stored count of 0 also removes what the
    // collection held.
    out.clear();
    if (count == 0) {
        return;
    }
    // Charged before the resize, so a refused count allocates no elements.
    ChargeElements(ctx.Limits, count);
    // Elements are made first and then read in place, so the element type must be
    // default-constructible. If an element's read throws, the collection is left partly filled.
    out.resize(count);
    for (auto& element : out) {
        Codec<E>::template Read<G>(b, p, ctx, element);
    }
}

}  // namespace Internal

// ---- numbers and enums ------------------------------------------------------
template <typename V>
struct Codec<V, std::enable_if_t<Internal::IsNumber<V>>> {
    static constexpr uint8_t TypeId = Internal::NumberTypeId<V>();
    // A value of 0 or more promises that each value takes exactly this many bytes, which lets
    // containers compute their size without visiting elements. Codecs of varying length use -1.
    static constexpr int64_t FixedSize = sizeof(V);
    static void Descriptor(std::vector<uint8_t>& out) { out.push_back(TypeId); }
    // A number holds no records, but the function must exist because containers call it for any
    // element type.
    static void CollectClasses(DescriptionBuilder&) {}
    template <Generation G>
    static void AddSize(int64_t& size, const V&) {
        size += FixedSize;
    }
    template <Generation G>
    static void Write(WriteBuffer b, int32_t& p, const V& v) {
        QuillSerializer::WriteRaw(b, p, v);
    }
    template <Generation G>
    static void Read(ReadBuffer b, int32_t& p, ReadContext<G>&, V& out) {
        out = QuillSerializer::ReadRaw<V>(b, p);
    }
};

// Kept apart from the numbers, which exclude bool, because it has its own type id and its own read
// and write functions.
template <>
struct Codec<bool> {
    static constexpr int64_t FixedSize = 1;
    static void Descriptor(std::vector<uint8_t>& out) { out.push_back(TypeIds::Bool); }
    static void CollectClasses(DescriptionBuilder&) {}
    template <Generation G>
    static void AddSize(int64_t& size, const bool&) {
        size += 1;
    }
    template <Generation G>
    static void Write(WriteBuffer b, int32_t& p, const bool& v) {
        QuillSerializer::Serialize(b, p, v);
    }
    template <Generation G>
    static void Read(ReadBuffer b, int32_t& p, ReadContext<G>&, bool& out) {
        out = QuillSerializer::DeserializeBool(b, p);
    }
};

template <typename V>
struct Codec<V, std::enable_if_t<std::is_enum_v<V>>> {
    using U = std::underlying_type_t<V>;
    // The underlying type fixes both the stored width and the type id, so changing it changes the
    // stored format, while renaming enumerators does not.
    static constexpr int64_t FixedSize = sizeof(U);
    static void Descriptor(std::vector<uint8_t>& out) { Codec<U>::Descriptor(out); }
    static void CollectClasses(DescriptionBuilder&) {}
    template <Generation G>
    static void AddSize(int64_t& size, const V&) {
        size += FixedSize;
    }
    template <Generation G>
    static void Write(WriteBuffer b, int32_t& p, const V& v) {
        QuillSerializer::WriteRaw(b, p, static_cast<U>(v));
    }
    template <Generation G>
    static void Read(ReadBuffer b, int32_t& p, ReadContext<G>&, V& out) {
        out = static_cast<V>(QuillSerializer::ReadRaw<U>(b, p));
    }
};

// ---- texts ----------------------------------------------------------------
template <>
struct Codec<std::string> {
    static constexpr int64_t FixedSize = -1;
    static void Descriptor(std::vector<uint8_t>& out) { out.push_back(TypeIds::String); }
    static void CollectClasses(DescriptionBuilder&) {}
    template <Generation G>
    static void AddSize(int64_t& size, const std::string& v) {
        QuillSerializer::GetSize(size, std::string_view(v));
    }
    template <Generation G>
    static void Write(WriteBuffer b, int32_t& p, const std::string& v) {
        QuillSerializer::Serialize(b, p, std::string_view(v));
    }
    template <Generation G>
    static void Read(ReadBuffer b, int32_t& p, ReadContext<G>&, std::string& out) {
        // The count is in bytes, not characters, and takes two bytes itself. For the text "hi"
        // with p at 10, p is 12 after the count and 14 after the text.
        const uint16_t count = QuillSerializer::DeserializeUShort(b, p);
        // Must stay ahead of the assign, which reads through a raw pointer and has no bounds check
        // of its own.
        QuillSerializer::Require(b, p, count);
        out.assign(reinterpret_cast<const char*>(b.data() + p), count);
        p += count;
    }
};

// ---- byte arrays ------------------------------------------------------------
template <>
struct Codec<ByteArray> {
    static constexpr int64_t FixedSize = -1;
    static void Descriptor(std::vector<uint8_t>& out) {
        // The same two-part form that SequenceCodec gives an array: the collection id, then the
        // element id.
        out.push_back(TypeIds::Array);
        out.push_back(TypeIds::Byte);
    }
    static void CollectClasses(DescriptionBuilder&) {}
    template <Generation G>
    static void AddSize(int64_t& size, const ByteArray& v) {
        // Two bytes of count and one per element: 5 bytes take 7.
        size += 2 + static_cast<int64_t>(v.size());
    }
    template <Generation G>
    static void Write(WriteBuffer b, int32_t& p, const ByteArray& v) {
        QuillSerializer::Serialize(b, p, v);
    }
    template <Generation G>
    static void Read(ReadBuffer b, int32_t& p, ReadContext<G>&, ByteArray& out) {
        const uint16_t count = QuillSerializer::DeserializeUShort(b, p);
        QuillSerializer::Require(b, p, count);
        // Copied as one block, without a codec call per byte and without a charge to the element
        // budget.
        out.assign(b.data() + p, b.data() + p + count);
        p += count;
    }
};

// ---- lists and arrays --------------------------------------------------------
template <typename Collection, uint8_t CollectionTypeId>
struct SequenceCodec {
    using E = typename Collection::value_type;
    static constexpr int64_t FixedSize = -1;
    static void Descriptor(std::vector<uint8_t>& out) {
        // The element's descriptor follows directly, so nesting reads from the outside in: a list
        // of lists of int32_t gives List, List, Int.
        out.push_back(CollectionTypeId);
        Codec<E>::Descriptor(out);
    }
    static void CollectClasses(DescriptionBuilder& builder) { Codec<E>::CollectClasses(builder); }
    template <Generation G>
    static void AddSize(int64_t& size, const Collection& v) {
        // With elements of fixed size, such as 4 for int32_t, the size is passed as a number and
        // no element codec runs. Otherwise the lambda lets each element add its own size.
        if constexpr (Codec<E>::FixedSize >= 0) {
            QuillSerializer::GetSize(size, v, Codec<E>::FixedSize);
        } else {
            QuillSerializer::GetSize(size, v, [](int64_t& s, const E& e) { Codec<E>::template AddSize<G>(s, e); });
        }
    }
    template <Generation G>
    static void Write(WriteBuffer b, int32_t& p, const Collection& v) {
        // The lambda binds the generation G, which the serializer's general sequence function is
        // not given, so nested records are written by the rules of the right generation.
        QuillSerializer::Serialize(
            b, p, v, [](WriteBuffer wb, int32_t& wp, const E& e) { Codec<E>::template Write<G>(wb, wp, e); });
    }
    template <Generation G>
    static void Read(ReadBuffer b, int32_t& p, ReadContext<G>& ctx, Collection& out) {
        Internal::ReadSequence<G>(b, p, ctx, out);
    }
};

// Lists and arrays share one layout and differ just in the type id of their descriptor.
template <typename E>
struct Codec<std::vector<E>> : SequenceCodec<std::vector<E>, TypeIds::List> {};
// Bytes are excluded, so this element-by-element form does not serve them; ByteArray has its
// block-copying codec above.
template <typename E>
struct Codec<Array<E>, std::enable_if_t<!std::is_same_v<E, uint8_t>>> : SequenceCodec<Array<E>, TypeIds::Array> {};

// ---- dictionaries ---------------------------------------------------------------
template <typename Dictionary>
struct DictionaryCodec {
    using K = typename Dictionary::key_type;
    using V = typename Dictionary::mapped_type;
    static constexpr int64_t FixedSize = -1;
    static void Descriptor(std::vector<uint8_t>& out) {
        // The key's descriptor comes before the value's: a map from std::string to int32_t gives
        // Dictionary, String, Int.
        out.push_back(TypeIds::Dictionary);
        Codec<K>::Descriptor(out);
        Codec<V>::Descriptor(out);
    }
    static void CollectClasses(DescriptionBuilder& builder) {
        Codec<K>::CollectClasses(builder);
        Codec<V>::CollectClasses(builder);
    }
    template <Generation G>
    static void AddSize(int64_t& size, const Dictionary& d) {
        // Both sides must be fixed for the short way: int32_t keys with float values take 4 + 4 =
        // 8 bytes per entry. A single varying side, such as a text key, sends each entry through
        // the lambda.
        if constexpr (Codec<K>::FixedSize >= 0 && Codec<V>::FixedSize >= 0) {
            QuillSerializer::GetSize(size, d, Codec<K>::FixedSize + Codec<V>::FixedSize);
        } else {
            QuillSerializer::GetSize(size, d, [](int64_t& s, const typename Dictionary::value_type& e) {
                Codec<K>::template AddSize<G>(s, e.first);
                Codec<V>::template AddSize<G>(s, e.second);
            });
        }
    }
    template <Generation G>
    static void Write(WriteBuffer b, int32_t& p, const Dictionary& d) {
        QuillSerializer::Serialize(
            b, p, d, [](WriteBuffer wb, int32_t& wp, const K& k) { Codec<K>::template Write<G>(wb, wp, k); },
            [](WriteBuffer wb, int32_t& wp, const V& v) { Codec<V>::template Write<G>(wb, wp, v); });
    }
    template <Generation G>
    static void Read(ReadBuffer b, int32_t& p, ReadContext<G>& ctx, Dictionary& out) {
        // The count is charged up front, before any entry is made.
        const int32_t start = p;
        Internal::ChargeElements(ctx.Limits, QuillSerializer::DeserializeUShort(b, p));
        // Rewinds to the count, because DeserializeEntries reads it again itself: from 40 the
        // cursor goes to 42 and back to 40. Without this, the first bytes of the entries would be
        // taken for the count.
        p = start;
        // An entry was charged once, not separately for key and value, but collections inside it
        // charge the same budget through the captured ctx.
        QuillSerializer::DeserializeEntries(
            b, p, out, [&ctx](ReadBuffer rb, int32_t& rp, K& k) { Codec<K>::template Read<G>(rb, rp, ctx, k); },
            [&ctx](ReadBuffer rb, int32_t& rp, V& v) { Codec<V>::template Read<G>(rb, rp, ctx, v); });
    }
};

// Both map types share codec and descriptor, so a field can change from one to the other without
// changing its description.
template <typename K, typename V>
struct Codec<std::map<K, V>> : DictionaryCodec<std::map<K, V>> {};
template <typename K, typename V>
struct Codec<std::unordered_map<K, V>> : DictionaryCodec<std::unordered_map<K, V>> {};

// ---- absent texts and collections ---------------------------------------------------
// Absent and empty both write count 0; count 0 reads back as absent.
template <typename V>
struct Codec<std::optional<V>, std::enable_if_t<!Record<V>>> {
    // Records are left to the nullable codec further down, because they have no count that could
    // stand for absence.
    static constexpr int64_t FixedSize = -1;
    // Being optional leaves no trace in the description: std::string and
    // std::optional<std::string> describe themselves alike.
    static void Descriptor(std::vector<uint8_t>& out) { Codec<V>::Descriptor(out); }
    static void CollectClasses(DescriptionBuilder& builder) { Codec<V>::CollectClasses(builder); }
    template <Generation G>
    static void AddSize(int64_t& size, const std::optional<V>& v) {
        if (v) {
            Codec<V>::template AddSize<G>(size, *v);
        } else {
            // Must match the two-byte zero count that Write puts out for an absent value.
            size += 2;
        }
    }
    template <Generation G>
    static void Write(WriteBuffer b, int32_t& p, const std::optional<V>& v) {
        if (v) {
            Codec<V>::template Write<G>(b, p, *v);
        } else {
            QuillSerializer::Serialize(b, p, static_cast<uint16_t>(0));
        }
    }
    template <Generation G>
    static void Read(ReadBuffer b, int32_t& p, ReadContext<G>& ctx, std::optional<V>& out) {
        V value{};
        Codec<V>::template Read<G>(b, p, ctx, value);
        // Relies on the type having empty(), which texts and collections offer; an
        // std::optional<int32_t> field does not compile here.
        if (value.empty()) {
            out.reset();
        } else {
            out = std::move(value);
        }
    }
};

// ---- nested records ---------------------------------------------------------------
template <typename R>
struct Codec<R, std::enable_if_t<Record<R>>> {
    static constexpr int64_t FixedSize = -1;
    // A nested record is described by its one-byte class id, however many fields it has. The
    // fields themselves are described once per class, through CollectClasses.
    static void Descriptor(std::vector<uint8_t>& out) { out.push_back(GeneratedClass<R>::ClassId); }
    static void CollectClasses(DescriptionBuilder& builder) { GeneratedClass<R>::SerializeDescriptionClasses(builder); }
    template <Generation G>
    static void AddSize(int64_t& size, const R& v) {
        // The generated functions take a pointer so that null can mean absent; a record held by
        // value never passes null.
        GeneratedClass<R>::template GetSize<G>(size, &v);
    }
    template <Generation G>
    static void Write(WriteBuffer b, int32_t& p, const R& v) {
        GeneratedClass<R>::template SerializeClass<G>(b, p, &v);
    }
    template <Generation G>
    static void Read(ReadBuffer b, int32_t& p, ReadContext<G>& ctx, R& out) {
        // Reset first, so that no field keeps a value from before the read.
        out = R{};
        GeneratedClass<R>::template DeserializeInto<G>(b, p, ctx, out);  // an absent record leaves the defaults
    }
};

// A record that may be absent: null is handled by the generation's rule
// (a lenient writer reports it and writes a default record, the others fail).
template <typename Holder, typename R>
struct NullableRecordCodec {
    static constexpr int64_t FixedSize = -1;
    static void Descriptor(std::vector<uint8_t>& out) { out.push_back(GeneratedClass<R>::ClassId); }
    static void CollectClasses(DescriptionBuilder& builder) { GeneratedClass<R>::SerializeDescriptionClasses(builder); }
    // Dereferencing and taking the address again works alike for smart pointers and std::optional.
    // The result is borrowed and valid only while the holder keeps its record.
    static const R* Get(const Holder& h) { return h ? &*h : nullptr; }
    template <Generation G>
    static void AddSize(int64_t& size, const Holder& v) {
        // Size and write both go through Get, so the generated code sees the same null in both
        // passes.
        GeneratedClass<R>::template GetSize<G>(size, Get(v));
    }
    template <Generation G>
    static void Write(WriteBuffer b, int32_t& p, const Holder& v) {
        GeneratedClass<R>::template SerializeClass<G>(b, p, Get(v));
    }
    template <Generation G>
    static void Read(ReadBuffer b, int32_t& p, ReadContext<G>& ctx, Holder& out) {
        // Reads into a local record, so the holder keeps its former content if the read throws.
        R value{};
        // A false result means the stored record was absent, and the holder is then emptied.
        if (GeneratedClass<R>::template DeserializeInto<G>(b, p, ctx, value)) {
            // Has to be decided at compile time, since a smart pointer cannot be assigned a bare
            // record.
            if constexpr (Internal::IsOptional<Holder>::value) {
                out = std::move(value);
            } else {
                out = Holder(new R(std::move(value)));  // NOLINT: make_shared/make_unique need the exact holder type
            }
        } else {
            out = Holder{};
        }
    }
};

// Sharing is not preserved: two fields pointing to one object write it twice and read back as two
// separate objects.
template <typename R>
struct Codec<std::shared_ptr<R>, std::enable_if_t<Record<R>>> : NullableRecordCodec<std::shared_ptr<R>, R> {};
template <typename R>
struct Codec<std::unique_ptr<R>, std::enable_if_t<Record<R>>> : NullableRecordCodec<std::unique_ptr<R>, R> {};
// The Record condition is the exact opposite of the one on the optional codec for texts and
// collections, so an optional matches one of the two, never both.
template <typename R>
struct Codec<std::optional<R>, std::enable_if_t<Record<R>>> : NullableRecordCodec<std::optional<R>, R> {};

}  // namespace Quillfern::Serializer

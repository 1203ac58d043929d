#pragma once
// GeneratedClass<T>: the per-record operations made from a record's
// declaration (record_declaration.h): its class record, its size, writing
// its fields in declaration order and reading them by the stored
// description, with unknown stored fields skipped and missing ones left at
// the record's defaults.
//
// Generations (template argument G, chosen by the container):
//  - LenientV1: an absent record is reported (LogNullRef) and written as a
//    default record; a class record missing from the stored description
//    reads as an absent record.
//  - StrictV1 and V2: an absent record fails with "[Serializer] Try
//    serialize null object of type '<T>'"; a missing class record fails with
//    "[Serializer] Can't find deserialization description for type '<T>'".

#include <fmt/format.h>
#include <array>
#include <tuple>
#include <utility>

#include "sdk/persistence/serializer/field_codec.h"

namespace Quillfern::Serializer {

template <Record T>
struct GeneratedClass {
    static constexpr auto& Definition = DefinitionOf<T>;
    static constexpr uint8_t ClassId = Definition.ClassId;
    static constexpr std::string_view ShortName = Definition.Name;
    static constexpr size_t FieldCount = std::tuple_size_v<std::decay_t<decltype(Definition.FieldList)>>;

    // ---- description ------------------------------------------------------
    // The class record: class id, field count, then per field its index and
    // type descriptor, in declaration order.
    static const std::vector<uint8_t>& ClassRecordBytes() {
        static const std::vector<uint8_t> bytes = [] {
            std::vector<uint8_t> out{ClassId, static_cast<uint8_t>(FieldCount)};
            std::apply(
                [&out](const auto&... field) {
                    ((out.push_back(field.FieldIndex),
                      Codec<typename std::decay_t<decltype(field)>::ValueType>::Descriptor(out)),
                     ...);
                },
                Definition.FieldList);
            return out;
        }();
        return bytes;
    }
    static uint16_t ClassDescriptionBytesCount() { return static_cast<uint16_t>(ClassRecordBytes().size()); }

    // Adds the class record size once per set of written ids, then the
    // nested classes' in field order.
    static void GetDescriptionSize(uint16_t& size, std::bitset<256>& written) {
        DescriptionBuilder builder;
        builder.Written = written;
        SerializeDescriptionClasses(builder);
        size = static_cast<uint16_t>(size + builder.Bytes.size());
        written = builder.Written;
    }
    static void SerializeDescriptionClasses(DescriptionBuilder& builder) {
        if (builder.Written.test(ClassId)) {
            return;
        }
        const auto& own = ClassRecordBytes();
        builder.Bytes.insert(builder.Bytes.end(), own.begin(), own.end());
        builder.Written.set(ClassId);
        std::apply(
            [&builder](const auto&... field) {
                (Codec<typename std::decay_t<decltype(field)>::ValueType>::CollectClasses(builder), ...);
            },
            Definition.FieldList);
    }
    static void SerializeDescriptionClasses(WriteBuffer b, int32_t& p, std::bitset<256>& written) {
        DescriptionBuilder builder;
        builder.Written = written;
        SerializeDescriptionClasses(builder);
        WriteBytes(b, p, builder.Bytes);
        written = builder.Written;
    }
    static void SerializeDescriptionClass(WriteBuffer b, int32_t& p) { WriteBytes(b, p, ClassRecordBytes()); }

    // ---- absent records ------------------------------------------------------
    // Answers the record to write: the item, or for the lenient generation a
    // default record after reporting the absent one.
    template <Generation G>
    static const T& CheckNullLogic(const T* item) {
        if (item != nullptr) {
            return *item;
        }
        if constexpr (G == Generation::LenientV1) {
            QuillSerializer::LogNullRef(ShortName);
            static const T defaults{};
            return defaults;
        } else {
            throw SerializerException(SerializerErrorKind::NullReference,
                                      fmt::format("[Serializer] Try serialize null object of type '{0}'", ShortName));
        }
    }

    // ---- sizes --------------------------------------------------------------
    template <Generation G>
    static void GetSize(int64_t& size, const T* item) {
        const T& record = CheckNullLogic<G>(item);
        std::apply([&](const auto&... field) { (AddFieldSize<G>(size, record, field), ...); }, Definition.FieldList);
    }
    template <Generation G>
    static int64_t GetSize(const T& item) {
        int64_t size = 0;
        GetSize<G>(size, &item);
        return size;
    }

    // ---- writing --------------------------------------------------------------
    template <Generation G>
    static void SerializeClass(WriteBuffer b, int32_t& p, const T* item) {
        const T& record = CheckNullLogic<G>(item);
        std::apply(
            [&](const auto&... field) {
                (Codec<typename std::decay_t<decltype(field)>::ValueType>::template Write<G>(b, p,
                                                                                             record.*(field.Member)),
                 ...);
            },
            Definition.FieldList);
    }
    // A new buffer of exactly the record's size holding the record.
    template <Generation G>
    static std::vector<uint8_t> SerializeClass(const T& item) {
        std::vector<uint8_t> bytes(static_cast<size_t>(GetSize<G>(item)));
        int32_t p = 0;
        SerializeClass<G>(bytes, p, &item);
        return bytes;
    }

    // ---- reading ---------------------------------------------------------------
    // Reads one record by the stored description into `out` (which holds
    // the record's defaults). False when the lenient generation finds no
    // class record: the record is absent and no bytes were consumed.
    template <Generation G>
    static bool DeserializeInto(ReadBuffer b, int32_t& p, ReadContext<G>& ctx, T& out) {
        if (ctx.Description == nullptr) {
            DeserializeUnsafeInto(b, p, ctx, out);
            return true;
        }
        const auto* stored = ctx.Description->Find(ClassId);
        if (stored == nullptr) {
            if constexpr (G == Generation::LenientV1) {
                return false;
            } else {
                throw SerializerException(
                    SerializerErrorKind::Argument,
                    fmt::format("[Serializer] Can't find deserialization description for type '{0}'", ShortName));
            }
        }
        DepthGuard guard(ctx.Limits);
        const auto& readers = FieldReaders<G>();
        for (const auto& field : stored->Fields) {
            if (auto reader = readers[field.Index]) {
                reader(b, p, ctx, out);
            } else if constexpr (G == Generation::V2) {
                QuillSerializer::SkipDataV2(b, p, field, *ctx.Description);
            } else {
                QuillSerializer::SkipData(b, p, field, *ctx.Description);
            }
        }
        return true;
    }

    // Reads one record by the stored description; an absent (lenient)
    // record gives nullopt.
    template <Generation G>
    static std::optional<T> DeserializeClass(ReadBuffer b, int32_t& p, const DescriptionOf<G>& description) {
        ReadContext<G> ctx{&description, &description.Limits};
        T out{};
        if (!DeserializeInto<G>(b, p, ctx, out)) {
            return std::nullopt;
        }
        return out;
    }

    // Reads the fields in declaration order without a description.
    static T DeserializeClassUnsafe(ReadBuffer b, int32_t& p) {
        ReadLimits limits;
        ReadContext<Generation::StrictV1> ctx{nullptr, &limits};
        T out{};
        DeserializeUnsafeInto(b, p, ctx, out);
        return out;
    }

private:
    static void WriteBytes(WriteBuffer b, int32_t& p, const std::vector<uint8_t>& bytes) {
        QuillSerializer::Require(b, p, static_cast<int32_t>(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), b.begin() + p);
        p += static_cast<int32_t>(bytes.size());
    }

    template <Generation G, typename F>
    static void AddFieldSize(int64_t& size, const T& record, const F& field) {
        using V = typename F::ValueType;
        if constexpr (Codec<V>::FixedSize >= 0) {
            size += Codec<V>::FixedSize;  // folded into one constant by the compiler
        } else {
            Codec<V>::template AddSize<G>(size, record.*(field.Member));
        }
    }

    template <Generation G>
    static void DeserializeUnsafeInto(ReadBuffer b, int32_t& p, ReadContext<G>& ctx, T& out) {
        DepthGuard guard(ctx.Limits);
        std::apply(
            [&](const auto&... field) {
                (Codec<typename std::decay_t<decltype(field)>::ValueType>::template Read<G>(b, p, ctx,
                                                                                            out.*(field.Member)),
                 ...);
            },
            Definition.FieldList);
    }

    template <Generation G>
    using FieldReader = void (*)(ReadBuffer, int32_t&, ReadContext<G>&, T&);

    template <Generation G, size_t I>
    static void ReadField(ReadBuffer b, int32_t& p, ReadContext<G>& ctx, T& out) {
        const auto& field = std::get<I>(Definition.FieldList);
        Codec<typename std::decay_t<decltype(field)>::ValueType>::template Read<G>(b, p, ctx, out.*(field.Member));
    }

    // Field index -> reader of that field, built once per generation.
    template <Generation G>
    static const std::array<FieldReader<G>, 256>& FieldReaders() {
        static const std::array<FieldReader<G>, 256> table = []<size_t... I>(std::index_sequence<I...>) {
            std::array<FieldReader<G>, 256> t{};
            ((t[std::get<I>(Definition.FieldList).FieldIndex] = &ReadField<G, I>), ...);
            return t;
        }
        (std::make_index_sequence<FieldCount>{});
        return table;
    }

    struct DepthGuard {
        explicit DepthGuard(ReadLimits* limits) : _limits(limits) {
            if (_limits != nullptr && ++_limits->Depth > ReadLimits::MaxDepth) {
                --_limits->Depth;
                throw SerializerException(
                    SerializerErrorKind::General,
                    fmt::format("[Serializer] Records nested deeper than {0} levels", ReadLimits::MaxDepth));
            }
        }
        ~DepthGuard() {
            if (_limits != nullptr) {
                --_limits->Depth;
            }
        }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
        ReadLimits* _limits;
    };
};

}  // namespace Quillfern::Serializer

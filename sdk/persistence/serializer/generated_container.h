#pragma once
// GeneratedContainer<T>: the container operations of a root type declared
// with QUILL_CONTAINER. A container is the version byte 1, the 18-byte
// header, the description block (root class record first, every reachable
// class once), the marker (root class id) and the root record. Of the
// header only DescriptionLength is used: reading runs on sequentially from
// it, every byte access is bounds-checked, and the container id, version,
// pointers and content length are neither checked nor used (a record written
// with stale pointers still reads). Only the marker names the root.

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "sdk/persistence/serializer/generated_class.h"

namespace Quillfern::Serializer {

template <ContainerRecord T>
struct GeneratedContainer {
    using Class = GeneratedClass<T>;
    static constexpr auto& Definition = DefinitionOf<T>;
    static constexpr Generation Gen = Definition.Gen;
    static constexpr uint16_t ContainerId = Definition.ContainerId;
    static constexpr uint16_t ContainerVersion = Definition.ContainerVersion;
    static constexpr uint8_t FormatVersion = 1;
    static constexpr int32_t DescriptionPointer = 19;
    using Description = DescriptionOf<Gen>;

    // "<T>GeneratedContainer", the name in this container's messages.
    static const std::string& Name() {
        static const std::string name = std::string(Definition.Name) + "GeneratedContainer";
        return name;
    }

    // The description block, assembled once: same bytes for every write.
    static const std::vector<uint8_t>& DescriptionBytes() {
        static const std::vector<uint8_t> bytes = [] {
            DescriptionBuilder builder;
            Class::SerializeDescriptionClasses(builder);
            if (builder.Bytes.size() > std::numeric_limits<uint16_t>::max()) {
                throw SerializerException(SerializerErrorKind::General,
                                          "[Serializer] Description block longer than 65535 bytes");
            }
            return builder.Bytes;
        }();
        return bytes;
    }

    // ---- writing ---------------------------------------------------------------
    // The complete container bytes. Throws SerializerException on the length
    // limits and, outside the lenient generation, on an absent record.
    static std::vector<uint8_t> SerializeContainer(const T& item) { return SerializeContainer(&item); }
    static std::vector<uint8_t> SerializeContainer(const T* item) {
        int64_t content = 0;
        Class::template GetSize<Gen>(content, item);
        const auto& description = DescriptionBytes();
        const int64_t total = 20 + static_cast<int64_t>(description.size()) + content;
        if (total > std::numeric_limits<int32_t>::max()) {
            throw SerializerException(SerializerErrorKind::General, "[Serializer] Container larger than 2 GiB");
        }
        // The header keeps the description's length in 16 bits: a longer one
        // would be written with a wrapped length and never read back.
        if (description.size() > std::numeric_limits<uint16_t>::max()) {
            throw SerializerException(SerializerErrorKind::General, "[Serializer] Description longer than 65535 bytes");
        }
        std::vector<uint8_t> bytes(static_cast<size_t>(total));
        int32_t p = 0;
        QuillSerializer::Serialize(bytes, p, FormatVersion);
        SerializationHeader header;
        header.PayloadType = ContainerId;
        header.PayloadVersion = ContainerVersion;
        header.DescriptionPointer = DescriptionPointer;
        header.DescriptionLength = static_cast<uint16_t>(description.size());
        header.ContentPointer = static_cast<uint32_t>(DescriptionPointer + description.size());
        header.ContentLength = static_cast<uint32_t>(content);
        QuillSerializer::SerializeHeader(bytes, p, header);
        SerializeDescriptionContainer(bytes, p);
        SerializeContent(bytes, p, item);
        if (p != total) {
            throw SerializerException(
                SerializerErrorKind::General,
                fmt::format("{0}. SerializeContainer. size pass gave {1} bytes, write gave {2}", Name(), total, p));
        }
        return bytes;
    }

    // True with the bytes, or false with no bytes and the failure.
    static bool SerializeContainerSafe(const T& item, std::vector<uint8_t>& bytes, SerializerError& error) {
        return SerializeContainerSafe(&item, bytes, error);
    }
    static bool SerializeContainerSafe(const T* item, std::vector<uint8_t>& bytes, SerializerError& error) {
        try {
            bytes = SerializeContainer(item);
            error = {};
            return true;
        } catch (const SerializerException& e) {
            bytes.clear();
            error = e.ToError();
            ReportCaught(e);
            return false;
        }
    }

    static void SerializeDescriptionContainer(WriteBuffer b, int32_t& p) {
        const auto& description = DescriptionBytes();
        QuillSerializer::Require(b, p, static_cast<int32_t>(description.size()));
        std::copy(description.begin(), description.end(), b.begin() + p);
        p += static_cast<int32_t>(description.size());
    }

    // The marker and the root record.
    static void SerializeContent(WriteBuffer b, int32_t& p, const T* item) {
        QuillSerializer::Serialize(b, p, Class::ClassId);
        Class::template SerializeClass<Gen>(b, p, item);
    }

    // ---- reading ---------------------------------------------------------------
    // The root record; nullopt only when a lenient reader finds no class
    // record for the root. Throws SerializerException on every failure.
    static std::optional<T> DeserializeContainer(ReadBuffer bytes) {
        int32_t p = 0;
        const uint8_t version = QuillSerializer::DeserializeByte(bytes, p);
        if (version != FormatVersion) {
            throw SerializerException(
                SerializerErrorKind::UnsupportedOperation,
                fmt::format("[Serializer] Required version not equal to supported. required {0}", version));
        }
        Description description;
        if constexpr (Gen == Generation::V2) {
            const auto header = QuillSerializer::DeserializeHeaderV2(bytes, p);
            description = QuillSerializer::DeserializeDescriptionV2(bytes, p, header.DescriptionLength);
        } else {
            const auto header = QuillSerializer::DeserializeHeader(bytes, p);
            description = QuillSerializer::DeserializeDescription(bytes, p, header.DescriptionLength);
        }
        // Bound the elements a read may create by what the input could hold.
        description.Limits.ElementBudget = (int64_t{1} << 20) + 8 * static_cast<int64_t>(bytes.size());
        return DeserializeContent(bytes, p, description);
    }

    // True with the record (absent for a lenient reader without a root class
    // record), or false with no record and the failure.
    static bool DeserializeContainerSafe(ReadBuffer bytes, std::optional<T>& item, SerializerError& error) {
        try {
            item = DeserializeContainer(bytes);
            error = {};
            return true;
        } catch (const SerializerException& e) {
            item.reset();
            error = e.ToError();
            ReportCaught(e);
            return false;
        }
    }

    // Checks the marker and reads the root record.
    static std::optional<T> DeserializeContent(ReadBuffer b, int32_t& p, const Description& description) {
        const uint8_t marker = QuillSerializer::DeserializeByte(b, p);
        if (marker != Class::ClassId) {
            throw SerializerException(SerializerErrorKind::General,
                                      fmt::format("{0}. DeserializeContent. wrong marker. has: {1}, wait: {2}", Name(),
                                                  marker, Class::ClassId));
        }
        return Class::template DeserializeClass<Gen>(b, p, description);
    }

private:
    static void ReportCaught(const SerializerException& e) {
        if constexpr (Gen == Generation::LenientV1) {
            QuillSerializer::LogException(e);
        }
    }
};

}  // namespace Quillfern::Serializer

/*
 * Converts the container records to and from bytes through a writer, a reader and a container
 * wrapper. Writing emits a record's values in a fixed order and wraps them with a description of
 * the classes involved; reading opens the container and lets the stored description decide which
 * field comes next. The two sides therefore agree through class ids and field indices, and a
 * reader can pass over fields it does not know. Exceptions thrown while writing or reading a
 * record become failed Results in Serialize and Deserialize.
 */
#include "sdk/net/vexa/vexa_facade.h"

#include "sdk/net/vexa/internal/wire.h"

namespace Quillfern::VEXA {

namespace {

using Wire::Description;
using Wire::Reader;
using Wire::WireError;
using Wire::Writer;

// Class descriptions stored in the containers, which a reader later follows field by field. Each
// must agree with the order and types of the values its writer emits: changing one without the
// other makes readers take bytes for the wrong field. Class3 serves both as the whole description
// of a content record and as the second part of the coord response's.
const Bytes Class1{0x01, 0x04, 0x01, 0xD0, 0x02, 0xCC, 0x03, 0xD0, 0x04, 0xCD};
const Bytes Class2{0x02, 0x03, 0x01, 0xD1, 0xD0, 0x02, 0xC8, 0x03, 0x03};
const Bytes Class3{0x03, 0x01, 0x01, 0xD1, 0xD0};
const Bytes Class4{0x04, 0x01, 0x01, 0xD1, 0x05};
const Bytes Class5{0x05, 0x05, 0x01, 0xD0, 0x02, 0xD0, 0x03, 0xD0, 0x04, 0xCC, 0x05, 0xCD};
const Bytes Class6{0x06, 0x01, 0x01, 0xD3, 0xD0, 0xD0};

// Puts the outer class's description before that of the class nested in it, so that one container
// can describe both.
Bytes Join(const Bytes& a, const Bytes& b) {
    Bytes joined = a;
    joined.insert(joined.end(), b.begin(), b.end());
    return joined;
}

// An absent list and an empty one both become a count of 0, so the difference between them is lost
// in the bytes.
void WriteStrings(Writer& w, const StringArray& strings) {
    if (!strings) {
        w.Count(0);
        return;
    }
    w.Count(strings->size());
    for (const auto& s : *strings) {
        w.Str(s);
    }
}

StringArray ReadStrings(Reader& r) {
    const std::uint16_t count = r.U16();
    // A count of 0 reads back as no list, never as an empty one; callers have to test the optional
    // before using it.
    if (count == 0) {
        return std::nullopt;
    }
    std::vector<OptionalString> strings;
    strings.reserve(count);
    for (std::uint16_t i = 0; i < count; ++i) {
        strings.push_back(r.Str());
    }
    return strings;
}

// Reads each stored field of a class: known indices through read(index),
// which answers false for an index it does not know; the rest are skipped.
template <typename ReadField>
void ReadFields(Reader& r, const Description& d, std::uint8_t classId, const std::string& typeName, ReadField read) {
    // Follows the stored order, not the order of the cases in `read`. The callback must consume a
    // field's value completely before answering true and leave the reader untouched before
    // answering false, because SkipValue then starts from the same position. A field missing from
    // the description is never offered, so the record keeps its default for it.
    for (const auto& field : Wire::ClassFields(d, classId, typeName)) {
        if (!read(field.index)) {
            r.SkipValue(field.type, d);
        }
    }
}

void WriteCoordContent(Writer& w, const CoordContentResponseModelV2& record) { WriteStrings(w, record.Cdns); }

CoordContentResponseModelV2 ReadCoordContent(Reader& r, const Description& d) {
    CoordContentResponseModelV2 record;
    ReadFields(r, d, Constants::SerializerClass::CoordContentResponseModelV2, "CoordContentResponseModelV2",
               [&](std::uint8_t index) {
                   if (index != 1) return false;
                   record.Cdns = ReadStrings(r);
                   return true;
               });
    return record;
}

// Reads one entry in place, with no container of its own: the fields are looked up in the
// description of the surrounding container, and the reader is left at the start of the next entry.
ResourceResponseModel ReadResource(Reader& r, const Description& d) {
    ResourceResponseModel record;
    ReadFields(r, d, Constants::SerializerClass::ResourceResponseModel, "ResourceResponseModel", [&](std::uint8_t index) {
        switch (index) {
            case 1: record.ResourceId = r.Str(); return true;
            case 2: record.Etag = r.Str(); return true;
            case 3: record.Url = r.Str(); return true;
            case 4: record.ExpirationTime = r.I32(); return true;
            case 5: record.Crc = r.U32(); return true;
            default: return false;
        }
    });
    return record;
}

// Wraps the content only after `write` has finished, so an exception halfway through discards the
// partial bytes and yields a failed Result with the exception's text.
template <typename Write>
Core::Result<Bytes> Serialize(std::uint16_t containerId, const Bytes& description, std::uint8_t classId, Write write) {
    try {
        Writer w;
        write(w);
        return Wire::Container(containerId, description, classId, w.Bytes());
    } catch (const std::exception& error) {
        return Core::Result<Bytes>::Fail(error.what());
    }
}

// Opens the container for the expected class id and starts the reader where its content begins.
// The suffixed type name identifies the container in error messages, while the plain name is used
// by ReadFields. A failure in any field fails the whole record; no half-filled one is returned.
template <typename T, typename Read>
Core::Result<T> Deserialize(const Bytes& data, std::uint8_t classId, const std::string& typeName, Read read) {
    try {
        const auto opened = Wire::Open(data, classId, typeName + "GeneratedContainer");
        Reader r(data, opened.contentStart);
        return read(r, opened.description);
    } catch (const std::exception& error) {
        return Core::Result<T>::Fail(error.what());
    }
}

}  // namespace

template <>
Core::Result<Bytes> VEXAFacade::TrySerialize(const CachedResourceMetaV2& record) {
    return Serialize(Constants::SerializerContainer::CachedResourceMetaV2, Class1,
                     Constants::SerializerClass::CachedResourceMetaV2, [&](Writer& w) {
                         // These four values are read back as fields 1 to 4, so their order here
                         // is part of the stored format.
                         w.Str(record.ETag);
                         w.I32(record.ExpirationSeconds);
                         w.Str(record.LastAccessTimeUtc);
                         w.U32(record.Crc);
                     });
}

template <>
Core::Result<Bytes> VEXAFacade::TrySerialize(const CoordResponseModelV2& record) {
    return Serialize(Constants::SerializerContainer::CoordResponseModelV2, Join(Class2, Class3),
                     Constants::SerializerClass::CoordResponseModelV2, [&](Writer& w) {
                         WriteStrings(w, record.Errors);
                         w.U8(record.Success ? 1 : 0);
                         // The content has no encoding for "absent", unlike the string lists, so a
                         // response without it cannot be written. The throw comes after the errors
                         // and the flag were written, but Serialize drops them with the writer.
                         if (!record.Content) {
                             throw WireError("[Serializer] Try serialize null object of type 'CoordContentResponseModelV2'");
                         }
                         WriteCoordContent(w, *record.Content);
                     });
}

template <>
Core::Result<Bytes> VEXAFacade::TrySerialize(const CoordContentResponseModelV2& record) {
    return Serialize(Constants::SerializerContainer::CoordContentResponseModelV2, Class3,
                     Constants::SerializerClass::CoordContentResponseModelV2,
                     [&](Writer& w) { WriteCoordContent(w, record); });
}

template <>
Core::Result<Bytes> VEXAFacade::TrySerialize(const ResourcesResponseModelV2& record) {
    // Two descriptions are needed because the entries are written inline and ReadResource looks up
    // their class separately.
    return Serialize(Constants::SerializerContainer::ResourcesResponseModelV2, Join(Class4, Class5),
                     Constants::SerializerClass::ResourcesResponseModelV2, [&](Writer& w) {
                         const auto& entries = record.Value;
                         // The count is written even without a list, as the reader expects it in
                         // every case; returning earlier would leave the field with no bytes.
                         w.Count(entries ? entries->size() : 0);
                         if (!entries) return;
                         for (const auto& e : *entries) {
                             w.Str(e.ResourceId);
                             w.Str(e.Etag);
                             w.Str(e.Url);
                             w.I32(e.ExpirationTime);
                             w.U32(e.Crc);
                         }
                     });
}

template <>
Core::Result<Bytes> VEXAFacade::TrySerialize(const ResourcesRequest& record) {
    return Serialize(Constants::SerializerContainer::ResourcesRequest, Class6, Constants::SerializerClass::ResourcesRequest,
                     [&](Writer& w) {
                         const auto& resources = record.Resources;
                         w.Count(resources ? resources->size() : 0);
                         if (!resources) return;
                         // Each pair is written as id, then etag, with no description of its own;
                         // the reader depends on this alternation.
                         for (const auto& [id, etag] : *resources) {
                             w.Str(id);
                             w.Str(etag);
                         }
                     });
}

template <>
Core::Result<CachedResourceMetaV2> VEXAFacade::TryDeserialize(const Bytes& data) {
    return Deserialize<CachedResourceMetaV2>(
        data, Constants::SerializerClass::CachedResourceMetaV2, "CachedResourceMetaV2", [](Reader& r, const Description& d) {
            CachedResourceMetaV2 record;
            ReadFields(r, d, Constants::SerializerClass::CachedResourceMetaV2, "CachedResourceMetaV2", [&](std::uint8_t index) {
                // The indices are the identity of a field across versions of the format: a known
                // one must keep its type, and an unknown one goes to the default case to be
                // skipped.
                switch (index) {
                    case 1: record.ETag = r.Str(); return true;
                    case 2: record.ExpirationSeconds = r.I32(); return true;
                    case 3: record.LastAccessTimeUtc = r.Str(); return true;
                    case 4: record.Crc = r.U32(); return true;
                    default: return false;
                }
            });
            return record;
        });
}

template <>
Core::Result<CoordResponseModelV2> VEXAFacade::TryDeserialize(const Bytes& data) {
    return Deserialize<CoordResponseModelV2>(
        data, Constants::SerializerClass::CoordResponseModelV2, "CoordResponseModelV2", [](Reader& r, const Description& d) {
            CoordResponseModelV2 record;
            ReadFields(r, d, Constants::SerializerClass::CoordResponseModelV2, "CoordResponseModelV2", [&](std::uint8_t index) {
                switch (index) {
                    case 1: record.Errors = ReadStrings(r); return true;
                    case 2: record.Success = r.Boolean(); return true;
                    // Hands on the same reader and description, since the nested content lies
                    // directly in the outer record's bytes.
                    case 3: record.Content = ReadCoordContent(r, d); return true;
                    default: return false;
                }
            });
            return record;
        });
}

template <>
Core::Result<CoordContentResponseModelV2> VEXAFacade::TryDeserialize(const Bytes& data) {
    return Deserialize<CoordContentResponseModelV2>(data, Constants::SerializerClass::CoordContentResponseModelV2,
                                                    "CoordContentResponseModelV2",
                                                    [](Reader& r, const Description& d) { return ReadCoordContent(r, d); });
}

template <>
Core::Result<ResourcesResponseModelV2> VEXAFacade::TryDeserialize(const Bytes& data) {
    return Deserialize<ResourcesResponseModelV2>(
        data, Constants::SerializerClass::ResourcesResponseModelV2, "ResourcesResponseModelV2",
        [](Reader& r, const Description& d) {
            ResourcesResponseModelV2 record;
            ReadFields(r, d, Constants::SerializerClass::ResourcesResponseModelV2, "ResourcesResponseModelV2",
                       [&](std::uint8_t index) {
                           if (index != 1) return false;
                           const std::uint16_t count = r.U16();
                           // The count has already been consumed, so the field is done and must be
                           // answered with true. Answering false would make ReadFields skip a
                           // second value, starting after the count.
                           if (count == 0) return true;
                           // The optional has to hold a vector before entries can be appended; it
                           // stays empty when the count is 0.
                           record.Value = std::vector<ResourceResponseModel>{};
                           for (std::uint16_t i = 0; i < count; ++i) {
                               record.Value->push_back(ReadResource(r, d));
                           }
                           return true;
                       });
            return record;
        });
}

template <>
Core::Result<ResourcesRequest> VEXAFacade::TryDeserialize(const Bytes& data) {
    return Deserialize<ResourcesRequest>(
        data, Constants::SerializerClass::ResourcesRequest, "ResourcesRequest", [](Reader& r, const Description& d) {
            ResourcesRequest record;
            ReadFields(r, d, Constants::SerializerClass::ResourcesRequest, "ResourcesRequest", [&](std::uint8_t index) {
                if (index != 1) return false;
                const std::uint16_t count = r.U16();
                if (count == 0) return true;
                record.Resources = std::vector<std::pair<std::string, OptionalString>>{};
                for (std::uint16_t i = 0; i < count; ++i) {
                    // A zero-length key reads as none and is turned back into an empty string, so
                    // two such keys count as a repeat.
                    auto key = r.Str().value_or("");
                    for (const auto& existing : *record.Resources) {
                        // Compares with every key read so far, so a request with n entries takes
                        // about n * n / 2 comparisons. One repeat fails the whole request instead
                        // of letting either etag win.
                        if (existing.first == key) {
                            throw WireError("[Serializer] Repeated dictionary key '" + key + "'");
                        }
                    }
                    // The etag is read only here, after its key, which matches the order of
                    // writing; it may be none.
                    record.Resources->emplace_back(std::move(key), r.Str());
                }
                return true;
            });
            return record;
        });
}

}  // namespace Quillfern::VEXA

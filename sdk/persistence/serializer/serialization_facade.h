#pragma once
// Serializer facades: one object per module that routes a request by type
// among the root types it handles.
//
//   struct EventsCoreSerializer : SerializationFacade<EventsCoreSerializer, MasterConfig, CdnList> {
//       static constexpr std::string_view FacadeName = "EventsCoreSerializer";
//   };
//
// A type the facade does not handle gives false and "Type '<M>' is not
// supported by '<FacadeName>' facade", without touching the bytes.

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/persistence/type_name.h"

namespace Quillfern::Serializer {

// Marks the facades; it has no operations of its own.
class ISerializationFacade {
public:
    virtual ~ISerializationFacade() = default;
};

namespace Internal {
// The short (unqualified) name of a type, for messages.
template <typename M>
std::string ShortTypeName() {
    if constexpr (Record<M>) {
        return std::string(DefinitionOf<M>.Name);
    } else {
        return Persistence::ShortTypeName<M>();
    }
}
}  // namespace Internal

template <typename Derived, ContainerRecord... Roots>
class SerializationFacade : public ISerializationFacade {
public:
    // The root types handled, built once.
    virtual const std::vector<std::type_index>& SupportedTypes() const { return SupportedTypesStatic(); }
    virtual bool IsTypeSupported(std::type_index type) const { return IsTypeSupportedStatic(type); }

    template <typename M>
    bool TrySerializeGeneric(const M& item, std::vector<uint8_t>& bytes, SerializerError& error) const {
        return TrySerializeGenericStatic(item, bytes, error);
    }
    template <typename M>
    bool TryDeserializeGeneric(ReadBuffer bytes, std::optional<M>& item, SerializerError& error) const {
        return TryDeserializeGenericStatic(bytes, item, error);
    }

    static const std::vector<std::type_index>& SupportedTypesStatic() {
        static const std::vector<std::type_index> types{std::type_index(typeid(Roots))...};
        return types;
    }
    static bool IsTypeSupportedStatic(std::type_index type) {
        for (const auto& t : SupportedTypesStatic()) {
            if (t == type) {
                return true;
            }
        }
        return false;
    }

    template <typename M>
    static bool TrySerializeGenericStatic(const M& item, std::vector<uint8_t>& bytes, SerializerError& error) {
        if constexpr ((std::is_same_v<M, Roots> || ...)) {
            return TrySerialize(item, bytes, error);
        } else {
            bytes.clear();
            error = NotSupported<M>();
            return false;
        }
    }
    template <typename M>
    static bool TryDeserializeGenericStatic(ReadBuffer bytes, std::optional<M>& item, SerializerError& error) {
        if constexpr ((std::is_same_v<M, Roots> || ...)) {
            return TryDeserialize(bytes, item, error);
        } else {
            item.reset();
            error = NotSupported<M>();
            return false;
        }
    }

    template <ContainerRecord R>
    requires(std::is_same_v<R, Roots> || ...) static bool TrySerialize(const R& item, std::vector<uint8_t>& bytes,
                                                                       SerializerError& error) {
        return GeneratedContainer<R>::SerializeContainerSafe(item, bytes, error);
    }
    template <ContainerRecord R>
    requires(std::is_same_v<R, Roots> || ...) static bool TryDeserialize(ReadBuffer bytes, std::optional<R>& item,
                                                                         SerializerError& error) {
        return GeneratedContainer<R>::DeserializeContainerSafe(bytes, item, error);
    }

private:
    template <typename M>
    static SerializerError NotSupported() {
        return {SerializerErrorKind::General, "Type '" + Internal::ShortTypeName<M>() + "' is not supported by '" +
                                                  std::string(Derived::FacadeName) + "' facade"};
    }
};

}  // namespace Quillfern::Serializer

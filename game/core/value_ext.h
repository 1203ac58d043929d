#pragma once
// The game's copies of SDK value helpers where they differ: an enum parse
// that is case-sensitive and logs its failure, the short number form, and
// null-safe action calls. The rest is the SDK's (Quillfern::Extensions),
// offered under the game's names.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "sdk/core/extensions/collection_ext.h"
#include "sdk/core/extensions/date_time_ext.h"
#include "sdk/core/extensions/enum_ext.h"
#include "sdk/core/q_debug.h"
#include "sdk/core/type_key.h"

namespace Harrowdeck::Extensions {

using Quillfern::Extensions::SystemEnumExt;

struct SystemCollectionsGenericIDictionaryExt : Quillfern::Extensions::SystemCollectionsGenericIDictionaryExt {
    template <typename Map, typename K, typename V>
    static void AddSafelyInList(Map& dictionary, const K& key, V&& value) {
        AddSafelyToList(dictionary, key, std::forward<V>(value));
    }
};

struct SystemCollectionsGenericIEnumerableExt {
    template <typename Seq, typename KeySelector>
    static auto DistinctBy(const Seq& source, KeySelector keySelector) {
        return Quillfern::Extensions::SystemCollectionsGenericIEnumerableExt::DistinctBy(source, keySelector);
    }
};

struct SystemDateTimeExt {
    static std::string ToFileTimeUtcString(const Engine::DateTime& value) {
        return Quillfern::Extensions::SystemDateTimeExt::ToFileTimeUtcString(value);
    }
    static std::string ToFileTimeString(const Engine::DateTime& value) {
        return Quillfern::Extensions::SystemDateTimeExt::ToFileTimeString(value);
    }
    static Engine::DateTime GetDateTimeFromFileUtc(std::string_view text, const Engine::DateTime& defaultValue = {}) {
        return Quillfern::Extensions::SystemDateTimeExt::GetDateTimeFromFileUtc(text, defaultValue);
    }
    static Engine::DateTime GetDateTimeFromFile(std::string_view text, const Engine::DateTime& defaultValue) {
        return Quillfern::Extensions::SystemDateTimeExt::FromFileTimeString(text, defaultValue);
    }
};

struct SystemStringExt {
    template <typename E>
    static E ParseToEnum(std::string_view text) {
        return Quillfern::Extensions::SystemStringExt::ParseToEnum<E>(text);
    }
    // Case-sensitive; on failure value = 0 and, when logError, the line
    // "Can't parse \"{0}\" to {1}" is logged.
    template <typename E>
    static bool TryParseToEnum(std::string_view text, E& value, bool logError = true) {
        if (auto parsed = Quillfern::Extensions::SystemStringExt::Parse<E>(text, false)) {
            value = *parsed;
            return true;
        }
        value = static_cast<E>(0);
        if (logError) {
            Quillfern::Core::QDebug::LogError("Can't parse \"" + std::string(text) + "\" to " +
                                              Quillfern::Core::DottedTypeName(typeid(E)));
        }
        return false;
    }
    // 999, 1.5k, 2.5k (sign dropped), 1.2M; 999999 gives 1000.0k.
    static std::string ToPowerString(std::int64_t value);
};

struct SystemActionExt {
    template <typename... A>
    static void SafeInvoke(const std::function<void(A...)>& action, A... args) {
        if (action) action(args...);
    }
};

}  // namespace Harrowdeck::Extensions

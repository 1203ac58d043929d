#pragma once
// Enum helpers: flag tests, member lists and parsing. C++ enums carry no
// member list, so each enum that needs one declares it once, at namespace
// scope in the namespace Quillfern::Extensions is visible from:
//
//     QF_ENUM_MEMBERS(Quillfern::Core::TypeOfMobileDevice, None, Phone, Phone5, PhoneX, Tablet, All);

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "sdk/core/exceptions.h"
#include "sdk/core/type_key.h"

namespace Quillfern::Extensions {

// Specialised by QF_ENUM_MEMBERS.
template <typename E>
struct EnumMembers;

namespace Detail {

std::vector<std::string> SplitMemberNames(std::string_view joined);

template <typename E>
struct MemberTable {
    std::vector<std::pair<E, std::string>> Members;  // ordered by unsigned value
};

template <typename E>
const MemberTable<E>& Table() {
    static const MemberTable<E> table = [] {
        MemberTable<E> t;
        const std::vector<std::string> names = SplitMemberNames(EnumMembers<E>::Names);
        std::size_t i = 0;
        for (E value : EnumMembers<E>::Values) t.Members.emplace_back(value, names.at(i++));
        std::stable_sort(t.Members.begin(), t.Members.end(), [](const auto& a, const auto& b) {
            using U = std::make_unsigned_t<std::underlying_type_t<E>>;
            return static_cast<U>(a.first) < static_cast<U>(b.first);
        });
        return t;
    }();
    return table;
}

template <typename E>
std::int64_t ToInt64(E value) {
    return static_cast<std::int64_t>(value);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::optional<std::int64_t> ParseWholeNumber(std::string_view text);

}  // namespace Detail

struct SystemEnumExt {
    // True when the two share at least one set bit; a flag of 0 gives false.
    template <typename E>
    static bool HasFlag(E e, E flag) {
        return (Detail::ToInt64(e) & Detail::ToInt64(flag)) != 0;
    }
    // action(member) for each member sharing a set bit with e, in member order.
    template <typename E>
    static void DoForAllFlags(E e, const std::function<void(E)>& action) {
        for (const auto& [value, name] : Detail::Table<E>().Members) {
            if (HasFlag(e, value)) action(value);
        }
    }
    template <typename E>
    static std::vector<E> GetEnumValues() {
        std::vector<E> values;
        for (const auto& member : Detail::Table<E>().Members) values.push_back(member.first);
        return values;
    }
    // The 1 bits at bit positions 0 to significantBytes - 1.
    template <typename I>
    requires std::is_integral_v<I>
    static std::uint8_t CountBits(I value, int significantBytes) {
        using U = std::make_unsigned_t<I>;
        const auto bits = static_cast<U>(value);
        std::uint8_t count = 0;
        for (int i = 0; i < significantBytes && i < static_cast<int>(sizeof(I) * 8); ++i) {
            if ((bits >> i) & 1U) ++count;
        }
        return count;
    }
    // The member's name, or its number when it has none.
    template <typename E>
    static std::string Name(E value) {
        for (const auto& [member, name] : Detail::Table<E>().Members) {
            if (member == value) return name;
        }
        return std::to_string(Detail::ToInt64(value));
    }
};

struct SystemStringExt {
    // A member name (case-sensitive) or a number. Throws ArgumentException
    // for anything else.
    template <typename E>
    static E ParseToEnum(std::string_view text) {
        if (auto value = Parse<E>(text, false)) return *value;
        throw Core::ArgumentException("Requested value '" + std::string(text) + "' was not found.");
    }
    // Case-insensitive; false with 0 on failure.
    template <typename E>
    static bool TryParseToEnum(std::string_view text, E& value) {
        if (auto parsed = Parse<E>(text, true)) {
            value = *parsed;
            return true;
        }
        value = static_cast<E>(0);
        return false;
    }

    template <typename E>
    static std::optional<E> Parse(std::string_view text, bool ignoreCase) {
        std::string_view trimmed = text;
        while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.front()))) trimmed.remove_prefix(1);
        while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back()))) trimmed.remove_suffix(1);
        if (trimmed.empty()) return std::nullopt;
        if (auto number = Detail::ParseWholeNumber(trimmed)) return static_cast<E>(*number);
        for (const auto& [value, name] : Detail::Table<E>().Members) {
            if (ignoreCase ? Detail::EqualsIgnoreCase(name, trimmed) : name == trimmed) return value;
        }
        return std::nullopt;
    }
};

}  // namespace Quillfern::Extensions

#define QF_ENUM_MEMBERS(Type, ...)                         \
    template <>                                            \
    struct Quillfern::Extensions::EnumMembers<Type> {      \
        using enum Type;                                   \
        static constexpr Type Values[] = {__VA_ARGS__};    \
        static constexpr const char* Names = #__VA_ARGS__; \
    }

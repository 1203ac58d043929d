#pragma once
// The player's A/B-test groups, as the native A/B module decided them.

#include <array>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/core/i_q_initialize.h"
#include "sdk/core/type_key.h"

namespace Quillfern::Native {

// Describes an enumeration that names an A/B test: the test's name is the
// enumeration's simple type name, its members are the group names with the
// values 0, 1, 2, ... Specialise per test enumeration, e.g.
//   template <> struct AbTestEnum<ab_newloop> {
//       static constexpr std::string_view Name = "ab_newloop";
//       static constexpr std::array<std::string_view, 3> Members = {
//           "ab_newloop_out", "ab_newloop_on", "ab_newloop_off"};
//   };
template <typename M>
struct AbTestEnum;

// The enumerator of a group text: a member name (case-sensitive) or a
// decimal number.
template <typename M>
std::optional<M> ParseAbGroup(std::string_view text) {
    const auto& members = AbTestEnum<M>::Members;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i] == text) return static_cast<M>(i);
    }
    std::int32_t number = 0;
    const char* begin = text.data();
    if (!text.empty() && *begin == '+') ++begin;
    auto [end, error] = std::from_chars(begin, text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size() && begin != end) return static_cast<M>(number);
    return std::nullopt;
}

using QuillAbActualGroupsEvent = Core::Event<const std::vector<std::string>&>;
using QuillAbGroupUpdatedEvent = Core::Event<const std::string&, const std::string&>;

class IQuillAbProvider {
    QF_TYPE(IQuillAbProvider);
    virtual ~IQuillAbProvider() = default;
    // The group of the test, or nothing. Throws QuillInitializationException
    // before the groups arrived.
    virtual std::optional<std::string> GetGroup(const std::string& test) = 0;
    virtual bool TryGetGroup(const std::string& test, std::string& group) = 0;

    // The group of the test named by M as an M: value 0 when the test is
    // missing or its group names no value.
    template <typename M>
    M GetGroup() {
        M value{};
        TryGetGroup<M>(value);
        return value;
    }
    template <typename M>
    bool TryGetGroup(M& value) {
        value = M{};
        std::string group;
        if (!TryGetGroup(std::string(AbTestEnum<M>::Name), group)) return false;
        auto parsed = ParseAbGroup<M>(group);
        if (!parsed) return false;
        value = *parsed;
        return true;
    }
};

class IQuillAbController : public IQuillAbProvider {
    QF_TYPE(IQuillAbController, IQuillAbProvider);
    // The initialization protocol (the groups arrived).
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual Core::InitializedEvent& Initialized() = 0;
    virtual void Initialize() = 0;

    // Every non-empty group name, in the table's order.
    virtual std::vector<std::string> ActualGroups() = 0;
    // A copy of the test-to-group table.
    virtual std::map<std::string, std::string> TestsAndGroups() = 0;
    virtual QuillAbGroupUpdatedEvent& GroupUpdated() = 0;
    virtual QuillAbActualGroupsEvent& ActualGroupsUpdated() = 0;
};

}  // namespace Quillfern::Native

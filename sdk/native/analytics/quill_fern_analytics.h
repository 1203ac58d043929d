#pragma once
// The analytics event builder every module reports through. An event is one
// flat JSON object written straight into a reusable text buffer:
//
//   QuillFernAnalytics::Create("level_start")
//       .AddParam("level", 3)
//       .AddParam("mode", "vegas")
//       .Send(false, "SendLevelStart");
//
// Builders are lent from a locked pool, so any thread can build an event.
// Every builder must be finished with Send, which returns it to the pool; a
// second Send on the same builder is ignored.
//
// Value forms: null and absent optionals as "", booleans bare, numbers in
// the invariant form (not finite: null), dates quoted as MM/dd/yyyy
// HH:mm:ss, enumerators as their quoted name (found through EnumName(value)),
// everything else as quoted, escaped text. Keys are written as given; an
// empty key is skipped and reported (reason invalid_value).

#include <chrono>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/date_time.h"
#include "sdk/native/analytics/handled_exception_reason.h"
#include "sdk/native/analytics/i_analytics.h"
#include "sdk/native/analytics/json_text.h"

namespace Quillfern::Native {

// A key or event id that may be null (a null const char*) or empty.
struct AnalyticsName {
    AnalyticsName(const char* text) : Text(text ? text : ""), IsNull(text == nullptr) {}  // NOLINT
    AnalyticsName(std::string_view text) : Text(text) {}                                  // NOLINT
    AnalyticsName(const std::string& text) : Text(text) {}                                // NOLINT
    AnalyticsName(std::nullptr_t) : IsNull(true) {}                                       // NOLINT
    std::string_view Text;
    bool IsNull = false;
};

namespace AnalyticsDetail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsSysTime : std::false_type {};
template <typename D>
struct IsSysTime<std::chrono::sys_time<D>> : std::true_type {};

template <typename T>
concept HasEnumName = requires(const T& v) {
    { EnumName(v) } -> std::convertible_to<std::string_view>;
};

template <typename T>
void AppendValue(std::string& out, const T& value) {
    using V = std::decay_t<T>;
    if constexpr (std::is_array_v<std::remove_reference_t<T>>) {
        JsonText::AppendQuoted(out, std::string_view(value));
    } else if constexpr (std::is_same_v<V, std::nullptr_t> || std::is_same_v<V, std::nullopt_t>) {
        out += "\"\"";
    } else if constexpr (IsOptional<V>::value) {
        if (value) {
            AppendValue(out, *value);
        } else {
            out += "\"\"";
        }
    } else if constexpr (std::is_same_v<V, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_same_v<V, char>) {
        JsonText::AppendQuoted(out, std::string_view(&value, 1));
    } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
        JsonText::AppendNumber(out, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<V>) {
        JsonText::AppendNumber(out, static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_floating_point_v<V>) {
        JsonText::AppendNumber(out, value);
    } else if constexpr (std::is_same_v<V, Engine::DateTime>) {
        out += '"';
        out += JsonText::FormatDate(value);
        out += '"';
    } else if constexpr (IsSysTime<V>::value) {
        out += '"';
        out += JsonText::FormatDate(std::chrono::floor<std::chrono::seconds>(value));
        out += '"';
    } else if constexpr (std::is_enum_v<V> && HasEnumName<V>) {
        JsonText::AppendQuoted(out, EnumName(value));
    } else if constexpr (std::is_pointer_v<V> && std::is_convertible_v<V, const char*>) {
        if (value) {
            JsonText::AppendQuoted(out, value);
        } else {
            out += "\"\"";
        }
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        JsonText::AppendQuoted(out, std::string_view(value));
    } else {
        static_assert(sizeof(V) == 0, "no analytics text form for this type");
    }
}

}  // namespace AnalyticsDetail

class EventsPool;

class QuillFernAnalytics {
public:
    static constexpr std::size_t DefaultBuilderCapacity = 1024;
    static constexpr const char* Tag = "[analytics]";

    // Takes a builder from the pool and opens the event.
    static QuillFernAnalytics& Create(AnalyticsName eventId);
    // The same, with an enumerator's name as the event id.
    template <typename E>
    requires std::is_enum_v<E> && AnalyticsDetail::HasEnumName<E>
    static QuillFernAnalytics& Create(E eventId) { return Create(AnalyticsName(std::string_view(EnumName(eventId)))); }

    template <typename T>
    QuillFernAnalytics& AddParam(AnalyticsName key, const T& value) {
        if (!BeginPair(key, "AddParam")) return *this;
        AnalyticsDetail::AppendValue(_builder, value);
        return *this;
    }
    template <typename T>
    QuillFernAnalytics& AddOptionalParam(AnalyticsName name, bool isNeedToAdd, const T& value) {
        return isNeedToAdd ? AddParam(name, value) : *this;
    }
    template <typename T, typename Predicate>
    requires std::predicate<Predicate, const T&> QuillFernAnalytics& AddOptionalParam(AnalyticsName name,
                                                                                      Predicate&& predicate,
                                                                                      const T& value) {
        return predicate(value) ? AddParam(name, value) : *this;
    }
    // Adds the pair only when the text is present.
    QuillFernAnalytics& AddParamIfNotNull(AnalyticsName key, const std::optional<std::string_view>& value);
    QuillFernAnalytics& AddParamIfNotNull(AnalyticsName key, const char* value);
    // Removes the characters of RemoveInvalidJsonFieldSymbols from a
    // non-empty text, then adds it.
    QuillFernAnalytics& AddParamWithValidation(AnalyticsName key, const std::optional<std::string_view>& value);
    // Inserts the JSON text raw; a null or empty text becomes {}.
    QuillFernAnalytics& AddJson(AnalyticsName key, const std::optional<std::string_view>& json);

    // Closes the object, sends it (an empty or null event id is reported
    // instead) and returns the builder to the pool. The builder must not be
    // used afterwards.
    void Send(bool withConsentParams, std::string_view callerName);

    // The dictionary path: sends the entries as one flat object ({} when the
    // dictionary is null or empty). Keys are not validated.
    static void SendEvent(AnalyticsName eventId, const AnalyticsDictionary* dictionary, std::string_view callerName);
    static void SendEvent(AnalyticsName eventId, const AnalyticsDictionary& dictionary, std::string_view callerName) {
        SendEvent(eventId, &dictionary, callerName);
    }

    static void SetCommonParam(const std::string& key, const std::string& value);
    static void RemoveCommonParam(const std::string& key);
    static void LogToFirebase(const std::string& log);
    static void SetFirebaseCustomValue(const std::string& key, const std::string& value);

    // "game_handled_exception" reports. Null texts are written as "" for
    // module, source and reason, and left out for object, message, version.
    using Text = std::optional<std::string_view>;
    static void HandledException(Text module, Text source, Text reason, Text version, Text object, Text message);
    static void HandledException(Text module, Text source, HandledExceptionReason reason, Text version, Text object,
                                 Text message);
    static void GameHandledException(Text source, Text reason, Text object, Text message);
    static void GameHandledException(Text source, HandledExceptionReason reason, Text object, Text message);
    static void WrappersException(Text source, HandledExceptionReason reason, Text object, Text message);
    static void AnalyticException(HandledExceptionReason reason, Text object, Text message);

    static std::optional<std::string> RemoveInvalidJsonFieldSymbols(const std::optional<std::string_view>& text);

    // The platform side in use; made on first use (the native analytics
    // module), replaceable.
    static IAnalytics& Implementation();
    static void SetImplementation(std::shared_ptr<IAnalytics> implementation);

    // For implementations: the text written so far, and raw appends.
    [[nodiscard]] const std::string& Json() const { return _builder; }
    void AppendRaw(std::string_view text) { _builder.append(text); }
    [[nodiscard]] const std::optional<std::string>& EventId() const { return _eventId; }

    QuillFernAnalytics(const QuillFernAnalytics&) = delete;
    QuillFernAnalytics& operator=(const QuillFernAnalytics&) = delete;

private:
    friend class EventsPool;
    QuillFernAnalytics();
    void Reset(AnalyticsName eventId);
    // Validates the key and writes its prefix; false when the key is skipped.
    bool BeginPair(AnalyticsName key, std::string_view wrapperCaller);

    std::string _builder;
    std::optional<std::string> _eventId;
    bool _isFirst = true;
    bool _lent = false;
};

}  // namespace Quillfern::Native

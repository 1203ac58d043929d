#include "sdk/native/analytics/quill_fern_analytics.h"

#include <mutex>

#include "sdk/native/analytics/analytics_android.h"
#include "sdk/native/analytics/events_pool.h"
#include "sdk/native/analytics/events_validator.h"
#include "sdk/native/analytics/report_paths.h"
#include "sdk/native/bridge/quill_dispatcher.h"

namespace Quillfern::Native {

namespace {

struct ImplementationSlot {
    std::mutex mutex;
    std::shared_ptr<IAnalytics> implementation;
};

ImplementationSlot& Slot() {
    static ImplementationSlot slot;
    return slot;
}

constexpr const char* HandledExceptionEvent = "game_handled_exception";

}  // namespace

QuillFernAnalytics::QuillFernAnalytics() {
    _builder.reserve(DefaultBuilderCapacity);
}

IAnalytics& QuillFernAnalytics::Implementation() {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    if (!slot.implementation) slot.implementation = std::make_shared<AnalyticsAndroid>();
    return *slot.implementation;
}

void QuillFernAnalytics::SetImplementation(std::shared_ptr<IAnalytics> implementation) {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    slot.implementation = std::move(implementation);
}

QuillFernAnalytics& QuillFernAnalytics::Create(AnalyticsName eventId) {
    return SharedEventsPool().GetFromPool(eventId);
}

void QuillFernAnalytics::Reset(AnalyticsName eventId) {
    _builder.clear();
    _eventId = eventId.IsNull ? std::nullopt : std::optional<std::string>(std::string(eventId.Text));
    _isFirst = true;
    _lent = true;
    Implementation().BeginEvent(*this, _eventId.value_or(std::string()));
}

bool QuillFernAnalytics::BeginPair(AnalyticsName key, std::string_view wrapperCaller) {
    std::string message;
    if (!EventsValidator::IsParamValueValid(key, EventsValidator::ParamName::key, {}, message, wrapperCaller)) {
        AnalyticException(HandledExceptionReason::invalid_value, std::nullopt, message);
        return false;
    }
    if (!_isFirst) _builder += ',';
    _isFirst = false;
    _builder += '"';
    _builder += key.Text;
    _builder += "\":";
    return true;
}

QuillFernAnalytics& QuillFernAnalytics::AddParamIfNotNull(AnalyticsName key,
                                                          const std::optional<std::string_view>& value) {
    return value ? AddParam(key, *value) : *this;
}

QuillFernAnalytics& QuillFernAnalytics::AddParamIfNotNull(AnalyticsName key, const char* value) {
    return value ? AddParam(key, std::string_view(value)) : *this;
}

QuillFernAnalytics& QuillFernAnalytics::AddParamWithValidation(AnalyticsName key,
                                                               const std::optional<std::string_view>& value) {
    if (!value || value->empty()) return AddParam(key, value);
    return AddParam(key, JsonText::RemoveInvalidJsonFieldSymbols(*value));
}

QuillFernAnalytics& QuillFernAnalytics::AddJson(AnalyticsName key, const std::optional<std::string_view>& json) {
    if (!BeginPair(key, "AddJson")) return *this;
    if (!json || json->empty()) {
        _builder += "{}";
    } else {
        _builder += *json;
    }
    return *this;
}

void QuillFernAnalytics::Send(bool withConsentParams, std::string_view callerName) {
    if (!_lent) return;  // a second Send on one builder would hand it out twice
    Implementation().CompleteBuilder(*this);
    _builder = ReportPaths::MaskDeviceFoldersInJson(std::move(_builder));
    std::string message;
    const AnalyticsName id = _eventId ? AnalyticsName(std::string_view(*_eventId)) : AnalyticsName(nullptr);
    if (EventsValidator::IsParamValueValid(id, EventsValidator::ParamName::event_id, callerName, message,
                                           "SendEvent")) {
        try {
            Implementation().SendEvent(*_eventId, _builder, withConsentParams);
        } catch (...) {
            SharedEventsPool().ReturnToPool(*this);
            throw;
        }
    } else {
        AnalyticException(HandledExceptionReason::invalid_value, std::nullopt, message);
    }
    SharedEventsPool().ReturnToPool(*this);
}

void QuillFernAnalytics::SendEvent(AnalyticsName eventId, const AnalyticsDictionary* dictionary,
                                   std::string_view callerName) {
    std::string message;
    if (!EventsValidator::IsParamValueValid(eventId, EventsValidator::ParamName::event_id, callerName, message,
                                            "SendEvent")) {
        AnalyticException(HandledExceptionReason::invalid_value, std::nullopt, message);
        return;
    }
    if (dictionary == nullptr) {
        Implementation().SendEvent(std::string(eventId.Text), dictionary);
        return;
    }
    AnalyticsDictionary masked = *dictionary;
    for (auto& [key, value] : masked) {
        if (auto* text = std::get_if<std::string>(&value)) *text = ReportPaths::MaskDeviceFolders(std::move(*text));
    }
    Implementation().SendEvent(std::string(eventId.Text), &masked);
}

void QuillFernAnalytics::SetCommonParam(const std::string& key, const std::string& value) {
    Implementation().SetCommonParam(key, value);
}

void QuillFernAnalytics::RemoveCommonParam(const std::string& key) {
    Implementation().RemoveCommonParam(key);
}

void QuillFernAnalytics::LogToFirebase(const std::string& log) {
    Implementation().LogToFirebase(ReportPaths::MaskDeviceFolders(log));
}

void QuillFernAnalytics::SetFirebaseCustomValue(const std::string& key, const std::string& value) {
    Implementation().SetFirebaseCustomValue(key, value);
}

void QuillFernAnalytics::HandledException(Text module, Text source, Text reason, Text version, Text object,
                                          Text message) {
    Create(HandledExceptionEvent)
        .AddParam("module", module)
        .AddParam("source", source)
        .AddParam("reason", reason)
        .AddParamIfNotNull("object", object)
        .AddParamIfNotNull("message", message)
        .AddParamIfNotNull("version", version)
        .Send(false, "HandledException");
}

void QuillFernAnalytics::HandledException(Text module, Text source, HandledExceptionReason reason, Text version,
                                          Text object, Text message) {
    HandledException(module, source, EnumName(reason), version, object, message);
}

void QuillFernAnalytics::GameHandledException(Text source, Text reason, Text object, Text message) {
    HandledException("game", source, reason, std::nullopt, object, message);
}

void QuillFernAnalytics::GameHandledException(Text source, HandledExceptionReason reason, Text object, Text message) {
    HandledException("game", source, EnumName(reason), std::nullopt, object, message);
}

void QuillFernAnalytics::WrappersException(Text source, HandledExceptionReason reason, Text object, Text message) {
    HandledException("wrapper", source, EnumName(reason), QuillDispatcher::WrapperVersion, object, message);
}

void QuillFernAnalytics::AnalyticException(HandledExceptionReason reason, Text object, Text message) {
    HandledException("wrapper", "analytic", EnumName(reason), QuillDispatcher::WrapperVersion, object, message);
}

std::optional<std::string> QuillFernAnalytics::RemoveInvalidJsonFieldSymbols(
    const std::optional<std::string_view>& text) {
    if (!text) return std::nullopt;
    return JsonText::RemoveInvalidJsonFieldSymbols(*text);
}

}  // namespace Quillfern::Native

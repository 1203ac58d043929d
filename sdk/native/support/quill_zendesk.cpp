/*
 * Connects a Zendesk support desk on Android to the native bridge: opens its screens, sends
 * tickets, and keeps an unread message count that is polled sparingly. QuillZendesk builds a JSON
 * payload from its custom fields and hands it to the implementation, which calls the Android
 * module. Counts travel back from a dispatcher message through the request controller, which
 * decides what to keep, and then to the subscribers. Closing the desk is inferred from the engine
 * regaining focus, and triggers a fresh count request. OnInitialize must run before a screen,
 * ticket or count is asked for. The controller and the service each guard their state with a mutex
 * of their own and release it before calling out to callbacks or the implementation.
 */
#include "sdk/native/support/quill_zendesk.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "sdk/core/exceptions.h"
#include "sdk/core/q_time.h"
#include "sdk/native/analytics/json_text.h"
#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/native/bridge/android_invoker.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/i_config_controller.h"
#include "sdk/native/config/i_quill_ab_controller.h"
#include "sdk/native/utils/quill_utils.h"

namespace Quillfern::Native {

namespace {

constexpr const char* Tag = "[zendesk]";

// Replaces the value in place when the key exists, so keys stay unique and fields keep the order
// in which they were first added. The scan is linear.
void SetField(ZendeskFields& fields, const std::string& key, const std::string& value) {
    for (auto& [k, v] : fields) {
        if (k == key) {
            v = value;
            return;
        }
    }
    fields.emplace_back(key, value);
}

// Comma-separated without a trailing comma: groups a and b give "a,b", and no groups give an empty
// text.
std::string Join(const std::vector<std::string>& groups) {
    std::string text;
    for (std::size_t i = 0; i < groups.size(); ++i) text += (i ? "," : "") + groups[i];
    return text;
}

}  // namespace

// ---- Android side -------------------------------------------------------------

void QuillZendeskAndroid::Initialize(std::function<void(std::int32_t)> countCallback,
                                     std::function<void()> closedCallback) {
    _countCallback = std::move(countCallback);
    _closedCallback = std::move(closedCallback);
    // The callbacks below hold only a weak pointer, so neither the focus event nor the dispatcher
    // keeps this object alive. The object must already be owned by a shared_ptr when Initialize
    // runs.
    std::weak_ptr<QuillZendeskAndroid> weak = weak_from_this();
    // Without an app controller at this moment there is no focus subscription, and the closed
    // callback is never run from OnFocusChanged.
    if (auto app = WrapperContext::GetInstance<IQuillAppController>()) {
        _focusToken = app->EngineFocusChanged().Subscribe([weak](bool hasFocus) {
            if (auto self = weak.lock()) self->OnFocusChanged(hasFocus);
        });
    }
    _listener = QuillDispatcher::MakeListener([weak](const std::string& message, const std::string& data) {
        if (message != "QTicketsCountUpdated") return;
        auto self = weak.lock();
        if (!self || !self->_countCallback) return;
        // -1 stands for "no usable count"; RequestCallback then ends the request but keeps the
        // previous number.
        std::int32_t count = -1;
        try {
            std::size_t used = 0;
            const long value = std::stol(data, &used);
            // The whole text must be a number that fits 32 bits: "12" gives 12, while "12x" stops
            // after two of three characters and gives -1. The range check matters where long has
            // 64 bits.
            if (used == data.size() && value >= INT32_MIN && value <= INT32_MAX)
                count = static_cast<std::int32_t>(value);
        } catch (const std::exception&) {
            count = -1;
        }
        self->_countCallback(count);
    });
    // Registered before the Android side is initialized, so a count sent during its start finds
    // the listener.
    QuillDispatcher::RegisterListener(_listener);
    AndroidInvoker::CallStatic(AndroidModule::Zendesk, "Initialize", Tag);
}

// Regained focus counts as "desk closed" only if a screen was opened before. The exchange clears
// the flag in the same step, so one opening yields at most one closed callback. Losing focus
// returns before the exchange and leaves the flag set.
void QuillZendeskAndroid::OnFocusChanged(bool hasFocus) {
    if (!hasFocus || !_opened.exchange(false)) return;
    if (_closedCallback) _closedCallback();
}

// The theme id is ignored on Android, here and in the other calls that take one.
void QuillZendeskAndroid::ShowUserTickets(const std::optional<std::string>& payload, std::int32_t) {
    AndroidInvoker::CallStatic(AndroidModule::Zendesk, "ShowUserTickets", Tag, payload);
    _opened = true;
}

void QuillZendeskAndroid::ShowHelpCenter(const std::optional<std::string>& payload, std::int32_t) {
    AndroidInvoker::CallStatic(AndroidModule::Zendesk, "ShowHelpCenter", Tag, payload);
    _opened = true;
}

void QuillZendeskAndroid::StartNewRequest(const std::optional<std::string>& payload, std::int32_t) {
    AndroidInvoker::CallStatic(AndroidModule::Zendesk, "StartNewRequest", Tag, payload);
    _opened = true;
}

// No screen opens, so _opened stays untouched and the next focus gain is not mistaken for a closed
// desk. A missing description is sent as an empty text.
void QuillZendeskAndroid::SendTicketWithoutUI(const std::optional<std::string>& payload, std::int32_t,
                                              const std::optional<std::string>& description) {
    AndroidInvoker::CallStatic(AndroidModule::Zendesk, "SendTicketWithoutUI", Tag, payload, description.value_or(""));
}

// Returns nothing itself: the count arrives later as a "QTicketsCountUpdated" message to the
// listener set up in Initialize.
void QuillZendeskAndroid::RequestUnreadMessagesCount() {
    AndroidInvoker::CallStatic(AndroidModule::Zendesk, "CheckTickets", Tag);
}

// ---- request controller ---------------------------------------------------------

ZendeskRequestMessagesController::ZendeskRequestMessagesController(
    std::shared_ptr<IQuillZendeskImplementation> implementation, std::function<void(std::int32_t)> countCallback)
    : Now([] { return Core::QTime::UtcNow(); }),
      _implementation(std::move(implementation)),
      _countCallback(std::move(countCallback)) {}

std::int32_t ZendeskRequestMessagesController::MessagesCount() const {
    std::lock_guard lock(_mutex);
    return _messagesCount;
}

// The saved date is read on first use and then answered from memory until RemoveUserData clears
// it. With nothing saved, the answer lies one second more than the request interval in the past:
// an interval of 60 gives 61 seconds ago. As that date is not written, the next start computes a
// new one.
Engine::DateTime ZendeskRequestMessagesController::LastZendeskOpened() {
    std::lock_guard lock(_mutex);
    if (!_lastOpened) {
        Engine::DateTime saved;
        if (_saveHelper.TryToRead(LastOpenedKey, saved)) {
            // A saved zero date must not count as unset.
            _lastOpened = saved.Ticks() == 0 ? saved.AddSeconds(1) : saved;
        } else {
            // Never opened: kept in memory only.
            _lastOpened = Now().AddSeconds(-(static_cast<double>(_requestIntervalSeconds) + 1));
        }
    }
    return *_lastOpened;
}

void ZendeskRequestMessagesController::SetLastZendeskOpened(const Engine::DateTime& value) {
    // The file work stays under the lock: a removal pass may run on the
    // native thread at the same time.
    std::lock_guard lock(_mutex);
    _lastOpened = value;
    // Opening the desk lets the user see the messages, so the polling that RequestCallback stopped
    // at a positive count may resume.
    _requestBlocked = false;
    _saveHelper.Save(LastOpenedKey, value);
}

void ZendeskRequestMessagesController::RemoveUserData() {
    std::lock_guard lock(_mutex);
    // Forgets the cached date too; otherwise LastZendeskOpened would go on answering the removed
    // value.
    _lastOpened.reset();
    std::error_code error;
    // A desk never opened has nothing saved; deleting would only report the missing folder.
    if (std::filesystem::exists(WrapperSaveHelper::RootFolder() / LastOpenedKey, error)) {
        _saveHelper.Delete(LastOpenedKey);
    }
}

// The config must not be null; it is dereferenced at once. A second call drops the subscription to
// the earlier config before making the new one.
void ZendeskRequestMessagesController::SetConfigController(std::shared_ptr<IConfigController> config) {
    {
        std::lock_guard lock(_mutex);
        _configToken.Reset();
        _config = config;
        _configToken = config->ConfigUpdated().Subscribe([this] { OnConfigUpdated(); });
    }
    // Applies the values the config already holds, without waiting for its next update. Called
    // after the lock is released, as OnConfigUpdated takes it itself.
    OnConfigUpdated();
}

void ZendeskRequestMessagesController::OnConfigUpdated() {
    std::shared_ptr<IConfigController> config;
    {
        std::lock_guard lock(_mutex);
        // Only the pointer is copied under the lock; the config is queried with the lock released,
        // and the results are stored under it again.
        config = _config;
    }
    if (!config) return;
    std::int32_t interval = 0, days = 0;
    const bool hasInterval = config->TryGetValue("zendesk_requests_interval_sec", interval);
    const bool hasDays = config->TryGetValue("zendesk_days_after_ticket", days);
    std::lock_guard lock(_mutex);
    // A key the config lacks leaves the current setting as it is.
    if (hasInterval) _requestIntervalSeconds = interval;
    if (hasDays) _daysFromLastOpen = days;
}

// Sends a request only if polling is not blocked, none is in flight, the interval has passed and
// the desk was opened recently enough; otherwise it returns silently. The last opened date is
// fetched first because LastZendeskOpened takes the same lock.
void ZendeskRequestMessagesController::RequestUnreadMessagesCount() {
    const auto lastOpened = LastZendeskOpened();
    {
        std::lock_guard lock(_mutex);
        const auto now = Now();
        if (_requestBlocked) return;
        if (_requested) {
            const bool stale =
                _lastRequest && now > _lastRequest->AddSeconds(static_cast<double>(InFlightTimeoutSeconds));
            if (!stale) return;  // one request at a time; an answer that never came stops counting later
        }
        // The comparison is strict: with an interval of 60, a request at 12:00:00 still bars one
        // at 12:01:00 exactly. No earlier request means no wait.
        if (_lastRequest && !(_lastRequest->AddSeconds(_requestIntervalSeconds) < now)) return;
        // Polling ends a set number of days after the last opening: with 3 days, a desk opened on
        // June 1 at noon is polled until just before noon on June 4.
        if (!(lastOpened.AddDays(_daysFromLastOpen) > now)) return;
        // Marked as in flight before the lock is released, so a second caller cannot send the same
        // request.
        _requested = true;
        _lastRequest = now;
    }
    // Called without the lock, because an answer delivered at once would enter RequestCallback,
    // which takes it.
    _implementation->RequestUnreadMessagesCount();
}

// A failed answer (-1) ends the request and reports the old count again: after 3, an answer of -1
// reports 3. A positive count blocks further polling until SetLastZendeskOpened; zero does not
// block it.
void ZendeskRequestMessagesController::RequestCallback(std::int32_t count) {
    std::int32_t reported = 0;
    {
        std::lock_guard lock(_mutex);
        _requested = false;
        if (count != -1) {
            _messagesCount = count;
            if (count > 0) _requestBlocked = true;
        }
        reported = _messagesCount;
    }
    if (_countCallback) _countCallback(reported);
}

// Clearing the time of the last request lifts the interval check, so the count can be refreshed
// right after the user leaves the desk. The other conditions of RequestUnreadMessagesCount still
// apply.
void ZendeskRequestMessagesController::ZendeskClosed() {
    {
        std::lock_guard lock(_mutex);
        _lastRequest.reset();
    }
    RequestUnreadMessagesCount();
}

// ---- service ------------------------------------------------------------------------

std::shared_ptr<QuillZendesk> QuillZendesk::Create() {
    // Owned by a shared_ptr from the start, which weak_from_this in OnInitialize relies on.
    // Nothing is started here.
    std::shared_ptr<QuillZendesk> desk(new QuillZendesk());
    WrapperContext::Bind<IQuillZendesk>(desk);
    return desk;
}

// Stores only the factory; the Android implementation is made when OnInitialize calls it.
QuillZendesk::QuillZendesk() : CreateImplementation([] { return std::make_shared<QuillZendeskAndroid>(); }) {}

void QuillZendesk::OnInitialize() {
    _implementation = CreateImplementation();
    std::weak_ptr<QuillZendesk> weak = weak_from_this();
    // Must exist before the implementation is initialized below, since both callbacks passed there
    // use _controller unchecked.
    _controller = std::make_unique<ZendeskRequestMessagesController>(_implementation, [weak](std::int32_t count) {
        auto self = weak.lock();
        if (self && self->_updateMessagesCount.HasSubscribers()) self->_updateMessagesCount.Raise(count);
    });
    _implementation->Initialize(
        [weak](std::int32_t count) {
            if (auto self = weak.lock()) self->_controller->RequestCallback(count);
        },
        [weak] {
            if (auto self = weak.lock()) self->OnDeskClosed();
        });
    SetInitialized();

    _waits.push_back(WrapperContext::AddCallback<IQuillAbController>([weak](std::shared_ptr<IQuillAbController> ab) {
        auto self = weak.lock();
        if (!self || !ab) return;
        {
            // The lock covers just this assignment: SetCustomParameter below takes the same mutex.
            std::lock_guard lock(self->_mutex);
            self->_abController = ab;
        }
        self->_abGroupsToken = ab->ActualGroupsUpdated().Subscribe([weak](const std::vector<std::string>& groups) {
            if (auto s = weak.lock()) s->SetCustomParameter(AbGroupsKey, Join(groups));
        });
        // Stores the groups known now; the subscription above handles later changes.
        self->SetCustomParameter(AbGroupsKey, Join(ab->ActualGroups()));
    }));
    _waits.push_back(WrapperContext::AddCallback<IConfigController>([weak](std::shared_ptr<IConfigController> config) {
        if (auto self = weak.lock(); self && config) self->_controller->SetConfigController(config);
    }));
    _waits.push_back(WrapperContext::AddCallback<IQuillUtils>([weak](std::shared_ptr<IQuillUtils> utils) {
        auto self = weak.lock();
        if (!self) return;
        std::lock_guard lock(self->_mutex);
        self->_utils = std::move(utils);
    }));
    // The app controller may be bound ahead of its own start: its ids are read once it is up.
    _waits.push_back(WrapperContext::AddCallback<IQuillAppController>([weak](std::shared_ptr<IQuillAppController> app) {
        auto self = weak.lock();
        if (!self || !app) return;
        self->SetCustomParameter(InstallDate, RoundTripDate(app->InstallDate()));
        self->SetCustomParameter(QuidKey, app->Quid());
        // Always confirms, so a removal pass finishes even once the desk is gone.
        self->_removeUserDataToken = app->RemoveUserData().Subscribe([weak](const std::function<void()>& confirm) {
            if (auto desk = weak.lock()) desk->_controller->RemoveUserData();
            confirm();
        });
    }));
}

// Guards the public calls that use _controller and _implementation, which are set only in
// OnInitialize.
void QuillZendesk::RequireInitialized() const {
    if (!QInitializeBase::IsInitialized()) throw Core::QNotInitializedException("QuillZendesk");
}

// Answers 0 before initialization instead of throwing, unlike the calls that open the desk.
std::int32_t QuillZendesk::MessagesCount() const {
    return _controller ? _controller->MessagesCount() : 0;
}

void QuillZendesk::SetCustomParameter(const std::string& key, const std::string& value) {
    std::lock_guard lock(_mutex);
    SetField(_customFields, key, value);
}

ZendeskFields QuillZendesk::CustomFields() const {
    std::lock_guard lock(_mutex);
    return _customFields;
}

// No fields give no payload at all rather than an empty object. Every value is written as a quoted
// string, numbers included: a field a with the value 1 becomes {"a":"1"}. Values are stripped of
// invalid symbols before quoting, keys are only quoted.
std::optional<std::string> QuillZendesk::BuildPayload(const ZendeskFields& fields) {
    if (fields.empty()) return std::nullopt;
    std::string json = "{";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) json += ",";
        JsonText::AppendQuoted(json, fields[i].first);
        json += ":";
        JsonText::AppendQuoted(json, JsonText::RemoveInvalidJsonFieldSymbols(fields[i].second));
    }
    return json + "}";
}

std::optional<std::string> QuillZendesk::Payload(const ZendeskFields* extra) {
    std::shared_ptr<IQuillUtils> utils;
    {
        std::lock_guard lock(_mutex);
        utils = _utils;
    }
    // Free storage is measured anew for each payload and stays among the custom fields afterwards.
    // Until the utils are bound, the field is left out.
    if (utils) SetCustomParameter(FreeStorageBytes, std::to_string(utils->GetAvailableDiskMemoryBytes()));
    // The extra fields go into a copy: they override custom fields of the same key for this
    // payload and are not remembered for the next one.
    auto fields = CustomFields();
    if (extra) {
        for (const auto& [key, value] : *extra) SetField(fields, key, value);
    }
    return BuildPayload(fields);
}

void QuillZendesk::ShowUserTickets(std::int32_t themeId) {
    RequireInitialized();
    // Records the opening first, which restarts the polling period and lifts the block on count
    // requests. The other two screens do the same.
    _controller->SetLastZendeskOpened(_controller->Now());
    _implementation->ShowUserTickets(Payload(nullptr), themeId);
}

void QuillZendesk::ShowHelpCenter(std::int32_t themeId) {
    RequireInitialized();
    _controller->SetLastZendeskOpened(_controller->Now());
    _implementation->ShowHelpCenter(Payload(nullptr), themeId);
}

void QuillZendesk::StartNewRequest(std::int32_t themeId) {
    RequireInitialized();
    _controller->SetLastZendeskOpened(_controller->Now());
    _implementation->StartNewRequest(Payload(nullptr), themeId);
}

void QuillZendesk::StartNewRequestWithAdditionalKeys(std::int32_t themeId, const ZendeskFields& extra) {
    RequireInitialized();
    _controller->SetLastZendeskOpened(_controller->Now());
    _implementation->StartNewRequest(Payload(extra.empty() ? nullptr : &extra), themeId);
}

void QuillZendesk::SendTicketWithoutUI(std::int32_t themeId, const std::optional<std::string>& description,
                                       const ZendeskFields& extra) {
    RequireInitialized();
    // Sending without a screen does not count as opening the desk, so the last opened date and the
    // polling block stay as they are.
    _implementation->SendTicketWithoutUI(Payload(extra.empty() ? nullptr : &extra), themeId, description);
}

void QuillZendesk::RequestUnreadMessagesCount() {
    RequireInitialized();
    _controller->RequestUnreadMessagesCount();
}

void QuillZendesk::OnDeskClosed() {
    // The count request is tried before subscribers hear that the desk closed.
    _controller->ZendeskClosed();
    _zendeskClosed.Raise();
}

// Writes seven fraction digits and a suffix by kind: 13:45:30 UTC on 15 June 2024 gives
// "2024-06-15T13:45:30.0000000Z". A local date ends in its offset, and an unspecified one has no
// suffix.
std::string QuillZendesk::RoundTripDate(const Engine::DateTime& value) {
    char text[48];
    const auto fraction = value.Ticks() % Engine::DateTime::TicksPerSecond;
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", value.Year(), value.Month(), value.Day(),
                  value.Hour(), value.Minute(), value.Second(), static_cast<long long>(fraction));
    std::string out = text;
    if (value.Kind() == Engine::DateTimeKind::Utc) return out + "Z";
    if (value.Kind() == Engine::DateTimeKind::Local) {
        const auto offsetMinutes =
            (value.Ticks() - value.ToUniversalTime().Ticks()) / (Engine::DateTime::TicksPerSecond * 60);
        // The sign is printed separately, so hours and minutes are taken from the magnitude: -210
        // minutes gives 3 and 30, written "-03:30".
        const auto magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        std::snprintf(text, sizeof text, "%c%02lld:%02lld", offsetMinutes < 0 ? '-' : '+',
                      static_cast<long long>(magnitude / 60), static_cast<long long>(magnitude % 60));
        out += text;
    }
    return out;
}

}  // namespace Quillfern::Native

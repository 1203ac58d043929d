#pragma once
// QuillZendesk: the support desk (help center, the player's tickets, new
// requests, tickets without a screen), each with a JSON payload of custom
// ticket fields, and the throttled count of unread support replies.
//
// Count requests: at most one in flight, a minimum interval between them
// ("zendesk_requests_interval_sec", 60), none when the desk was last opened
// more than "zendesk_days_after_ticket" (10) days ago, and none once unread
// replies are known until the desk is opened again. A request whose answer
// never comes stops blocking after InFlightTimeoutSeconds.
//
// User-data removal: the desk listens to the app controller's
// RemoveUserData, deletes its saved "LastZendeskOpened" and confirms.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/core/context_callback.h"
#include "sdk/core/q_initialize_base.h"
#include "sdk/native/bridge/quill_dispatcher.h"
#include "sdk/native/storage/wrapper_save_helper.h"

namespace Quillfern::Native {

class IConfigController;
class IQuillAbController;
class IQuillUtils;

using ZendeskFields = std::vector<std::pair<std::string, std::string>>;

class IQuillZendeskImplementation {
public:
    virtual ~IQuillZendeskImplementation() = default;
    virtual void Initialize(std::function<void(std::int32_t)> countCallback, std::function<void()> closedCallback) = 0;
    virtual void ShowUserTickets(const std::optional<std::string>& payload, std::int32_t themeId) = 0;
    virtual void ShowHelpCenter(const std::optional<std::string>& payload, std::int32_t themeId) = 0;
    virtual void RequestUnreadMessagesCount() = 0;
    virtual void StartNewRequest(const std::optional<std::string>& payload, std::int32_t themeId) = 0;
    virtual void SendTicketWithoutUI(const std::optional<std::string>& payload, std::int32_t themeId,
                                     const std::optional<std::string>& description) = 0;
};

// The Android side: module Zendesk, tag "[zendesk]". Screens set the opened
// flag; when the app regains focus with the flag set, the desk counts as
// closed.
class QuillZendeskAndroid final : public IQuillZendeskImplementation,
                                  public std::enable_shared_from_this<QuillZendeskAndroid> {
public:
    void Initialize(std::function<void(std::int32_t)> countCallback, std::function<void()> closedCallback) override;
    void ShowUserTickets(const std::optional<std::string>& payload, std::int32_t themeId) override;
    void ShowHelpCenter(const std::optional<std::string>& payload, std::int32_t themeId) override;
    void RequestUnreadMessagesCount() override;
    void StartNewRequest(const std::optional<std::string>& payload, std::int32_t themeId) override;
    void SendTicketWithoutUI(const std::optional<std::string>& payload, std::int32_t themeId,
                             const std::optional<std::string>& description) override;
    // The app's focus changed (main thread).
    void OnFocusChanged(bool hasFocus);

private:
    std::function<void(std::int32_t)> _countCallback;
    std::function<void()> _closedCallback;
    std::atomic<bool> _opened{false};
    QuillMessageListenerPtr _listener;
    Core::Subscription _focusToken;
};

class ZendeskRequestMessagesController {
public:
    static constexpr const char* LastOpenedKey = "LastZendeskOpened";
    static constexpr std::int64_t InFlightTimeoutSeconds = 300;

    ZendeskRequestMessagesController(std::shared_ptr<IQuillZendeskImplementation> implementation,
                                     std::function<void(std::int32_t)> countCallback);
    ZendeskRequestMessagesController(const ZendeskRequestMessagesController&) = delete;
    ZendeskRequestMessagesController& operator=(const ZendeskRequestMessagesController&) = delete;

    [[nodiscard]] std::int32_t MessagesCount() const;
    Engine::DateTime LastZendeskOpened();
    // Stores the time under "LastZendeskOpened" and lifts the block.
    void SetLastZendeskOpened(const Engine::DateTime& value);
    // Forgets when the player last opened the desk, in memory and on disk
    // (every slot of "LastZendeskOpened"; no other key is touched). Any thread.
    void RemoveUserData();
    void SetConfigController(std::shared_ptr<IConfigController> config);
    void RequestUnreadMessagesCount();
    // The native answer (-1: unreadable).
    void RequestCallback(std::int32_t count);
    void ZendeskClosed();
    void OnConfigUpdated();

    // The UTC clock; tests replace it.
    std::function<Engine::DateTime()> Now;

private:
    std::shared_ptr<IQuillZendeskImplementation> _implementation;
    std::function<void(std::int32_t)> _countCallback;
    WrapperSaveHelper _saveHelper{1};
    std::shared_ptr<IConfigController> _config;
    mutable std::recursive_mutex _mutex;
    std::optional<Engine::DateTime> _lastOpened;
    std::optional<Engine::DateTime> _lastRequest;
    std::int32_t _daysFromLastOpen = 10;
    std::int32_t _requestIntervalSeconds = 60;
    bool _requested = false;
    bool _requestBlocked = false;
    std::int32_t _messagesCount = 0;
    Core::Subscription _configToken;
};

class IQuillZendesk {
    QF_TYPE(IQuillZendesk);
    virtual ~IQuillZendesk() = default;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual Core::InitializedEvent& Initialized() = 0;
    virtual void Initialize() = 0;

    [[nodiscard]] virtual std::int32_t MessagesCount() const = 0;
    virtual Core::Event<std::int32_t>& UpdateMessagesCount() = 0;
    virtual Core::Event<>& ZendeskClosed() = 0;
    virtual void ShowUserTickets(std::int32_t themeId) = 0;
    virtual void ShowHelpCenter(std::int32_t themeId) = 0;
    virtual void SetCustomParameter(const std::string& key, const std::string& value) = 0;
    virtual void RequestUnreadMessagesCount() = 0;
    virtual void StartNewRequest(std::int32_t themeId) = 0;
    virtual void StartNewRequestWithAdditionalKeys(std::int32_t themeId, const ZendeskFields& extra) = 0;
    virtual void SendTicketWithoutUI(std::int32_t themeId, const std::optional<std::string>& description,
                                     const ZendeskFields& extra) = 0;
};

class QuillZendesk : public Core::QInitializeBase,
                     public IQuillZendesk,
                     public std::enable_shared_from_this<QuillZendesk> {
    QF_TYPE(QuillZendesk, Core::QInitializeBase, IQuillZendesk);
    static constexpr const char* Tag = "[zendesk]";
    // Custom ticket field ids.
    static constexpr const char* InstallDate = "8490058267802";
    static constexpr const char* QuidKey = "360012974318";
    static constexpr const char* AbGroupsKey = "360009076018";
    static constexpr const char* FreeStorageBytes = "8490045950362";
    static constexpr const char* GameplayLanguage = "8490070238106";
    static constexpr const char* RateUsFeedbackKey = "99261390763831";

    // Makes the service and binds it in the wrapper context as IQuillZendesk.
    static std::shared_ptr<QuillZendesk> Create();

    [[nodiscard]] bool IsInitialized() const override { return QInitializeBase::IsInitialized(); }
    Core::InitializedEvent& Initialized() override { return QInitializeBase::Initialized(); }
    void Initialize() override { QInitializeBase::Initialize(); }

    [[nodiscard]] std::int32_t MessagesCount() const override;
    Core::Event<std::int32_t>& UpdateMessagesCount() override { return _updateMessagesCount; }
    Core::Event<>& ZendeskClosed() override { return _zendeskClosed; }
    void ShowUserTickets(std::int32_t themeId) override;
    void ShowHelpCenter(std::int32_t themeId) override;
    void SetCustomParameter(const std::string& key, const std::string& value) override;
    void RequestUnreadMessagesCount() override;
    void StartNewRequest(std::int32_t themeId) override;
    void StartNewRequestWithAdditionalKeys(std::int32_t themeId, const ZendeskFields& extra) override;
    void SendTicketWithoutUI(std::int32_t themeId, const std::optional<std::string>& description,
                             const ZendeskFields& extra) override;

    // The payload of the custom fields (with the extra ones set over them):
    // a compact JSON object of texts, or nothing for an empty table.
    static std::optional<std::string> BuildPayload(const ZendeskFields& fields);
    // The round-trip date text "O" (2024-06-15T13:45:30.0000000Z for UTC).
    static std::string RoundTripDate(const Engine::DateTime& value);

    [[nodiscard]] ZendeskFields CustomFields() const;
    [[nodiscard]] ZendeskRequestMessagesController& RequestController() { return *_controller; }
    // The implementation used; tests and platforms may replace it before Initialize.
    std::function<std::shared_ptr<IQuillZendeskImplementation>()> CreateImplementation;

protected:
    QuillZendesk();
    void OnInitialize() override;

private:
    void RequireInitialized() const;
    std::optional<std::string> Payload(const ZendeskFields* extra);
    void OnDeskClosed();

    mutable std::mutex _mutex;
    ZendeskFields _customFields;
    std::shared_ptr<IQuillZendeskImplementation> _implementation;
    std::unique_ptr<ZendeskRequestMessagesController> _controller;
    std::shared_ptr<IQuillAbController> _abController;
    std::shared_ptr<IQuillUtils> _utils;
    std::vector<std::shared_ptr<Core::IContextCallback>> _waits;
    Core::Event<std::int32_t> _updateMessagesCount;
    Core::Event<> _zendeskClosed;
    Core::Subscription _abGroupsToken;
    Core::Subscription _removeUserDataToken;
};

}  // namespace Quillfern::Native

#pragma once
// A support desk for tests of what follows its unread-reply count: the
// count is set by the test, and each raise of `update` is a reply notice.

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/native/support/quill_zendesk.h"

namespace Harrowdeck::Testing {

class SupportDesk final : public Quillfern::Native::IQuillZendesk {
public:
    [[nodiscard]] bool IsInitialized() const override { return true; }
    Quillfern::Core::InitializedEvent& Initialized() override { return initialized; }
    void Initialize() override {}
    [[nodiscard]] std::int32_t MessagesCount() const override { return count; }
    Quillfern::Core::Event<std::int32_t>& UpdateMessagesCount() override { return update; }
    Quillfern::Core::Event<>& ZendeskClosed() override { return closed; }
    void ShowUserTickets(std::int32_t) override {}
    void ShowHelpCenter(std::int32_t) override {}
    void SetCustomParameter(const std::string&, const std::string&) override {}
    void RequestUnreadMessagesCount() override { ++requests; }
    void StartNewRequest(std::int32_t) override {}
    void StartNewRequestWithAdditionalKeys(std::int32_t, const Quillfern::Native::ZendeskFields&) override {}
    void SendTicketWithoutUI(std::int32_t, const std::optional<std::string>&,
                             const Quillfern::Native::ZendeskFields&) override {}
    Quillfern::Core::InitializedEvent initialized;
    Quillfern::Core::Event<std::int32_t> update;
    Quillfern::Core::Event<> closed;
    std::int32_t count = 0;
    int requests = 0;
};

}  // namespace Harrowdeck::Testing

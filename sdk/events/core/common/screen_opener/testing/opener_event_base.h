#pragma once
// OpenerEventBase: an event instance for opener tests; only whether its
// full UI can show (and the notice of it) is left to the test.

#include <cstdint>

#include "sdk/events/core/common/processor/i_common_event_instance.h"

namespace Quillfern::Events::Core::Testing {

class OpenerEventBase : public ICommonEventInstance {
public:
    [[nodiscard]] std::uint32_t EventId() const override { return 1; }
    [[nodiscard]] bool IsLevelsValid() const override { return true; }
    [[nodiscard]] bool IsCanShowBanner() const override { return true; }
    Quillfern::Core::Event<>& CanShowFullUi() override { return _canShowFullUi; }
    void Initialize() override {}
    void UpdateConfig(const MasterConfigEvent& /*config*/) override {}

private:
    Quillfern::Core::Event<> _canShowFullUi;
};

}  // namespace Quillfern::Events::Core::Testing

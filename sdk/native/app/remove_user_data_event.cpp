/*
 * Gives each listener of the event a confirmation to call, taken from an issuer that the Subscribe
 * wrapper invokes once per delivery. Raise issues the same confirmation to everyone, while
 * RaiseCounting issues one per listener and runs a single completion after the last of them.
 */
#include <atomic>
#include <memory>

#include "sdk/native/app/i_quill_app_controller.h"

namespace Quillfern::Native {

Core::Subscription RemoveUserDataEvent::Subscribe(Handler handler) {
    return _event.Subscribe([handler = std::move(handler)](const Issuer& issue) { handler(issue()); });
}

void RemoveUserDataEvent::Raise(const Confirmation& confirmation) const {
    const Issuer issue = [&confirmation] { return confirmation; };
    _event.Raise(issue);
}

void RemoveUserDataEvent::RaiseCounting(Confirmation completion) const {
    struct Pass {
        // Starting at 1 keeps a listener that confirms at once (1, 2, back to 1) from completing
        // the pass before the next one is told. A listener that never confirms holds the
        // completion back.
        std::atomic<std::size_t> awaited{1};  // the raise itself, released after it
        Confirmation completion;
        void Release() {
            if (awaited.fetch_sub(1) == 1 && completion) {
                auto done = std::move(completion);
                completion = nullptr;
                done();
            }
        }
    };
    auto pass = std::make_shared<Pass>();
    pass->completion = std::move(completion);
    const Issuer issue = [pass]() -> Confirmation {
        pass->awaited.fetch_add(1);
        auto confirmed = std::make_shared<std::atomic<bool>>(false);
        return [pass, confirmed] {
            if (confirmed->exchange(true)) return;  // this listener already confirmed
            pass->Release();
        };
    };
    _event.Raise(issue);
    pass->Release();
}

}  // namespace Quillfern::Native

#include "sdk/native/app/quill_app_controller.h"

#include "sdk/native/analytics/quill_fern_analytics.h"
#include "sdk/native/app/quill_app_controller_android.h"
#include "sdk/native/bridge/wrapper_context.h"

namespace Quillfern::Native {

void QuillAppController::BindInWrapperContext() {
    WrapperContext::Bind<IQuillAppController>(shared_from_this());
}

std::shared_ptr<IQuillAppControllerImpl> QuillAppController::GetImplementation() {
    return std::make_shared<QuillAppControllerAndroid>();
}

void QuillAppController::OnInitialize() {
    // A platform side that cannot be made (its stores unreadable) is reported; the controller
    // then stays asleep and answers empty values, and start-up goes on without it.
    try {
        _implementation = GetImplementation();
    } catch (const std::exception& e) {
        QuillFernAnalytics::WrappersException(Tag, HandledExceptionReason::invalid_usage, "GetImplementation",
                                              std::string_view(e.what()));
        return;
    }
    _appInfo = _implementation.get();
    std::weak_ptr<QuillAppController> weak = weak_from_this();
    auto relay = [weak](auto method) {
        return [weak, method](auto&&... args) {
            if (auto self = weak.lock()) ((*self).*method)(std::forward<decltype(args)>(args)...);
        };
    };
    _subscriptions.push_back(
        _implementation->SessionStateChanged().Subscribe(relay(&QuillAppController::OnSessionStateChanged)));
    _subscriptions.push_back(
        _implementation->ConsentAccepted().Subscribe(relay(&QuillAppController::OnConsentAccepted)));
    _subscriptions.push_back(_implementation->ConsentShown().Subscribe(relay(&QuillAppController::OnConsentShown)));
    _subscriptions.push_back(
        _implementation->AppStateChanged().Subscribe(relay(&QuillAppController::OnAppStateChanged)));
    _subscriptions.push_back(_implementation->RemoveUserData().Subscribe(relay(&QuillAppController::OnRemoveUserData)));
    _subscriptions.push_back(_implementation->ContactSupport().Subscribe(relay(&QuillAppController::OnContactSupport)));
    _subscriptions.push_back(_implementation->QuidUpdated().Subscribe(relay(&QuillAppController::OnQuidUpdated)));
    auto token = std::make_shared<Core::Subscription>();
    *token = _implementation->Initialized().Subscribe([weak, token](Core::IQInitialize&) {
        auto self = weak.lock();
        if (!self) return;
        token->Reset();
        if (!self->_initialized.exchange(true)) self->SetInitialized();
    });
    _implementation->Initialize();
}

void QuillAppController::OnRemoveUserData(const std::function<void()>& completion) {
    // A new pass replaces nothing of an older one: each pass counts its own
    // listeners and confirmations.
    _removeUserData.RaiseCounting(completion);
}

}  // namespace Quillfern::Native

#include "game/app/ab/harrowdeck_ab_tests_controller.h"

#include "sdk/native/config/i_quill_ab_controller.h"

namespace Harrowdeck::App {

void HarrowdeckAbTestsController::OnInitialize() {
    if (_sdkService) {
        // The SDK may finish on its own thread between the subscription and the
        // check: whichever comes first hands the groups on, once.
        auto deliver = [this] {
            if (!_sdkDelivered.exchange(true)) QuillAbControllerOnInitialized(_sdkService);
        };
        _sdkReady = _sdkService->Initialized().Subscribe([deliver](Quillfern::Core::IQInitialize&) { deliver(); });
        if (_sdkService->IsInitialized()) deliver();
    }
    CreateDebugAccess();
}

void HarrowdeckAbTestsController::QuillAbControllerOnInitialized(
    std::shared_ptr<Quillfern::Native::IQuillAbProvider> sdk) {
    _sdk = std::move(sdk);
    // The SDK reports from its own thread; the groups, AllTestStarted and the
    // second phase of start-up that follows run on the main thread.
    if (_post) {
        // A controller gone before the main thread got there reads nothing.
        _post(_lifetime.Guard([this] { ReadGroups(); }));
    } else {
        ReadGroups();
    }
}

void HarrowdeckAbTestsController::ReadGroups() {
    StartAbTests();
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& read : pending) read();
    _allTestStarted.Raise();
    SetInitialized();
}

void AndroidHarrowdeckAbTestsController::StartAbTests() {
    StartAbTest<ab_newloop>([this](ab_newloop group) { _newLoop = group; });
    StartAbTest<ab_winscreen_old>([this](ab_winscreen_old group) {
        _winscreenOld =
            group == ab_winscreen_old::ab_winscreen_old_toresult ? ab_winscreen_old::ab_winscreen_old_hint : group;
    });
    StartAbTest<ab_winscreen_new>([this](ab_winscreen_new group) {
        _winscreenNew =
            group == ab_winscreen_new::ab_winscreen_new_toresult ? ab_winscreen_new::ab_winscreen_new_hint : group;
    });
}

void SpiderHarrowdeckAbTestsController::StartAbTests() {
    StartAbTest<ab_winscreen_new>([this](ab_winscreen_new group) {
        switch (group) {
            case ab_winscreen_new::ab_winscreen_new_off1:
            case ab_winscreen_new::ab_winscreen_new_off2:
                group = ab_winscreen_new::ab_winscreen_new_off;
                break;
            case ab_winscreen_new::ab_winscreen_new_toresult:
                group = ab_winscreen_new::ab_winscreen_new_hint;
                break;
            default:
                break;
        }
        _winscreenNew = group;
    });
    StartAbTest<ab_deals_new>([this](ab_deals_new group) { _dealsNew = group; });
    StartAbTest<ab_deals_old>([this](ab_deals_old group) { _dealsOld = group; });
}

}  // namespace Harrowdeck::App

#pragma once
// Between two frames of a whole-app test, the parties the app talks to on
// other threads answer what it asked of them: the native SDK stand-in's
// thread runs its queue dry (delayed messages included), and the HTTP
// transfers in flight end (a stand-in server answers from its own threads;
// nothing listening refuses at once). Each answer then lands in the frame
// after the one that asked, however fast or loaded the machine is, and a test
// bounds its waits in frames of its own clock.

#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_network.h"
#include "nativesdk/native_sdk.h"

namespace Harrowdeck::App::Testing {

inline void AwaitOutsideAnswers(NativeSdk::NativeSdk* sdk) {
    if (sdk != nullptr) sdk->WaitIdle();
    auto* root = ProjectContextHarrowdeck::Instance();
    if (root == nullptr || root->Network() == nullptr) return;
    auto& client = root->Network()->Client();
    // The bound only keeps a server that hangs from hanging the test (30 s).
    for (int i = 0; i < 600 && client.ActiveTransfers() > 0; ++i) client.Wait(50);
}

}  // namespace Harrowdeck::App::Testing

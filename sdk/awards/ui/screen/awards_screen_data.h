#pragma once
// What the trophy room's screen is opened with, and what its window content
// is given once when it is set up.

#include <functional>
#include <memory>

#include "sdk/ui/transitions/quill_transition.h"
#include "sdk/ui/windows/i_windows_manager.h"

namespace Quillfern::UI {
class ToastController;
}

namespace Quillfern::Awards {

class AwardsManager;

struct AwardsScreenData {
    // The header shows a back button when true, a done button when false.
    bool IsBackButtonType = false;
    // Never null: a missing transition closes from top to bottom.
    std::shared_ptr<Quillfern::UI::IWindowTransition> CloseTransition;

    AwardsScreenData() : AwardsScreenData(false, nullptr) {}
    AwardsScreenData(bool isBackButtonType, std::shared_ptr<Quillfern::UI::IWindowTransition> closeTransition)
        : IsBackButtonType(isBackButtonType), CloseTransition(std::move(closeTransition)) {
        if (!CloseTransition) {
            CloseTransition = std::make_shared<Quillfern::UI::QuillTransition>(
                Quillfern::UI::QuillTransitionType::Back, Quillfern::UI::QuillTransitionDirection::UpToDown);
        }
    }
};

struct AwardsWindowContentData {
    AwardsManager* Manager = nullptr;
    // What a close button does; may be empty.
    std::function<void()> OnBackButtonClick;
    // The toast to show messages on; null keeps the content's own.
    Quillfern::UI::ToastController* ToastController = nullptr;
};

}  // namespace Quillfern::Awards

/*
 * Turns an alert type into complete popup data: text keys, screen id and one or two buttons.
 * TextsOf decides whether the type is known, and Click builds the handler shared by the buttons.
 * The handlers run later, when the player presses, so they carry copies of the caller's data and
 * need nothing from the original call except the manager and support pointers.
 */
#include "sdk/events/core/ui/quill_popup_utils.h"

#include "sdk/native/support/quill_zendesk.h"
#include "sdk/ui/windows/i_windows_manager.h"

namespace Quillfern::Events::Core {
namespace {

struct AlertTexts {
    const char* ScreenId;
    const char* TitleKey;
    const char* TextKey;
};

const AlertTexts* TextsOf(EventsAlertPopupType type) {
    // Static storage keeps the returned pointer valid after the function ends.
    static const AlertTexts wrong{"smth_wrong_popup", "um_smth_wrong_popup_title", "um_smth_wrong_popup_text"};
    static const AlertTexts offline{"no_internet_popup", "um_no_internet_popup_title", "um_no_internet_popup_text"};
    static const AlertTexts storage{"storage_full_popup", "um_storage_full_popup_title", "um_storage_full_popup_text"};
    switch (type) {
        case EventsAlertPopupType::SomethingWrong:
            return &wrong;
        case EventsAlertPopupType::NoInternet:
            return &offline;
        case EventsAlertPopupType::NoDiskSpace:
            return &storage;
    }
    // Reached only by a value outside the three cases; the caller takes null as "no such popup".
    return nullptr;
}

// Reports the action, runs the caller's action, then steps back when asked.
std::function<void()> Click(EventsAlertPopupType type, ScreenActionType action, UI::IWindowsManager* manager,
                            const AlertPopupActions& actions, std::function<void()> callerAction,
                            std::function<void()> extra) {
    // Meta, segment and additions are copied, so the actions struct may go away once the popup
    // data is built. The manager is held as a plain pointer and must outlive the button.
    return [type, action, manager, meta = actions.Meta, segment = actions.Segment, additions = actions.Additions,
            useBack = actions.UseBack, callerAction = std::move(callerAction), extra = std::move(extra)] {
        EventsCoreAnalytics::ScreenAction(meta, type, action, segment, additions);
        if (callerAction) callerAction();
        if (extra) extra();
        // Stepping back comes last, after the caller's action and the extra one have run.
        if (useBack && manager != nullptr) manager->Back();
    };
}

}  // namespace

UI::QuillPopupButtonData QuillPopupUtils::GetOkButton(EventsAlertPopupType type, UI::IWindowsManager* manager,
                                                      const AlertPopupActions& actions) {
    // The button takes First as its action; Second is not used here.
    return {"common_ok", Click(type, ScreenActionType::ok, manager, actions, actions.First, nullptr)};
}

bool QuillPopupUtils::GetQuillPopupData(EventsAlertPopupType type, UI::IWindowsManager* manager,
                                        Native::IQuillZendesk* zendesk, const AlertPopupActions& actions,
                                        bool overrideSorting, int sortingIndex, UI::QuillPopupData& data) {
    const auto* texts = TextsOf(type);
    // Leaves before data is assigned, so the caller's object keeps its contents.
    if (texts == nullptr) return false;
    std::optional<UI::QuillPopupButtonData> second;
    // The other two types leave second empty and show only the OK button, so their Second action
    // is never called.
    if (type == EventsAlertPopupType::SomethingWrong) {
        second = UI::QuillPopupButtonData{
            "um_smth_wrong_popup_button",
            Click(type, ScreenActionType::contact_us, manager, actions, actions.Second, [zendesk] {
                if (zendesk != nullptr) zendesk->ShowUserTickets(0);
            })};
    }
    data = UI::QuillPopupData(texts->TitleKey, texts->TextKey, texts->ScreenId, GetOkButton(type, manager, actions),
                              std::move(second), overrideSorting, sortingIndex);
    return true;
}

}  // namespace Quillfern::Events::Core

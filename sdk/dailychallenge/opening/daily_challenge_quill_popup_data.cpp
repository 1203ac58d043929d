/*
 * Builds the descriptions of three error popups, each with its own reason, title key, text key and
 * screen id. Every call returns a new object that callers can only read, so one popup's data
 * cannot be altered through another's pointer.
 */
#include "sdk/dailychallenge/opening/daily_challenge_quill_popup_data.h"

namespace Quillfern::DailyChallenge {

namespace {

// Only the text key is filled in; the null in the second field is the absent action.
UI::QuillPopupButtonData Button(const char* key) {
    return UI::QuillPopupButtonData{key, nullptr};
}

}  // namespace

std::shared_ptr<const DailyChallengeQuillPopupData> DailyChallengeQuillPopupDataProvider::GetNoInternetPopupData() {
    return std::make_shared<const DailyChallengeQuillPopupData>(PopupReason::no_internet, "dc_no_internet_popup_title",
                                                                "dc_no_internet_popup_text", "dc_no_internet",
                                                                Button("dc_tutorial_ok"), std::nullopt);
}

std::shared_ptr<const DailyChallengeQuillPopupData> DailyChallengeQuillPopupDataProvider::GetSmthWrongPopupData() {
    // Of the three popups this one alone fills the second button; the other two pass std::nullopt
    // there.
    return std::make_shared<const DailyChallengeQuillPopupData>(
        PopupReason::no_content, "dc_smth_wrong_popup_title", "dc_smth_wrong_popup_text", "dc_download_error",
        Button("dc_tutorial_ok"), Button("um_smth_wrong_popup_button"));
}

std::shared_ptr<const DailyChallengeQuillPopupData> DailyChallengeQuillPopupDataProvider::GetTimeErrorPopupData() {
    return std::make_shared<const DailyChallengeQuillPopupData>(
        PopupReason::incorrect_date, "um_date_and_time_popup_title", "um_date_and_time_popup_text", "dc_wrong_time",
        Button("dc_tutorial_ok"), std::nullopt);
}

}  // namespace Quillfern::DailyChallenge

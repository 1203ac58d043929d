/*
 * Forwards the window's lifecycle calls to the content found in its template and to the base
 * controller. OnInit hands the content the shared awards manager and a callback to OnDone, so the
 * content's close buttons and the escape handler end in the same method. Without a content or a
 * manager instance that hand-over is skipped, and null checks let the other calls still run.
 */
#include "sdk/awards/ui/screen/awards_screen_vc.h"

#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/core/settings/awards_analytics.h"
#include "sdk/awards/ui/screen/awards_header_panel.h"
#include "sdk/awards/ui/screen/awards_window_content.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Awards {

void AwardsScreenVc::OnInit() {
    _header = Quillfern::UI::FindPart<AwardsHeaderPanel>(*this, "Header");
    _content = Quillfern::UI::FindPart<AwardsWindowContent>(*this, "Content");
    _awardsManager = AwardsManager::Instance();
    if (_content && _awardsManager) {
        AwardsWindowContentData data;
        data.Manager = _awardsManager;
        data.OnBackButtonClick = [this] { OnDone(); };
        _content->OnInit(data);
    }
}

void AwardsScreenVc::ShowLogic(Quillfern::UI::Callback onComplete) {
    if (_header) _header->Setup(_data.IsBackButtonType);
    if (_content) _content->ShowLogic();
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void AwardsScreenVc::HideLogic(Quillfern::UI::Callback onComplete) {
    if (_content) _content->HideLogic();
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void AwardsScreenVc::OnSubscribe() {
    if (_content) _content->OnSubscribe();
    if (_manager) _manager->SetOnEscape([this] { OnDone(); });
}

void AwardsScreenVc::OnUnsubscribe() {
    if (_content) _content->OnUnsubscribe();
    // The handler captures this, so it must go here; left in place, it could call OnDone on a
    // window that is no longer subscribed.
    if (_manager) _manager->SetOnEscape(nullptr);
}

void AwardsScreenVc::OnUnload() {
    if (_content) _content->OnUnload();
    AbstractWindowViewController::OnUnload();
}

void AwardsScreenVc::OnOrientationChanged(Quillfern::UI::QuillScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    if (_content) _content->OnOrientationChanged();
}

void AwardsScreenVc::OnDone() {
    if (auto* sounds = _awardsManager ? _awardsManager->Sounds() : nullptr) {
        sounds->SoundRequest(AwardsSoundPlacements::click);
    }
    Analytics::Action(AwardsActions::back);
    if (_manager) _manager->Back(_data.CloseTransition);
    // Reaches the awards toast as a hide with a transition; HideLogic reports one without.
    if (_content) _content->BeforeHideWithTransition();
}

}  // namespace Quillfern::Awards

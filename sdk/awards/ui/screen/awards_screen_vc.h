#pragma once
// AwardsScreenVc: the trophy room as a window of its own (screen id
// "awards_screen"). It shows the full-size window content under the header
// panel; its done or back button, and the back key while it is subscribed,
// play the click, send the "back" action and go back with the close
// transition of its data (top to bottom when none was given).

#include <string>

#include "sdk/awards/ui/screen/awards_screen_data.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"

namespace Quillfern::Awards {
class AwardsHeaderPanel;
}

namespace Quillfern::Awards {

class AwardsWindowContent;

class AwardsScreenVc : public Quillfern::UI::AbstractWindowViewController,
                       public Quillfern::UI::IOpen<AwardsScreenData> {
public:
    static constexpr const char* ScreenIdText = "awards_screen";

    AwardsScreenVc() = default;
    AwardsScreenVc(const AwardsScreenVc& other) : AbstractWindowViewController(other) {}

    [[nodiscard]] std::string ScreenId() const override { return ScreenIdText; }
    void Open(const AwardsScreenData& data) override { _data = data; }

    [[nodiscard]] AwardsWindowContent* Content() const { return _content; }
    [[nodiscard]] AwardsHeaderPanel* Header() const { return _header; }
    [[nodiscard]] const AwardsScreenData& Data() const { return _data; }

protected:
    void OnInit() override;
    void OnOrientationChanged(Quillfern::UI::QuillScreenOrientation orientation) override;
    void OnUnload() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    void HideLogic(Quillfern::UI::Callback onComplete) override;

private:
    void OnDone();

    AwardsHeaderPanel* _header = nullptr;
    AwardsWindowContent* _content = nullptr;
    AwardsManager* _awardsManager = nullptr;
    AwardsScreenData _data;
};

}  // namespace Quillfern::Awards

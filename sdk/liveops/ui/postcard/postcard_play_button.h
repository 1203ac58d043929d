#pragma once
// PostcardPlayButton: the postcard screen's play button. Its caption says
// play on the playable card, go on before it and go back after it; a won
// event always says go on. Needs a Button and a
// LiveOpsMultiTextButtonThreeStates on its object; the caption is its part
// "Label".

#include "engine/core/behaviour.h"
#include "sdk/core/event.h"
#include "sdk/ui/elements/button_links.h"

namespace LiveOps {
class LiveOpsMultiTextButtonThreeStates;
}  // namespace LiveOps

namespace LiveOps::Postcard {

class PostcardPlayButton : public Engine::Behaviour {
public:
    PostcardPlayButton() = default;
    PostcardPlayButton(const PostcardPlayButton& other) : Engine::Behaviour(other) {}

    void Subscribe();
    void Unsubscribe();
    void SetPlayIndex(int index) { _playIndex = index; }
    void SetCurrentIndex(int page);
    void SetWon();

    [[nodiscard]] int PlayIndex() const { return _playIndex; }
    [[nodiscard]] LiveOpsMultiTextButtonThreeStates* Caption() const { return _localizedButton; }

    Quillfern::Core::Event<> OnClick;

protected:
    void Awake() override;

private:
    void FindParts();

    Engine::UI::Button* _button = nullptr;
    LiveOpsMultiTextButtonThreeStates* _localizedButton = nullptr;
    int _playIndex = 0;
    Quillfern::UI::ButtonLinks _links;
};

}  // namespace LiveOps::Postcard

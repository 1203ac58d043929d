#pragma once
// PostcardScreenVc: the event screen of a postcard event. Each stage is a
// postcard in a horizontal pager; the player picks a level cell on the
// playable card and presses play (or taps the level preview). After a stage
// was completed with a medal the screen turns to that card, celebrates it
// (win animation, particles, trophy sound), shows the reward popup and then
// slides to the next card.
//
// Parts by name (besides the base's): "SafeArea" (SafeAreaContent),
// "Cards" (PostcardsViewer), "Paginator" (LiveOpsPaginator), "PlayButton"
// (PostcardPlayButton), "Particles" (the RawImage that shows the
// celebration; its parent sets the capture's size) and, optionally,
// "ParticlesTemplate" (an inactive ParticleMaker; the module's own confetti
// otherwise). The screen's object carries the
// LiveOpsPostcardScreenDynamicConfigurator.

#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "sdk/core/event.h"
#include "sdk/liveops/ui/screens/live_ops_event_screen_base.h"

namespace Engine::UI {
class RawImage;
}  // namespace Engine::UI

namespace Quillfern::UI {
class SafeAreaContent;
}  // namespace Quillfern::UI

namespace LiveOps {

class LiveOpsPaginator;
class LiveOpsPostcardScreenDynamicConfigurator;
class PlayRequestData;

namespace Helpers {
class ParticleMaker;
}  // namespace Helpers

namespace Postcard {

class PostcardLevelView;
class PostcardPlayButton;
class PostcardsViewer;

class PostcardScreenVc : public LiveOpsEventScreenBase {
public:
    static constexpr const char* ParticlesMakerName = "LiveOps.ParticlesMaker";

    [[nodiscard]] LiveOpsLevel* CurrentLevel() const override;
    void Open(const EventScreenSettings& settings) override;

    [[nodiscard]] PostcardLevelView* SelectedLevelView() const { return _selectedLevelView; }
    void SetSelectedLevelView(PostcardLevelView* view);

    [[nodiscard]] PostcardsViewer* CardsViewer() const { return _cardsViewer; }
    [[nodiscard]] LiveOpsPaginator* Paginator() const { return _paginator; }
    [[nodiscard]] PostcardPlayButton* PlayButton() const { return _playButton; }
    [[nodiscard]] Helpers::ParticleMaker* Particles() const { return _particleMakerInstance; }
    [[nodiscard]] const std::shared_ptr<PlayRequestData>& LastPlayRequest() const { return _playRequestData; }

protected:
    void OnInit() override;
    void OnOrientationChanged(Quillfern::UI::QuillScreenOrientation orientation) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    void HideLogic(Quillfern::UI::Callback onComplete) override;
    void OnDestroyed() override;
    void OnInfoButtonPressed() override;
    void OnPreviewClick() override;
    void OnBackButton() override;

    virtual void OnSelectCurrent();
    virtual void OnDeselectCurrent();
    virtual void OnSelectNothing();
    virtual void OnLevelClick(PostcardLevelView& view);

private:
    void OnShow();
    void OnSafeAreaApplied();
    void OnFinishTimer();
    void OnPlayButtonClick();
    void TryRun();
    void OnStageMissClick();
    void OnPaginatorClick(bool forward);
    void OnMove(int page, bool animated);
    bool TryShowRewardPopup(bool& movedByReward);
    void ShowRewardAnimation(int cardIndex, std::function<void()> done);
    void PlayParticles();
    void Relayout();
    [[nodiscard]] int CardCount() const;
    [[nodiscard]] bool IsTutorialCompleted() const;

    Quillfern::UI::SafeAreaContent* _safeAreaContent = nullptr;
    LiveOpsPostcardScreenDynamicConfigurator* _dynamicConfigurator = nullptr;
    PostcardsViewer* _cardsViewer = nullptr;
    LiveOpsPaginator* _paginator = nullptr;
    PostcardPlayButton* _playButton = nullptr;
    Helpers::ParticleMaker* _particleMakerTemplate = nullptr;
    Engine::UI::RawImage* _rawImage = nullptr;
    std::shared_ptr<LiveOpsEvent> _gameEvent;
    Helpers::ParticleMaker* _particleMakerInstance = nullptr;
    Engine::Handle<Engine::GameObject> _particleMakerObject;
    std::shared_ptr<Engine::GameObject> _defaultParticles;
    bool _wasVisible = false;
    std::shared_ptr<PlayRequestData> _playRequestData;
    PostcardLevelView* _selectedLevelView = nullptr;
    Quillfern::Core::Subscription _safeAreaToken;
    Quillfern::Core::Subscription _moveToken;
    Quillfern::Core::Subscription _paginatorToken;
    Quillfern::Core::Subscription _playToken;
    Engine::CallbackList<>::Token _previewToken = 0;
    Quillfern::UI::ButtonLinks _hidePreviewLinks;
};

}  // namespace Postcard
}  // namespace LiveOps

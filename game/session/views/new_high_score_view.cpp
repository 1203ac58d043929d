/*
 * Builds the record celebration as tweens at fixed times in a sequence owned by the caller. The
 * cup, label and rays pop up at 0.3 s and collapse from 1.9 s, and the cup flies to its slot from
 * 2.1 s to 2.5 s. ResetState has to come first, since the tweens start from the collapsed pose it
 * sets. It also deactivates the object, and AddAnimation does not turn it back on, so the caller
 * activates the view in between.
 */
#include "game/session/views/new_high_score_view.h"

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace Harrowdeck::Session::Views {

namespace Tweens = Engine::UI::Tweens;
using Engine::Anim::Ease;

namespace {

// Depth stays at 1 so that just the two visible axes are halved.
Engine::Vector3 Half() {
    return {NewHighScoreView::HalfVector.x, NewHighScoreView::HalfVector.y, 1};
}

}  // namespace

void NewHighScoreView::ResetState() {
    for (auto* particles : ParticleSystems) {
        if (particles) particles->Stop(Engine::Anim::ParticleSystem::StopBehavior::StopEmittingAndClear);
    }
    GetGameObject().SetActive(false);
    if (RaysCanvasGroup) RaysCanvasGroup->alpha = 0;
    if (RaysTransform) RaysTransform->SetLocalEulerAngles({0, 0, 0});
    // A finished pop-up leaves the cup parented to the view, and a flight leaves it moved and
    // scaled. Parent, position and scale all have to be restored for the next run.
    if (CupIconTransform && CupBackgroundTransform) {
        CupIconTransform->SetParent(CupBackgroundTransform, Engine::WorldPositionStays::No);
        CupIconTransform->SetLocalPosition({0, 0, 0});
        CupIconTransform->SetLocalScale({1, 1, 1});
    }
    if (CupBackgroundTransform) CupBackgroundTransform->SetLocalScale(Half());
    if (LabelTransform) LabelTransform->SetLocalScale(Half());
    if (CupCanvasGroup) CupCanvasGroup->alpha = 0;
    if (LabelCanvasGroup) LabelCanvasGroup->alpha = 0;
}

void NewHighScoreView::AddAnimation(Engine::Anim::Sequence& sequence) {
    const Engine::Handle<NewHighScoreView> self(*this);
    if (CupBackgroundTransform) {
        // The pop ends at 0.7 s and its completion frees the cup. That must come before the shrink
        // at 1.9 s, which would otherwise scale the cup along with its backing.
        sequence.Insert(0.3f, Tweens::Scale(*CupBackgroundTransform, 1.0f, 0.4f)
                                  .SetEase(Ease::OutBack, ScaleOvershot)
                                  .OnComplete(Engine::Guarded(self, [this] {
                                      // The cup leaves the backing, keeping where it is, so that it can fly.
                                      if (CupIconTransform) CupIconTransform->SetParent(&GetTransform());
                                  })));
        sequence.Insert(1.9f, Tweens::Scale(*CupBackgroundTransform, 0.5f, 0.3f).SetEase(Ease::OutQuad));
    }
    if (CupCanvasGroup) {
        sequence.Insert(0.3f, Tweens::Fade(*CupCanvasGroup, 1, 0.4f));
        sequence.Insert(1.9f, Tweens::Fade(*CupCanvasGroup, 0, 0.3f));
    }
    if (LabelTransform) {
        sequence.Insert(0.3f, Tweens::Scale(*LabelTransform, 1.0f, 0.4f).SetEase(Ease::OutBack, ScaleOvershot));
        sequence.Insert(1.9f, Tweens::Scale(*LabelTransform, 0.5f, 0.3f).SetEase(Ease::OutQuad));
    }
    if (LabelCanvasGroup) {
        sequence.Insert(0.3f, Tweens::Fade(*LabelCanvasGroup, 1, 0.4f));
        sequence.Insert(1.9f, Tweens::Fade(*LabelCanvasGroup, 0, 0.3f));
    }
    // The turn lasts until 3.0 s, past the rays' fade-out at 2.0 s, so it is the last of these
    // tweens to end.
    if (RaysTransform) sequence.Insert(0.3f, Tweens::RotateZ(*RaysTransform, -90, 2.7f));
    if (RaysCanvasGroup) {
        sequence.Insert(0.3f, Tweens::Fade(*RaysCanvasGroup, 1, 0.1f));
        sequence.Insert(1.9f, Tweens::Fade(*RaysCanvasGroup, 0, 0.1f));
    }
    sequence.InsertCallback(0.4f, Engine::Guarded(self, [this] { PlayParticles(); }));
    if (CupIconTransform && CupFlightTarget) {
        const Engine::Vector3 start = CupIconTransform->Position();
        sequence.Insert(
            2.1f, Engine::Anim::Float(0, 1, 0.4f,
                                      Engine::Guarded(self,
                                                      [this, start](float v) {
                                                          // The target is read on each update, so a slot that
                                                          // moves during the flight is still hit at v = 1. The
                                                          // start was fixed when the timeline was built.
                                                          const Engine::Vector3 target = CupFlightTarget->Position();
                                                          CupIconTransform->SetPosition(start + (target - start) * v);
                                                      }))
                      .SetEase(Ease::InOutQuad));
        const auto target = CupFlightTarget->GetRect();
        const auto cup = CupIcon ? CupIcon->Rect().GetRect() : CupIconTransform->GetRect();
        // Each axis is fitted separately: a 60 x 60 cup and a 30 x 20 slot give 0.5 and 0.333. An
        // axis of zero size keeps scale 1 instead of dividing by zero.
        const Engine::Vector3 scale{cup.width != 0 ? target.width / cup.width : 1,
                                    cup.height != 0 ? target.height / cup.height : 1, 1};
        sequence.Insert(2.1f, Tweens::Scale(*CupIconTransform, scale, 0.4f).SetEase(Ease::OutQuad));
    }
}

void NewHighScoreView::PlayParticles() {
    const float w = LabelTransform ? LabelTransform->GetRect().width : 0;
    const auto speed = [this](float top) {
        // One random draw fills both ends of the range, so a burst shares a single speed. A label
        // 215 wide gives 215 / 43 = 5, hence 4 to 5 for the stars, and 3 to 4 for the dots.
        const float v = top - 1 + _random.NextFloat();
        return Engine::Anim::ParticleSystem::Range{v, v};
    };
    if (StarsBottom) StarsBottom->startSpeed = speed(w / ParticleSpeedWidth);
    if (DotsBottom) DotsBottom->startSpeed = speed(0.8f * w / ParticleSpeedWidth);
    // StarsBottom and DotsBottom get a speed above but play only if they are listed here too.
    for (auto* particles : ParticleSystems) {
        if (particles) particles->Play();
    }
}

}  // namespace Harrowdeck::Session::Views

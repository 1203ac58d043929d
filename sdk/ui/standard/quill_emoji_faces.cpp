// The choreographies of emoji faces 2 to 6 and 8 to 11. Targets are worked
// out from each part's pose when the play starts: moves relative to where
// the part stood, "turn to" an absolute angle, "turn by" one relative to the
// start angle, scales absolute; in-out sine unless said otherwise.

#include <array>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/ui/standard/quill_emoji.h"

namespace Quillfern::UI {

using Engine::Vector2;
using Engine::Vector3;
using Engine::Anim::Ease;
using Engine::UI::RectTransform;
namespace Tweens = Engine::UI::Tweens;

namespace {

// A part and the pose it had when the play started.
struct Pose {
    RectTransform* part = nullptr;
    Vector2 at{};
    float angle = 0;
    Vector3 scale{1, 1, 1};

    // Copies the pose at once, so targets worked out from it stay fixed while the tweens move the
    // part. Without a part it keeps the defaults (position zero, angle zero, scale one) and the
    // timeline skips its tweens.
    explicit Pose(RectTransform* p) : part(p) {
        if (!p) return;
        at = p->AnchoredPosition();
        angle = p->LocalEulerAngles().z;
        scale = p->LocalScale();
    }
    // Gives an absolute target measured from the starting position, not from where the last tween
    // left the part: from (8, 0), By(0, 14) is (8, 14) each time.
    [[nodiscard]] Vector2 By(float x, float y) const { return {at.x + x, at.y + y}; }
    [[nodiscard]] Vector2 AtY(float y) const { return {at.x, y}; }
};

// The face's sequence with tweens placed at their start times. A missing part adds nothing.
struct Timeline {
    Engine::Anim::Sequence& s;

    // The ease is a template parameter so that callers can pass either a named Ease or a
    // CubicBezier such as Curve. Start times are absolute, so the order of calls does not delay
    // anything and tweens may overlap.
    template <typename E = Ease>
    void Move(float at, float d, const Pose& p, Vector2 to, E ease = Ease::InOutSine) {
        if (p.part) s.Insert(at, Tweens::AnchorPos(*p.part, to, d).SetEase(ease));
    }
    template <typename E = Ease>
    void MoveX(float at, float d, const Pose& p, float x, E ease = Ease::InOutSine) {
        if (p.part) s.Insert(at, Tweens::AnchorPosX(*p.part, x, d).SetEase(ease));
    }
    template <typename E = Ease>
    void Turn(float at, float d, const Pose& p, float degrees, E ease = Ease::InOutSine) {
        if (p.part) s.Insert(at, Tweens::RotateZ(*p.part, degrees, d).SetEase(ease));
    }
    // Sets x and y to the same absolute value, not a multiple of the starting scale, and keeps the
    // starting z.
    template <typename E = Ease>
    void Scale(float at, float d, const Pose& p, float uniform, E ease = Ease::InOutSine) {
        if (p.part) s.Insert(at, Tweens::Scale(*p.part, Vector3{uniform, uniform, p.scale.z}, d).SetEase(ease));
    }
    // Targets the starting x and z along with the new y, so it also draws x back to its starting
    // value if an earlier tween had changed it.
    template <typename E = Ease>
    void ScaleY(float at, float d, const Pose& p, float y, E ease = Ease::InOutSine) {
        if (p.part) s.Insert(at, Tweens::Scale(*p.part, Vector3{p.scale.x, y, p.scale.z}, d).SetEase(ease));
    }
    // The tweening facility's default ease.
    void ScalePlain(float at, float d, const Pose& p, float uniform) {
        if (p.part) s.Insert(at, Tweens::Scale(*p.part, Vector3{uniform, uniform, p.scale.z}, d));
    }
    void MovePlain(float at, float d, const Pose& p, Vector2 to) {
        if (p.part) s.Insert(at, Tweens::AnchorPos(*p.part, to, d));
    }
    // Clears the alpha right away, while the sequence is still being built, so the image is
    // already invisible during the wait before its start time. The fade then ends at full alpha
    // whatever the alpha was before.
    void FadeIn(float at, float d, const Pose& p) {
        auto graphic = p.part ? p.part->GetGameObject().GetComponent<Engine::UI::Graphic>() : nullptr;
        if (!graphic) return;
        auto color = graphic->GetColor();
        color.a = 0;
        graphic->SetColor(color);
        s.Insert(at, Tweens::Fade(*graphic, 1, d).SetEase(Ease::InOutSine));
    }
    // An empty call that takes d seconds. It does not push other tweens back, as those have fixed
    // start times; it matters at the end, where it stretches the sequence past the last movement.
    void Pause(float at, float d) {
        s.Insert(at, Engine::Anim::DelayedCall(d, [] {}));
    }
};

// The ease curve of face 9.
constexpr Engine::Anim::CubicBezier Curve{0.25f, 0.1f, 0.25f, 1.0f};

void Show(const Pose& p, bool shown) {
    if (p.part) p.part->GetGameObject().SetActive(shown);
}

}  // namespace

QuillEmojiFace2::QuillEmojiFace2() {
    EmojiId = 2;
    PartNames = {"EmojiRoot", "Hat", "Horn", "Face"};
}
Engine::Anim::Sequence QuillEmojiFace2::PlayAnimation(std::function<void()> onComplete) {
    auto sequence = NewSequence(std::move(onComplete));
    Timeline t{sequence};
    const Pose root(Part("EmojiRoot")), hat(Part("Hat")), horn(Part("Horn")), face(Part("Face"));
    t.Turn(0, 0.25f, root, 15), t.Move(0, 0.25f, hat, hat.By(-2, 2)), t.Scale(0, 0.25f, horn, 2.333f);
    t.Scale(0.25f, 0.25f, horn, 1.466f), t.Scale(0.25f, 0.25f, face, 0.863f);
    // The hat starts 0.05 s after the horn and face in this beat and the next, so it trails them,
    // yet both groups finish together: 0.3 + 0.2 = 0.25 + 0.25.
    t.Move(0.3f, 0.2f, hat, hat.at), t.Scale(0.3f, 0.2f, hat, 0.964f);
    t.Scale(0.5f, 0.25f, horn, 2.333f), t.Scale(0.5f, 0.25f, face, 1);
    t.Move(0.55f, 0.2f, hat, hat.By(-2, 2)), t.Scale(0.55f, 0.2f, hat, 1.035f);
    // The closing step runs from 0.75 to 1.05 s and sets the face's length. The turn and the
    // scales go to absolute 0 and 1, which match the rest pose only if the parts were built
    // unturned and unscaled.
    t.Turn(0.75f, 0.3f, root, 0), t.Move(0.75f, 0.3f, hat, hat.at), t.Scale(0.75f, 0.3f, hat, 1);
    t.Scale(0.75f, 0.3f, face, 1), t.Scale(0.75f, 0.3f, horn, 1);
    return sequence;
}

QuillEmojiFace3::QuillEmojiFace3() {
    EmojiId = 3;
    PartNames = {"Hand", "Glasses", "Mouth", "Eye"};
}
Engine::Anim::Sequence QuillEmojiFace3::PlayAnimation(std::function<void()> onComplete) {
    auto sequence = NewSequence(std::move(onComplete));
    Timeline t{sequence};
    const Pose hand(Part("Hand")), glasses(Part("Glasses")), mouth(Part("Mouth")), eye(Part("Eye"));
    t.Turn(0, 0.2f, hand, 8, Ease::InQuad), t.Move(0, 0.2f, hand, hand.By(-5, -0.88f), Ease::InQuad);
    t.Turn(0.2f, 0.3f, hand, 50), t.Move(0.2f, 0.3f, hand, hand.By(16, 8));
    t.Move(0.35f, 0.2f, glasses, glasses.By(0, 15), Ease::OutQuad);
    t.Turn(0.35f, 0.2f, glasses, glasses.angle + 15, Ease::OutQuad);
    t.Move(0.5f, 0.2f, mouth, mouth.By(5, -4)), t.Turn(0.5f, 0.2f, mouth, 20);
    // The wink: the eye squashes to 0.05 by 0.9 s and opens over the next 0.2 s, when the mouth
    // goes back as well. The hand and glasses hold until 1.1 s.
    t.ScaleY(0.7f, 0.2f, eye, 0.05f);
    t.ScaleY(0.9f, 0.2f, eye, 1), t.Move(0.9f, 0.2f, mouth, mouth.at), t.Turn(0.9f, 0.2f, mouth, 0);
    t.Turn(1.1f, 0.2f, hand, 0), t.Move(1.1f, 0.2f, hand, hand.at);
    t.Move(1.1f, 0.2f, glasses, glasses.at), t.Turn(1.1f, 0.2f, glasses, 0);
    return sequence;
}

QuillEmojiFace4::QuillEmojiFace4() {
    EmojiId = 4;
    PartNames = {"LeftHand", "RightHand", "LeftEye", "RightEye", "Mouth"};
}
Engine::Anim::Sequence QuillEmojiFace4::PlayAnimation(std::function<void()> onComplete) {
    auto sequence = NewSequence(std::move(onComplete));
    Timeline t{sequence};
    const Pose left(Part("LeftHand")), right(Part("RightHand")), leftEye(Part("LeftEye")), rightEye(Part("RightEye")),
        mouth(Part("Mouth"));
    // Queues one raise of hands, eyes and mouth. Its targets come from the starting pose, so the
    // second call reaches the same height as the first instead of adding to it.
    const auto raised = [&](float at, float d) {
        t.Turn(at, d, left, left.angle - 40), t.Turn(at, d, right, right.angle - 40);
        t.Move(at, d, left, left.By(0, 3)), t.Move(at, d, right, right.By(0, 5));
        for (const Pose* eye : {&leftEye, &rightEye}) t.Move(at, d, *eye, eye->By(0, 7));
        t.Scale(at, d, mouth, 1.4f);
    };
    raised(0, 0.3f);
    t.Turn(0, 0.3f, leftEye, 0), t.Turn(0, 0.3f, rightEye, 0);
    t.ScalePlain(0.3f, 0.1f, mouth, 1.4f);
    t.Turn(0.4f, 0.5f, left, left.angle), t.Turn(0.4f, 0.5f, right, right.angle);
    t.Move(0.4f, 0.5f, left, left.at), t.Move(0.4f, 0.5f, right, right.at);
    for (const Pose* eye : {&leftEye, &rightEye}) t.Move(0.4f, 0.5f, *eye, eye->at), t.Turn(0.4f, 0.3f, *eye, 5);
    t.Scale(0.4f, 0.5f, mouth, 1);
    // The second raise ends at 0.9 + 0.5 = 1.4 s with nothing to lower it, so the face finishes
    // raised. The next play reads its poses afresh, so the saved state has to be restored before
    // it, or the raise would start from there.
    raised(0.9f, 0.5f);
    t.Turn(0.9f, 0.3f, leftEye, 0), t.Turn(0.9f, 0.3f, rightEye, 0);
    return sequence;
}

QuillEmojiFace5::QuillEmojiFace5() {
    EmojiId = 5;
    PartNames = {"Hand", "OkHand", "Hat", "LeftBrow", "RightBrow", "LeftEye", "RightEye", "Mouth"};
}
Engine::Anim::Sequence QuillEmojiFace5::PlayAnimation(std::function<void()> onComplete) {
    auto sequence = NewSequence(std::move(onComplete));
    sequence.SetEase(Ease::InOutSine);
    Timeline t{sequence};
    const Pose hand(Part("Hand")), ok(Part("OkHand")), hat(Part("Hat")), leftBrow(Part("LeftBrow")),
        rightBrow(Part("RightBrow")), leftEye(Part("LeftEye")), rightEye(Part("RightEye")), mouth(Part("Mouth"));
    // An earlier play leaves the OK hand showing, and the saved element state holds position,
    // scale and rotation but not visibility, so the swap is undone here before the first frame.
    Show(ok, false), Show(hand, true);
    t.Pause(0, 0.3f);
    t.Turn(0.2f, 0.2f, hat, hat.angle - 25);
    // Both brows aim at the left one's height less 5, each with its own x: with the left at 10,
    // both go to 5. The eyes follow the same rule with the left eye.
    for (const Pose* brow : {&leftBrow, &rightBrow}) t.MovePlain(0.2f, 0.4f, *brow, brow->AtY(leftBrow.at.y - 5));
    for (const Pose* eye : {&leftEye, &rightEye}) t.MovePlain(0.2f, 0.4f, *eye, eye->AtY(leftEye.at.y - 5));
    t.MovePlain(0.2f, 0.4f, mouth, mouth.By(0, -5));
    t.Turn(0.3f, 0.4f, hand, hand.angle + 75), t.Move(0.3f, 0.4f, hand, hand.By(12, 12));
    // Brings the hand back to its starting place by 1.0 s, exactly when the swap below hides it;
    // from +75 to -4 degrees it swings through 79.
    t.Turn(0.7f, 0.3f, hand, hand.angle - 4), t.Move(0.7f, 0.3f, hand, hand.at);
    for (const Pose* brow : {&leftBrow, &rightBrow}) t.Move(0.7f, 0.3f, *brow, brow->AtY(leftBrow.at.y));
    for (const Pose* eye : {&leftEye, &rightEye}) t.Move(0.7f, 0.3f, *eye, eye->AtY(leftEye.at.y));
    t.Move(0.7f, 0.3f, mouth, mouth.at);
    // Captures the poses by value because the callback runs long after this method has returned
    // and its locals are gone.
    sequence.InsertCallback(1.0f, [hand, ok] { Show(hand, false), Show(ok, true); });
    t.Turn(1.0f, 0.3f, ok, 15, Ease::OutBack), t.Move(1.0f, 0.3f, ok, ok.By(-12, -6), Ease::OutBack);
    t.Pause(1.3f, 0.2f);
    return sequence;
}

QuillEmojiFace6::QuillEmojiFace6() {
    EmojiId = 6;
    PartNames = {"Mouth", "Glasses", "LeftBrow", "RightBrow"};
}
Engine::Anim::Sequence QuillEmojiFace6::PlayAnimation(std::function<void()> onComplete) {
    auto sequence = NewSequence(std::move(onComplete));
    Timeline t{sequence};
    const Pose mouth(Part("Mouth")), glasses(Part("Glasses")), left(Part("LeftBrow")), right(Part("RightBrow"));
    t.Pause(0, 0.3f);
    t.Scale(0.3f, 0.3f, mouth, 2), t.Move(0.3f, 0.3f, mouth, mouth.By(0, 1));
    t.Move(0.3f, 0.3f, glasses, glasses.By(0, 5));
    // Here the right brow gives the height for both, 3 above its start, and the return below uses
    // it too, so the pair ends level.
    for (const Pose* brow : {&left, &right}) t.Move(0.3f, 0.3f, *brow, brow->AtY(right.at.y + 3));
    t.Pause(0.6f, 0.2f);
    t.Scale(0.8f, 0.3f, mouth, mouth.scale.x), t.Move(0.8f, 0.3f, mouth, mouth.at);
    t.Move(0.8f, 0.3f, glasses, glasses.at);
    for (const Pose* brow : {&left, &right}) t.Move(0.8f, 0.3f, *brow, brow->AtY(right.at.y));
    t.Pause(1.1f, 0.3f);
    return sequence;
}

QuillEmojiFace8::QuillEmojiFace8() {
    EmojiId = 8;
    PartNames = {"Hand", "HandImage", "LeftEyebrow", "RightEyebrow", "LeftEye", "RightEye", "Mouth"};
}
Engine::Anim::Sequence QuillEmojiFace8::PlayAnimation(std::function<void()> onComplete) {
    auto sequence = NewSequence(std::move(onComplete));
    Timeline t{sequence};
    const Pose hand(Part("Hand")), image(Part("HandImage")), leftBrow(Part("LeftEyebrow")),
        rightBrow(Part("RightEyebrow")), leftEye(Part("LeftEye")), rightEye(Part("RightEye")), mouth(Part("Mouth"));
    // The three pauses join end to end, 0.3 + 0.3 + 0.9 = 1.5 s, and give the face its length: the
    // last movement is over by 0.8 s.
    t.Pause(0, 0.3f), t.Pause(0.3f, 0.3f), t.Pause(0.6f, 0.9f);
    t.Move(0.3f, 0.3f, hand, hand.By(11, 0)), t.Turn(0.3f, 0.3f, hand, hand.angle + 30);
    t.FadeIn(0.3f, 0.1f, image);
    // The surprise jumps high, then settles a little lower once the jump has ended.
    for (const Pose* brow : {&leftBrow, &rightBrow}) {
        t.Move(0.3f, 0.2f, *brow, brow->By(0, 7));
        t.Move(0.5f, 0.3f, *brow, brow->By(0, 4));
    }
    for (const Pose* eye : {&leftEye, &rightEye}) t.ScaleY(0.3f, 0.2f, *eye, 1.6f), t.ScaleY(0.5f, 0.3f, *eye, 1.4f);
    t.Move(0.3f, 0.2f, mouth, mouth.By(0, -1.5f)), t.ScaleY(0.3f, 0.2f, mouth, 1.6f);
    // Unlike the brows, which drop back from 7 to 4, the mouth goes on down from -1.5 to -3.
    // Nothing returns to rest, so the surprise is held to the end.
    t.Move(0.5f, 0.3f, mouth, mouth.By(0, -3)), t.ScaleY(0.5f, 0.3f, mouth, 1.4f);
    return sequence;
}

QuillEmojiFace9::QuillEmojiFace9() {
    EmojiId = 9;
    PartNames = {"Hand", "Eyes", "Mouth", "LeftEyebrow", "RightEyebrow"};
}
Engine::Anim::Sequence QuillEmojiFace9::PlayAnimation(std::function<void()> onComplete) {
    auto sequence = NewSequence(std::move(onComplete));
    Timeline t{sequence};
    const Pose hand(Part("Hand")), eyes(Part("Eyes")), mouth(Part("Mouth")), left(Part("LeftEyebrow")),
        right(Part("RightEyebrow"));
    t.Move(0, 0.4f, hand, hand.By(-7, 1), Curve), t.Turn(0, 0.4f, hand, hand.angle - 10, Curve);
    for (const Pose* p : {&mouth, &eyes}) t.Move(0, 0.4f, *p, p->By(0, 1), Curve);
    for (const Pose* brow : {&left, &right}) t.Move(0, 0.4f, *brow, brow->By(0, 3), Curve);
    t.Turn(0, 0.4f, right, right.angle - 8, Curve);
    t.Pause(0.4f, 0.1f);
    // Returns every part to its starting pose. For the parts that never turned, the rotation has
    // the same start and end and changes nothing.
    for (const Pose* p : {&hand, &eyes, &mouth, &left, &right}) {
        t.Move(0.5f, 0.4f, *p, p->at, Curve);
        t.Turn(0.5f, 0.4f, *p, p->angle, Curve);
    }
    t.Pause(0.9f, 0.3f);
    return sequence;
}

QuillEmojiFace10::QuillEmojiFace10() {
    EmojiId = 10;
    PartNames = {"LeftHand", "RightHand", "LeftHandImage", "RightHandImage", "RightEye"};
}
Engine::Anim::Sequence QuillEmojiFace10::PlayAnimation(std::function<void()> onComplete) {
    auto sequence = NewSequence(std::move(onComplete));
    Timeline t{sequence};
    const Pose left(Part("LeftHand")), right(Part("RightHand")), leftImage(Part("LeftHandImage")),
        rightImage(Part("RightHandImage")), eye(Part("RightEye"));
    t.FadeIn(0, 0.1f, leftImage), t.FadeIn(0, 0.1f, rightImage);
    t.Move(0, 0.3f, left, left.By(0, 14)), t.Move(0, 0.3f, right, right.By(0, 14));
    t.Turn(0, 0.3f, left, left.angle + 29), t.Turn(0, 0.3f, right, right.angle - 29);
    t.Pause(0.3f, 0.1f);
    // Moves the hands outward by 3 each on x alone, which leaves their raised y untouched. The
    // duration is chosen from the start time so that each shake ends as its return begins: 0.4 +
    // 0.3 = 0.7 and 1.1 + 0.2 = 1.3.
    const auto shake = [&](float at) {
        t.MoveX(at, at < 1 ? 0.3f : 0.2f, left, left.at.x - 3),
            t.MoveX(at, at < 1 ? 0.3f : 0.2f, right, right.at.x + 3);
    };
    const auto back = [&](float at) {
        t.MoveX(at, 0.2f, left, left.at.x, Ease::Linear), t.MoveX(at, 0.2f, right, right.at.x, Ease::Linear);
    };
    shake(0.4f), back(0.7f);
    t.Pause(0.9f, 0.2f);
    t.ScaleY(1.1f, 0.15f, eye, 0.125f), shake(1.1f);
    back(1.3f), t.ScaleY(1.3f, 0.2f, eye, 1);
    t.Pause(1.5f, 0.3f);
    return sequence;
}

QuillEmojiFace11::QuillEmojiFace11() {
    EmojiId = 11;
    PartNames = {"LeftEyebrow", "RightEyebrow", "Monocle", "LeftEye", "RightEye"};
}
Engine::Anim::Sequence QuillEmojiFace11::PlayAnimation(std::function<void()> onComplete) {
    auto sequence = NewSequence(std::move(onComplete));
    Timeline t{sequence};
    const Pose left(Part("LeftEyebrow")), right(Part("RightEyebrow")), monocle(Part("Monocle")),
        leftEye(Part("LeftEye")), rightEye(Part("RightEye"));
    // Each step moves the brows on from where the step before left them.
    float l = 0, r = 3;
    t.Move(0, 0.2f, right, right.By(0, r)), t.Turn(0, 0.2f, right, right.angle - 10);
    t.Move(0, 0.2f, monocle, monocle.By(0, 1)), t.Turn(0, 0.2f, monocle, monocle.angle + 5);
    // Adds to the running offsets while the sequence is being built, so the calls must stay in
    // time order. The right brow's offset runs 3, 1, 3, 4, 1, 3 and the left one's 0, -2, 0, 1,
    // -2, 0. The right eye's scale is passed before the left one's.
    const auto brows = [&](float at, float d, float by, float rightScale, float leftScale) {
        l += by, r += by;
        t.Move(at, d, left, left.By(0, l)), t.Move(at, d, right, right.By(0, r));
        t.ScaleY(at, d, rightEye, rightScale), t.ScaleY(at, d, leftEye, leftScale);
    };
    brows(0.2f, 0.2f, -2, 0.222f, 0.166f);
    brows(0.4f, 0.2f, 2, 1, 1);
    t.Pause(0.6f, 0.15f);
    brows(0.75f, 0.3f, 1, 1.111f, 1.083f);
    brows(1.05f, 0.2f, -3, 0.222f, 0.166f);
    brows(1.25f, 0.2f, 2, 1, 1);
    // Holds the final look until 1.45 + 0.3 = 1.75 s: eyes open and left brow back, with the right
    // brow still 3 up and the monocle 1 up.
    t.Pause(1.45f, 0.3f);
    return sequence;
}

}  // namespace Quillfern::UI

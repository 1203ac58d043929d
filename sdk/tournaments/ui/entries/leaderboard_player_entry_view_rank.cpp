/*
 * Shows a place number and an optional medal badge in two copies of the same parts, one for rest
 * and one for transitions. The two public setters fill one copy each through the same private
 * SetState, which also brings the resting copy back into view. A caller therefore fills both
 * copies first and asks for the cross-fade afterwards. Parts are found by name on first use, and a
 * missing one is skipped.
 */
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view_rank.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

namespace Tw = Engine::UI::Tweens;

void LeaderboardPlayerEntryViewRank::Bind() {
    // The flag goes up before the lookups, so the search runs once even if a part is not found,
    // and a part added later is not picked up.
    if (_bound) return;
    _bound = true;
    _rankImage = UI::FindPart<Engine::UI::Image>(*this, "RankImage");
    _rankText = UI::FindPart<Engine::UI::Text>(*this, "RankText");
    _canvasGroup = UI::FindPart<Engine::UI::CanvasGroup>(*this, "Static");
    _rankImageAnimated = UI::FindPart<Engine::UI::Image>(*this, "RankImageAnimated");
    _rankTextAnimated = UI::FindPart<Engine::UI::Text>(*this, "RankTextAnimated");
    _canvasGroupAnimated = UI::FindPart<Engine::UI::CanvasGroup>(*this, "Animated");
}

Engine::UI::Text* LeaderboardPlayerEntryViewRank::RankText() {
    Bind();
    return _rankText;
}

Engine::UI::Text* LeaderboardPlayerEntryViewRank::RankTextAnimated() {
    Bind();
    return _rankTextAnimated;
}

Engine::UI::Image* LeaderboardPlayerEntryViewRank::RankImage() {
    Bind();
    return _rankImage;
}

float LeaderboardPlayerEntryViewRank::StaticAlpha() const {
    // Does not bind: before the first binding, or without the canvas group, the badge reports
    // itself fully visible at rest, and the animated copy reports 0.
    return _canvasGroup ? _canvasGroup->alpha : 1;
}
float LeaderboardPlayerEntryViewRank::AnimatedAlpha() const {
    return _canvasGroupAnimated ? _canvasGroupAnimated->alpha : 0;
}

void LeaderboardPlayerEntryViewRank::SetState(bool isRanked, int index,
                                              const std::vector<PlayerEntryRankData>& ranksData) {
    Bind();
    SetState(_rankImage, _rankText, isRanked, index, ranksData);
}

void LeaderboardPlayerEntryViewRank::SetStateAnimated(bool isRanked, int index,
                                                      const std::vector<PlayerEntryRankData>& ranksData) {
    Bind();
    SetState(_rankImageAnimated, _rankTextAnimated, isRanked, index, ranksData);
}

void LeaderboardPlayerEntryViewRank::SetState(Engine::UI::Image* image, Engine::UI::Text* label, bool isRanked,
                                              int index, const std::vector<PlayerEntryRankData>& ranksData) {
    // A ranked index is inside the list; a caller's mismatch shows the plain number.
    const bool ranked = isRanked && index >= 0 && index < static_cast<int>(ranksData.size());
    // Disabling the image on an unranked place keeps a reused row from showing its former medal.
    if (image != nullptr) {
        image->SetEnabled(ranked);
        if (ranked) image->SetSprite(ranksData[static_cast<std::size_t>(index)].RankSprite);
    }
    if (label != nullptr) {
        // Only a medal place sets the number's colour here; for other places the label keeps the
        // colour it has, and the row theme paints it.
        if (ranked) {
            // Bytes become fractions of one, for example 255 gives 1 and 51 gives 0.2.
            const auto c = ranksData[static_cast<std::size_t>(index)].Color;
            label->SetColor({c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f});
        }
        // Indexes start at 0 and places at 1, so index 0 reads "1".
        label->SetText(std::to_string(index + 1));
    }
    // Runs for both setters: filling the animated copy leaves it hidden until the fade plays.
    if (_canvasGroup != nullptr) _canvasGroup->alpha = 1;
    if (_canvasGroupAnimated != nullptr) _canvasGroupAnimated->alpha = 0;
}

Engine::Anim::Sequence LeaderboardPlayerEntryViewRank::CreateRankAlphaChangeAnimation(bool fromZeroFade) {
    Bind();
    auto sequence = Engine::Anim::Sequence::Create();
    if (_canvasGroup == nullptr || _canvasGroupAnimated == nullptr) return sequence;
    auto in = Tw::Fade(*_canvasGroupAnimated, 1, AlphaChangeDuration);
    in.SetEase(Constants::DefaultAnimationCurve);
    // The alphas change as soon as the sequence is created, before it plays, so the old place
    // vanishes at once and the new one fades in from nothing.
    if (fromZeroFade) {
        _canvasGroup->alpha = 0;
        _canvasGroupAnimated->alpha = 0;
        sequence.Append(in);
        return sequence;
    }
    auto out = Tw::Fade(*_canvasGroup, 0, AlphaChangeDuration);
    out.SetEase(Constants::DefaultAnimationCurve);
    // Joined, the two fades run side by side and take 0.4 seconds together. The animated copy
    // stays in view afterwards, until a setter resets the alphas.
    sequence.Append(out).Join(in);
    return sequence;
}

}  // namespace Quillfern::Tournaments

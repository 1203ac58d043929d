/*
 * Remembers how each text under a screen was first set up and uses that to switch the texts
 * between left-to-right and right-to-left. Capture has to see a text before Apply changes it,
 * because the recorded state is what Apply works from. Keep, while right-to-left is on, takes in
 * new texts and corrects flipped scales.
 */
#include "sdk/ui/standard/screen_text_direction.h"

#include <cmath>
#include <unordered_set>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "sdk/ui/standard/arabic_text.h"

namespace Quillfern::UI {

bool ScreenTextDirection::Capture(Engine::GameObject& root) {
    // Entries of destroyed texts go first, since a new text could get the same address and be
    // taken for a known one.
    std::erase_if(_entries, [](const Entry& e) { return !e.text.Get(); });
    std::unordered_set<const Engine::UI::Text*> known;
    for (const auto& entry : _entries) known.insert(entry.text.Get().get());
    bool added = false;
    for (const auto& text : root.GetComponentsInChildren<Engine::UI::Text>(Engine::IncludeInactive::Yes)) {
        if (known.contains(text.get())) continue;
        const float x = text->GetTransform().LocalScale().x;
        Entry entry{Engine::Handle<Engine::UI::Text>(text), text->Settings().horizontal, x < 0 ? -1.0f : 1.0f, {}};
        if (auto sign = text->GetGameObject().GetComponent<MirroredSign>())
            entry.signTexts = std::make_pair(text->GetText(), sign->MirroredText);
        _entries.push_back(std::move(entry));
        added = true;
    }
    return added;
}

void ScreenTextDirection::Apply(bool rightToLeft) {
    _rightToLeft = rightToLeft;
    for (const auto& entry : _entries) {
        auto text = entry.text.Get();
        if (!text) continue;
        // The size comes from the current scale but the sign from the record, so applying twice
        // does not flip twice: a sign of -1 and a scale of 1.5 give -1.5 each time.
        const float magnitude = std::abs(text->GetTransform().LocalScale().x);
        ApplyMirroredLabelDirection(*text, rightToLeft, entry.alignment, entry.sign * magnitude);
        if (entry.signTexts) text->SetText(rightToLeft ? entry.signTexts->second : entry.signTexts->first);
    }
}

void ScreenTextDirection::Keep(Engine::GameObject& root) {
    if (!_rightToLeft) return;
    if (Capture(root)) Apply(true);
    for (const auto& entry : _entries) {
        auto text = entry.text.Get();
        if (!text) continue;
        auto scale = text->GetTransform().LocalScale();
        // Only opposite signs give a negative product: a scale of -2 where 1 is expected becomes
        // 2, and a zero scale stays.
        if (scale.x * SignFor(entry) >= 0) continue;
        scale.x = -scale.x;
        text->GetTransform().SetLocalScale(scale);
    }
}

}  // namespace Quillfern::UI

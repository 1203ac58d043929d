/*
 * Gives a panel's labels one common font size. Apply lets each label auto-size by itself, takes
 * the smallest result and fixes it on all of them; LateUpdate compares a signature of texts, boxes
 * and scales with the last measured one and calls Apply only when they differ.
 */
#include "game/menus/win/shared_label_size.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Harrowdeck::Menus {

std::vector<Engine::UI::Text*> SharedLabelSize::Texts() const {
    std::vector<Engine::UI::Text*> texts;
    for (const auto& path : Labels) {
        // Step down the path's names, one child at a time.
        Engine::Transform* part = &GetTransform();
        // For "Cell4/Label" the first pass takes "Cell4" and continues at 6, the second takes
        // "Label" and sets from to 12, past the length of 11.
        for (std::size_t from = 0; part != nullptr && from <= path.size();) {
            const auto to = std::min(path.find('/', from), path.size());
            part = part->Find(std::string_view(path).substr(from, to - from));
            from = to + 1;
        }
        auto text = part ? part->GetGameObject().GetComponent<Engine::UI::Text>() : nullptr;
        // A missing label is kept as null, so indexes still match _ownSizes.
        texts.push_back(text.get());
    }
    return texts;
}

std::string SharedLabelSize::Signature(const std::vector<Engine::UI::Text*>& texts) const {
    std::string signature;
    for (auto* text : texts) {
        if (text == nullptr) continue;
        const auto size = static_cast<const Engine::UI::RectTransform&>(text->GetTransform()).Size();
        signature += text->GetText() + '\x1f' + std::to_string(size.x) + 'x' + std::to_string(size.y) + '@' +
                     std::to_string(text->PixelScale()) + '\x1e';
    }
    return signature;
}

void SharedLabelSize::Apply() {
    const auto texts = Texts();
    // Own sizes are read only when the label count changes; reading them after a shrink would make
    // the shrunk size the new upper limit.
    if (_ownSizes.size() != texts.size()) {
        _ownSizes.clear();
        for (auto* text : texts) _ownSizes.push_back(text ? text->Settings().fontSize : 0);
    }
    // Each label's own fit, from its own size down to its minimum.
    float common = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto* text = texts[i];
        if (text == nullptr) continue;
        auto settings = text->Settings();
        settings.autoSize = true;
        settings.maxSize = _ownSizes[i];
        settings.minSize = std::min(settings.minSize, _ownSizes[i]);
        text->SetSettings(settings);
        const auto* layout = text->Layout();
        // Dividing by the pixel scale makes sizes comparable with the settings: 36 at scale 2 is
        // 18.
        if (layout != nullptr && text->PixelScale() > 0)
            common = std::min(common, layout->FontSize() / text->PixelScale());
    }
    // Nothing could be measured; _measured stays as it was, so LateUpdate can try again.
    if (common == std::numeric_limits<float>::max()) return;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto* text = texts[i];
        if (text == nullptr) continue;
        auto settings = text->Settings();
        settings.autoSize = false;
        settings.fontSize = std::min(common, _ownSizes[i]);
        text->SetSettings(settings);
    }
    _size = common;
    // The signature holds no font size, so the sizes set above do not themselves cause another
    // pass.
    _measured = Signature(texts);
}

void SharedLabelSize::LateUpdate() {
    if (Signature(Texts()) != _measured) Apply();
}

}  // namespace Harrowdeck::Menus

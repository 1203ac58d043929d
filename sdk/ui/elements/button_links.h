#pragma once
// Adds click handlers to buttons and removes them all at once (a window's
// subscribe and unsubscribe).

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/ui/controls.h"

namespace Quillfern::UI {

class ButtonLinks {
public:
    ButtonLinks() = default;
    // A copy (a window made from a template) starts with no links: the
    // links belong to the original's buttons.
    ButtonLinks(const ButtonLinks& /*other*/) {}
    ButtonLinks& operator=(const ButtonLinks& other) {
        if (this != &other) Clear();
        return *this;
    }
    ~ButtonLinks() = default;

    // A null button is skipped.
    void Add(Engine::UI::Button* button, std::function<void()> onClick) {
        if (!button) return;
        _links.emplace_back(button, button->onClick.Add(std::move(onClick)));
    }
    void Clear() {
        for (auto& [button, token] : _links) button->onClick.Remove(token);
        _links.clear();
    }

private:
    std::vector<std::pair<Engine::UI::Button*, Engine::CallbackList<>::Token>> _links;
};

}  // namespace Quillfern::UI

#pragma once
// What the boosters need of the game screen window: hiding and showing its
// controls around a rewarded video, its hint caption, its tooltip bubble and
// its touch lock. The game screen window implements it.

#include <string>

namespace Engine::UI {
class RectTransform;
}

namespace Harrowdeck::Boosters {

class IGameScreenHooks {
public:
    virtual ~IGameScreenHooks() = default;
    virtual void HideUI(bool instant) = 0;
    virtual void ShowUI(bool instant) = 0;
    // The hint caption of `key`, hiding by itself.
    virtual void ShowHint(const std::string& key) = 0;
    // The same caption without its start delay: the hint of the stock has no card flight to watch
    // while the caption waits, only a short shake of the stock.
    virtual void ShowHintAtOnce(const std::string& key) { ShowHint(key); }
    // A caption of ready text; `hideByItself` false keeps it until the next hint or move.
    virtual void ShowHintMessage(const std::string& text, bool hideByItself) = 0;
    // Stops the running visual hint and its caption.
    virtual void StopHint() = 0;
    // The tooltip bubble of `key` over `anchor` for `seconds`.
    virtual void ShowTooltip(const std::string& key, Engine::UI::RectTransform* anchor, float seconds) = 0;
    // The screen's own touch lock (the joker flight holds it).
    virtual void SetGameScreenInputLock(bool locked) = 0;
};

}  // namespace Harrowdeck::Boosters

#pragma once
// SlidePager: the page rules of a popup whose pages slide in a row. The
// button goes to the next page and closes the popup on the last one; the
// back key goes one page back and never closes; a drag that ends to the
// right or the left turns one page; a drag that stopped a running slide and
// ends where it started settles back on the current page, as does a turn past
// either end after such a drag. A row the drag itself moves (a scroll view)
// sets SnapBackAtEnds: a turn past either end then always settles back. The
// popup supplies the slide, the sound and the close.

#include <functional>

namespace Quillfern::UI {

class SlidePager {
public:
    struct Hooks {
        // Slide the row to `target` (animated); `from` is the page it leaves.
        std::function<void(int target, int from)> Move;
        std::function<void()> Sound;
        std::function<void()> Close;
        // Stops a running slide; true when one was running.
        std::function<bool()> StopSlide;
        // The row's x now.
        std::function<float()> ContentX;
        // A turn past either end settles back on the current page even without a stopped slide.
        bool SnapBackAtEnds = false;
    };

    SlidePager() = default;
    explicit SlidePager(Hooks hooks) : _hooks(std::move(hooks)) {}

    // `count` pages, on `current`; forgets any drag.
    void Reset(int count, int current);
    [[nodiscard]] int Current() const { return _current; }
    [[nodiscard]] int Count() const { return _count; }
    [[nodiscard]] bool IsLast() const { return _current >= _count - 1; }

    void Next();
    void Previous();
    void ReturnToCurrent();
    void OnActiveButtonPressed();
    void OnDragStarted();
    void OnDragEnded();

private:
    Hooks _hooks;
    int _current = 0;
    int _count = 0;
    bool _isAborted = false;
    float _dragStartX = 0;
};

}  // namespace Quillfern::UI

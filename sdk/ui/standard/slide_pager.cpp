/*
 * Holds the current page index and turns button presses, back keys and drags into calls on the
 * popup's hooks. The index changes before Move runs, so a hook that reads it sees the new page
 * already. Reset has to give the page count before pages can turn, as the count starts at 0.
 */
#include "sdk/ui/standard/slide_pager.h"

namespace Quillfern::UI {

void SlidePager::Reset(int count, int current) {
    _count = count;
    _current = current;
    _isAborted = false;
    _dragStartX = 0;
}

void SlidePager::Next() {
    if (_current < _count - 1) {
        const int from = _current++;
        if (_hooks.Sound) _hooks.Sound();
        if (_hooks.Move) _hooks.Move(_current, from);
    } else if (_isAborted || _hooks.SnapBackAtEnds) {
        ReturnToCurrent();
    }
}

void SlidePager::Previous() {
    if (_current > 0) {
        const int from = _current--;
        if (_hooks.Sound) _hooks.Sound();
        if (_hooks.Move) _hooks.Move(_current, from);
    } else if (_isAborted || _hooks.SnapBackAtEnds) {
        ReturnToCurrent();
    }
}

void SlidePager::ReturnToCurrent() {
    if (_hooks.Move) _hooks.Move(_current, _current);
}

void SlidePager::OnActiveButtonPressed() {
    if (_current < _count - 1) {
        Next();
        return;
    }
    if (_hooks.Sound) _hooks.Sound();
    if (_hooks.Close) _hooks.Close();
}

void SlidePager::OnDragStarted() {
    _isAborted = _hooks.StopSlide && _hooks.StopSlide();
    _dragStartX = _hooks.ContentX ? _hooks.ContentX() : 0;
}

void SlidePager::OnDragEnded() {
    // Only the sign counts: a row that went from 100 to 60 gives -40 and turns one page on, as
    // -400 would.
    const float dx = (_hooks.ContentX ? _hooks.ContentX() : 0) - _dragStartX;
    if (dx > 0)
        Previous();
    else if (dx < 0)
        Next();
    else if (_isAborted)
        ReturnToCurrent();
    _dragStartX = 0;
}

}  // namespace Quillfern::UI

#include "game/app/utils/composite_disposable.h"

#include <exception>

namespace Harrowdeck::App {

void CompositeDisposable::Dispose() {
    // Taken first: a step that adds or disposes again does not disturb this pass.
    auto steps = std::move(_disposables);
    _disposables.clear();
    std::exception_ptr first;
    for (auto& step : steps) {
        try {
            if (step) step();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace Harrowdeck::App

#include "engine/platform/handheld.h"

#include <utility>

namespace Engine {
namespace {

std::function<void()>& Vibrator() {
    static std::function<void()> vibrator;
    return vibrator;
}

}  // namespace

void Handheld::Vibrate() {
    // A copy, so that a vibrator which replaces itself is not destroyed
    // while it runs.
    const std::function<void()> vibrator = Vibrator();
    if (vibrator) vibrator();
}

void Handheld::SetVibrator(std::function<void()> vibrator) {
    Vibrator() = std::move(vibrator);
}

}  // namespace Engine

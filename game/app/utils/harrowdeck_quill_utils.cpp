/*
 * Reaches Android through the current activity, asked for anew in each call, with Java methods
 * found by name. The two vibrator methods first fetch the system service and stop when there is
 * none; the other two call the activity itself. StorageInfoProvider turns the signed byte count of
 * the native utilities into an unsigned one.
 */
#include "game/app/utils/harrowdeck_quill_utils.h"

#include <string>

#include "engine/android/android_java_class.h"

namespace Harrowdeck::App {

bool HarrowdeckQuillUtilsAndroid::HasVibrator() {
    const auto service = Engine::Android::CurrentActivity().Call<Engine::Android::JavaObjectPtr>(
        "getSystemService", std::string("vibrator"));
    if (!service) return false;
    return Engine::Android::AndroidJavaObject(service).Call<bool>("hasVibrator");
}

void HarrowdeckQuillUtilsAndroid::GoToBackground() {
    // With true, the task moves even if this activity is not its root.
    Engine::Android::CurrentActivity().Call<bool>("moveTaskToBack", true);
}

void HarrowdeckQuillUtilsAndroid::PerformHapticFeedback(std::int32_t feedbackConstant) {
    Engine::Android::CurrentActivity().Call<bool>("performHapticFeedback", feedbackConstant);
}

void HarrowdeckQuillUtilsAndroid::Vibrate() {
    const auto service = Engine::Android::CurrentActivity().Call<Engine::Android::JavaObjectPtr>(
        "getSystemService", std::string("vibrator"));
    if (!service) return;
    // The constant is 64 bits wide to match the long that Android's vibrate takes.
    Engine::Android::AndroidJavaObject(service).Call("vibrate", DefaultVibrationMilliseconds);
}

std::uint64_t StorageInfoProvider::GetAvailableSpace() const {
    const std::int64_t bytes = _quillUtils ? _quillUtils->GetAvailableDiskMemoryBytes() : 0;
    // Cast directly, a count of -1 would become the largest unsigned value and look like endless
    // free space.
    return bytes > 0 ? static_cast<std::uint64_t>(bytes) : 0;
}

}  // namespace Harrowdeck::App

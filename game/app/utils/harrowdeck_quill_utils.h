#pragma once
// The game's platform utilities: the SDK's utilities plus the vibrator query
// and sending the app to the background. The composition root binds this
// one as QuillUtils and IQuillUtils, so every user of the SDK utilities gets
// it. StorageInfoProvider reports the free device storage through them.

#include <cstdint>
#include <memory>

#include "sdk/core/app/application_utils.h"
#include "sdk/native/utils/quill_utils.h"

namespace Harrowdeck::App {

class HarrowdeckQuillUtilsAndroid final : public Quillfern::Native::QuillUtils {
public:
    // The activity's "vibrator" system service reports a vibrator; false
    // without the service. A failure of the platform goes to the caller.
    [[nodiscard]] bool HasVibrator();
    // Moves the app's task to the back.
    void GoToBackground();
    // Plays one of the platform's haptic feedback constants on the activity.
    void PerformHapticFeedback(std::int32_t feedbackConstant);
    // One short default vibration through the "vibrator" system service;
    // nothing without the service.
    void Vibrate();
    // The length of that default vibration.
    static constexpr std::int64_t DefaultVibrationMilliseconds = 400;
};

class StorageInfoProvider final : public Quillfern::Core::IStorageInfoProvider {
public:
    explicit StorageInfoProvider(std::shared_ptr<Quillfern::Native::IQuillUtils> utils)
        : _quillUtils(std::move(utils)) {}
    // The free bytes the native utilities report (a negative report is 0).
    [[nodiscard]] std::uint64_t GetAvailableSpace() const override;

private:
    std::shared_ptr<Quillfern::Native::IQuillUtils> _quillUtils;
};

}  // namespace Harrowdeck::App

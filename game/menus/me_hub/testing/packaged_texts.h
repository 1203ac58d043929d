#pragma once
// The packaged language files for menu tests: a localization controller in
// one language ("en", "ar", …) that registers itself as the instance, and
// extra services bound in a context of their own.

#include <filesystem>
#include <memory>
#include <string>

#include "hd_source_dir.h"
#include "sdk/core/project_context.h"
#include "sdk/services/localization/language_detector.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/localization_file_provider.h"
#include "sdk/services/localization/packaged_settings.h"
#include "sdk/services/localization/testing/packaged_language.h"

namespace Harrowdeck::Menus::Testing {

inline std::unique_ptr<Quillfern::Localization::LocalizationController> PackagedLanguage(const std::string& code) {
    return Quillfern::Localization::Testing::PackagedLanguage(code);
}

// Services a test adds to those of its screen; registered when made.
struct ExtraServices {
    std::shared_ptr<Quillfern::Core::ContextBase> context = std::make_shared<Quillfern::Core::ContextBase>();
    ExtraServices() { Quillfern::Core::GlobalContext::Process().RegisterContext(context); }
    template <typename T>
    void Bind(std::shared_ptr<T> service) {
        context->Bind<T>(std::move(service));
    }
};

}  // namespace Harrowdeck::Menus::Testing

#pragma once
// BramblerunValidatorLocalization: the localization package of a quest
// event must hold the text files "BramblerunLocalizationFiles_Full.asset";
// they are handed on when it does ("Has no Localization" otherwise).

#include <functional>
#include <memory>

#include "sdk/events/types/quest/packages/bramblerun_validator_base.h"
#include "sdk/services/localization/event_localization_files.h"

namespace Quillfern::Events::Bramblerun {

// A passing localization package: its text files.
using BramblerunValidLocalizationDelegate =
    std::function<void(const std::shared_ptr<Localization::ILocalizationFiles>&)>;

class BramblerunValidatorLocalization final : public BramblerunValidatorBase {
public:
    static constexpr const char* AssetName = "BramblerunLocalizationFiles_Full.asset";

    BramblerunValidatorLocalization(Core::MasterConfigEventPackage package,
                                    Core::SubControllers::SubControllerPackages& packages, MetaSource meta,
                                    BramblerunValidLocalizationDelegate onValid)
        : BramblerunValidatorBase(std::move(package), packages, std::move(meta)), _onValid(std::move(onValid)) {}

    void Validate() override;
    void Terminate() override { _onValid = nullptr; }

private:
    BramblerunValidLocalizationDelegate _onValid;
};

}  // namespace Quillfern::Events::Bramblerun

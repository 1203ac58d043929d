// Reads arbitrary bytes as a tournament bundle the content service sent,
// twice: as the whole package, and as the root settings asset (also as a
// template and as the texts it names) in a package of well-formed parts.
// Any crash, sanitizer report or hang is a fault, and so is a bundle that
// passes validation without the parts validation requires.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "sdk/net/qfr/qfr_package_writer.h"
#include "sdk/tournaments/ui/bundles/tournaments_ab_resource_manager.h"
#include "sdk/tournaments/ui/bundles/tournaments_bundle_data.h"
#include "sdk/ui/standard/slided_pop_up.h"

using namespace Quillfern;
using namespace Quillfern::Tournaments;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::vector<std::uint8_t> Package(const std::vector<std::uint8_t>& root) {
    QFR::QfrPackageWriter writer;
    writer.AddResource(TournamentsBundleData::AssetName, root);
    writer.AddResource("Page", Bytes(R"({"root":{"name":"Page"}})"));
    writer.AddResource("Fuzzed", root);
    writer.AddResource("Localization", root);
    auto built = writer.Build(QFR::QFRDataType::TYPE_UNCOMPRESSED);
    return built.Ok() ? built.Value() : std::vector<std::uint8_t>{};
}

void Check(const std::shared_ptr<TournamentsBundleData>& data) {
    if (!data) return;
    for (const char* type : {"", "main"}) {
        if (!data->IsValid(type)) continue;
        if (!data->UiScreenSettings || !data->TutorialPages || data->TutorialPages->Pages.empty() ||
            !data->AwardPageTemplate || !data->AwardPageTemplateAvatar || !data->Localization) {
            __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Engine::FramePump pump;
    const std::vector<std::uint8_t> bytes(data, data + size);
    auto manager = TournamentsAbResourceManager::Create();
    Check(manager->LoadBundleNow(bytes));
    Check(manager->LoadBundleNow(Package(bytes)));
    manager->UnloadBundle();
    // Destroyed template objects leave the scene at the end of a frame.
    pump.Step(0.02);
    return 0;
}

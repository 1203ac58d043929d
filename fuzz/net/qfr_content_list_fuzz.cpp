// The content list that the package tool reads ("qfr_content.json"): any text
// either packs the listed files found inside the data folder or is refused;
// an entry may never read a file outside the data folder.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/common/fuzz_temp.h"
#include "sdk/net/qfr/packer/qfr_content_data.h"
#include "sdk/net/qfr/qfr_package_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    using namespace Quillfern::QFR;
    static const fs::path& root = HdFuzz::TempFolder("qfr_content_list");
    static const bool ready = [] {
        fs::create_directories(root / "data" / "levels");
        std::ofstream(root / "data" / "levels" / "one.json") << "{\"level\":1}";
        std::ofstream(root / "secret") << "outside";
        return true;
    }();
    (void)ready;
    const auto json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    QfrContentData content;
    try {
        content = json.get<QfrContentData>();
    } catch (const nlohmann::json::exception&) {
        return 0;  // the tool reports members of the wrong type
    }
    const fs::path package = root / "out.qfr";
    if (PackContent(content, root / "data", package).Ok()) {
        QFRPackageParser reader;
        reader.Initialize(package.string());
        for (const auto& resource : content.resources) {
            auto bytes = reader.ResourceBytes(std::string_view(resource.name));
            if (bytes && std::string(bytes->begin(), bytes->end()) == "outside") __builtin_trap();
        }
    }
    std::error_code ec;
    fs::remove(package, ec);
    return 0;
}

#pragma once
// QFRDataPacker: the editor-side front end of the package tool. It writes the
// content list of a folder ("qfr_content.json") and runs the packing tool
// (a program whose path contains "qfrpacker") on the folder. Nothing in the
// app calls it.

#include <string>

#include "sdk/net/qfr/packer/qfr_content_data.h"
#include "sdk/persistence/stores/json_provider.h"

namespace Quillfern::QFR {

class QFRDataPacker {
public:
    using QfrContentData = QFR::QfrContentData;

    static constexpr const char* ContentFileName = "qfr_content.json";
    static constexpr const char* ContentResourceName = "qfr_content";
    static constexpr const char* _PackerFileName = "qfrpacker";
    static constexpr const char* _PackerArgsFormat = "-i {0} -o {1} -c {2}";
    static constexpr bool _CompressData = true;

    // skipContentFile: leave the content file itself out of the packed resources.
    explicit QFRDataPacker(const Json::IJsonProvider& jsonProvider, bool skipContentFile = false);

    // Writes the content list of `dataPath` into "qfr_content.json" inside it.
    // False with "Wrong QfrData Directory" when dataPath is not an existing folder.
    bool CreateQfrDataContentFileData(const std::string& dataPath, std::string& message) const;
    // Writes the content list, then runs the packing tool found in packerPath:
    // true when it exits with code 0 (message empty); otherwise false with the
    // reason, or with the tool's standard output.
    bool PackData(const std::string& packerPath, const std::string& dataPath, const std::string& outputPath,
                  std::string& message) const;

    // The content list of a folder, as CreateQfrDataContentFileData writes it.
    [[nodiscard]] QfrContentData BuildContentData(const std::string& dataPath) const;

private:
    const Json::IJsonProvider& _jsonProvider;
    bool _skipContentFile;
};

}  // namespace Quillfern::QFR

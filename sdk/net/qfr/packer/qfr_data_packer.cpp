#include "sdk/net/qfr/packer/qfr_data_packer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "sdk/net/qfr/packer/data_utils.h"
#include "sdk/net/qfr/packer/tool_process.h"

namespace Quillfern::QFR {

namespace fs = std::filesystem;

namespace {

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

// The folder's entries in name order, so that the same tree always gives the
// same content list. Symbolic links to folders are not followed.
void ListFolder(const fs::path& folder, std::vector<fs::path>& files, std::vector<fs::path>& folders) {
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code kind;
        if (it->is_symlink(kind)) {
            if (it->is_regular_file(kind)) files.push_back(it->path());
        } else if (it->is_directory(kind)) {
            folders.push_back(it->path());
        } else if (it->is_regular_file(kind)) {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
}

std::string RelativeText(const fs::path& path, const fs::path& root) {
    const auto relative = path.lexically_relative(root).generic_string();
    return relative == "." ? std::string() : relative;
}

void ReplaceAll(std::string& text, const std::string& what) {
    if (what.empty()) return;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

void Walk(const fs::path& folder, const fs::path& root, QfrContentData& content) {
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    ListFolder(folder, files, folders);
    int count = 0;
    for (const auto& file : files) {
        const std::string fileName = file.filename().string();
        if (folder == root && fileName == QFRDataPacker::ContentFileName) continue;
        ++count;
        const auto dot = fileName.find_last_of('.');
        const std::string extension = dot == std::string::npos ? std::string() : fileName.substr(dot);
        const std::string stem = dot == std::string::npos ? fileName : fileName.substr(0, dot);
        if (stem.empty() || extension == fileName) continue;
        const std::string relative = RelativeText(file, root);
        std::string name = relative;
        ReplaceAll(name, extension);
        content.resources.push_back({name, "/" + relative});
    }
    content.categories.push_back({RelativeText(folder, root), count});
    for (const auto& sub : folders) Walk(sub, root, content);
}

}  // namespace

QFRDataPacker::QFRDataPacker(const Json::IJsonProvider& jsonProvider, bool skipContentFile)
    : _jsonProvider(jsonProvider), _skipContentFile(skipContentFile) {}

QfrContentData QFRDataPacker::BuildContentData(const std::string& dataPath) const {
    fs::path root = fs::absolute(dataPath).lexically_normal();
    if (!root.has_filename()) root = root.parent_path();  // "data/" names the folder "data"
    QfrContentData content;
    content.package_name = DataUtils::GetDirectoryName(root.generic_string());
    content.compress = _CompressData;
    if (!_skipContentFile) content.resources.push_back({ContentResourceName, std::string("/") + ContentFileName});
    Walk(root, root, content);
    return content;
}

bool QFRDataPacker::CreateQfrDataContentFileData(const std::string& dataPath, std::string& message) const {
    message.clear();
    if (!IsFolder(dataPath)) {
        message = "Wrong QfrData Directory";
        return false;
    }
    const auto content = BuildContentData(dataPath);
    const fs::path file = fs::path(dataPath) / ContentFileName;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << _jsonProvider.ToJson(content);
    if (!out) {
        message = "cannot write " + file.string();
        return false;
    }
    return true;
}

bool QFRDataPacker::PackData(const std::string& packerPath, const std::string& dataPath, const std::string& outputPath,
                             std::string& message) const {
    if (!CreateQfrDataContentFileData(dataPath, message)) return false;
    if (!IsFolder(packerPath)) {
        message = "Wrong QfrPacker Directory";
        return false;
    }
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    ListFolder(packerPath, files, folders);
    const auto tool = std::find_if(files.begin(), files.end(), [](const fs::path& file) {
        return fs::absolute(file).string().find(_PackerFileName) != std::string::npos;
    });
    if (tool == files.end()) {
        message = "Can't Find QfrPacker";
        return false;
    }
    if (outputPath.empty()) {
        message = "Output directory was not selected";
        return false;
    }
    // The three paths go to the tool as separate words (see _PackerArgsFormat),
    // so paths with spaces or quotes reach it unchanged.
    const std::string contentFile = (fs::path(dataPath) / ContentFileName).string();
    const auto run = RunTool(fs::absolute(*tool).string(), {"-i", dataPath, "-o", outputPath, "-c", contentFile});
    if (run.ExitCode != 0) {
        message = run.Output;
        return false;
    }
    message.clear();
    return true;
}

}  // namespace Quillfern::QFR

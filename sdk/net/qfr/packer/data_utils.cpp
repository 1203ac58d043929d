#include "sdk/net/qfr/packer/data_utils.h"

namespace Quillfern::QFR {

std::string DataUtils::GetDirectoryName(const std::string& path) {
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    const auto slash = trimmed.find_last_of('/');
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

std::string DataUtils::FileName(const std::string& path) {
    if (path.size() <= 1) return {};
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::pair<std::string, std::string> DataUtils::SeparatePath(const std::string& path) {
    if (path.size() <= 1) return {};
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return {std::string(), path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

std::string DataUtils::ToAssetsPath(const std::string& path) {
    const auto at = path.find("Assets/");
    return at == std::string::npos ? path : path.substr(at);
}

}  // namespace Quillfern::QFR

#include "sdk/net/qfr/packer/qfr_content_data.h"

#include <fstream>
#include <iterator>
#include <limits>

#include "sdk/net/qfr/qfr_package_writer.h"
#include "sdk/net/qfr/qfr_paths.h"

namespace Quillfern::QFR {

void to_json(nlohmann::json& j, const QfrContentData::Category& value) {
    j = nlohmann::json{{"category", value.category}, {"count", value.count}};
}

void from_json(const nlohmann::json& j, QfrContentData::Category& value) {
    value.category = j.value("category", std::string());
    value.count = j.value("count", 0);
}

void to_json(nlohmann::json& j, const QfrContentData::Resource& value) {
    j = nlohmann::json{{"name", value.name}, {"path", value.path}};
}

void from_json(const nlohmann::json& j, QfrContentData::Resource& value) {
    value.name = j.value("name", std::string());
    value.path = j.value("path", std::string());
}

void to_json(nlohmann::json& j, const QfrContentData& value) {
    j = nlohmann::json{{"package_name", value.package_name},
                       {"compress", value.compress},
                       {"categories", value.categories},
                       {"resources", value.resources}};
}

void from_json(const nlohmann::json& j, QfrContentData& value) {
    value.package_name = j.value("package_name", std::string());
    value.compress = j.value("compress", true);
    value.categories = j.value("categories", std::vector<QfrContentData::Category>{});
    value.resources = j.value("resources", std::vector<QfrContentData::Resource>{});
}

Core::Result<void> PackContent(const QfrContentData& content, const std::filesystem::path& dataFolder,
                               const std::filesystem::path& packagePath) {
    const auto root = std::filesystem::absolute(dataFolder);
    QfrPackageWriter writer;
    for (const auto& category : content.categories) {
        if (category.count < 0 || category.count > std::numeric_limits<std::uint16_t>::max()) {
            return Core::Result<void>::Fail("category '" + category.category + "' has a count out of range");
        }
        writer.AddCategory(category.category, static_cast<std::uint16_t>(category.count));
    }
    for (const auto& resource : content.resources) {
        const auto file = ContainedPath(root, resource.path);
        if (!file) return Core::Result<void>::Fail("resource path leaves the data folder: " + resource.path);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*file, ec)) return Core::Result<void>::Fail("no file " + file->string());
        std::ifstream in(*file, std::ios::binary);
        if (!in) return Core::Result<void>::Fail("cannot read " + file->string());
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return Core::Result<void>::Fail("cannot read " + file->string());
        writer.AddResource(resource.name, std::move(bytes));
    }
    return writer.Write(packagePath.string(),
                        content.compress ? QFRDataType::TYPE_COMPRESSED : QFRDataType::TYPE_UNCOMPRESSED);
}

}  // namespace Quillfern::QFR

/*
 * Turns a JSON fixture list into font bundles ready to serve and hands them to the content
 * service. Load takes each entry's fonts from an app set file or from the entry itself, collects
 * the font files through the caller's finder and has FontBundle pack them. Results gather in local
 * lists and reach the members only once the whole list has passed, so a failed Load leaves both
 * members empty. Publish sends whatever the last Load left, so it has to come after it.
 */
#include "devserver/fonts/rate_us_font_bundles.h"

#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "sdk/services/localization/fonts/font_bundle.h"

namespace Harrowdeck::DevServer {

namespace {

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Nullopt means the file could not be opened. An empty file gives an empty vector instead,
    // which the JSON parser then rejects by throwing.
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A set name is one file name in the app's set folder, never a path out of it.
bool IsSetName(const std::string& name) {
    // "latin" passes; "../latin", "a/b" and an empty name do not. Two dots in a row are refused
    // anywhere, so "a..b" fails as well.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

}  // namespace

bool RateUsFontBundles::Load(const std::filesystem::path& file, const std::filesystem::path& appFontSets,
                             const FontFinder& findFont, std::string& error) {
    // Cleared before anything can fail, so bundles from an earlier load never survive a failed
    // one.
    Bundles.clear();
    Skipped.clear();
    const auto listBytes = ReadBytes(file);
    if (!listBytes) {
        error = file.string() + ": cannot be read";
        return false;
    }
    std::vector<std::pair<std::string, VexaResource>> built;
    std::vector<std::string> skipped;
    try {
        const auto root = nlohmann::json::parse(listBytes->begin(), listBytes->end());
        // A missing key or a wrong type throws here and below; the catch turns it into the error
        // text and a false result.
        for (const auto& entry : root.at("fonts")) {
            const auto id = entry.at("id").get<std::string>();
            nlohmann::json fonts;
            if (entry.contains("set")) {
                const auto set = entry.at("set").get<std::string>();
                if (!IsSetName(set)) {
                    error = file.string() + ": \"" + id + "\" names no set file of the app";
                    return false;
                }
                const auto setBytes = ReadBytes(appFontSets / (set + ".json"));
                if (!setBytes) {
                    error = file.string() + ": \"" + id + "\": the app's set \"" + set + "\" cannot be read";
                    return false;
                }
                fonts = nlohmann::json::parse(setBytes->begin(), setBytes->end()).at("Fonts");
            } else {
                fonts = entry.at("Fonts");
            }
            std::map<std::string, std::vector<std::uint8_t>> files;
            std::string missing;
            for (const auto& font : fonts) {
                const auto name = font.at("Font").get<std::string>();
                // Several styles may name the same font file, which is read and stored once.
                if (files.contains(name)) continue;
                const auto path = findFont(name);
                // A file that was found but cannot be opened counts as missing, like one the
                // finder does not know.
                auto bytes = path.empty() ? std::nullopt : ReadBytes(path);
                if (!bytes) {
                    missing = name;
                    break;
                }
                files.emplace(name, std::move(*bytes));
            }
            // An entry with an empty font list is skipped too. The loop above stops at the first
            // missing font, so the reason names just that one.
            if (!missing.empty() || files.empty()) {
                skipped.push_back(id + ": " + (missing.empty() ? "no fonts" : missing + " is not on this machine"));
                continue;
            }
            // The bundle gets the full style list, repeated font names included, beside the files
            // keyed by name.
            const auto bytes =
                Quillfern::Localization::FontBundle::Build(id, nlohmann::json{{"Fonts", fonts}}.dump(), files);
            if (bytes.empty()) {
                skipped.push_back(id + ": the bundle could not be built");
                continue;
            }
            VexaResource resource;
            resource.Bytes.assign(bytes.begin(), bytes.end());
            // Read only for a bundle that was built: a missing tag or path fails the whole list
            // here, but goes unnoticed in a skipped entry.
            resource.Etag = entry.at("etag").get<std::string>();
            resource.Url = entry.at("url").get<std::string>();
            // An absent expiration becomes 3600; one of the wrong type still throws.
            resource.ExpirationTime = entry.value("expiration", 3600);
            built.emplace_back(id, std::move(resource));
        }
    } catch (const std::exception& e) {
        error = file.string() + ": " + e.what();
        return false;
    }
    Bundles = std::move(built);
    Skipped = std::move(skipped);
    return true;
}

void RateUsFontBundles::Publish(VexaService& vexa) const {
    // Bundles go out in list order.
    for (const auto& [id, resource] : Bundles) vexa.SetResource(id, resource);
}

}  // namespace Harrowdeck::DevServer

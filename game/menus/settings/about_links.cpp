/*
 * Loads the about links from a JSON file into an AboutLinks value, all or nothing. Load reads the
 * text, parses it and checks the members one after another; the first failure fills `error` and
 * returns no value, so callers never get a half-filled set.
 */
#include "game/menus/settings/about_links.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/platform/file_system.h"

namespace Harrowdeck::Menus {

std::optional<AboutLinks> AboutLinks::Load(const std::filesystem::path& file, std::string& error) {
    std::string text;
    const auto read = Engine::FileSystem::ReadAllText(file.string(), text, MaxFileBytes);
    if (!read.Ok()) {
        error = file.string() + ": cannot be read: " + read.ErrorMessage();
        return std::nullopt;
    }
    // With exceptions turned off, malformed text gives a discarded value that is not an object, so
    // broken JSON and a valid array both end in the error below.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        error = file.string() + ": not a JSON object";
        return std::nullopt;
    }
    AboutLinks links;
    const std::pair<const char*, std::string*> members[] = {
        {"store", &links.STORE_LINK_ANDROID},    {"site", &links.QUILLFERN_LINK}, {"social", &links.FACEBOOK_LINK},
        {"socialApp", &links.FACEBOOK_LINK_APP}, {"terms", &links.TERMS_LINK},    {"policy", &links.POLICY_LINK},
        {"licenses", &links.LICENSES_LINK}};
    for (const auto& [name, field] : members) {
        const auto it = json.find(name);
        if (it == json.end() || !it->is_string()) {
            error = file.string() + ": \"" + name + "\" is missing or not a text";
            return std::nullopt;
        }
        *field = it->get<std::string>();
        // The app link may use the social network's own scheme; the others open in a browser.
        const bool web = field->starts_with("https://") || field->starts_with("http://");
        // The field's own address tells which member this is. An empty text fails here for the
        // others but passes for the app link.
        if (!web && field != &links.FACEBOOK_LINK_APP) {
            error = file.string() + ": \"" + name + "\" is no http(s) address";
            return std::nullopt;
        }
    }
    return links;
}

}  // namespace Harrowdeck::Menus

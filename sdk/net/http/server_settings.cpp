/*
 * Turns JSON text into a list of server links and answers lookups by module name, on one settings
 * object or through static functions sharing one process-wide pointer. The getters for link,
 * timeout and delays all go through GetLinkObject, so they agree on which link a name means. With
 * no settings in place, the static functions answer just as for an unknown module.
 */
#include "sdk/net/http/server_settings.h"

#include <nlohmann/json.hpp>

namespace Quillfern::Backend {

Core::Result<ServerSettingsScrObj> ServerSettingsScrObj::FromJson(const std::string& text) {
    // The false turns parse exceptions off; bad text gives a discarded value instead, caught by
    // the next check.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    // The order of the tests matters: operator[] on a const json must not be asked for a missing
    // key, so contains comes first.
    if (json.is_discarded() || !json.is_object() || !json.contains("links") || !json["links"].is_array()) {
        return Core::Result<ServerSettingsScrObj>::Fail("server settings: expected an object with a \"links\" array");
    }
    std::vector<std::shared_ptr<BaseServerLink>> links;
    for (const auto& item : json["links"]) {
        if (!item.is_object() || !item.contains("module") || !item["module"].is_string() || !item.contains("link") ||
            !item["link"].is_string()) {
            // One bad link rejects the whole text, so a caller never gets a partial list.
            return Core::Result<ServerSettingsScrObj>::Fail(
                "server settings: every link needs \"module\" and \"link\"");
        }
        std::vector<int> delays;
        if (item.contains("delays") && item["delays"].is_array()) {
            for (const auto& d : item["delays"]) {
                // Entries that are not integers are skipped: [3, "x", 4] gives {3, 4}.
                if (d.is_number_integer()) {
                    delays.push_back(d.get<int>());
                }
            }
        }
        // A missing or non-integer timeout becomes 0, which stays distinct from the -1 for an
        // unknown module.
        const int timeout =
            item.contains("timeout") && item["timeout"].is_number_integer() ? item["timeout"].get<int>() : 0;
        links.push_back(std::make_shared<ConfiguredServerLink>(item["module"].get<std::string>(),
                                                               item["link"].get<std::string>(), timeout, delays));
    }
    return ServerSettingsScrObj(std::move(links));
}

std::shared_ptr<BaseServerLink> ServerSettingsScrObj::GetLinkObject(const std::string& module) const {
    for (const auto& link : _links) {
        // The constructor takes any list, so null entries are possible and are stepped over.
        if (link != nullptr && link->ModuleName() == module) {
            return link;
        }
    }
    return nullptr;
}

std::optional<std::string> ServerSettingsScrObj::GetLink(const std::string& module) const {
    const auto link = GetLinkObject(module);
    return link != nullptr ? std::optional<std::string>(link->GetLink()) : std::nullopt;
}

int ServerSettingsScrObj::GetTimeout(const std::string& module) const {
    const auto link = GetLinkObject(module);
    return link != nullptr ? link->GetTimeout() : -1;
}

std::optional<std::vector<int>> ServerSettingsScrObj::GetRequestDelays(const std::string& module) const {
    const auto link = GetLinkObject(module);
    return link != nullptr ? std::optional<std::vector<int>>(link->GetRequestDelays()) : std::nullopt;
}

std::shared_ptr<const ServerSettingsScrObj>& ServerSettings::Instance() {
    // Starts out null and is created on first use; returning it by reference is what lets Init
    // replace it.
    static std::shared_ptr<const ServerSettingsScrObj> instance;
    return instance;
}

void ServerSettings::Init(std::shared_ptr<const ServerSettingsScrObj> settings) {
    // Null is accepted and clears the settings. Links already handed out stay alive through their
    // own shared pointers.
    Instance() = std::move(settings);
}

std::shared_ptr<BaseServerLink> ServerSettings::GetLinkObject(const std::string& module) {
    return Instance() != nullptr ? Instance()->GetLinkObject(module) : nullptr;
}

std::optional<std::string> ServerSettings::GetLink(const std::string& module) {
    return Instance() != nullptr ? Instance()->GetLink(module) : std::nullopt;
}

int ServerSettings::GetTimeout(const std::string& module) {
    return Instance() != nullptr ? Instance()->GetTimeout(module) : -1;
}

std::optional<std::vector<int>> ServerSettings::GetRequestDelays(const std::string& module) {
    return Instance() != nullptr ? Instance()->GetRequestDelays(module) : std::nullopt;
}

}  // namespace Quillfern::Backend

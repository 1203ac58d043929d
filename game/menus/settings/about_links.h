#pragma once
// The addresses behind the about window's links, from the settings file
// "about_links.json" ({"store": .., "site": .., "social": .., "socialApp": ..,
// "terms": .., "policy": .., "licenses": ..}).

#include <filesystem>
#include <optional>
#include <string>

namespace Harrowdeck::Menus {

struct AboutLinks {
    std::string STORE_LINK_ANDROID;
    std::string QUILLFERN_LINK;
    std::string FACEBOOK_LINK;
    std::string FACEBOOK_LINK_APP;
    std::string TERMS_LINK;
    std::string POLICY_LINK;
    std::string LICENSES_LINK;

    // The file holds seven addresses; anything longer is not this file.
    static constexpr std::size_t MaxFileBytes = 1u << 20;

    // None, with the reason naming the file, when it cannot be read (or is
    // over MaxFileBytes), is no JSON object, or a member is missing or no
    // http(s) address.
    [[nodiscard]] static std::optional<AboutLinks> Load(const std::filesystem::path& file, std::string& error);
};

// What the app gives every about window and panel: the links and the running version.
struct AboutInfo {
    AboutLinks Links;
    std::string AppVersion;
};

}  // namespace Harrowdeck::Menus

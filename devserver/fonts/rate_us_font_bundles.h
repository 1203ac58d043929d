#pragma once
// The rate prompt's font bundles on the stand-in server. They hold font
// files, so they are not kept as fixtures: a fixture list names each bundle's
// content id, tag and path and its fonts by style, and the bundles are built
// at start-up from the machine's font files.
//
//   {"fonts": [{"id": "rate_us_font_latin", "etag": "rate-us-font-latin-1",
//               "url": "rateus/rate_us_font_latin.bin", "expiration": 3600,
//               "set": "latin"},                        // the app's set file <set>.json
//              {"id": "rate_us_font_thai", ..., "Fonts": [{"Style": "BodyDefault",
//               "Font": "NotoSansThai-Regular.ttf", "FontSize": 34}]}]}
//
// A bundle whose font files are not on the machine is left out (the client
// then keeps the app's fonts for its languages) and named in `skipped`.

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/lib/vexa_service.h"

namespace Harrowdeck::DevServer {

struct RateUsFontBundles {
    // The path of a font file by its file name; empty when it is not on the machine.
    using FontFinder = std::function<std::filesystem::path(const std::string&)>;

    std::vector<std::pair<std::string, VexaResource>> Bundles;
    // One line per bundle left out: its id and the reason.
    std::vector<std::string> Skipped;

    // Builds the bundles a fixture list names; `appFontSets` holds the app's set files. False with `error` when
    // the list cannot be read or an entry is malformed (nothing is built then).
    [[nodiscard]] bool Load(const std::filesystem::path& file, const std::filesystem::path& appFontSets,
                            const FontFinder& findFont, std::string& error);
    // Puts every built bundle on the content service.
    void Publish(VexaService& vexa) const;
};

}  // namespace Harrowdeck::DevServer

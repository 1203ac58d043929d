#pragma once
// LiveOpsUtils: comparison of version stamps and their file-name form.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace Engine {
class Sprite;
class Texture;
}  // namespace Engine

namespace LiveOps {

class LiveOpsUtils {
public:
    // Compares two stamps read exactly by `format`: 1 when the new one is
    // later, 0 when equal, -1 when earlier. An empty old stamp gives 1 (0
    // when the new one is empty too); an empty new one gives -1. Throws
    // Quillfern::Core::ArgumentException on "versionOld" / "versionNew" with
    // "versionOld (…) can't be parsed by format …" for a stamp that does not
    // read.
    static int TimeVersionCompare(const std::optional<std::string>& versionOld,
                                  const std::optional<std::string>& versionNew, std::string_view format);
    // The text with every ":" replaced by "_", usable in a file name.
    [[nodiscard]] static std::string ToDateTimeStringNormalized(std::string_view text);
    // Reads `text` exactly by a pattern of "yyyy", "MM", "dd", "HH", "mm",
    // "ss" and literal characters (such as "yyyy-MM-ddTHH:mm:ssZ"); nullopt
    // when it does not match or spells no valid date.
    [[nodiscard]] static std::optional<Engine::DateTime> ParseExact(std::string_view text, std::string_view format);

    // A texture decoded from image bytes (PNG). Bytes that do not decode
    // still give a texture: the 1 x 1 transparent one made first.
    [[nodiscard]] static std::shared_ptr<Engine::Texture> ToTexture(std::span<const std::uint8_t> bytes);
    // The whole texture as an image with its pivot at the centre and `ppu`
    // pixels per unit; null for a null texture or ppu <= 0.
    [[nodiscard]] static std::shared_ptr<Engine::Sprite> ToSprite(const std::shared_ptr<Engine::Texture>& texture,
                                                                  int ppu);
    // ToSprite of ToTexture, or of the PVR texture when `isPvr`: uncompressed
    // 8-bit RGBA layouts load; any other (compressed) is logged as
    // "[LiveOpsUtils] ToTexturePvr: <reason>" and no image results.
    [[nodiscard]] static std::shared_ptr<Engine::Sprite> ToSprite(std::span<const std::uint8_t> bytes, bool isPvr,
                                                                  int ppu);
};

}  // namespace LiveOps

#pragma once
// The postcard picture of a stage: the current event's quality award of
// that quality (stage + 1) from its bundle data. An award that names an
// image asset of the resource pack instead of carrying one is decoded from
// the pack's "Bytes" asset of that name. None without a current event,
// bundle data, a matching award or a decodable image.

#include <memory>

namespace Engine {
class Sprite;
}  // namespace Engine

namespace LiveOps {

class LiveOpsController;

namespace Postcard {

[[nodiscard]] std::shared_ptr<Engine::Sprite> GetCustomAward(const LiveOpsController* controller, int quality);

}  // namespace Postcard
}  // namespace LiveOps

#pragma once
// The tournaments banner view's template, built in code: a card with the
// tournament's title, the countdown, a badge and the score line while it
// runs, and a finished line once it has ended.

#include <memory>
#include <string>

namespace Engine {
class GameObject;
}

namespace Quillfern::Tournaments::BannerTemplates {

struct BannerTexts {
    std::string Title, Finished;
};

std::shared_ptr<Engine::GameObject> BannerView(const BannerTexts& texts);

}  // namespace Quillfern::Tournaments::BannerTemplates

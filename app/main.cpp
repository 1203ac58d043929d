// The harrowdeck executable: parses the command line, opens the window and
// runs the frame loop.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

struct DeviceProfile {
    std::string_view Name;
    int Width;
    int Height;
};

constexpr DeviceProfile Profiles[] = {
    {"phone-portrait", 540, 1170},
    {"phone-landscape", 1170, 540},
    {"tablet-portrait", 768, 1024},
    {"tablet-landscape", 1024, 768},
};

int Usage() {
    std::fprintf(stderr,
                 "usage: harrowdeck [--frames N] [--device PROFILE]\n"
                 "  PROFILE: phone-portrait (default), phone-landscape, tablet-portrait, "
                 "tablet-landscape\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    long frames = -1;
    const DeviceProfile* device = &Profiles[0];
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            frames = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || frames < 0) return Usage();
        } else if (arg == "--device" && i + 1 < argc) {
            std::string_view name = argv[++i];
            device = nullptr;
            for (const auto& p : Profiles) {
                if (p.Name == name) device = &p;
            }
            if (!device) return Usage();
        } else {
            return Usage();
        }
    }

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "harrowdeck: cannot start video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Harrowdeck", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          device->Width, device->Height, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "harrowdeck: cannot open window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    bool running = true;
    for (long frame = 0; running && (frames < 0 || frame < frames); ++frame) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            if (ev.type == SDL_QUIT) running = false;
        }
        SDL_SetRenderDrawColor(renderer, 0x1e, 0x6b, 0x3a, 0xff);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_Delay(16);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

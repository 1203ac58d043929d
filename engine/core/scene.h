#pragma once
// Scene: the identity of a loaded scene. Objects made while a scene is active
// belong to it and are destroyed when another scene is loaded, unless moved
// to the scene kept across loads (DontDestroyOnLoad).

#include <string>

namespace Engine {

struct Scene {
    // 0 for "no scene"; unique per load otherwise.
    int handle = 0;
    std::string name;
    // Registration order of the scene's builder; -1 for the start-up scene and
    // the kept-across-loads scene.
    int buildIndex = -1;

    [[nodiscard]] bool IsValid() const { return handle != 0; }
    friend bool operator==(const Scene& a, const Scene& b) { return a.handle == b.handle; }
};

// The scene that holds objects kept across scene loads.
inline constexpr int DontDestroyOnLoadSceneHandle = -1;
inline constexpr const char* DontDestroyOnLoadSceneName = "DontDestroyOnLoad";

}  // namespace Engine

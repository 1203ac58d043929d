#pragma once
// Fixed names and ids of the localization module.

#include <cstdint>

namespace Quillfern::Localization::Constants {

inline constexpr const char* ModuleName = "localization";
inline constexpr const char* Version = "2.3.5";

namespace DataModel {
inline constexpr std::uint16_t LocalizationDataContainerId = 1;
inline constexpr std::uint8_t LocalizationDataClassId = 1;
inline constexpr std::uint8_t LocalizationItemClassId = 2;
}  // namespace DataModel

// Conventions of the content tools that make the packaged files.
namespace Editor {
inline constexpr const char* EmptyCode = "NONE";
inline constexpr const char* JsonExtension = ".json";
inline constexpr const char* BinaryExtension = ".bytes";
inline constexpr const char* BinaryFolder = "Binary";
inline constexpr const char* CharsetExtension = ".txt";
inline constexpr const char* CharsetFolder = "Set";
inline constexpr int SamplingPointSize = 40;
inline constexpr float SizeFactor = 1.4f;
inline constexpr int Padding = 2;
}  // namespace Editor

}  // namespace Quillfern::Localization::Constants

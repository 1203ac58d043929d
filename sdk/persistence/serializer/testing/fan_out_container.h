#pragma once
// A damaged container of a few kilobytes whose description fans out: the
// root record has one field the reader does not know, of class 1; class 1
// has 255 fields of class 2, and so on for `levels` classes, the last one's
// fields of a type id that carries no bytes. Skipping that one field walks
// 255^levels values while reading no byte at all.

#include <cstdint>
#include <vector>

namespace Quillfern::Serializer::Testing {

inline std::vector<uint8_t> FanOutContainer(uint16_t containerId, uint8_t rootClassId, int levels = 6) {
    std::vector<uint8_t> description = {rootClassId, 1, 250, 1};  // field 250 of class 1
    for (int level = 1; level <= levels; ++level) {
        description.push_back(static_cast<uint8_t>(level));
        description.push_back(255);
        for (int field = 0; field < 255; ++field) {
            description.push_back(static_cast<uint8_t>(field));
            description.push_back(level == levels ? uint8_t{230} : static_cast<uint8_t>(level + 1));
        }
    }
    const auto length = static_cast<uint16_t>(description.size());
    const uint32_t content = 19 + length;
    std::vector<uint8_t> bytes = {1,
                                  static_cast<uint8_t>(containerId),
                                  static_cast<uint8_t>(containerId >> 8),
                                  0,
                                  0,
                                  19,
                                  0,
                                  0,
                                  0,
                                  static_cast<uint8_t>(length),
                                  static_cast<uint8_t>(length >> 8),
                                  static_cast<uint8_t>(content),
                                  static_cast<uint8_t>(content >> 8),
                                  0,
                                  0,
                                  0,  // content length: the root record holds no bytes
                                  0,
                                  0,
                                  0};
    bytes.insert(bytes.end(), description.begin(), description.end());
    bytes.push_back(rootClassId);  // marker; the root record itself holds no bytes
    return bytes;
}

}  // namespace Quillfern::Serializer::Testing

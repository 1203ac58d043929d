#pragma once
// Test helpers: balance records and the bytes of a levels package holding them.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "sdk/events/types/preparation/balance/event_balance.h"
#include "sdk/net/qfr/qfr_package_writer.h"

namespace Quillfern::Event::Preparation::Testing {

using Bytes = std::vector<std::uint8_t>;

// A level with an id, difficulty and the items it hides (a reward when any).
inline LevelBalance Level(const std::string& id, std::uint32_t difficulty = 1, std::vector<std::string> hide = {}) {
    LevelBalance level;
    level.levelId = id;
    level.difficulty = difficulty;
    level.hideItemIds.assign(hide.begin(), hide.end());
    return level;
}

// A segment of levels; the last one carries a reward, as the balance check wants.
inline SegmentBalance Segment(std::vector<std::string> ids) {
    SegmentBalance segment;
    segment.balance.emplace();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        segment.balance->push_back(
            Level(ids[i], 1, i + 1 == ids.size() ? std::vector<std::string>{"tree"} : std::vector<std::string>{}));
    }
    return segment;
}

inline EventBalance Balance(std::vector<SegmentBalance> segments = {}, std::uint8_t levelsMode = 0,
                            std::uint8_t finishMode = 0) {
    EventBalance balance;
    if (!segments.empty()) balance.segmentsBalance.emplace(segments.begin(), segments.end());
    balance.levelsMode = levelsMode;
    balance.finishEventMode = finishMode;
    return balance;
}

template <typename T>
Bytes Serialized(const T& record) {
    Bytes bytes;
    Serializer::SerializerError error;
    EXPECT_TRUE(EventBalanceSerializer::TrySerialize(record, bytes, error)) << error.Message;
    return bytes;
}

// The QFR bytes of a levels package with the named resources.
inline std::string LevelsPackageBytes(const std::map<std::string, Bytes>& resources) {
    QFR::QfrPackageWriter writer;
    for (const auto& [name, bytes] : resources) writer.AddResource(name, bytes);
    const auto built = writer.Build(QFR::QFRDataType::TYPE_UNCOMPRESSED).Value();
    return {built.begin(), built.end()};
}

}  // namespace Quillfern::Event::Preparation::Testing

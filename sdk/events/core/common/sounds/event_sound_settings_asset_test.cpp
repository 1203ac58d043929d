/*
 * Checks that settings are made from JSON text with clips taken from a finder that the fixture
 * installs. The finder knows a single clip and records every name it is asked for, which lets a
 * test tell a clip that was looked up and not found from one that was never looked up. Damaged
 * input must give null together with a fitting reason.
 */
#include "sdk/events/core/common/sounds/event_sound_settings_asset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillfern::Events::Core {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

class EventSoundSettingsAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventSoundSettingsAsset::SetClipFinder([this](const std::string& name) -> SoundEngine::AudioClipPtr {
            // Recorded before the name is judged, so failed lookups are listed too.
            asked.push_back(name);
            if (name != "button_click") return nullptr;
            return std::make_shared<SoundEngine::AudioClip>(SoundEngine::AudioClip{name, 0.2, ""});
        });
    }
    // The finder is static and captures this fixture; left in place, it would point to a destroyed
    // object in later tests.
    void TearDown() override { EventSoundSettingsAsset::SetClipFinder(nullptr); }
    std::vector<std::string> asked;
};

TEST_F(EventSoundSettingsAssetTest, ClipsComeFromTheAppAndPathsAreNeverLookedUp) {
    std::string error;
    const auto asset = EventSoundSettingsAsset::FromBundleBytes(Bytes(R"({"Priority":140,"Sounds":[
        {"Id":"click","Clips":[{"Clip":"button_click","VolumeFactor":0.5}]},
        {"Id":"win","Clips":[{"Clip":"fanfare"},{"Clip":"../../secret"},{"Clip":"sub/x"},{"Clip":"a\\b"}]}]})"),
                                                                error);
    ASSERT_NE(asset, nullptr) << error;
    EXPECT_EQ(asset->Settings->Priority(), 140);
    const auto& sounds = asset->Settings->SoundsModels();
    ASSERT_EQ(sounds.size(), 2U);
    ASSERT_EQ(sounds[0].AudioClipModels.size(), 1U);
    EXPECT_EQ(sounds[0].AudioClipModels[0].AudioClip->Name, "button_click");
    EXPECT_FLOAT_EQ(sounds[0].AudioClipModels[0].VolumeFactor, 0.5f);
    // The sound itself stays in the settings although none of its four clips could be used.
    EXPECT_TRUE(sounds[1].AudioClipModels.empty());
    EXPECT_EQ(asset->MissingClips, (std::vector<std::string>{"fanfare", "../../secret", "sub/x", "a\\b"}));
    // Four clips are missing but just "fanfare" among them was asked for; the three names with
    // separators were turned away before the finder.
    EXPECT_EQ(asked, (std::vector<std::string>{"button_click", "fanfare"}));
}

TEST_F(EventSoundSettingsAssetTest, DamagedSettingsAreRefusedWithTheReason) {
    // `error` is a part of the expected message, not the whole text. The cases run from broken
    // JSON over absent or mistyped fields to numbers out of range.
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {"{", "parse"},
        {R"({"Sounds":[{"Clips":[]}]})", "Id"},
        {R"({"Sounds":[{"Id":"a"}]})", "Clips"},
        {R"({"Sounds":[{"Id":"a","Clips":[{"Clip":3}]}]})", "type"},
        {R"({"Priority":300})", "Priority outside 0..255"},
        {R"({"Priority":1e30})", "does not fit"},
        {R"({"Sounds":[{"Id":"a","MaxCountSameTime":1e300,"Clips":[]}]})", "does not fit"},
        {R"({"Sounds":[{"Id":"a","Clips":[{"Clip":"button_click","MinPitch":1e99}]}]})", "does not fit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Fresh for each case, so a reason left by the previous one cannot satisfy the check.
        std::string error;
        EXPECT_EQ(EventSoundSettingsAsset::FromBundleBytes(Bytes(c.json), error), nullptr);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace Quillfern::Events::Core

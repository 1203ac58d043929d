/*
 * Moves a particle system's settings from JSON onto a component and back, and checks both
 * directions: accepted settings survive the trip, refused ones leave no trace. The written JSON
 * doubles as a snapshot of the system's settings, so two systems, or one system before and after a
 * call, are compared through it. No test here steps a frame; reads are expected to act on the
 * component at once.
 */
#include "engine/anim/particle_system_template.h"

#include <gtest/gtest.h>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"

namespace Engine::Anim {
namespace {

using nlohmann::json;

// Members are built in declaration order, so the pump exists before the object is created, and the
// object before the component is added to it. They are released in the reverse order.
class ParticleSystemTemplateTest : public ::testing::Test {
protected:
    FramePump pump;
    std::shared_ptr<GameObject> object = GameObject::Create("Sparks");
    std::shared_ptr<ParticleSystem> ps = object->AddComponent<ParticleSystem>();
};

// A system unlike the default in every field.
json Custom() {
    // The nesting of the braces decides the JSON kind: a list whose items are all pairs starting
    // with a string becomes an object, anything else an array. So each burst is an object, while
    // {40, 120} and the curve keys stay arrays.
    return {{"type", "ParticleSystem"},
            {"duration", 0.75},
            {"loop", false},
            {"playOnAwake", false},
            {"startLifetime", 0.5},
            {"startSpeed", {40, 120}},
            {"startSize", 9},
            {"startColor", "#FFE080FF"},
            {"endColor", "#FF800000"},
            {"gravityModifier", -2.5},
            {"rateOverTime", 0},
            {"bursts", {{{"time", 0}, {"count", 24}}, {{"time", 0.25}, {"count", 8}}}},
            {"maxParticles", 300},
            {"shapeAngle", 180},
            {"shapeRadius", 12},
            {"shapeScale", {2, 0.5, 1}},
            {"simulationSpace", "World"},
            {"sizeOverLifetime", {{0, 1}, {1, 0, -1, -1}}},
            {"useUnscaledTime", true},
            {"sortingLayerName", "Effect"},
            {"sortingOrder", 12}};
}

TEST_F(ParticleSystemTemplateTest, WrittenSettingsReadBackTheSame) {
    ASSERT_TRUE(ReadParticleSystem(Custom(), *ps).Ok());
    EXPECT_FALSE(ps->IsPlaying()) << "playOnAwake false stops the system its AddComponent started";
    EXPECT_EQ(ps->bursts.size(), 2U);
    EXPECT_EQ(ps->bursts[1].count, 8);
    EXPECT_FLOAT_EQ(ps->startSpeed.max, 120);
    EXPECT_EQ(ps->simulationSpace, ParticleSystem::Space::World);
    // This has to stop the test on failure, because the next line indexes the second key. That key
    // was given as [1, 0, -1, -1], so its third number is the inTangent.
    ASSERT_EQ(ps->sizeOverLifetime.Keys().size(), 2U);
    EXPECT_FLOAT_EQ(ps->sizeOverLifetime.Keys()[1].inTangent, -1);
    // Alpha is the last byte of the text: "#FFE080FF" gives FF, E0, 80 and then alpha FF.
    EXPECT_EQ(ps->startColor.ToColor32(), (Color32{0xFF, 0xE0, 0x80, 0xFF}));
    EXPECT_EQ(ps->SortingLayerName(), "Effect");

    const json written = WriteParticleSystem(*ps);
    auto other = GameObject::Create("Other")->AddComponent<ParticleSystem>();
    ASSERT_TRUE(ReadParticleSystem(written, *other).Ok());
    EXPECT_EQ(WriteParticleSystem(*other), written);
    // The default system's form reads back to the default too (every field is written).
    auto plain = GameObject::Create("Plain")->AddComponent<ParticleSystem>();
    // One member for each field, plus "type". A field the writer left out would be missing from
    // both sides of an equality check, so the count is checked as well.
    EXPECT_EQ(WriteParticleSystem(*plain).size(), ParticleSystemFields().size() + 1);
    // `other` still holds the custom settings here, so the equality below needs the read to
    // replace every one that differs from the default.
    ASSERT_TRUE(ReadParticleSystem(WriteParticleSystem(*plain), *other).Ok());
    EXPECT_EQ(WriteParticleSystem(*other), WriteParticleSystem(*plain));
}

// Outside values that are refused, with the message naming the member; the system keeps its settings.
TEST_F(ParticleSystemTemplateTest, BadValuesAreRefusedAndChangeNothing) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each text is valid JSON, so a refusal comes from the reader and not from the parser. A
    // duration of 1e-9, for example, is positive but below the 0.01 minimum, and is refused
    // although 0 is accepted.
    const Case cases[] = {
        {R"({"rateOverTime": -1})", "ParticleSystem.rateOverTime: a number from 0 to 20000 is expected"},
        {R"({"rateOverTime": 1e30})", "ParticleSystem.rateOverTime: a number from 0 to 20000 is expected"},
        {R"({"rateOverTime": "10"})", "ParticleSystem.rateOverTime: a number from 0 to 20000 is expected"},
        {R"({"maxParticles": 2.5})", "ParticleSystem.maxParticles: a whole number from 0 to 20000 is expected"},
        {R"({"maxParticles": 1e20})", "ParticleSystem.maxParticles: a whole number from 0 to 20000 is expected"},
        {R"({"duration": 1e-9})", "ParticleSystem.duration: 0 or a number from 0.01 to 3600 is expected"},
        {R"({"startLifetime": 0})", "ParticleSystem.startLifetime: a number from 0.001 to 3600 is expected"},
        {R"({"startSpeed": [1]})", "ParticleSystem.startSpeed: a speed or [min, max] is expected"},
        {R"({"startColor": "#12345"})", R"(ParticleSystem.startColor: a colour "#RRGGBB" or "#RRGGBBAA" is expected)"},
        {R"({"endColor": "#GG0000"})", R"(ParticleSystem.endColor: a colour "#RRGGBB" or "#RRGGBBAA" is expected)"},
        {R"({"bursts": [{"time": 0, "count": -3}]})",
         "ParticleSystem.bursts: entry 0: count: a whole number from 0 to 20000 is expected"},
        {R"({"bursts": [{"at": 0}]})", R"(ParticleSystem.bursts: entry 0: unknown member "at")"},
        {R"({"bursts": {"time": 0}})", "ParticleSystem.bursts: a list of bursts is expected"},
        {R"({"shapeScale": [1, 1]})", "ParticleSystem.shapeScale: [x, y, z] is expected"},
        {R"({"simulationSpace": "Screen"})", R"(ParticleSystem.simulationSpace: "Local" or "World" is expected)"},
        {R"({"sizeOverLifetime": [[0, 1, 2]]})",
         "ParticleSystem.sizeOverLifetime: entry 0: [time, value] or [time, value, inTangent, outTangent] is "
         "expected"},
        {R"({"sortingLayerName": ""})", "ParticleSystem.sortingLayerName: a layer name is expected"},
        {R"({"loop": 1})", "ParticleSystem.loop: true or false is expected"},
        {R"({"speed": 3})", R"(ParticleSystem.unknown field "speed")"},
        {R"({"type": "Image"})", R"(ParticleSystem.type: "ParticleSystem" is expected)"},
        // A good member before the bad one is not applied either.
        {R"({"startSize": 3, "maxParticles": -1})",
         "ParticleSystem.maxParticles: a whole number from 0 to 20000 is expected"},
    };
    // Taken once for the whole table, so each row is compared with the untouched system and not
    // with what the row before it left.
    const json before = WriteParticleSystem(*ps);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto result = ReadParticleSystem(json::parse(c.json), *ps);
        // A row that is accepted by mistake ends the test here, before an error message is asked
        // of a successful result.
        ASSERT_FALSE(result.Ok());
        EXPECT_EQ(result.ErrorMessage(), c.message);
        EXPECT_EQ(WriteParticleSystem(*ps), before);
    }
    EXPECT_FALSE(ReadParticleSystem(json::array(), *ps).Ok());
    EXPECT_TRUE(ps->IsPlaying()) << "a refused template leaves a playing system playing";
}

}  // namespace
}  // namespace Engine::Anim

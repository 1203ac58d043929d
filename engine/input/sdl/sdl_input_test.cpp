/*
 * Feeds hand-built SDL events for a 200 x 100 window through TranslateSdlEvent and checks the
 * kind, position, finger or key that comes out.
 */
#include "engine/input/sdl/sdl_input.h"

#include <gtest/gtest.h>

namespace Engine::Input {
namespace {

TEST(SdlInputTest, MouseTouchAndKeysBecomeEngineEvents) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 30;
    auto down = TranslateSdlEvent(e, 200, 100);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->kind, InputEvent::Kind::MouseDown);
    EXPECT_EQ(down->position, (Vector2{10, 70}));  // y from the bottom

    // The same event is reused, so the changed source id alone accounts for the empty result.
    e.button.which = SDL_TOUCH_MOUSEID;  // SDL's mouse copy of a finger
    EXPECT_FALSE(TranslateSdlEvent(e, 200, 100));

    // SDL_Event is a union, so each kind starts from a fresh zeroed one.
    SDL_Event f{};
    f.type = SDL_FINGERMOTION;
    f.tfinger.fingerId = 3;
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    auto move = TranslateSdlEvent(f, 200, 100);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->kind, InputEvent::Kind::TouchMove);
    EXPECT_EQ(move->fingerId, 3);
    // x is 0.5 * 200 = 100; y is (1 - 0.25) * 100 = 75.
    EXPECT_EQ(move->position, (Vector2{100, 75}));

    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_ESCAPE;
    auto key = TranslateSdlEvent(k, 200, 100);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->key, KeyCode::Escape);

    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    w.window.event = SDL_WINDOWEVENT_CLOSE;
    auto close = TranslateSdlEvent(w, 200, 100);
    ASSERT_TRUE(close);
    EXPECT_EQ(close->kind, InputEvent::Kind::CloseRequested);
}

}  // namespace
}  // namespace Engine::Input

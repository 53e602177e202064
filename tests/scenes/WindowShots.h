#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/SdlRenderImage.h"
#include "engine/backend/sdl/SdlRenderSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

// What the game's 1280 x 720 window tests check on every picture they take.

// Saves the engine's last frame as `path` and reads it back: a whole 1280 x 720 picture.
inline engine::ImageRGBA SaveWindowShot(engine::Engine& engine, const std::string& path) {
    std::string err;
    EXPECT_TRUE(engine::SaveScreenshot(engine, path, err)) << err;
    engine::ImageRGBA img;
    EXPECT_TRUE(engine::LoadPngRGBA(path, img, &err)) << err;
    EXPECT_EQ(img.width, 1280);
    EXPECT_EQ(img.height, 720);
    return img;
}

// Every label that shows is at least 14 pixels high in a 720-line window (the interface is laid
// out for 1080 lines).
inline void ExpectReadableTextAt720() {
    for (engine::Text* t : engine::FindObjectsOfType<engine::Text>()) {
        if (t->text.empty()) continue;
        const float pixels = static_cast<float>(t->fontSizeUsed()) * 720.0f / 1080.0f;
        EXPECT_GE(pixels, 14.0f) << t->gameObject()->name << ": " << t->text;
    }
}

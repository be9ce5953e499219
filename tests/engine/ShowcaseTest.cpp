/*
 * Builds the showcase scene, runs one engine frame into an off-screen target and saves the picture
 * as a PNG beside the program.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/showcase/Showcase.h"
#include "engine/ui/CanvasRenderer.h"

TEST(ShowcaseTest, RendersHeadlessToAPng) {
    Screen::SetOutputSize(1280, 720);
    OffscreenTarget target;
    ASSERT_TRUE(target.ok());
    Engine engine;
    RenderSystem render(&target.backend());
    CanvasRenderer canvas(render);
    engine.AddSystem(&render);
    BuildShowcase(engine.scene());
    engine.Frame(1.0f / 60);

    const std::filesystem::path file = std::filesystem::path(BRAWL_BINARY).parent_path() / "showcase.png";
    // Removes the picture of an earlier run, so the final check can only be met by this one.
    std::filesystem::remove(file);
    ASSERT_TRUE(target.SavePng(file.string()));
    EXPECT_TRUE(std::filesystem::exists(file));
}

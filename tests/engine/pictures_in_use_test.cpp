// The texture cache tells which of its pictures some node still holds, so that a back end can make
// exactly those ahead of the frames that draw them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/texture.h"

namespace {

std::set<std::string> inUse(const eng::TextureCache& cache) {
    std::set<std::string> names;
    cache.forEachInUse([&](const eng::Texture& t) { names.insert(t.name); });
    return names;
}

TEST(PicturesInUse, OnlyPicturesSomeoneHoldsAreVisited) {
    eng::TextureCache cache;
    for (const char* name : {"Held.png", "AlsoHeld.png", "Dropped.png"}) cache.define(name, 8, 8);
    auto held = cache.get("Held.png");
    auto alsoHeld = cache.get("AlsoHeld.png");
    auto sameAgain = cache.get("Held.png");  // two holders of one picture: still visited once
    cache.get("Dropped.png");                // named, then let go: nothing will draw it
    EXPECT_EQ(inUse(cache), (std::set<std::string>{"AlsoHeld.png", "Held.png"}));

    alsoHeld.reset();
    EXPECT_EQ(inUse(cache), (std::set<std::string>{"Held.png"}));
    EXPECT_EQ(cache.purgeUnused(), 2u);
    EXPECT_EQ(inUse(cache), (std::set<std::string>{"Held.png"}));
    held.reset();
    sameAgain.reset();
    EXPECT_TRUE(inUse(cache).empty());
}

}  // namespace

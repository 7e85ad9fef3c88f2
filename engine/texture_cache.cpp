/*
 * Serves pictures by name from a map that holds one shared pointer to each texture. A miss is
 * filled from the defined sizes, else from the resolver, else as a placeholder, and is then cached
 * whatever its source. Purging and the in-use visit both tell from the pointer's use count whether
 * anything besides the cache still holds a texture.
 */
#include <iostream>

#include "engine/texture.h"

namespace eng {

namespace {
constexpr int kPlaceholderSide = 16;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    auto tex = std::make_shared<Texture>();
    tex->name = name;
    if (auto d = defined_.find(name); d != defined_.end()) {
        tex->width = d->second.first;
        tex->height = d->second.second;
    } else if (auto info = resolver_ ? resolver_(name) : std::nullopt) {
        tex->width = info->width;
        tex->height = info->height;
        tex->fromFile = info->fromFile;
        tex->path = info->path;
        tex->look = info->look;
    } else {
        // The set remembers the name even after a purge drops its placeholder, so a later miss
        // does not warn again.
        if (missing_.insert(name).second)
            std::cerr << "warning: picture \"" << name << "\" not found; drawing a placeholder\n";
        tex->width = tex->height = kPlaceholderSide;
        tex->known = false;
        tex->look = {"frame", {255, 0, 255, 255}};
    }
    cache_[name] = tex;
    return tex;
}

void TextureCache::define(const std::string& name, int width, int height) {
    defined_[name] = {width, height};
    // Textures handed out before this keep their old size; only the cache lets go of them.
    cache_.erase(name);  // later requests see the fixture size
}

void TextureCache::forEachInUse(const std::function<void(const Texture&)>& visit) const {
    for (const auto& [name, tex] : cache_)
        if (tex.use_count() > 1) visit(*tex);
}

std::size_t TextureCache::purgeUnused() {
    std::size_t dropped = 0;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A count of 1 is the cache's own reference, so nobody else loses the texture.
        if (it->second.use_count() == 1) {
            it = cache_.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

}  // namespace eng

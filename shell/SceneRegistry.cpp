/*
 * Stores and looks up scene factories in one shared table; registering a name again replaces its
 * factory.
 */
#include "shell/SceneRegistry.h"

#include <map>

namespace {
std::map<std::string, SceneFactory>& factories() {
    // Built on first use, so registration also works during static initialisation.
    static std::map<std::string, SceneFactory> table;
    return table;
}
}  // namespace

void RegisterSceneFactory(const std::string& className, SceneFactory factory) {
    factories()[className] = std::move(factory);
}

SceneFactory FindSceneFactory(const std::string& className) {
    auto it = factories().find(className);
    return it == factories().end() ? SceneFactory() : it->second;
}

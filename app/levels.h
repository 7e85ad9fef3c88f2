// Registers the scene factory of every scene the level order names with the shell's scene registry.
#pragma once

void RegisterAllLevelScenes();

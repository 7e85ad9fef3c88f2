// Registers every activity scene that is built with the shell's scene registry.
#pragma once

void RegisterAllLevelScenes();

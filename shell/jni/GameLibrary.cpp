// The game's shared library for the Java side. Its content is the engine and the shell, linked
// whole: JNI_OnLoad hands the VM to the engine, and the bridge's two native callbacks are exported.
#include "shell/ZORADS.h"

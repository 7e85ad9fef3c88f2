/*
 * Keeps one process-wide pointer to the latest Application constructed; a destructor clears it
 * only if it still points to that object.
 */
#include "engine/application.h"

namespace eng {

namespace {
Application*& current() {
    static Application* app = nullptr;  // the one application instance
    return app;
}
}  // namespace

Application::Application() {
    current() = this;
}

Application::~Application() {
    if (current() == this) current() = nullptr;
}

Application* Application::instance() {
    return current();
}

}  // namespace eng

// The application lifecycle a game overrides. The host calls the handlers; there is one application.
#pragma once

namespace eng {

struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisamples = 0;
};

class Application {
  public:
    Application();
    virtual ~Application();
    virtual void onContextAttributes() {}
    virtual bool onStartUp() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}

    static Application* instance();
    void setContextAttributes(const ContextAttributes& attrs) { attrs_ = attrs; }
    const ContextAttributes& contextAttributes() const { return attrs_; }

  private:
    ContextAttributes attrs_;
};

}  // namespace eng

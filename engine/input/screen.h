#pragma once
// The size and density of the screen in pixels. Headless runs have no real
// screen, so the host (or a test) sets it; the default is a portrait phone.

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 401.0f; // 1080 x 1920 on a 5.5 inch panel

    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }

    // Sizes below one pixel are refused (false): layouts divide by them.
    static bool SetResolution(int width, int height);
    // A density that is not positive is refused (false).
    static bool SetDpi(float dpi);

    static void Reset();

private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline float dpi_ = kDefaultDpi;
};

} // namespace engine

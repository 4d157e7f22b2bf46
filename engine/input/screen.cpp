/*
 * Changes the shared screen values; a refused size or density leaves the previous one in place,
 * because the checks come before the writes.
 */
#include "engine/input/screen.h"

namespace engine {

bool Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1) return false;
    width_ = width;
    height_ = height;
    return true;
}

bool Screen::SetDpi(float dpi) {
    if (!(dpi > 0.0f)) return false; // also refuses NaN
    dpi_ = dpi;
    return true;
}

void Screen::Reset() {
    width_ = kDefaultWidth;
    height_ = kDefaultHeight;
    dpi_ = kDefaultDpi;
}

} // namespace engine

#pragma once
// Saving the screen to an image file. Headless runs have no pixels: each
// request is recorded with the screen size and frame it was made on, and
// the file itself is not written.

#include <string>
#include <vector>

namespace engine {

struct ScreenshotRequest {
    std::string path;
    int width = 0;
    int height = 0;
    int frame = 0;
};

class Screenshots {
public:
    static void CaptureScreenshot(const std::string& path);
    static const std::vector<ScreenshotRequest>& Requests();
    static void ResetState();
};

} // namespace engine

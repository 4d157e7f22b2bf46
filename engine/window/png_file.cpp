/*
 * Converts between RGBA byte buffers and PNG files through libpng's simplified png_image
 * interface, logging a failure and returning false.
 */
#include "engine/window/png_file.h"

#include <png.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/diagnostics/debug.h"

namespace engine {

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // The sides are widened before multiplying, so the product is not computed in int. A 2 x 2
    // image needs exactly 16 bytes.
    if (width < 1 || height < 1 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Debug::LogError("Screenshot: no pixels to write to " + path);
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    const std::string temporary = path + ".tmp";
    // The first 0 asks for no conversion to 8 bits, the second for rows packed without padding,
    // which is the layout the size check above assumes.
    if (!png_image_write_to_file(&image, temporary.c_str(), 0, rgba.data(), 0, nullptr)) {
        Debug::LogError("Screenshot: cannot write " + path + ": " + image.message);
        std::remove(temporary.c_str());
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Debug::LogError("Screenshot: cannot write " + path + ": " + error.message());
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool ReadPng(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        Debug::LogError("Screenshot: cannot read " + path);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    // PNG_IMAGE_SIZE depends on the format, so that is set first: 3 x 2 pixels at four bytes give
    // 24. A read that fails after this leaves rgba resized, but width and height change only on
    // success.
    rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        Debug::LogError("Screenshot: cannot read " + path + ": " + image.message);
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

} // namespace engine

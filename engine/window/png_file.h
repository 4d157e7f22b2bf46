#pragma once
// Writes and reads 8-bit RGBA PNG files, for screenshots and the tests that
// look at them.
//
//   engine::WritePng("frame.png", width, height, rgba);   // top row first
//
// Writing goes to a temporary file that is renamed into place, so a reader
// never sees half an image.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
bool ReadPng(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba);

} // namespace engine

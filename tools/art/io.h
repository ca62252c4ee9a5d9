#pragma once
// File helpers shared by the art host tools (PNG via stb_image / stb_image_write).

#include <string>

#include "pack.h"

namespace pilko::art {

// Loads any PNG as 8-bit RGBA. Throws ArtError naming the file.
Image loadPng(const std::string& path);

// Writes `image` as PNG to `path` via a temporary file in the same directory, so a failed run
// never leaves a half-written output. Creates the parent directory. Throws ArtError.
void writePng(const std::string& path, const Image& image);

// The whole file, as bytes.
std::string readFile(const std::string& path);
void writeTextFile(const std::string& path, const std::string& text);

}  // namespace pilko::art

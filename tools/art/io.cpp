#include "io.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

namespace pilko::art {

namespace {

std::string temporaryPathFor(const std::string& path) { return path + ".tmp"; }

void prepareDirectory(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent, and the current directory needs no creating.
    if (parent.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    if (ec) throw ArtError("cannot create directory " + parent.string() + ": " + ec.message());
}

void moveInto(const std::string& from, const std::string& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec) {
        std::filesystem::remove(from, ec);
        throw ArtError("cannot write " + to);
    }
}

}  // namespace

Image loadPng(const std::string& path) {
    int w = 0;
    int h = 0;
    int channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(path.c_str(), &w, &h, &channels, 4), stbi_image_free);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        throw ArtError("cannot read image " + path + ": " + (reason ? reason : "unknown error"));
    }
    Image image;
    image.width = w;
    image.height = h;
    image.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    return image;
}

void writePng(const std::string& path, const Image& image) {
    prepareDirectory(path);
    const std::string tmp = temporaryPathFor(path);
    if (stbi_write_png(tmp.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
        std::remove(tmp.c_str());
        throw ArtError("cannot write " + path);
    }
    moveInto(tmp, path);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ArtError("cannot read " + path);
    std::ostringstream text;
    // An empty file sets the string stream's fail bit, but str() still returns an empty string, so
    // it is no error.
    text << in.rdbuf();
    return text.str();
}

void writeTextFile(const std::string& path, const std::string& text) {
    prepareDirectory(path);
    const std::string tmp = temporaryPathFor(path);
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes the buffer, so a full disk shows up in the check below, before the
        // rename.
        out.close();
        if (!out) {
            std::remove(tmp.c_str());
            throw ArtError("cannot write " + path);
        }
    }
    moveInto(tmp, path);
}

}  // namespace pilko::art

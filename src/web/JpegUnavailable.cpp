// The WebAssembly builds have no libjpeg: a picture asked for as JPEG is refused like a file
// that cannot be written, with the reason, and nothing is written.
#include "graphics/JpegWriter.h"

#include "model/FileAccess.h"

namespace balka {

namespace {

constexpr const char* kNoJpeg =
    "Рисунок в формате JPEG в этой сборке программы не записывается.";

} // namespace

std::string EncodeJpeg(const Canvas&) {
    throw FileError(kNoJpeg);
}

void WriteJpeg(const Canvas&, const std::filesystem::path&) {
    throw FileError(kNoJpeg);
}

} // namespace balka

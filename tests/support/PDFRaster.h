#pragma once
// A PDF's first page rendered back to pixels by the system's PDF rasteriser (pdftoppm), at
// one pixel a point, for tests that check what a PDF shows.

#include <cairo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

// The page's pixels, or null when the PDF does not render; the caller destroys the surface.
inline cairo_surface_t* RasterizePDF(const std::string& pdf) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qf-pdf-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string in = (folder / "page.pdf").string();
    const std::string out = (folder / "page").string();
    std::ofstream(in, std::ios::binary) << pdf;
    const pid_t child = ::fork();
    if (child == 0) {
        const char* argv[] = {"pdftoppm", "-png",     "-r",    "72", "-singlefile",
                              in.c_str(), out.c_str(), nullptr};
        ::execvp(argv[0], const_cast<char* const*>(argv));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    cairo_surface_t* page = nullptr;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        page = cairo_image_surface_create_from_png((out + ".png").c_str());
        if (cairo_surface_status(page) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(page);
            page = nullptr;
        }
    }
    std::filesystem::remove_all(folder);
    return page;
}

// The surface's pixel as red, green and blue, 0 to 255; -1 each outside the surface.
struct RGB {
    int r, g, b;
};
inline RGB PixelOf(cairo_surface_t* image, int x, int y) {
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(image) ||
        y >= cairo_image_surface_get_height(image))
        return RGB{-1, -1, -1};
    cairo_surface_flush(image);
    const unsigned char* row =
        cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    const unsigned int p = reinterpret_cast<const unsigned int*>(row)[x];
    return RGB{int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
}

} // namespace testsupport

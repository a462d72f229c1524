/*
 * Renders SVG text through librsvg onto a cairo image surface, and reads that surface back as a
 * PNG, a PVR texture or the largest opaque rectangle. Draw calls accumulate, each painting over
 * what is already there, so their order matters. The pixels are premultiplied 32-bit words with
 * alpha in the top byte, and both the texture encoder and the rectangle search depend on that
 * layout. A document that cannot be parsed or rendered, or a PNG that cannot be encoded, ends in a
 * Fault.
 */
#include "assets/builder/picture/Canvas.h"

#include <librsvg/rsvg.h>

#include <cstdint>
#include <vector>

#include "assets/builder/Source.h"

namespace drel::assets {

namespace {

// Shifting out the lowest byte first gives the same file on any host: 0x03525650 is written as 50
// 56 52 03.
void appendLittleEndian(std::string& bytes, std::uint32_t word) {
    for (const int shift : {0, 8, 16, 24}) bytes += static_cast<char>(word >> shift);
}

// Thirteen words, 52 bytes in all. Height comes before width in this format.
std::string pvrHeader(std::uint32_t width, std::uint32_t height) {
    constexpr std::uint32_t kVersion = 0x03525650;  // "PVR" and 3
    constexpr std::uint32_t kPremultiplied = 2;
    constexpr std::uint32_t kChannelOrder = 0x61626772;  // "rgba"
    constexpr std::uint32_t kChannelBits = 0x08080808;
    std::string header;
    // The zeros are colour space and channel type; then depth, surfaces, faces, mipmaps and no metadata.
    for (const auto word :
         {kVersion, kPremultiplied, kChannelOrder, kChannelBits, 0u, 0u, height, width, 1u, 1u, 1u, 1u, 0u}) {
        appendLittleEndian(header, word);
    }
    return header;
}

[[noreturn]] void throwSvgFault(GError* error) {
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw Fault("bad SVG: " + message);
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {}

void Canvas::draw(const std::string& svg, Box box, double scale) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!document) throwSvgFault(error);

    // A surface of the box's own size, since every translucent group costs a buffer as large as its target.
    const Canvas piece(box.width, box.height);
    using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
    const Context pieceContext(cairo_create(piece.surface_.get()), cairo_destroy);
    RsvgRectangle viewport{};
    // The viewport is the document's own size, so the scale on the context alone decides how large
    // it appears: a document 100 wide at scale 2 covers 200 pixels.
    rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &viewport.width, &viewport.height);
    cairo_scale(pieceContext.get(), scale, scale);
    if (!rsvg_handle_render_document(document.get(), pieceContext.get(), &viewport, &error)) throwSvgFault(error);

    const Context context(cairo_create(surface_.get()), cairo_destroy);
    cairo_set_source_surface(context.get(), piece.surface_.get(), box.x, box.y);
    cairo_paint(context.get());
}

std::string Canvas::toPng() const {
    std::string png;
    const auto append = [](void* target, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface_.get(), append, &png) != CAIRO_STATUS_SUCCESS) {
        throw Fault("cannot encode the picture");
    }
    return png;
}

std::string Canvas::toPvrCcz() const {
    cairo_surface_flush(surface_.get());
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_.get()));
    std::string texture = pvrHeader(width_, height_);
    for (int index = 0; index < width_ * height_; ++index) {
        const std::uint32_t argb = pixels[index];
        // Green and alpha stay while red and blue change places, so that the little-endian bytes
        // read R, G, B, A: 0x80402010 becomes 0x80102040, written as 40 20 10 80.
        appendLittleEndian(texture, (argb & 0xff00ff00) | (argb >> 16 & 0xff) | (argb & 0xff) << 16);
    }
    return texture;
}

}  // namespace drel::assets

namespace drel::assets {

// Row by row, the heights of the opaque columns above make a histogram whose largest rectangle is found with a stack.
Box Canvas::opaqueBox(Box within) const {
    cairo_surface_flush(surface_.get());
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    // The extra last column stays at height 0, which empties the stack at the end of every row.
    std::vector<int> heights(within.width + 1, 0);
    std::vector<int> stack;
    Box best;
    for (int row = 0; row < within.height; ++row) {
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(data + (within.y + row) * stride) + within.x;
        for (int column = 0; column < within.width; ++column) {
            heights[column] = (pixels[column] >> 24) == 0xff ? heights[column] + 1 : 0;
        }
        stack.clear();
        for (int column = 0; column <= within.width; ++column) {
            // Heights on the stack rise from bottom to top, so a column is popped once a lower or
            // equal one ends its rectangle. With heights 2 1 2, column 1 closes a 1x2 box, and the
            // final zero then closes a 3x1 box, which wins.
            while (!stack.empty() && heights[stack.back()] >= heights[column]) {
                const int height = heights[stack.back()];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                // Only a larger area replaces the best, so the first of equals is kept. The result
                // counts from the corner of `within`, not from that of the canvas.
                if (height * (column - left) > best.width * best.height) {
                    best = {left, row + 1 - height, column - left, height};
                }
            }
            stack.push_back(column);
        }
    }
    return best;
}

}  // namespace drel::assets

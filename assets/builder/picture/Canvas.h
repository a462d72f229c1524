// A surface of pixels that SVG is drawn on, and its encodings.
#pragma once

#include <memory>
#include <string>

struct _cairo_surface;

namespace drel::assets {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Canvas {
public:
    Canvas(int width, int height);

    // Draws the document at `scale` from the box's top left corner, cut off at the box.
    void draw(const std::string& svg, Box box, double scale = 1);

    std::string toPng() const;

    // The largest rectangle inside the box in which no pixel is transparent at all; empty when there is none.
    Box opaqueBox(Box within) const;

    // Premultiplied RGBA in a PVR container, stored as it stands: it loads with one copy, where unpacking a zlib
    // stream took most of a sheet's decoding; see docs/formats.md.
    std::string toPvrCcz() const;

private:
    int width_;
    int height_;
    std::shared_ptr<_cairo_surface> surface_;
};

}  // namespace drel::assets

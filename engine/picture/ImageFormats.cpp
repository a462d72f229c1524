/*
 * Turns PNG, JPEG and PVR bytes into premultiplied pixels, and pixels into PNG or JPEG bytes.
 * Decoding picks the format by the first bytes, checks the size before any pixels are allocated,
 * then has the library or reader write straight into the image's rows. Colours are multiplied by
 * alpha last, and only where the source holds them straight. A file that starts with a supported
 * PVR header takes a shorter way, from disk into the pixels. Failures come back as nothing or as
 * an empty string, without a warning.
 */
#include <png.h>
#include <zlib.h>

#include <array>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

// Needs the declarations of <cstdio>.
#include <jpeglib.h>

#include "engine/io/Files.h"
#include "engine/picture/Image.h"

namespace drel {
namespace {

constexpr int kJpegQuality = 90;

// A plain variable that decoders read without a lock, also on workers, so it has to be set before
// pictures are decoded there. Images decoded earlier aren't changed by it.
bool pvrPremultiplied = false;

// Laid over the first 52 bytes of the file: thirteen 32-bit fields without padding. Their order
// and widths are the file's, so no field may be added, moved or resized.
struct PvrHeader {
    static constexpr std::uint32_t kVersion = 0x03525650;
    static constexpr std::uint32_t kPremultipliedFlag = 2;
    static constexpr std::uint32_t kRgbaOrder = 0x61626772;
    static constexpr std::uint32_t kEightBitsEach = 0x08080808;
    // Bounds the string that decodePvr allocates on the word of the header, before the metadata is
    // read.
    static constexpr std::uint32_t kMostMetadata = 1 << 16;

    std::uint32_t version, flags, channelOrder, channelBits, colorSpace, channelType;
    std::uint32_t height, width, depth, surfaces, faces, mipmaps, metadataSize;

    // Has to pass before anything is allocated from the header's numbers. The unsigned sides widen
    // to 64 bits, so a huge one stays huge instead of turning negative. Surfaces, faces and
    // mipmaps aren't looked at: one block of width * height pixels is read, and what follows it is
    // ignored.
    bool isSupported() const {
        return version == kVersion && channelOrder == kRgbaOrder && channelBits == kEightBitsEach &&
               Image::isValidSize(width, height) && metadataSize <= kMostMetadata;
    }
};
static_assert(std::endian::native == std::endian::little, "the header is read in place");

// Reads a PVR file piece by piece, from a zlib stream, which it unpacks so that no more is ever unpacked than the
// header asks for, or as it stands, which costs a copy where unpacking costs many times more.
class PvrReader {
public:
    // Both ways only borrow the bytes, which must outlive the reader. The cast is there because
    // zlib's input pointer isn't const by default, though inflate doesn't write through it.
    explicit PvrReader(std::string_view bytes) : stored_(bytes.starts_with("PVR\x03")), bytes_(bytes) {
        if (stored_) return;
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream_.avail_in = static_cast<uInt>(bytes.size());
        inflateInit(&stream_);
    }
    ~PvrReader() {
        if (!stored_) inflateEnd(&stream_);
    }
    // The inflate state belongs to this object; a copy would end it a second time.
    PvrReader(const PvrReader&) = delete;
    PvrReader& operator=(const PvrReader&) = delete;

    // Fills the whole destination or fails. Each call goes on where the last one stopped, so the
    // header, metadata and pixels must be read in the file's order.
    bool read(void* destination, std::size_t size) {
        // Metadata may be empty, and inflate without room for output can report the lack of
        // progress as an error.
        if (size == 0) return true;
        if (stored_) {
            if (bytes_.size() < size) return false;
            std::memcpy(destination, bytes_.data(), size);
            bytes_.remove_prefix(size);
            return true;
        }
        stream_.next_out = static_cast<Bytef*>(destination);
        stream_.avail_out = static_cast<uInt>(size);
        const int status = inflate(&stream_, Z_SYNC_FLUSH);
        // The stream may end exactly with the last piece, which is a success; if it ends earlier,
        // avail_out stays above 0 and the read fails.
        return (status == Z_OK || status == Z_STREAM_END) && stream_.avail_out == 0;
    }

private:
    const bool stored_;
    std::string_view bytes_;  // what is left of a stored file
    // Zeroed, so that inflateInit finds no custom allocators and uses zlib's own.
    z_stream stream_{};
};

// libjpeg would end the process on an error, and only warns of a file that is cut short: both jump to `escape`.
struct JpegErrors : jpeg_error_mgr {
    JpegErrors() {
        jpeg_std_error(this);
        // The cast back holds because `err` points at the base part of a JpegErrors; a codec given
        // a plain jpeg_error_mgr mustn't use this handler.
        error_exit = [](j_common_ptr codec) { std::longjmp(static_cast<JpegErrors*>(codec->err)->escape, 1); };
        emit_message = [](j_common_ptr codec, int level) {
            // Negative levels are warnings of corrupt data; trace messages, from 0 up, are
            // dropped.
            if (level < 0) codec->err->error_exit(codec);
        };
    }

    std::jmp_buf escape;
};

// The jump skips destructors, so whatever has one belongs to the callers of these two.
bool readJpeg(jpeg_decompress_struct& codec, JpegErrors& errors, std::string_view bytes, Image& image) {
    // setjmp returns 0 when first called and 1 after a jump, so an error in any libjpeg call below
    // comes out here as false. It must stay ahead of those calls, or the jump would have no valid
    // target.
    if (setjmp(errors.escape)) return false;
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&codec, TRUE);
    // Leaves before the pixels are allocated; the caller destroys the codec on this way out too.
    if (!Image::isValidSize(codec.image_width, codec.image_height)) return false;
    // An extension of libjpeg-turbo: four bytes a pixel, laid out as Pixel is, with alpha set to
    // 255. Rows can thus be written in place, and nothing needs premultiplying.
    codec.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&codec);
    image = Image(codec.output_width, codec.output_height, Image::Unfilled{});
    while (codec.output_scanline < codec.output_height) {
        auto* row = reinterpret_cast<JSAMPROW>(image.row(codec.output_scanline));
        jpeg_read_scanlines(&codec, &row, 1);
    }
    return true;
}

bool writeJpeg(jpeg_compress_struct& codec, JpegErrors& errors, const Image& image, unsigned char** bytes,
               unsigned long* size) {
    if (setjmp(errors.escape)) return false;
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, bytes, size);
    codec.image_width = image.width();
    codec.image_height = image.height();
    codec.input_components = sizeof(Pixel);
    // The fourth byte is skipped, and since colours are premultiplied this amounts to drawing over
    // black: half-transparent white, {128, 128, 128, 128}, comes out as grey 128.
    codec.in_color_space = JCS_EXT_RGBX;
    // The defaults depend on the input colour space, so that is set first; they also choose a
    // quality, so ours is set afterwards.
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, kJpegQuality, TRUE);
    jpeg_start_compress(&codec, TRUE);
    while (codec.next_scanline < codec.image_height) {
        // libjpeg's row type isn't const, but compression only reads the rows.
        auto* row = reinterpret_cast<JSAMPROW>(const_cast<Pixel*>(image.row(codec.next_scanline)));
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    return true;
}

// Undoes premultiply() up to rounding, adding half of alpha to round to nearest: 100 at alpha 128
// gives 25564 / 128 = 199, where 200 may have been the start. Alpha 0 has lost its colour and
// would divide by zero. The cap at 255 serves colours greater than their alpha, which would
// overflow the byte.
Pixel withoutPremultiplication(Pixel pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const auto divide = [&](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
    };
    return {divide(pixel.r), divide(pixel.g), divide(pixel.b), pixel.a};
}

}  // namespace

void Image::setPvrPremultiplied(bool premultiplied) { pvrPremultiplied = premultiplied; }

std::optional<Image> Image::decode(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return decodePng(bytes);
    if (bytes.starts_with("\xFF\xD8")) return decodeJpeg(bytes);
    // Whatever is neither PNG nor JPEG is tried as PVR, whose header check turns away the rest.
    return decodePvr(bytes);
}

// A PVR file as it stands is read straight into the pixels: a copy of the whole file first would cost more than the
// reading, in fresh memory to fill. Anything else is read whole and decoded.
std::optional<Image> Image::decodeFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return std::nullopt;
    PvrHeader header;
    // A file shorter than the header, or of another format, fails here and is read whole below.
    if (std::fread(&header, sizeof header, 1, file.get()) == 1 && header.isSupported()) {
        Image image(header.width, header.height, Unfilled{});
        if (std::fseek(file.get(), header.metadataSize, SEEK_CUR) != 0 ||
            std::fread(image.row(0), sizeof(Pixel), image.pixels_.size(), file.get()) != image.pixels_.size()) {
            return std::nullopt;
        }
        // Colours must be multiplied just once, so this is skipped when either the header or the
        // global setting says it was done.
        if (!pvrPremultiplied && !(header.flags & PvrHeader::kPremultipliedFlag)) image.premultiply();
        return image;
    }
    const std::optional<std::string> bytes = files::readPath(path);
    return bytes ? decode(*bytes) : std::nullopt;
}

std::optional<Image> Image::decodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) || !isValidSize(png.width, png.height)) {
        png_image_free(&png);
        return std::nullopt;
    }
    // Has to be read before the next line overwrites the format. A source without alpha is given
    // 255 throughout and needs no multiplying.
    const bool hasAlpha = png.format & PNG_FORMAT_FLAG_ALPHA;
    png.format = PNG_FORMAT_RGBA;
    Image image(png.width, png.height, Unfilled{});
    // Frees the png_image's state whether it succeeds or fails, so png_image_free isn't needed
    // from here on. The stride 0 means rows without gaps.
    if (!png_image_finish_read(&png, nullptr, image.row(0), 0, nullptr)) return std::nullopt;
    if (hasAlpha) image.premultiply();
    return image;
}

std::optional<Image> Image::decodeJpeg(std::string_view bytes) {
    // These live here rather than in readJpeg, so that the jump passes over no destructor and the
    // codec is destroyed on success and failure alike.
    JpegErrors errors;
    jpeg_decompress_struct codec{.err = &errors};
    Image image;
    const bool decoded = readJpeg(codec, errors, bytes, image);
    jpeg_destroy_decompress(&codec);
    if (!decoded) return std::nullopt;
    return image;
}

std::optional<Image> Image::decodePvr(std::string_view bytes) {
    PvrReader stream(bytes);
    PvrHeader header;
    if (!stream.read(&header, sizeof header) || !header.isSupported()) return std::nullopt;
    // Read only to move the stream on to the pixels, as a zlib stream can't be seeked.
    std::string metadata(header.metadataSize, '\0');
    Image image(header.width, header.height, Unfilled{});
    if (!stream.read(metadata.data(), metadata.size()) ||
        !stream.read(image.row(0), image.pixels_.size() * sizeof(Pixel))) {
        return std::nullopt;
    }
    if (!pvrPremultiplied && !(header.flags & PvrHeader::kPremultipliedFlag)) image.premultiply();
    return image;
}

std::string Image::encodePng() const {
    if (pixels_.empty()) return {};
    // PNG stores colours not multiplied by alpha, so a converted copy is written and the image
    // stays as it is.
    std::vector<Pixel> straight(pixels_.begin(), pixels_.end());
    for (Pixel& pixel : straight) pixel = withoutPremultiplication(pixel);

    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width_),
                  .height = static_cast<png_uint_32>(height_),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer; the write replaces it with the true size, to which the string
    // is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    const bool written = png_image_write_to_memory(&png, bytes.data(), &size, 0, straight.data(), 0, nullptr);
    bytes.resize(written ? size : 0);
    return bytes;
}

std::string Image::encodeJpeg() const {
    if (pixels_.empty()) return {};
    JpegErrors errors;
    jpeg_compress_struct codec{.err = &errors};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::string bytes;
    if (writeJpeg(codec, errors, *this, &buffer, &size)) bytes.assign(reinterpret_cast<char*>(buffer), size);
    jpeg_destroy_compress(&codec);
    // jpeg_mem_dest was given a null buffer, so libjpeg allocates one with malloc and leaves it to
    // the caller to free.
    std::free(buffer);
    return bytes;
}

}  // namespace drel

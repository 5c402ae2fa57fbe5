// The screen capture: a compressed PNG of the screen size in one colour.
#include "platform/social/ScreenCapture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/social/PngEncoder.h"
#include "support/WorldTest.h"

using social::PngEncoder;

namespace {

std::uint32_t Be32(const std::vector<std::uint8_t>& b, size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 |
           b[at + 3];
}

struct Decoded {
    std::string error;
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // rows top to bottom, filters undone
};

int Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The prediction of a filter type from the bytes left, above and above-left; -1 for an unknown type.
int Predict(int filter, int a, int b, int c) {
    if (filter == 0) return 0;
    if (filter == 1) return a;
    if (filter == 2) return b;
    if (filter == 3) return (a + b) / 2;
    if (filter == 4) return Paeth(a, b, c);
    return -1;
}

// Undoes the scanline filters of 8-bit RGB rows (3 bytes a pixel); false on an unknown filter.
bool Unfilter(const std::vector<std::uint8_t>& raw, std::uint32_t width, std::uint32_t height,
              std::vector<std::uint8_t>& out) {
    const size_t stride = size_t(width) * 3;
    out.assign(stride * height, 0);
    for (size_t y = 0; y < height; ++y) {
        const std::uint8_t filter = raw[y * (stride + 1)];
        const std::uint8_t* in = raw.data() + y * (stride + 1) + 1;
        std::uint8_t* row = out.data() + y * stride;
        const std::uint8_t* up = y ? row - stride : nullptr;
        for (size_t x = 0; x < stride; ++x) {
            const int a = x >= 3 ? row[x - 3] : 0, b = up ? up[x] : 0, c = up && x >= 3 ? up[x - 3] : 0;
            const int predicted = Predict(filter, a, b, c);
            if (predicted < 0) return false;
            row[x] = static_cast<std::uint8_t>(in[x] + predicted);
        }
    }
    return true;
}

// An independent reader: chunk CRCs with zlib's crc32, the image data inflated by zlib (which checks the
// Adler-32), whatever filters and deflate blocks the writer chose.
Decoded Decode(const std::vector<std::uint8_t>& png) {
    Decoded d;
    const std::vector<std::uint8_t> sig{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 8 || !std::equal(sig.begin(), sig.end(), png.begin())) return {"signature"};
    std::vector<std::uint8_t> z;
    std::string order;  // critical chunks: H(eader), D(ata), E(nd)
    for (size_t at = 8; at < png.size();) {
        if (at + 12 > png.size()) return {"truncated chunk"};
        const std::uint32_t len = Be32(png, at);
        if (at + 12 + len > png.size()) return {"truncated chunk"};
        const std::string type(png.begin() + at + 4, png.begin() + at + 8);
        if (crc32(0, png.data() + at + 4, len + 4) != Be32(png, at + 8 + len)) return {"crc of " + type};
        if (type == "IHDR") {
            if (len != 13) return {"header length"};
            order += 'H';
            d.width = Be32(png, at + 8);
            d.height = Be32(png, at + 12);
            if (std::vector<std::uint8_t>(png.begin() + at + 16, png.begin() + at + 21) !=
                std::vector<std::uint8_t>{8, 2, 0, 0, 0})
                return {"header fields"};
        } else if (type == "IDAT") {
            if (order.empty() || order.back() != 'D') order += 'D';
            z.insert(z.end(), png.begin() + at + 8, png.begin() + at + 8 + len);
        } else if (type == "IEND") {
            order += 'E';
        } else if (std::isupper(static_cast<unsigned char>(type[0]))) {
            return {"unexpected critical chunk " + type};
        }
        at += 12 + len;
    }
    if (order != "HDE") return {"chunk order " + order};
    const size_t rawSize = size_t(d.height) * (1 + size_t(d.width) * 3);
    std::vector<std::uint8_t> raw(rawSize + 1);  // one spare byte: a longer stream shows as a size mismatch
    uLongf got = raw.size();
    if (uncompress(raw.data(), &got, z.data(), z.size()) != Z_OK) return {"inflate"};
    if (got != rawSize) return {"image data size"};
    if (!Unfilter(raw, d.width, d.height, d.rgb)) return {"unknown filter"};
    return d;
}

TEST(PngEncoderTest, EveryPictureEndsWithTheEndChunk) {
    // Any PNG ends with the same IEND chunk.
    auto png = PngEncoder::EncodeRgb24(1, 1, {1, 2, 3});
    ASSERT_GE(png.size(), 12u);
    EXPECT_EQ(std::vector<std::uint8_t>(png.end() - 12, png.end()),
              (std::vector<std::uint8_t>{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82}));
}

TEST(PngEncoderTest, AnImageReadsBackPixelForPixel) {
    // 7 × 5, every byte different from its neighbours: rows and channels keep their places.
    std::vector<std::uint8_t> rgb(7 * 5 * 3);
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 37 + 11);
    const Decoded d = Decode(PngEncoder::EncodeRgb24(7, 5, rgb));
    ASSERT_EQ(d.error, "");
    EXPECT_EQ(d.width, 7u);
    EXPECT_EQ(d.height, 5u);
    EXPECT_EQ(d.rgb, rgb);
}

TEST(PngEncoderTest, RefusesSizesThatDoNotFit) {
    EXPECT_TRUE(PngEncoder::EncodeRgb24(0, 5, {}).empty());
    EXPECT_TRUE(PngEncoder::EncodeRgb24(2, 2, std::vector<std::uint8_t>(11)).empty());
    EXPECT_TRUE(PngEncoder::EncodeRgb24(PngEncoder::kMaxSide + 1, 1, {}).empty());
}

class ScreenCaptureTest : public testsupport::WorldTest {};

TEST_F(ScreenCaptureTest, GivesTheScreenSizeInOneColour) {
    world().device().screenWidth = 300;
    world().device().screenHeight = 250;
    auto png = social::ScreenCapture::CaptureScreenshotAsPNG(world(), engine::Color(1.0f, 0.5f, 0.0f));
    Decoded d = Decode(png);
    ASSERT_EQ(d.error, "");
    EXPECT_EQ(d.width, 300u);
    EXPECT_EQ(d.height, 250u);
    ASSERT_EQ(d.rgb.size(), 250u * 900);
    for (size_t at = 0; at < d.rgb.size(); at += 3)
        ASSERT_TRUE(d.rgb[at] == 255 && d.rgb[at + 1] == 128 && d.rgb[at + 2] == 0) << "pixel " << at / 3;

    // A phone-sized picture of one colour is compressed, not stored: 2.7 MB raw.
    world().device().screenWidth = 1280;
    world().device().screenHeight = 720;
    EXPECT_LT(social::ScreenCapture::CaptureScreenshotAsPNG(world()).size(), 64u * 1024);

    world().device().screenWidth = 0;
    EXPECT_TRUE(social::ScreenCapture::CaptureScreenshotAsPNG(world()).empty());
}

}  // namespace

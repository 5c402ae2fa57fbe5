// The screen capture: a valid PNG of the screen size in one colour.
#include "platform/social/ScreenCapture.h"

#include <gtest/gtest.h>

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
    std::vector<std::uint8_t> raw;  // scanlines with their filter bytes
};

// Walks the chunks (checking each CRC) and inflates the stored deflate blocks of the image data.
Decoded Decode(const std::vector<std::uint8_t>& png) {
    Decoded d;
    const std::vector<std::uint8_t> sig{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 8 || !std::equal(sig.begin(), sig.end(), png.begin())) return {"signature"};
    std::vector<std::uint8_t> z;
    std::vector<std::string> order;
    for (size_t at = 8; at < png.size();) {
        if (at + 12 > png.size()) return {"truncated chunk"};
        std::uint32_t len = Be32(png, at);
        if (at + 12 + len > png.size()) return {"truncated chunk"};
        std::string type(png.begin() + at + 4, png.begin() + at + 8);
        if (PngEncoder::Crc32(png.data() + at + 4, len + 4) != Be32(png, at + 8 + len))
            return {"crc of " + type};
        order.push_back(type);
        if (type == "IHDR") {
            d.width = Be32(png, at + 8);
            d.height = Be32(png, at + 12);
            if (std::vector<std::uint8_t>(png.begin() + at + 16, png.begin() + at + 21) !=
                std::vector<std::uint8_t>{8, 2, 0, 0, 0})
                return {"header fields"};
        } else if (type == "IDAT") {
            z.insert(z.end(), png.begin() + at + 8, png.begin() + at + 8 + len);
        }
        at += 12 + len;
    }
    if (order != std::vector<std::string>{"IHDR", "IDAT", "IEND"}) return {"chunk order"};
    if (z.size() < 6 || (z[0] * 256 + z[1]) % 31 != 0 || (z[0] & 0x0F) != 8) return {"zlib header"};
    size_t at = 2;
    for (bool last = false; !last;) {
        if (at + 5 > z.size()) return {"truncated block"};
        last = z[at] & 1;
        if ((z[at] >> 1) != 0) return {"not a stored block"};
        unsigned len = z[at + 1] | z[at + 2] << 8, nlen = z[at + 3] | z[at + 4] << 8;
        if ((len ^ 0xFFFF) != nlen || at + 5 + len > z.size()) return {"block length"};
        d.raw.insert(d.raw.end(), z.begin() + at + 5, z.begin() + at + 5 + len);
        at += 5 + len;
    }
    if (at + 4 != z.size() || Be32(z, at) != PngEncoder::Adler32(d.raw.data(), d.raw.size()))
        return {"adler"};
    return d;
}

TEST(PngEncoderTest, ChecksumsMatchKnownValues) {
    const std::string check = "123456789", wiki = "Wikipedia";
    EXPECT_EQ(PngEncoder::Crc32(reinterpret_cast<const std::uint8_t*>(check.data()), check.size()),
              0xCBF43926u);
    EXPECT_EQ(PngEncoder::Adler32(reinterpret_cast<const std::uint8_t*>(wiki.data()), wiki.size()),
              0x11E60398u);
    // Any PNG ends with the same IEND chunk.
    auto png = PngEncoder::EncodeRgb24(1, 1, {1, 2, 3});
    ASSERT_GE(png.size(), 12u);
    EXPECT_EQ(std::vector<std::uint8_t>(png.end() - 12, png.end()),
              (std::vector<std::uint8_t>{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82}));
}

TEST(PngEncoderTest, RefusesSizesThatDoNotFit) {
    EXPECT_TRUE(PngEncoder::EncodeRgb24(0, 5, {}).empty());
    EXPECT_TRUE(PngEncoder::EncodeRgb24(2, 2, std::vector<std::uint8_t>(11)).empty());
    EXPECT_TRUE(PngEncoder::EncodeRgb24(PngEncoder::kMaxSide + 1, 1, {}).empty());
}

class ScreenCaptureTest : public testsupport::WorldTest {};

TEST_F(ScreenCaptureTest, GivesTheScreenSizeInOneColour) {
    // Rows of 901 bytes: the image data spans several stored blocks.
    world().device().screenWidth = 300;
    world().device().screenHeight = 250;
    auto png = social::ScreenCapture::CaptureScreenshotAsPNG(world(), engine::Color(1.0f, 0.5f, 0.0f));
    Decoded d = Decode(png);
    ASSERT_EQ(d.error, "");
    EXPECT_EQ(d.width, 300u);
    EXPECT_EQ(d.height, 250u);
    ASSERT_EQ(d.raw.size(), 250u * 901);
    for (size_t y = 0; y < 250; ++y) {
        const std::uint8_t* row = d.raw.data() + y * 901;
        ASSERT_EQ(row[0], 0) << "filter of row " << y;
        for (size_t x = 0; x < 300; ++x)
            ASSERT_TRUE(row[1 + 3 * x] == 255 && row[2 + 3 * x] == 128 && row[3 + 3 * x] == 0)
                << x << "," << y;
    }

    world().device().screenWidth = 0;
    EXPECT_TRUE(social::ScreenCapture::CaptureScreenshotAsPNG(world()).empty());
}

}  // namespace

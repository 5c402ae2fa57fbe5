// The screen capture: a compressed PNG of the screen size in one colour.
#include "platform/social/ScreenCapture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <string>

#include "platform/social/PngEncoder.h"
#include "support/WorldTest.h"

using social::PngEncoder;

namespace {

struct Decoded {
    std::string error;
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
};

// Reads a PNG back through libpng, as any viewer would.
Decoded Decode(const std::vector<std::uint8_t>& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {image.message};
    image.format = PNG_FORMAT_RGB;
    Decoded d;
    d.width = image.width;
    d.height = image.height;
    d.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, d.rgb.data(), 0, nullptr)) return {image.message};
    return d;
}

TEST(PngEncoderTest, PicturesReadBackAndEndWithTheEndChunk) {
    const std::vector<std::uint8_t> rgb{1, 2, 3, 250, 251, 252};
    auto png = PngEncoder::EncodeRgb24(2, 1, rgb);
    Decoded d = Decode(png);
    ASSERT_EQ(d.error, "");
    EXPECT_EQ(d.width, 2u);
    EXPECT_EQ(d.height, 1u);
    EXPECT_EQ(d.rgb, rgb);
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
    world().device().screenWidth = 300;
    world().device().screenHeight = 250;
    auto png = social::ScreenCapture::CaptureScreenshotAsPNG(world(), engine::Color(1.0f, 0.5f, 0.0f));
    Decoded d = Decode(png);
    ASSERT_EQ(d.error, "");
    EXPECT_EQ(d.width, 300u);
    EXPECT_EQ(d.height, 250u);
    ASSERT_EQ(d.rgb.size(), 250u * 300 * 3);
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

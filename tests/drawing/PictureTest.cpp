/*
 * Checks that encodePicture and decodePicture round-trip bitmaps and icons. The encoded data
 * starts with a kind tag ahead of the picture file, and the decoder must match that tag to the
 * body. A bitmap keeps its pixels but loses transparency onto white, while an icon keeps its
 * alpha. No picture encodes as NIL. Decoding answers no picture for missing, mistagged, truncated
 * or oversized data, and for any corpus file not tagged BMP or ICO.
 */
#include "platform/RLPicture.h"

#include "TestPaths.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace rl::test {
namespace {

using platform::decodePicture;
using platform::encodePicture;
using platform::Picture;

// Every pixel differs: red steps by 50 across x (0 to 200) and green by 100 down y (0 to 200),
// with blue fixed at 200. A round trip that swaps or flips rows or columns therefore fails; for
// example, pixel (4, 2) must come back as (200, 200, 200).
QImage sample(QImage::Format format)
{
    QImage image(5, 3, format);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, qRgba(x * 50, y * 100, 200, 255));
    return image;
}

TEST(Picture, BitmapRoundTripsWithItsPixels)
{
    const QImage image = sample(QImage::Format_RGB32);
    const QByteArray data = encodePicture(Picture{Picture::Kind::Bitmap, image});
    EXPECT_TRUE(data.startsWith("BMPBM"));
    const std::optional<Picture> back = decodePicture(data);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->kind, Picture::Kind::Bitmap);
    // The test converts to RGB32 before comparing, so only pixel values count, not whichever
    // format the decoder produced.
    EXPECT_EQ(back->image.convertToFormat(QImage::Format_RGB32), image);
}

// Other pictures are kept as drawn on a new white bitmap.
TEST(Picture, TransparentBitmapIsKeptOnWhite)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(1, 2, qRgba(10, 20, 30, 255));
    const std::optional<Picture> back = decodePicture(encodePicture(Picture{Picture::Kind::Bitmap, image}));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->image.size(), QSize(4, 4));
    // qRgb carries alpha 255, so the drawn pixel must come back fully opaque, and the fully
    // transparent pixel at (0, 0) must come back opaque white.
    EXPECT_EQ(back->image.pixel(1, 2), qRgb(10, 20, 30));
    EXPECT_EQ(back->image.pixel(0, 0), qRgb(255, 255, 255));
}

TEST(Picture, IconRoundTripsWithItsTransparency)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(4, 5, qRgba(10, 20, 30, 255));
    const QByteArray data = encodePicture(Picture{Picture::Kind::Icon, image});
    // The explicit length of 7 is needed because the literal holds zero bytes, at which the plain
    // C-string constructor would stop.
    EXPECT_TRUE(data.startsWith(QByteArray("ICO\0\0\1\0", 7)));
    const std::optional<Picture> back = decodePicture(data);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->kind, Picture::Kind::Icon);
    EXPECT_EQ(back->image.size(), QSize(16, 16));
    EXPECT_EQ(back->image.pixel(4, 5), qRgba(10, 20, 30, 255));
    // Only the alpha of the transparent pixel is asserted; its colour channels are left free.
    EXPECT_EQ(qAlpha(back->image.pixel(0, 0)), 0);
}

TEST(Picture, AnImageChangedOrEncodedAsAnotherKindIsEncodedAfresh)
{
    // The same image encoded twice, then changed in place, then as an icon.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QByteArray first = encodePicture(Picture{Picture::Kind::Bitmap, image});
    // Two encodings of an unchanged image must give identical bytes. After the in-place setPixel,
    // the next encoding must carry the new pixel, and the icon encoding must start with its own
    // tag.
    EXPECT_EQ(encodePicture(Picture{Picture::Kind::Bitmap, image}), first);
    image.setPixel(0, 0, qRgb(0, 0, 255));
    const std::optional<Picture> changed = decodePicture(encodePicture(Picture{Picture::Kind::Bitmap, image}));
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(changed->image.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_TRUE(encodePicture(Picture{Picture::Kind::Icon, image}).startsWith("ICO"));
}

TEST(Picture, NoPictureIsNil)
{
    EXPECT_EQ(encodePicture(std::nullopt), QByteArray("NIL"));
    // A default-constructed Picture encodes exactly like no picture at all.
    EXPECT_EQ(encodePicture(Picture{}), QByteArray("NIL"));
}

TEST(Picture, DataWithoutAReadablePictureGivesNone)
{
    const QByteArray bitmap = encodePicture(Picture{Picture::Kind::Bitmap, sample(QImage::Format_RGB32)});
    // The cases are: empty data, NIL, a cut-off tag, a valid bitmap body under the PNG and ICO
    // tags, a tag with nothing after it, a tag followed by garbage, and the first 40 bytes of a
    // valid encoding.
    const QByteArray cases[] = {
        {},
        "NIL",
        "NI",
        "PNG" + bitmap.mid(3),
        "ICO" + bitmap.mid(3),
        "BMP",
        "BMPBM garbage",
        bitmap.left(40),
    };
    for (const QByteArray& data : cases) {
        // The data is often binary, so the trace shows its first 20 bytes in hex to identify the
        // failing case.
        SCOPED_TRACE(data.left(20).toHex().toStdString());
        EXPECT_FALSE(decodePicture(data));
    }
}

// A header that claims a huge picture must not make the reader allocate it.
TEST(Picture, HugeClaimedSizeIsRefused)
{
    QByteArray data = encodePicture(Picture{Picture::Kind::Bitmap, sample(QImage::Format_RGB32)});
    // BITMAPINFOHEADER width and height at file offsets 18 and 22.
    const char huge[4] = {'\x00', '\x00', '\x01', '\x00'};  // 65536
    // The 3 skips the BMP tag. Both width and height become 65536, a claim of over four billion
    // pixels, which the decoder must reject rather than try to allocate.
    data.replace(3 + 18, 4, huge, 4);
    data.replace(3 + 22, 4, huge, 4);
    EXPECT_FALSE(decodePicture(data));
}

// The fuzzer's seeds cover the bitmap variants the reader must handle: 1, 8,
// 24 and 32 bits, run-length coding, top-down rows, and an icon.
TEST(Picture, FuzzSeedsOfEveryVariantDecode)
{
    const QDir corpus(sourceDir() + QStringLiteral("/fuzz/pictures/corpus"));
    const QStringList seeds = corpus.entryList(QDir::Files);
    // An empty or misplaced corpus would let the loop pass without checking anything, so at least
    // one file is required.
    ASSERT_FALSE(seeds.isEmpty());
    for (const QString& name : seeds) {
        SCOPED_TRACE(name.toStdString());
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        const std::optional<Picture> picture = decodePicture(data);
        // Each file must decode exactly when it carries the BMP or ICO tag, and it must come back
        // as an icon exactly when the tag is ICO.
        const bool tagged = data.startsWith("BMP") || data.startsWith("ICO");
        EXPECT_EQ(bool(picture), tagged);
        if (picture) {
            EXPECT_EQ(picture->kind == Picture::Kind::Icon, data.startsWith("ICO"));
        }
    }
}

}  // namespace
}  // namespace rl::test

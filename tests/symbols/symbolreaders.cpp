/*
 * Checks symbols by handing them to decoders from outside: a text matrix becomes a grid of
 * modules, the grid becomes an 8-bit grey image, and zxing-cpp or libdmtx reads that image.
 * gridFromMatrix() comes first, and its shapeError must be empty before the grid goes to a reader,
 * because a refused matrix leaves dark empty or filled in part. The readers share render() and
 * differ in quiet zone, scale and retries. A failed read returns ok as false with the other fields
 * at their defaults.
 */
#include "symbolreaders.h"

#include <vector>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>
#include <dmtx.h>

namespace {

// Light background, modulePixels per module, quietModules of quiet zone.
std::vector<std::uint8_t> render(const SymbolGrid& grid, int modulePixels, int quietModules, int& width, int& height)
{
    // A 10 x 10 symbol at 3 pixels per module with 2 quiet modules comes out (10 + 4) * 3 = 42
    // pixels wide; its top-left module starts at pixel 6, 6.
    width = (grid.width + 2 * quietModules) * modulePixels;
    height = (grid.height + 2 * quietModules) * modulePixels;
    std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height), 255);
    for (int r = 0; r < grid.height; ++r) {
        for (int c = 0; c < grid.width; ++c) {
            if (!grid.dark[r * grid.width + c])
                continue;
            for (int y = 0; y < modulePixels; ++y) {
                std::uint8_t* line =
                    pixels.data() + std::size_t((r + quietModules) * modulePixels + y) * std::size_t(width);
                for (int x = 0; x < modulePixels; ++x)
                    line[(c + quietModules) * modulePixels + x] = 0;
            }
        }
    }
    return pixels;
}

ReadResult readWithZxing(const SymbolGrid& grid, ZXing::BarcodeFormat format, int quiet)
{
    ReadResult result;
    int width = 0;
    int height = 0;
    const std::vector<std::uint8_t> pixels = render(grid, 3, quiet, width, height);
    ZXing::ImageView image(pixels.data(), width, height, ZXing::ImageFormat::Lum);
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    hints.setTryRotate(false);
    hints.setTryDownscale(false);
    // The image is straight and free of noise, so the quick reading for pure images goes first.
    // The harder search runs only when that finds nothing.
    hints.setIsPure(true);
    ZXing::Result read = ZXing::ReadBarcode(image, hints);
    if (!read.isValid()) {
        hints.setIsPure(false);
        hints.setTryHarder(true);
        read = ZXing::ReadBarcode(image, hints);
    }
    if (!read.isValid())
        return result;
    result.ok = true;
    const ZXing::ByteArray& bytes = read.bytes();
    result.bytes = QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
    const auto level = read.ecLevel();
    result.level = QString::fromStdString(std::string(level.begin(), level.end()));
    result.mirrored = read.isMirrored();
    return result;
}

}

SymbolGrid gridFromMatrix(const char* matrix, int width, int height)
{
    SymbolGrid grid;
    grid.width = width;
    grid.height = height;
    if (!matrix || width <= 0 || height <= 0) {
        grid.shapeError = QStringLiteral("no matrix");
        return grid;
    }
    grid.dark.resize(width * height);
    for (int r = 0; r < height; ++r) {
        // Each row takes width + 1 characters, the last being its end mark, so row 1 of a 10-wide
        // matrix starts at offset 11.
        const char* line = matrix + std::size_t(r) * std::size_t(width + 1);
        for (int c = 0; c < width; ++c) {
            if (line[c] != '*' && line[c] != ' ') {
                grid.shapeError = QStringLiteral("row %1 column %2 holds %3").arg(r).arg(c).arg(int(line[c]));
                return grid;
            }
            grid.dark[r * width + c] = line[c] == '*' ? 1 : 0;
        }
        if (line[width] != 'A') {
            grid.shapeError = QStringLiteral("row %1 does not end with A").arg(r);
            return grid;
        }
    }
    return grid;
}

ReadResult readQrWithZxing(const SymbolGrid& grid) { return readWithZxing(grid, ZXing::BarcodeFormat::QRCode, 4); }

ReadResult readDataMatrixWithZxing(const SymbolGrid& grid)
{
    return readWithZxing(grid, ZXing::BarcodeFormat::DataMatrix, 2);
}

namespace {

ReadResult readWithLibdmtx(const SymbolGrid& grid, int modulePixels)
{
    ReadResult result;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels = render(grid, modulePixels, 2, width, height);
    // The image is built over the pixel buffer, so pixels has to live until the image is destroyed
    // below.
    DmtxImage* image = dmtxImageCreate(pixels.data(), width, height, DmtxPack8bppK);
    if (!image)
        return result;
    DmtxDecode* decoder = dmtxDecodeCreate(image, 1);
    if (decoder) {
        DmtxRegion* region = dmtxRegionFindNext(decoder, nullptr);
        if (region) {
            DmtxMessage* message = dmtxDecodeMatrixRegion(decoder, region, DmtxUndefined);
            if (message) {
                result.ok = true;
                // The length comes from outputIdx, so zero bytes inside the message are kept.
                result.bytes = QByteArray(reinterpret_cast<const char*>(message->output), int(message->outputIdx));
                dmtxMessageDestroy(&message);
            }
            dmtxRegionDestroy(&region);
        }
        dmtxDecodeDestroy(&decoder);
    }
    dmtxImageDestroy(&image);
    return result;
}

}

ReadResult readDataMatrixWithLibdmtx(const SymbolGrid& grid)
{
    // libdmtx's region finder misses the odd symbol at one scale and finds it
    // at the next, like a camera moved a little closer.
    ReadResult result;
    // The first scale that reads wins; if none does, the last failed result is returned.
    for (int modulePixels : { 4, 5, 3 }) {
        result = readWithLibdmtx(grid, modulePixels);
        if (result.ok)
            break;
    }
    return result;
}

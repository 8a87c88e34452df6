#ifndef FONTCACHE_H
#define FONTCACHE_H

#include <QString>

#include <functional>
#include <memory>

class MODFontHandler;
class shmfonthandler;

// Parsed stroke fonts kept between text layouts: laying out a design reads
// the same few fonts for every text block (and once per character for the
// glyph definitions the machine is sent), and parsing a font costs more than
// placing its glyphs.
//
// A font is looked up by its file's absolute path and read again when the
// file's size, modification time or status change time differ from when it
// was read. File times are coarse, so a file changed within a moment of its
// reading could keep the same times: a font whose file is that young is
// compared byte for byte with the file before it is used.
//
// The cache serves the application's main (GUI) thread only, where all
// layout happens; any other thread, or a program without an application
// object, gets a freshly read font every time. The built-in ":" fonts never
// change while the program runs and are never checked again.
class FontCache
{
public:
    // Fonts kept at most, and their file bytes at most in all: a design
    // uses a handful of fonts, while a design file could name big ones.
    static constexpr int MaxEntries = 6;
    static constexpr int MaxTotalBytes = 8 * 1024 * 1024;
    // A file younger than this when it was read is compared byte for byte.
    static constexpr qint64 TrustedAgeMs = 2000;

    // The parsed ".mod"/".dot" or ".shm" font of the file, or nullptr when
    // it cannot be read or is refused (the reason goes to the log).
    static std::shared_ptr<MODFontHandler> strokeFont(const QString& path);
    static std::shared_ptr<shmfonthandler> shmFont(const QString& path);

    static void clear();
    // How many times a font file was parsed; for tests.
    static int parseCount();
    // The wall clock in milliseconds since the epoch that decides whether a
    // file is young; tests set their own, an empty function restores it.
    static void setClock(std::function<qint64()> msecsSinceEpoch);
};

#endif

// Build step: draws every picture of the artwork and writes its pixels into the folder given,
// for the program's resources (the layout artwork.cpp reads: a header, then the rows).
#include "app/artwork_drawing.h"

#include "app/artwork_pixels.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_artwork FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen"); // a build has no display
    QGuiApplication app(argc, argv);
    for (const char* family : art::LetteringFamilies)
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            std::fprintf(stderr, "make_artwork: the font %s is not installed\n", family);
            return 1;
        }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    for (const art::Drawing& d : art::drawings()) {
        const QString path = folder.filePath(QString::fromLatin1(d.name) + QStringLiteral(".pixels"));
        const QByteArray pixels = art::pixelsOf(d.draw().toImage());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(pixels) != pixels.size() || !file.flush()) {
            std::fprintf(stderr, "make_artwork: could not write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

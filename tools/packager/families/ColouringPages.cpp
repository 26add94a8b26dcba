#include "colouring/LineArt.h"
#include "families/Families.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The colouring book's three albums: each page is one of our drawings turned into lines and closed shapes.
namespace oskelund::packager {
namespace {

constexpr QSize pageSize{440, 330}; // logical; the files have two pixels to each
constexpr QSize iconSize{440, 330}; // pixels
constexpr int fineness = 2; // the lines are found on a drawing this many times larger, and come out smooth
constexpr QByteArray::value_type recipeRevision = '3';

struct Album {
    const char* name;
    std::vector<std::pair<const char*, int>> pages; // a drawing, and the colour its page starts with
};

// Colours are palette places: 0 red, 1 orange, 2 yellow, 3 green, 4 turquoise, 5 blue, 6 violet, 7 raspberry,
// 8 pink, 9 taupe, 10 brown, 11 peach.
const std::vector<Album> albums = {
    {"Animals",
     {{"animals/lion", 1},
      {"animals/cat", 1},
      {"animals/pig", 8},
      {"animals/frog", 3},
      {"animals/bear", 10},
      {"animals/turtle", 3},
      {"animals/monkey", 10},
      {"animals/sheep", 9},
      {"animals/chicken", 2},
      {"animals/crocodile", 3},
      {"animals/donkey", 9},
      {"animals/bird", 5},
      {"animals/dinosaur", 4},
      {"animals/wolf", 9}}},
    {"Babies",
     {{"people/baby", 11},
      {"people/baby-boy", 5},
      {"people/baby-girl-crawling", 8},
      {"people/baby-girl-sitting", 7},
      {"toys/duck", 2},
      {"toys/caterpillar", 3},
      {"toys/dinosaur", 4},
      {"wooden-toys/elephant", 5},
      {"wooden-toys/giraffe", 2},
      {"wooden-toys/hippo", 6},
      {"nouns/ball", 0},
      {"nouns/bed", 5}}},
    {"Transport",
     {{"cars/compact", 0},
      {"cars/pickup", 5},
      {"cars/van", 2},
      {"cars/canoe", 1},
      {"trains/steam", 0},
      {"trains/express", 5},
      {"trains/electric", 3},
      {"objects/jet", 4},
      {"designs/ship", 5},
      {"toys/plane", 0},
      {"toys/car", 3},
      {"nouns/car", 7}}},
};

QByteArray png(const QImage& image)
{
    // Written whole, with no palette: a shape's colour is its number and must come back exactly.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString pageFile(const char* album, int page, const char* kind)
{
    return QStringLiteral("colouring/%1/%2.%3.png").arg(album).arg(page + 1, 2, 10, QChar('0')).arg(kind);
}

} // namespace

void addColouringPages(Package& package)
{
    QJsonArray catalogue;
    for (const Album& album : albums) {
        QJsonArray pages;
        for (int i = 0; i < int(album.pages.size()); ++i) {
            const auto& [drawing, colour] = album.pages[size_t(i)];
            const Drawing page = art(drawing).fit(boxOf(pageSize * fineness, 14 * fineness));
            const QByteArray recipe = QByteArray("colouring-") + recipeRevision;
            const QSize rendered = pageSize * fineness;
            const auto lines = [](const QImage& image) { return lineArt(image, 80, fineness); };
            package.derivedFile(pageFile(album.name, i, "outline"), rendered, page, recipe + "-outline",
                                [=](const QImage& image) { return png(lines(image).outline); });
            package.derivedFile(pageFile(album.name, i, "regions"), rendered, page, recipe + "-regions",
                                [=](const QImage& image) { return png(lines(image).regions); });
            package.derivedFile(pageFile(album.name, i, "icon"), rendered, page, recipe + "-icon",
                                [=](const QImage& image) { return png(pageIcon(lines(image), iconSize)); });
            pages.append(
                QJsonObject{{"name", QStringLiteral("%1-%2").arg(album.name).arg(i + 1, 2, 10, QChar('0'))},
                            {"colour", colour}});
        }
        catalogue.append(QJsonObject{{"name", album.name}, {"pages", pages}});
    }
    package.file("colouring/albums.json", QJsonDocument(QJsonObject{{"albums", catalogue}}).toJson());
}

} // namespace oskelund::packager

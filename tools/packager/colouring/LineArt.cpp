#include "colouring/LineArt.h"

#include <QPainter>

#include <cmath>
#include <vector>

namespace oskelund::packager {
namespace {

constexpr int edgeContrast = 70; // summed difference of red, green and blue that makes a line
constexpr int lineRadius = 1;    // lines are thickened by this many page pixels on each side
constexpr int gapBridged = 3;    // gaps in a line, as between dashes, up to twice this in page pixels close

// The drawing on white paper, so that its edge against the paper is a line too.
QImage onPaper(const QImage& drawing)
{
    QImage paper(drawing.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, drawing);
    return paper;
}

int difference(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

std::vector<char> lines(const QImage& paper, int radius)
{
    const int w = paper.width(), h = paper.height();
    std::vector<char> edge(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb here = paper.pixel(x, y);
            const bool right = x + 1 < w && difference(here, paper.pixel(x + 1, y)) > edgeContrast;
            const bool below = y + 1 < h && difference(here, paper.pixel(x, y + 1)) > edgeContrast;
            edge[size_t(y) * w + x] = right || below;
        }
    std::vector<char> thick(edge.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!edge[size_t(y) * w + x])
                continue;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h)
                        thick[size_t(y + dy) * w + x + dx] = 1;
        }
    return thick;
}

// How much of each page pixel the lines cover, 0 to 255, from lines found `factor` times finer.
std::vector<int> coverage(const std::vector<char>& fine, int w, int h, int factor)
{
    std::vector<int> covered(size_t(w) * h, 0);
    const int fineWidth = w * factor;
    for (int y = 0; y < h * factor; ++y)
        for (int x = 0; x < fineWidth; ++x)
            covered[size_t(y / factor) * w + x / factor] += fine[size_t(y) * fineWidth + x];
    for (int& c : covered)
        c = c * 255 / (factor * factor);
    return covered;
}

// Distance of every pixel to the nearest one of the set, in thirds of a pixel (a 3-4 chamfer).
std::vector<int> distanceTo(const std::vector<char>& set, int w, int h)
{
    constexpr int far = 1 << 28;
    std::vector<int> d(set.size());
    for (size_t i = 0; i < set.size(); ++i)
        d[i] = set[i] ? 0 : far;
    const auto relax = [&](int x, int y, int nx, int ny, int step) {
        if (nx >= 0 && nx < w && ny >= 0 && ny < h)
            d[size_t(y) * w + x] = std::min(d[size_t(y) * w + x], d[size_t(ny) * w + nx] + step);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            relax(x, y, x - 1, y, 3);
            relax(x, y, x, y - 1, 3);
            relax(x, y, x - 1, y - 1, 4);
            relax(x, y, x + 1, y - 1, 4);
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            relax(x, y, x + 1, y, 3);
            relax(x, y, x, y + 1, 3);
            relax(x, y, x + 1, y + 1, 4);
            relax(x, y, x - 1, y + 1, 4);
        }
    return d;
}

// The lines with their small gaps filled: grown by `radius`, then shrunk back by as much.
std::vector<char> closed(const std::vector<char>& line, int w, int h, int radius)
{
    const std::vector<int> toLine = distanceTo(line, w, h);
    std::vector<char> outside(line.size());
    for (size_t i = 0; i < line.size(); ++i)
        outside[i] = toLine[i] > 3 * radius;
    const std::vector<int> toOutside = distanceTo(outside, w, h);
    std::vector<char> result(line.size());
    for (size_t i = 0; i < line.size(); ++i)
        result[i] = line[i] || toOutside[i] > 3 * radius;
    return result;
}

// Labels the shapes between the lines, four-connected; 0 stays for the lines.
std::vector<int> label(const std::vector<char>& line, int w, int h, int smallestShape, int& shapes)
{
    std::vector<int> labels(line.size(), 0);
    std::vector<int> stack, members;
    shapes = 0;
    for (size_t start = 0; start < line.size(); ++start) {
        if (line[start] || labels[start])
            continue;
        const int id = ++shapes;
        members.clear();
        stack.assign(1, int(start));
        labels[start] = id;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            members.push_back(at);
            const int x = at % w, y = at / w;
            for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                const size_t next = size_t(ny) * w + nx;
                if (nx >= 0 && nx < w && ny >= 0 && ny < h && !line[next] && !labels[next]) {
                    labels[next] = id;
                    stack.push_back(int(next));
                }
            }
        }
        if (int(members.size()) < smallestShape) {
            for (const int at : members)
                labels[size_t(at)] = -1; // a sliver: drawn as line
            --shapes;
        }
    }
    return labels;
}

// Spreads the shapes' numbers over the colour cube, so that a look at the file tells them apart.
QRgb regionColour(int id)
{
    const quint32 spread = (quint32(id) * 2654435761u) & 0xffffff;
    return qRgb(int(spread >> 16), int(spread >> 8) & 0xff, int(spread & 0xff));
}

} // namespace

LineArt lineArt(const QImage& drawing, int smallestShape, int factor)
{
    const QImage paper = onPaper(drawing);
    const int w = paper.width() / factor, h = paper.height() / factor;
    // Found finely, the lines are drawn smooth; a page pixel is line where they cover half of it or more.
    const std::vector<int> covered = coverage(lines(paper, lineRadius * factor), w, h, factor);
    std::vector<char> line(covered.size());
    for (size_t i = 0; i < covered.size(); ++i)
        line[i] = covered[i] >= 128;
    line = closed(line, w, h, gapBridged);
    LineArt art;
    const std::vector<int> labels = label(line, w, h, smallestShape, art.shapes);
    art.outline = QImage(w, h, QImage::Format_ARGB32);
    art.regions = QImage(w, h, QImage::Format_RGB32);
    // Shapes are renumbered without the slivers' gaps.
    std::vector<int> renumbered(size_t(w) * h + 2, 0);
    int next = 0;
    for (int y = 0; y < h; ++y) {
        auto* outline = reinterpret_cast<QRgb*>(art.outline.scanLine(y));
        auto* regions = reinterpret_cast<QRgb*>(art.regions.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t at = size_t(y) * w + x;
            const int id = labels[at];
            if (id > 0 && !renumbered[size_t(id)])
                renumbered[size_t(id)] = ++next;
            // A closed gap or a sliver is drawn whole; elsewhere a line's edge is as soft as it covers.
            const int alpha = id > 0 ? covered[at] : covered[at] >= 128 ? covered[at] : 255;
            outline[x] = qRgba(30, 30, 34, alpha);
            regions[x] = id > 0 ? regionColour(renumbered[size_t(id)]) : qRgb(0, 0, 0);
        }
    }
    return art;
}

QImage pageIcon(const LineArt& art, QSize size)
{
    QImage icon(art.outline.size(), QImage::Format_RGB32);
    icon.fill(Qt::white);
    QPainter(&icon).drawImage(0, 0, art.outline);
    return icon.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace oskelund::packager

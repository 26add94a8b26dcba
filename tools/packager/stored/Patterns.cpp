/*
 * Makes sets of square patches for scenes in which patterns have to be told apart. A fabric is a
 * ready drawing that fills the patch, while an ornament repeats one motif four times on a plain
 * ground; both end in patch, which colours them and gives them their name. The public functions
 * differ in what they hold constant and what they vary: motif, colouring or variant. All choices
 * come from the caller's Random, so the same seed gives the same patches, and an added or moved
 * draw changes those that follow.
 */
#include "stored/Patterns.h"

#include "drawing/Colours.h"
#include "drawing/Shapes.h"
#include "stored/Variants.h"

namespace oskelund::packager {
namespace {

// The classes that a pattern's SVG uses.
struct Colouring {
    // Ends the name of each patch, as in stripes_delft, so it must differ from one colouring to
    // the next.
    const char* name;
    const char* ground;
    const char* ink;
    const char* accent;
};

// Ground, ink and accent differ in lightness too, for eyes that confuse hues.
// clang-format off
constexpr std::array<Colouring, 9> colourings = {{
    // name     ground     ink        accent
    {"delft",   "#f7f4ea", "#24508f", "#e29a2b"},
    {"navy",    "#22386b", "#f3ecd9", "#e8833a"},
    {"crimson", "#b02f35", "#fbe9d0", "#2a2440"},
    {"forest",  "#2c7048", "#eef3cf", "#f0a030"},
    {"saffron", "#f2c044", "#5c3317", "#fffaf0"},
    {"plum",    "#74408f", "#f5e2f2", "#f2b134"},
    {"rose",    "#f5b9c4", "#8c2447", "#fffaf0"},
    {"lagoon",  "#8fd8d6", "#124f5c", "#e2553d"},
    {"copper",  "#e27a2e", "#fff3df", "#4a2a1a"},
}};

// In content/art/fabrics and content/art/motifs.
constexpr std::array fabrics = {
    "stripes", "dots", "gingham", "diagonals", "zigzag", "diamonds",
    "waves", "plaid", "rings", "daisies", "triangles", "crosses",
};
// mixedOrnaments takes two variants of each, so these five give ten patches.
constexpr std::array ornaments = {"flower", "star", "medallion", "sunburst", "clover"};
// clang-format on

// Fine details need the strongest contrasts, which the first colourings have.
constexpr int ornamentColourings = 4;

// The ink is toned down, since nine patches side by side would dazzle at full contrast.
Picture patch(const QString& name, const Drawing& pattern, const Colouring& colouring)
{
    const QColor ink = mixed(colouring.ink, colouring.ground, 0.25);
    return {name + '_' + colouring.name, patchSize,
            pattern.tinted(colouring.ground, "ground").tinted(ink, "ink").tinted(colouring.accent, "accent")};
}

Picture fabric(const QString& motif, const Colouring& colouring)
{
    return patch(motif, art("fabrics/" + motif), colouring);
}

// The variant goes into the name, as in flower3_delft, because SceneBuilder takes pictures with
// equal names to be the same.
Picture ornament(const QString& name, int variant, const Colouring& colouring)
{
    const Drawing motif = variantOf(art("motifs/" + name), variant);
    // The ground has to be laid first, since the motifs do not reach the edge of the patch.
    Drawing pattern = rectangle(boxOf(patchSize), colouring.ground);
    // The area is 176 wide and centred in 200, so it runs from 12 to 188. The centres fall at 56
    // and 144 each way, and the four squares of 88 just touch.
    for (const QPointF centre : spread(4, 2, boxAround(boxOf(patchSize).center(), motifSize * 2)))
        pattern += motif.placed(boxAround(centre, motifSize));
    return patch(name + QString::number(variant), pattern, colouring);
}

// Motif and colouring are drawn once for the whole set, so the patches differ in their variant
// alone. They keep the order of the variants given.
std::vector<Picture> variantsOfOneOrnament(const std::vector<int>& variants, Random& random)
{
    const char* motif = random.pick(ornaments);
    const Colouring& colouring = colourings[random.below(ornamentColourings)];
    std::vector<Picture> patches;
    patches.reserve(variants.size());
    for (const int variant : variants)
        patches.push_back(ornament(motif, variant, colouring));
    return patches;
}

} // namespace

std::vector<Picture> unlikeFabrics(Random& random)
{
    std::vector<Picture> patches;
    // The number of patches so far picks the colouring, so each of the nine is used once. There
    // must be at least as many fabrics as colourings; now there are twelve.
    for (const char* motif : random.sample(fabrics, colourings.size()))
        patches.push_back(fabric(motif, colourings[patches.size()]));
    // Without this the colours would come in the order of the table every time.
    random.shuffle(patches);
    return patches;
}

std::vector<Picture> crossedFabrics(Random& random)
{
    // Drawn before the loop, so that every motif meets the same three colourings, which makes nine
    // patches.
    const std::vector<Colouring> chosen = random.sample(colourings, 3);
    std::vector<Picture> patches;
    for (const char* motif : random.sample(fabrics, 3)) {
        for (const Colouring& colouring : chosen)
            patches.push_back(fabric(motif, colouring));
    }
    // Breaks up the runs of three patches with the same motif.
    random.shuffle(patches);
    return patches;
}

std::vector<Picture> fabricsOfOneColouring(Random& random)
{
    const Colouring colouring = random.pick(colourings);
    std::vector<Picture> patches;
    for (const char* motif : random.sample(fabrics, 9))
        patches.push_back(fabric(motif, colouring));
    return patches;
}

std::vector<Picture> mixedOrnaments(Random& random)
{
    const Colouring& colouring = colourings[random.below(ornamentColourings)];
    std::vector<Picture> patches;
    for (const char* motif : ornaments) {
        // Each motif draws a set of variants of its own, and both of its patches come from that
        // set.
        for (const int variant : random.sample(distantVariants(random), 2))
            patches.push_back(ornament(motif, variant, colouring));
    }
    random.shuffle(patches);
    return patches;
}

std::vector<Picture> distantOrnaments(Random& random)
{
    return variantsOfOneOrnament(distantVariants(random), random);
}

std::vector<Picture> closeOrnaments(Random& random)
{
    return variantsOfOneOrnament(closeVariants(random), random);
}

} // namespace oskelund::packager

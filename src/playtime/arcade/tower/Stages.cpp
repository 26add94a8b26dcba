/*
 * Builds the colours and scenery of the stages from a table in code, and mixes the colours that
 * the blocks and the sky take. makeStages gives each design a Stage holding its colours, binds a
 * Scenery to it and lets the design's dress function place the shapes. Every shape passes through
 * add, which fades far ones towards the stage's haze, so the haze must be set before dressing
 * begins. The stages and the times of day are each built once, on first use, and shared from then
 * on.
 */
#include "playtime/arcade/tower/Stages.h"

#include "support/Random.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace oskelund::arcade::tower {

namespace {

// The shared palette of the 3D games.
constexpr auto paper = "#faf5ec", teal = "#23685f", gold = "#eeab2b", skyBlue = "#8fc3e0", grass = "#8fc26c",
               terracotta = "#c8674a", slate = "#5d6b7a", bark = "#8a6a4a", snow = "#fbfcfd";

// Places scenery round the tower, mostly in the half the camera looks at: it looks from the corner of +x
// and +z towards the opposite one, at 225 degrees.
class Scenery {
public:
    // Holds the stage by reference: the stage must outlive this object and may only be moved once
    // it is dressed.
    Scenery(Stage& stage, std::uint32_t seed) : m_stage(stage), m_random(seed) {}

    // Each call takes the next number of the stage's one generator, so adding or removing a draw
    // shifts whatever is placed after it.
    double between(double low, double high) { return low + (high - low) * m_random.fraction(); }
    // A point on the ground `distance` away at `degrees` round the tower.
    static Vector at(double distance, double degrees, double height = 0)
    {
        // Degrees run from +x towards +z: 0 gives x = distance, 90 gives z = distance.
        const double a = degrees * std::numbers::pi / 180;
        return {distance * std::cos(a), height, distance * std::sin(a)};
    }
    // A direction in view, clear of the line behind the tower when `clear`.
    double direction(bool clear = false)
    {
        const double d = between(140, 310);
        // A direction less than 14 degrees from 225 is pushed 14 further out on its own side, not
        // drawn again: 220 becomes 206, 230 becomes 244, and 205 stays. The result keeps at least
        // 14 degrees off the line and within 140 to 310.
        return clear && std::abs(d - 225) < 14 ? d + (d < 225 ? -14 : 14) : d;
    }
    void add(const QString& shape, Vector centre, Vector size, const QString& colour, double turn = 0,
             double tilt = 0)
    {
        const double distance = std::hypot(centre.x, centre.z);
        // Nothing fades within 10 units; beyond that the share of haze grows evenly to 0.7,
        // reached at 48.5. At 32 units it is 22 / 55 = 0.4. Height does not count, so stacked
        // parts fade alike.
        const double fade = std::clamp((distance - 10) / 55, 0.0, 0.7);
        m_stage.props.push_back({shape, centre, size, mix(colour, m_stage.haze, fade), turn, tilt});
    }
    void hill(Vector foot, double radius, double height, const QString& colour)
    {
        // A dome is half a ball sized as the whole one, so the doubled height gives a hill
        // `height` tall above its foot.
        add("dome", foot, {2 * radius, 2 * height, 2 * radius * between(0.8, 1.2)}, colour, between(0, 180));
    }
    void pine(Vector foot, double height, const QString& needles, const QString& cap = {})
    {
        // Cylinders are placed by their middle but cones by their base, hence the unlike offsets.
        // At a height of 4 the trunk runs from 0 to 0.8, the lower cone from 0.6 to 2.8 and the
        // upper from 1.8 to 4, so no gap shows between them.
        add("cylinder", foot + Vector{0, height * 0.1, 0}, {height * 0.1, height * 0.2, height * 0.1}, bark);
        add("cone", foot + Vector{0, height * 0.15, 0}, {height * 0.5, height * 0.55, height * 0.5}, needles);
        add("cone", foot + Vector{0, height * 0.45, 0}, {height * 0.36, height * 0.55, height * 0.36},
            cap.isEmpty() ? needles : cap);
    }
    void roundTree(Vector foot, double height, const QString& leaves, const QString& fruit = {})
    {
        add("cylinder", foot + Vector{0, height * 0.25, 0}, {height * 0.12, height * 0.5, height * 0.12},
            bark);
        // The crown starts below the trunk's end and hides it: for a height of 2 the trunk ends at
        // 1 and the crown spans 0.7 to 1.78.
        const double crown = height * 0.6;
        const Vector middle = foot + Vector{0, height * 0.62, 0};
        add("sphere", middle, {crown, crown * 0.9, crown}, leaves);
        if (fruit.isEmpty())
            return;
        for (int i = 0; i < 4; ++i) {
            const double a = between(0, 2 * std::numbers::pi), up = between(-0.3, 0.5);
            // A point on the unit ball: at height `up` its ring has the radius sqrt(1 - up * up).
            // Scaled to 0.46 of the crown's width, just under its half, the fruit sticks out of
            // the leaves.
            const Vector on{std::cos(a) * std::sqrt(1 - up * up), up, std::sin(a) * std::sqrt(1 - up * up)};
            add("sphere", middle + on * (crown * 0.46), {crown * 0.14, crown * 0.14, crown * 0.14}, fruit);
        }
    }
    void house(double distance, double degrees, const QString& wall, const QString& roof)
    {
        const double width = between(1.6, 2.6), height = between(1.3, 2.4), depth = between(1.4, 2.2);
        const Vector foot = at(distance, degrees);
        const double turn = 90 - degrees; // the gable faces the tower
        add("cube", foot + Vector{0, height / 2, 0}, {width, height, depth}, wall, turn);
        // On its edge the square measures side * sqrt(2) = width across, so the roof meets the
        // walls' top corners and rises width / 2 above them: for a width of 2, the side is 1.41
        // and the ridge 1 above the walls.
        const double side = width / std::numbers::sqrt2;
        // A cube tipped on its edge, half sunk in the walls: the wall hides the lower half of its ends.
        add("cube", foot + Vector{0, height, 0}, {side, side, depth * 0.98}, roof, turn, 45);
        const double a = turn * std::numbers::pi / 180, aside = width * 0.2; // on the roof, turned with it
        // At 0.2 of the width from the ridge, the roof is 0.3 of the width above the walls. For a
        // width of 2 that is 0.6, while the chimney spans 0.4 to 1.0, so its foot is sunk in the
        // roof.
        add("cube", foot + Vector{aside * std::cos(a), height + width * 0.35, -aside * std::sin(a)},
            {0.25, 0.6, 0.25}, slate, turn);
    }
    // The ground under the tower, and round it a wider one half lost in the haze.
    void ground(const QString& colour)
    {
        // Cones too flat to see as such: discs with no rim to catch the light.
        add("cone", {0, -0.002, 0}, {28, 0.002, 28}, colour);
        // Centred on the tower, this disc gets no fade from add, so the haze is mixed in here. It
        // lies lower than the inner disc, or the two would share a plane.
        add("cone", {0, -0.02, 0}, {240, 0.002, 240}, mix(colour, m_stage.haze, 0.45));
    }
    // Water as far as the eye goes, and the tower on an island in it.
    void water(const QString& colour, double islandRadius, const QString& island)
    {
        add("cone", {0, -0.16, 0}, {240, 0.002, 240}, colour);
        // The island reaches from -0.2, below the water, up to 0, the level on which the scenery
        // stands.
        add("cylinder", {0, -0.1, 0}, {2 * islandRadius, 0.2, 2 * islandRadius}, island);
    }

private:
    Stage& m_stage;
    Random m_random;
};

using Dress = std::function<void(Scenery&)>;

void meadow(Scenery& s)
{
    // A hill every 13 degrees, shifted by at most 4, covers the view evenly where free draws could
    // leave gaps.
    for (int i = 0; i < 14; ++i)
        s.hill(Scenery::at(s.between(34, 52), 140 + i * 13 + s.between(-4, 4)), s.between(7, 12),
               s.between(2, 4), i % 2 ? "#79b061" : "#5f9a55");
    // Small things this near would vanish behind the tower, so they keep clear of its line.
    for (int i = 0; i < 9; ++i)
        s.hill(Scenery::at(s.between(6, 11), s.direction(true)), s.between(0.4, 0.8), s.between(0.35, 0.6),
               "#6aa75a");
    for (int i = 0; i < 24; ++i)
        s.add("sphere", Scenery::at(s.between(2.5, 9), s.direction(true), 0.08), {0.16, 0.16, 0.16},
              i % 3 ? gold : paper);
}

void seaside(Scenery& s)
{
    s.water("#5fa7c6", 9, "#ecd8ac");
    s.hill(Scenery::at(46, 208), 9, 3.5, "#7fb46a");
    const Vector light = Scenery::at(46, 208);
    // The lighthouse starts at 2.5, inside the hill of 3.5, and ends at 6.5, where its cone
    // stands. The band is 1.02 wide against 1, so that it shows outside the wall.
    s.add("cylinder", light + Vector{0, 4.5, 0}, {1, 4, 1}, paper);
    s.add("cylinder", light + Vector{0, 5.4, 0}, {1.02, 0.7, 1.02}, terracotta);
    s.add("cone", light + Vector{0, 6.5, 0}, {1.3, 1, 1.3}, terracotta);
    for (int i = 0; i < 4; ++i) {
        const double degrees = s.direction(true), distance = s.between(14, 26);
        const Vector hull = Scenery::at(distance, degrees, 0.05);
        // A turn of 90 - degrees would set the hull across the line to the tower; the further 90
        // lays its long side along that line.
        s.add("cube", hull, {1.4, 0.35, 0.55}, i % 2 ? terracotta : paper, 90 - degrees + 90);
        s.add("cone", hull + Vector{0, 0.15, 0}, {0.7, 1.5, 0.08}, paper, 90 - degrees + 90);
    }
    for (int i = 0; i < 10; ++i)
        s.hill(Scenery::at(s.between(7.5, 9.5), s.direction(true)), s.between(0.3, 0.7), s.between(0.2, 0.5),
               "#9aa4ab");
}

void peaks(Scenery& s)
{
    for (int i = 0; i < 10; ++i) {
        const Vector foot = Scenery::at(s.between(50, 66), 135 + i * 18 + s.between(-5, 5));
        const double radius = s.between(10, 15), height = s.between(11, 19);
        s.add("cone", foot, {2 * radius, height, 2 * radius}, i % 2 ? "#6f7e8e" : "#7d8c9b");
        // The cap carries on the mountain's slope: at 0.66 of the height, a cone is 0.34 of its
        // foot's width, 2 * radius * 0.34 = 0.68 * radius. For a radius of 10 and a height of 15,
        // the cap starts at 9.9, is 6.8 wide and ends at 15.
        s.add("cone", foot + Vector{0, height * 0.66, 0}, {radius * 0.68, height * 0.34, radius * 0.68},
              snow);
    }
    for (int i = 0; i < 8; ++i)
        s.hill(Scenery::at(s.between(22, 32), 145 + i * 21), s.between(7, 11), s.between(2, 3.5), "#8fae78");
    for (int i = 0; i < 9; ++i) {
        const double size = s.between(0.4, 1.1);
        // Raised by 0.3 of its size but 0.8 of it tall, an untilted rock is sunk by a tenth of its
        // size.
        s.add("cube", Scenery::at(s.between(5, 10), s.direction(true), size * 0.3), {size, size * 0.8, size},
              "#8d98a3", s.between(0, 90), s.between(-15, 15));
    }
}

void dunes(Scenery& s)
{
    for (int i = 0; i < 13; ++i)
        s.hill(Scenery::at(s.between(16, 44), 135 + i * 14 + s.between(-4, 4)), s.between(6, 13),
               s.between(1.5, 3.5), i % 2 ? "#dfb476" : "#e6c086");
    for (int i = 0; i < 6; ++i) {
        const Vector foot = Scenery::at(s.between(5, 12), s.direction(true));
        const double height = s.between(1.2, 2);
        s.add("cylinder", foot + Vector{0, height / 2, 0}, {0.32, height, 0.32}, "#5f9a55");
        s.add("cylinder", foot + Vector{0.3, height * 0.62, 0}, {0.2, height * 0.35, 0.2}, "#5f9a55");
        s.add("cylinder", foot + Vector{-0.28, height * 0.5, 0}, {0.2, height * 0.28, 0.2}, "#5f9a55");
        // The crossbar runs from -0.31 to 0.31 at a height where both arms have begun, and so
        // joins them to the trunk.
        s.add("cube", foot + Vector{0, height * 0.46, 0}, {0.62, 0.16, 0.16}, "#5f9a55");
    }
}

void forest(Scenery& s)
{
    for (int i = 0; i < 44; ++i) {
        // Drawn first, because the distance decides the direction: only trees nearer than 12 must
        // keep clear of the tower's line.
        const double distance = s.between(6, 32);
        s.pine(Scenery::at(distance, s.direction(distance < 12)), s.between(2.2, 5.5),
               i % 3 ? "#3f7a52" : "#4d8a5c");
    }
    for (int i = 0; i < 8; ++i)
        s.hill(Scenery::at(s.between(40, 55), 140 + i * 22), s.between(10, 16), s.between(4, 7), "#3f7a52");
}

void town(Scenery& s)
{
    const QString walls[] = {paper, "#f1d9b5", "#e7c9c0", "#d9e2cf", "#dfe6ee"};
    // Odd houses stand in a near ring and even ones in a far ring, so neighbours in angle do not
    // crowd each other. Five walls and three roof steps repeat only after 15 houses.
    for (int i = 0; i < 24; ++i)
        s.house(i % 2 ? s.between(8, 14) : s.between(16, 26), 140 + i * 7.3 + s.between(-2, 2), walls[i % 5],
                i % 3 ? terracotta : slate);
    for (int i = 0; i < 10; ++i)
        s.roundTree(Scenery::at(s.between(6, 20), s.direction(true)), s.between(1.6, 2.6), "#6aa75a");
}

void lake(Scenery& s)
{
    s.water("#7fa3b8", 6, "#a7b58a");
    for (int i = 0; i < 18; ++i)
        s.hill(Scenery::at(s.between(40, 52), 130 + i * 11), s.between(7, 11), s.between(2, 4), "#4f6a5a");
    for (int i = 0; i < 12; ++i)
        s.pine(Scenery::at(s.between(32, 38), 140 + i * 15 + s.between(-4, 4)), s.between(3, 5), "#3d5c4e");
    // A jetty from the shore outwards: the pieces are 1 long and 0.9 apart, so each overlaps the
    // next by 0.1.
    for (int i = 0; i < 5; ++i)
        s.add("cube", Scenery::at(5.5 + i * 0.9, 250, 0.08), {0.8, 0.1, 1}, bark, 90 - 250);
    for (int i = 0; i < 14; ++i)
        s.add("cylinder", Scenery::at(s.between(5.6, 6.4), s.direction(true), 0.35), {0.06, 0.7, 0.06},
              "#6d7f45");
}

void snowfield(Scenery& s)
{
    for (int i = 0; i < 12; ++i)
        s.hill(Scenery::at(s.between(34, 50), 135 + i * 15), s.between(8, 13), s.between(3, 6),
               i % 2 ? "#e9eff4" : "#f6f9fb");
    for (int i = 0; i < 30; ++i) {
        const double distance = s.between(7, 28);
        s.pine(Scenery::at(distance, s.direction(distance < 12)), s.between(2, 4.5), "#4f7d64", snow);
    }
    const Vector foot = Scenery::at(5, 198);
    // The balls overlap so that they look joined: the lowest ends at 0.925, the middle one spans
    // 0.81 to 1.49, and the head starts at 1.42.
    s.add("sphere", foot + Vector{0, 0.45, 0}, {1, 0.95, 1}, snow);
    s.add("sphere", foot + Vector{0, 1.15, 0}, {0.7, 0.68, 0.7}, snow);
    s.add("sphere", foot + Vector{0, 1.65, 0}, {0.46, 0.46, 0.46}, snow);
    s.add("cone", foot + Vector{0.2, 1.65, 0.2}, {0.1, 0.35, 0.1}, "#e8843a", 45, -90);
    s.add("cylinder", foot + Vector{0, 1.95, 0}, {0.34, 0.3, 0.34}, slate);
}

void orchard(Scenery& s)
{
    // Rows run along z and step away from the tower in x, from -5 to -14.6; the small shifts
    // loosen the grid.
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 9; ++i) {
            const Vector foot{-5.0 - row * 3.2 + s.between(-0.3, 0.3), 0,
                              7.0 - i * 3.1 + s.between(-0.3, 0.3)};
            if (std::hypot(foot.x, foot.z) > 4.5)
                s.roundTree(foot, s.between(2, 2.8), "#5f9a55", i % 2 ? "#e8543a" : gold);
        }
    // Built as house builds its own: a side of 4 / sqrt(2) tipped by 45 degrees is 4 across, like
    // the walls, and -160 is 90 - 250, which turns the gable to the tower.
    const Vector barn = Scenery::at(36, 250);
    s.add("cube", barn + Vector{0, 2, 0}, {4, 4, 6}, "#b5533c", -160);
    s.add("cube", barn + Vector{0, 4, 0}, {4 / std::numbers::sqrt2, 4 / std::numbers::sqrt2, 5.9}, slate,
          -160, 45);
    for (int i = 0; i < 10; ++i)
        s.hill(Scenery::at(s.between(42, 55), 140 + i * 17), s.between(9, 14), s.between(3, 5), "#7fb46a");
}

// `dress` must be set, as calling an empty std::function throws.
struct Design {
    QString sky, haze, ground, firstBlock, secondBlock; // no ground where a stage stands in water
    Dress dress;
};

std::vector<Stage> makeStages()
{
    // The order here is the order of the stages, and a design's place also gives its screen name
    // and its seed. Too short a list still compiles and leaves designs without a dress.
    const Design designs[stageCount] = {
        {"#b9dff1", "#cfe6dc", "#8fc26c", teal, gold, meadow},
        {"#bfe4f3", "#cde8f0", {}, terracotta, "#f4dcae", seaside},
        {"#cbdeec", "#dbe6ee", "#b7c79f", skyBlue, teal, peaks},
        {"#f4dfba", "#f5e6c8", "#e9c68f", terracotta, gold, dunes},
        {"#cfe7d8", "#d9ebdf", "#6f9f57", gold, grass, forest},
        {"#d5e7f2", "#e1ecf2", "#cdbda6", teal, terracotta, town},
        {"#f3c9a1", "#f2d4b8", {}, slate, gold, lake},
        {"#dde9f2", "#e8eff5", "#f3f6f8", skyBlue, terracotta, snowfield},
        {"#cde9ef", "#dcefe9", "#9dcb75", teal, terracotta, orchard},
    };
    std::vector<Stage> all;
    for (int i = 0; i < stageCount; ++i) {
        const Design& d = designs[i];
        Stage stage{"STK_Level" + QString::number(i + 1), d.sky, d.haze, d.firstBlock, d.secondBlock, {}};
        // Seeds run from 101 to 109 by place, so moving a design in the table changes its layout
        // too.
        Scenery scenery(stage, std::uint32_t(101 + i));
        if (!d.ground.isEmpty())
            scenery.ground(d.ground);
        d.dress(scenery);
        all.push_back(std::move(stage));
    }
    return all;
}

int channel(const QString& colour, int at)
{
    // Channel 1 of "#23685f" is "68", which is 104. Text that is not hexadecimal reads as 0.
    return colour.mid(1 + 2 * at, 2).toInt(nullptr, 16);
}

} // namespace

// Mixes red, green and blue one by one: "#23685f" and "#eeab2b" at 0.5 give 136.5, 137.5 and 69,
// rounded to 137, 138 and 69, or "#898a45".
QString mix(const QString& from, const QString& to, double share)
{
    QString out = "#";
    for (int i = 0; i < 3; ++i) {
        const double value = channel(from, i) + (channel(to, i) - channel(from, i)) * share;
        // The clamp keeps a share outside 0 to 1 from leaving the two-digit range, and the padding
        // writes 5 as "05"; a shorter text would shift the later channels.
        out += QString::number(std::clamp(int(std::lround(value)), 0, 255), 16).rightJustified(2, '0');
    }
    return out;
}

QString Stage::blockColour(int number) const
{
    // A cosine wave: block 0 has the first colour, 4 the half-way mix, 8 the second colour and 16
    // the first again. Near both ends the colour changes slowly.
    const double share = (1 - std::cos(2 * std::numbers::pi * number / 16)) / 2;
    return mix(firstBlock, secondBlock, share);
}

QString Stage::skyAt(const TimeOfDay& time) const
{
    // Midday's share of 0 leaves the stage's own sky.
    return mix(sky, time.skyTint, time.tintShare);
}

const std::vector<Stage>& stages()
{
    // Built on the first call; the reference stays good until the program ends.
    static const std::vector<Stage> all = makeStages();
    return all;
}

const std::vector<TimeOfDay>& timesOfDay()
{
    static const std::vector<TimeOfDay> all = {
        {"#fff0d8", 0.95, "#ffe4c4", 0.18}, // morning
        {"#ffffff", 1.0, "#ffffff", 0},     // midday
        {"#ffd7ad", 0.9, "#f6c29c", 0.3},   // evening
    };
    return all;
}

const TimeOfDay& timeOfDayOfRound(int round)
{
    const auto& all = timesOfDay();
    // Round 0 gives place 1, midday, then come evening, morning and midday again. `round` must be
    // at least -1, since a negative remainder is no valid index.
    return all[std::size_t((round + 1) % int(all.size()))];
}

} // namespace oskelund::arcade::tower

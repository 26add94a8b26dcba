/*
 * Derives a picture's name, box and offset from the part's own measures alone, so whoever draws a
 * picture and whoever shows it arrive at the same values without sharing a table.
 */
#include "playtime/arcade/jump/Looks.h"

#include <cmath>

namespace oskelund::arcade::jump {

namespace {

constexpr double margin = 0.1; // round each picture, for its edge and its soft shadow

int hundredths(double units)
{
    // Rounds instead of cutting off, so a length of 2.3 that is held as a hair less still gives
    // 230 in the name.
    return int(std::lround(units * 100));
}

double barLength(const Part& part)
{
    return std::hypot(part.end.x - part.start.x, part.end.y - part.start.y);
}

} // namespace

QString partPicture(const Part& part, int colour)
{
    if (part.shape == Part::Shape::Arc)
        return QStringLiteral("playtime/jump_arc_%1_%2_%3")
            .arg(hundredths(part.radius))
            .arg(hundredths(part.sweep))
            .arg(colour);
    return QStringLiteral("playtime/jump_bar_%1x%2_%3")
        .arg(hundredths(barLength(part)))
        .arg(hundredths(part.thickness))
        .arg(colour);
}

bool inAQuarter(const Part& part)
{
    return part.shape == Part::Shape::Arc && part.sweep <= 90;
}

Point partPictureSize(const Part& part)
{
    if (inAQuarter(part)) {
        const double side = part.radius + part.thickness / 2 + 2 * margin;
        return {side, side};
    }
    if (part.shape == Part::Shape::Arc) {
        const double side = 2 * (part.radius + part.thickness / 2 + margin);
        return {side, side};
    }
    return {barLength(part) + part.thickness + 2 * margin, part.thickness + 2 * margin};
}

Point partPictureOffset(const Part& part)
{
    if (!inAQuarter(part))
        return {};
    // Puts the ring's middle one margin inside the picture's lower left corner: radius 2.3 with
    // thickness 0.4 gives a side of 2.7 and an offset of 1.25 each way.
    const double half = partPictureSize(part).x / 2 - margin;
    return {half, half};
}

QString ballPicture(int look, int colour)
{
    return QStringLiteral("playtime/jump_ball_%1_%2").arg(look).arg(colour);
}

QString pictureFile(const QString& picture)
{
    return "images/" + picture + ".png";
}

} // namespace oskelund::arcade::jump

/*
 * Turns points of a layout into fixed pictures that mark empty places, with the top-left corners
 * that a puzzle needs.
 */
#pragma once

#include "games/Placement.h"

namespace oskelund {

// The outline of an empty place, as large as what belongs there.
struct Gap {
    const char* picture;
    QSize size;

    FixedPicture centredAt(QPointF centre, double scale) const
    {
        return {imageFile(picture), oskelund::centredAt(centre, size, scale), scale};
    }

    // One gap for each foot, in the same order. At scale 1, pictureGap on a foot at (500, 900) has
    // its corner at (304, 500).
    std::vector<FixedPicture> standingAt(const std::vector<QPointF>& feet, double scale) const
    {
        std::vector<FixedPicture> gaps;
        gaps.reserve(feet.size());
        for (const QPointF foot : feet)
            gaps.push_back({imageFile(picture), oskelund::standingAt(foot, size, scale), scale});
        return gaps;
    }
};

inline constexpr Gap wordGap{"gap_word", {256, 86}};
inline constexpr Gap pictureGap{"gap_picture", {196, 200}};
inline constexpr Gap numberGap{"gap_number", {256, 256}};

} // namespace oskelund

#pragma once

#include "drawing/Drawing.h"

// The compositions that game icons are made of. Games of one kind share a motif and differ in its pictures.
// Each fits the disc that fills an icon.
namespace oskelund::packager::motif {

inline constexpr QSize iconSize{128, 128};

Drawing alone(const Drawing& subject);
// A scene that is wider than it is high.
Drawing wide(const Drawing& scene);
Drawing pair(const Drawing& left, const Drawing& right);
// In two rows of two.
Drawing four(const Drawing& a, const Drawing& b, const Drawing& c, const Drawing& d);

// The place of an answer.
Drawing gap();
Drawing figures(const QString& sum);
Drawing wordCard(const QString& word);

Drawing named(const Drawing& subject);
Drawing negated(const Drawing& subject);
Drawing sorted(const Drawing& left, const Drawing& right);
Drawing sorted(const Drawing& scene); // too detailed to be shown twice
Drawing continued(const Drawing& first, const Drawing& second);
Drawing assembled(const Drawing& part, const Drawing& detail, const Drawing& whole);

// A small sign on the rim.
Drawing badge(const Drawing& sign);

} // namespace oskelund::packager::motif

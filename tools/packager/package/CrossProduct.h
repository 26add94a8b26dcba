#pragma once

#include "package/Package.h"

namespace oskelund::packager {

// One value for each attribute of a picture.
using Attributes = std::vector<int>;

// Every combination of values, in counting order. Each attribute has as many as its entry says, from `first`.
std::vector<Attributes> crossProduct(const std::vector<int>& valueCounts, int first = 0);

// As they stand in a picture's name: "0120".
QString digits(const Attributes& attributes);

// Adds <table>_<digits> and its row.
void addToTable(Package& package, PictureTable table, const Attributes& attributes, QSize size,
                const Drawing& drawing, int type = 0);

// Adds <table>_<first part's digits>_<second part's digits> and its row.
void addWholeToTable(Package& package, PictureTable table, const Attributes& first, const Attributes& second,
                     QSize size, const Drawing& drawing);

} // namespace oskelund::packager

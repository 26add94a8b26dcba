#pragma once

#include <QRectF>

// Where things lie on the board that the daily path winds across, as fractions of it from its top left.
namespace oskelund {

QRectF stepBox(int step, int length);
QRectF finishBox(int length);

} // namespace oskelund

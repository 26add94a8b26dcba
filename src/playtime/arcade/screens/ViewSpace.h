#pragma once

#include "playtime/arcade/Space.h"

#include <QQuaternion>
#include <QString>
#include <QUrl>
#include <QVector3D>

// Where the rules of the 3D games meet their views: Qt's types stay out of the rules.
namespace oskelund {

struct Services;

// A point and a turn of the rules' space in the view's, whose axes are the same.
inline QVector3D toQt(arcade::Vec3 v)
{
    return {float(v.x), float(v.y), float(v.z)};
}
inline QQuaternion toQt(arcade::Quat q)
{
    return {float(q.w), float(q.x), float(q.y), float(q.z)};
}

// The folder of a game's models in the package, as an address to which the view adds a model's file name.
QUrl modelFolder(const Services& services, const QString& game);

} // namespace oskelund

#pragma once

namespace oskelund::packager {

class Package;

// They are composed from the games' own pictures, so all families must have been added.
void addGameIcons(Package& package);

} // namespace oskelund::packager

/*
 * Runs the command that the first argument names, looked up in a table that also holds the usage
 * texts. The program returns 0 on success, 1 if the command throws, and 2 after printing the usage
 * if no command matches.
 */
#include "Commands.h"

#include <QGuiApplication>

#include <iostream>

using namespace oskelund;

namespace {

struct Command {
    const char* name;
    // Only printed, never parsed, so it has to be kept in step with the options that the command
    // declares.
    const char* usage;
    void (*run)(const QStringList& arguments);
};

constexpr Command commands[] = {
    {"dump", "--game G (--level L | --all-levels) [--lang EN] [--seed 1] [--count 1]", inspect::dump},
    {"shot", "--game G --level L [--lang EN] [--seed 1] [--solved] --out FILE.png", inspect::shot},
    {"sheet", "--game G [--lang EN] [--seed 1] [--levels L,L...] --out FILE.png", inspect::sheet},
    {"say", "--game G --level L [--lang EN] [--seed 1] --out FILE.wav", inspect::say},
    {"family", "PREFIX_OR_GLOB... [--most N] [--cell PIXELS] --out FILE.png", inspect::family},
};

} // namespace

int main(int argc, char* argv[])
{
    // Both are set before the application object exists, since Qt picks its platform when that is
    // made. Neither a display nor a graphics card is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);

    const auto command =
        std::ranges::find_if(commands, [&](const Command& each) { return arguments.value(0) == each.name; });
    if (command == std::end(commands)) {
        for (const Command& each : commands)
            std::cerr << "inspect " << each.name << ' ' << each.usage << '\n';
        return 2;
    }
    try {
        // The command's name stays in front, where QCommandLineParser expects the program's name
        // and skips it.
        command->run(arguments);
    } catch (const std::exception& error) {
        std::cerr << "inspect: " << error.what() << '\n';
        return 1;
    }
}

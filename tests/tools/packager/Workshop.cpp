/*
 * Gives each test its own folders and runs the packager in them, and keeps one Qt application
 * alive around all tests for drawing text. Failures surface through make as exceptions, which
 * fault turns into their message.
 */
#include "Workshop.h"

#include "Files.h"
#include "support/Error.h"
#include "testing/Folders.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace oskelund::packager {
namespace {

class Fonts final : public testing::Environment {
    void SetUp() override
    {
        // Qt reads this when the application is constructed, so it must be set before; no display
        // is then needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_application.emplace(m_argumentCount, nullptr);
    }
    void TearDown() override { m_application.reset(); }

    // The application keeps a reference to this count, so it must live at least as long.
    int m_argumentCount = 0;
    std::optional<QGuiApplication> m_application;
};

// Registers before main runs; GoogleTest then owns the object and deletes it.
const auto* const fonts = testing::AddGlobalTestEnvironment(new Fonts);

} // namespace

Workshop::Workshop()
{
    folders = {.content = m_root.filePath("content"),
               .noto = test::sourceDir() + "/node_modules/@iconify-json/noto",
               .cache = m_root.filePath("cache"),
               .package = m_root.filePath("package")};
}

void Workshop::write(const QString& contentFile, const QByteArray& bytes) const
{
    writeFile(folders.content + '/' + contentFile, bytes);
}

int Workshop::make(const Family& family) const
{
    int outOfDate = 0;
    // Calling an empty std::function would throw, so a family that describes nothing takes its
    // place.
    makePackage(
        folders, family ? family : [](Package&) {}, [&](int, int) { ++outOfDate; });
    return outOfDate;
}

std::string Workshop::fault(const Family& family) const
{
    try {
        make(family);
        return {};
    } catch (const Error& error) {
        return error.what();
    }
}

} // namespace oskelund::packager

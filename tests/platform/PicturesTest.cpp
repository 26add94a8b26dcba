#include "platform/Pictures.h"
#include "harness/Fakes.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

TEST(Pictures, NoneIsLoadedFromOutsideThePackage)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("package/images"));
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder.filePath("package/images/inside.png")));
    ASSERT_TRUE(red.save(folder.filePath("outside.png")));

    Pictures pictures(folder.filePath("package"));
    EXPECT_FALSE(pictures.image("images/inside.png").isNull());
    const ExpectedWarnings warnings;
    for (const QString& file :
         {QString("../outside.png"), QString("images/../../outside.png"), folder.filePath("outside.png")}) {
        EXPECT_TRUE(pictures.image(file).isNull()) << qPrintable(file);
    }
    EXPECT_EQ(warnings.messages().size(), 3);
}

} // namespace
} // namespace oskelund::test

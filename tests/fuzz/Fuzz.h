#pragma once

#include <QByteArray>
#include <QLoggingCategory>

#include <cstdint>

// libFuzzer's side of a fuzz target. Each program includes this once, and defines fuzz().
namespace oskelund::test {

void fuzz(const QByteArray& input);

inline void require(bool holds, const char* promise)
{
    if (!holds)
        qFatal("Broken promise: %s", promise);
}

} // namespace oskelund::test

// NOLINTBEGIN(readability-identifier-naming, misc-definitions-in-headers)
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules("oskelund.warning=false");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    oskelund::test::fuzz(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
// NOLINTEND(readability-identifier-naming, misc-definitions-in-headers)

#include <QQmlEngine>

#include <gtest/gtest.h>

#include "Support/QmlSupport.h"

namespace {

// The families add their image providers themselves; each engine must still get every one, and
// an engine of its own (an engine deletes its providers when it goes).
TEST(QmlSupport, EveryEngineServesEveryImageProvider)
{
    QQmlEngine first;
    QQmlEngine second;
    setUpQmlEngine(first);
    setUpQmlEngine(second);
    for (const char *id : {"appicon", "windowicon", "fileicon"}) {
        QQmlImageProviderBase *provider = first.imageProvider(QLatin1String(id));
        EXPECT_TRUE(provider) << id;
        EXPECT_NE(provider, second.imageProvider(QLatin1String(id))) << id;
    }
}

} // namespace

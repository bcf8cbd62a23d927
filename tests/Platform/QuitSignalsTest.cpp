#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

#include "Platform/QuitSignals.h"

namespace {

// SIGTERM ends the event loop the normal way (quit), so what runs at quit runs.
TEST(QuitSignals, TerminationQuitsTheEventLoop)
{
    QuitSignals::install();
    QEventLoop loop;
    bool timedOut = false;
    QTimer::singleShot(5000, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    loop.exec();
    EXPECT_FALSE(timedOut);
}

} // namespace

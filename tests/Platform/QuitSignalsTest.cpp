#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

#include "Platform/QuitSignals.h"

namespace {

// SIGTERM ends the application's event loop the normal way (quit), so what runs at quit runs.
// The application's own loop, as in the program: a quit also stops every loop started after
// it, until that loop ends and clears the request.
TEST(QuitSignals, TerminationQuitsTheEventLoop)
{
    QuitSignals::install();
    QSignalSpy aboutToQuit(QCoreApplication::instance(), &QCoreApplication::aboutToQuit);
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    timeout.start(5000);
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(aboutToQuit.count(), 1);
}

} // namespace

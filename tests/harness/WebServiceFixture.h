#pragma once

#include <QHash>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "Support/Endpoints.h"
#include "Support/HttpClient.h"
#include "Support/Keychain.h"
#include "fakes/FakeSecretStore.h"
#include "harness/LoopbackHttpServer.h"
#include "harness/TempConfig.h"

// For tests of web services: a settings store of its own, a keychain over an in-memory store,
// an HTTP client, and a loopback server that the service rows point at.
class WebServiceTest : public ::testing::Test
{
protected:
    using Answer = LoopbackHttpServer::Answer;
    using Request = LoopbackHttpServer::Request;
    // Answers every request; the default answers 404.
    std::function<Answer(const Request &)> respond = [](const Request &) { return Answer{404, "{}"}; };

    TempConfig config;
    Preferences prefs{UserDefaults::standard()};
    FakeSecretStore store;
    Keychain keychain{store};
    HttpClient http;
    LoopbackHttpServer server{LoopbackHttpServer::RequestResponder([this](const Request &r) { return respond(r); })};

    WebServiceTest()
    {
        for (const char *row : {Endpoints::finnhub, Endpoints::coingecko, Endpoints::cryptoExchange,
                                Endpoints::forecast})
            Endpoints::setOverride(row, server.url());
        Endpoints::setOverride(Endpoints::geocoding, server.url(QStringLiteral("/v1/search")));
    }
    ~WebServiceTest() override
    {
        for (const char *row : {Endpoints::finnhub, Endpoints::coingecko, Endpoints::cryptoExchange,
                                Endpoints::forecast, Endpoints::geocoding})
            Endpoints::setOverride(row, {});
    }

    // Stores or removes a key through the keychain, so what it remembers stays true.
    void setKey(const char *account, const std::optional<QString> &key)
    {
        bool done = false;
        keychain.set(key, QLatin1String(account), nullptr, [&](bool) { done = true; });
        EXPECT_TRUE(waitFor([&] { return done; }));
    }

    // The requests whose path is `path`, in order.
    QList<Request> requestsTo(const QString &path) const
    {
        QList<Request> found;
        for (const Request &r : server.recorded()) {
            if (r.target.path() == path)
                found.append(r);
        }
        return found;
    }

    static bool waitFor(const std::function<bool()> &condition, int ms = 5000)
    {
        return QTest::qWaitFor(condition, ms);
    }
};

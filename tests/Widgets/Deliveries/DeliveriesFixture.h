#pragma once

#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Preferences.h"
#include "Support/Endpoints.h"
#include "Support/HttpClient.h"
#include "Support/Keychain.h"
#include "fakes/FakeNotifier.h"
#include "fakes/FakeSecretStore.h"
#include "harness/LoopbackHttpServer.h"
#include "harness/TempConfig.h"

// Carrier and tracking pages are opened in the browser, never fetched: tests see their real
// addresses rather than the closed local port the test main gives every row.
inline const bool carrierPagesAsBuiltIn = [] {
    for (const char *row : {Endpoints::trackingPage, Endpoints::carrierAmazon, Endpoints::carrierDhl,
                            Endpoints::carrierFedex, Endpoints::carrierGls, Endpoints::carrierPoste,
                            Endpoints::carrierUps, Endpoints::carrierUsps})
        Endpoints::setOverride(row, Endpoints::builtIn(row));
    return true;
}();

// Settings in a folder of their own, keys in memory, a recording notifier, a fake clock and
// one loopback server that answers each path with what the test set for it.
class DeliveriesFixture : public ::testing::Test
{
protected:
    using Answer = LoopbackHttpServer::Answer;
    using Request = LoopbackHttpServer::Request;

    DeliveriesFixture()
    {
        for (const char *row : {Endpoints::parcelApi, Endpoints::seventeenTrackApi})
            Endpoints::setOverride(row, server.url());
        prefs.setEnabledWidgets({WidgetKind::deliveries});
    }
    ~DeliveriesFixture() override
    {
        for (const char *row : {Endpoints::parcelApi, Endpoints::seventeenTrackApi})
            Endpoints::setOverride(row, {});
    }

    void putKey(const QString &account, const QByteArray &key)
    {
        store.put(QString(Keychain::service), account, key);
    }
    // Through the keychain, as the settings and the key setup do.
    void setKey(const QString &account, const std::optional<QString> &key)
    {
        bool done = false;
        keychain.set(key, account, nullptr, [&](bool) { done = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 3000));
    }
    void removeKey(const QString &account) { setKey(account, std::nullopt); }

    // Runs an operation that reports its end, and waits for it.
    static void await(const std::function<void(std::function<void()>)> &operation)
    {
        bool done = false;
        operation([&] { done = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    }

    QList<Request> requestsTo(const QString &path) const
    {
        QList<Request> found;
        for (const Request &r : server.recorded()) {
            if (r.target.path() == path)
                found.append(r);
        }
        return found;
    }

    std::function<QDateTime()> clockFunction()
    {
        return [this] { return clock; };
    }

    TempConfig config;
    Preferences prefs{UserDefaults::standard()};
    FakeSecretStore store;
    Keychain keychain{store};
    FakeNotifier notifier;
    HttpClient http;
    QDateTime clock{QDate(2024, 5, 3), QTime(10, 0), QTimeZone::utc()};
    // Path → answer; a path without one gets a 404 with an empty body.
    QHash<QString, std::function<Answer(const Request &)>> routes;
    LoopbackHttpServer server{LoopbackHttpServer::RequestResponder([this](const Request &r) {
        const auto route = routes.constFind(r.target.path());
        return route != routes.cend() ? (*route)(r) : Answer{404, {}};
    })};
};

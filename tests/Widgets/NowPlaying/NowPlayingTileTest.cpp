/*
 * Loads the NowPlayingWidget in a QML engine and checks what it shows without a track and then
 * with one playing. The track goes from FakePlayerBus through the service to the tile, which finds
 * the service through setShared(), so that is called before the tile is created. A local server
 * supplies the picture.
 */
#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include "Support/QmlSupport.h"
#include "Widgets/NowPlaying/NowPlayingService.h"
#include "FakePlayerBus.h"
#include "harness/FreshPreferences.h"
#include "harness/ItemTexts.h"
#include "harness/LoopbackHttpServer.h"

namespace {

// Searches by objectName at any depth and returns null when nothing matches.
QQuickItem *child(QObject *root, const char *name)
{
    return root->findChild<QQuickItem *>(QLatin1String(name));
}

TEST(NowPlayingTile, EmptyThenATrackWithArtwork)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Every path gets the same picture. The PNG is captured by reference, so it has to be declared
    // before the server and outlive it.
    LoopbackHttpServer server([&](const QUrl &) { return LoopbackHttpServer::Answer{.body = png, .contentType = "image/png"}; });

    FreshPreferences prefs;
    FakePlayerBus bus;
    HttpClient http;
    NowPlayingService service({.prefs = prefs.prefs.get(), .bus = &bus, .http = &http, .repollMs = 10});
    NowPlayingService::setShared(&service);

    QQmlEngine engine;
    setUpQmlEngine(engine);
    QQmlComponent component(&engine);
    component.setData("import Tamsel\nNowPlayingWidget {}", QUrl(QStringLiteral("qrc:/test/NowPlaying.qml")));
    std::unique_ptr<QObject> tile(component.create());
    ASSERT_TRUE(tile) << component.errorString().toStdString();
    auto *item = qobject_cast<QQuickItem *>(tile.get());
    EXPECT_EQ(itemTexts(item), (QStringList{QStringLiteral("Not Playing"), QStringLiteral("Music player or Spotify")}));
    EXPECT_EQ(child(item, "playPause")->property("symbol").toString(), QStringLiteral("play.fill"));
    EXPECT_EQ(child(item, "progressFill")->width(), 0);

    bus.players = {{QStringLiteral("org.mpris.MediaPlayer2.vlc"),
                    FakePlayerBus::player(QStringLiteral("Playing"), QStringLiteral("Tune"), 20,
                                          server.url(QStringLiteral("/a.png")).toString())}};
    // The service is never started here; this single read brings in the track.
    service.poll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.hasTrack(); }, 3000));
    EXPECT_EQ(itemTexts(item), (QStringList{QStringLiteral("Tune"), QStringLiteral("Artist")}));
    EXPECT_EQ(child(item, "playPause")->property("symbol").toString(), QStringLiteral("pause.fill"));
    // 10 s into a 20 s track.
    EXPECT_NEAR(child(item, "progressFill")->width(), 60, 2);
    QQuickItem *artwork = child(item, "artworkImage");
    // The picture is downloaded and decoded after the texts have changed, so it needs a wait of
    // its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return artwork->property("status").toInt() == 1; }, 5000)); // Image.Ready
    EXPECT_TRUE(artwork->isVisible());

    // The tile goes first, while the service it shows is still set. The shared pointer is then
    // cleared because the service is a local variable and ends with this test.
    tile.reset();
    NowPlayingService::setShared(nullptr);
}

} // namespace

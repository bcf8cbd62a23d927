#pragma once

#include <QList>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include "Platform/DesktopApps.h"

// Records what was asked to open, start or show and answers with a chosen result at once;
// installs itself as the shared instance for its lifetime.
class FakeDesktopApps : public DesktopApps
{
public:
    FakeDesktopApps() { DesktopApps::setShared(this); }
    ~FakeDesktopApps() override { DesktopApps::setShared(nullptr); }

    void openDefaultApplication(const QString &mimeType, Done done = {}) override
    {
        opened.append(mimeType);
        if (done)
            done(result);
    }
    void openUrl(const QUrl &url, Done done = {}) override
    {
        urls.append(url);
        answer(std::move(done));
    }
    void launch(const QString &entryPath, const QList<QUrl> &targets = {}, Done done = {}) override
    {
        launched.append(entryPath);
        launchTargets.append(targets);
        answer(std::move(done));
    }
    void hasHandler(const QString &mimeType, std::function<void(bool)> done) override
    {
        done(handlers.contains(mimeType));
    }
    void reveal(const QStringList &paths) override { revealed.append(paths); }

    QStringList opened;
    QList<QUrl> urls;
    QStringList launched;
    QList<QList<QUrl>> launchTargets;
    QList<QStringList> revealed;
    QStringList handlers; // the types the desktop has an application for
    Result result = Result::Opened;
    // Answers on the event loop, as the real one does, instead of at once.
    bool deferred = false;

private:
    void answer(Done done)
    {
        if (!done)
            return;
        if (deferred)
            QTimer::singleShot(0, [done, r = result] { done(r); });
        else
            done(result);
    }
};

/*
 * Keeps posts in order and counts the set-up and permission calls, showing nothing on screen.
 */
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include "Support/Notifier.h"

// Records what was posted; installs itself as the shared notifier for its lifetime.
class FakeNotifier : public Notifier
{
public:
    struct Post
    {
        QString id, title, body;
        QUrl url;
        QString category;
        // Lets a test compare a whole post, or the whole list, at once.
        bool operator==(const Post &) const = default;
    };

    FakeNotifier() { Notifier::setShared(this); }
    ~FakeNotifier() override { Notifier::setShared(nullptr); }

    void setUp() override { ++setUps; }
    void requestPermission() override { ++permissionRequests; }
    void post(const QString &id, const QString &title, const QString &body, const QUrl &url = {},
              const QString &category = {}) override
    {
        // A repeated id adds another entry and does not replace the earlier one.
        posts.append({id, title, body, url, category});
    }

    QList<Post> posts;
    int setUps = 0;
    int permissionRequests = 0;
};

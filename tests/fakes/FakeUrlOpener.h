#pragma once

#include <QList>
#include <QUrl>

#include "Platform/UrlOpener.h"

// Records every address asked to open; installs itself as the shared opener for its lifetime.
class FakeUrlOpener : public UrlOpener
{
public:
    FakeUrlOpener() { UrlOpener::setShared(this); }
    ~FakeUrlOpener() override { UrlOpener::setShared(nullptr); }

    bool open(const QUrl &url) override
    {
        opened.append(url);
        return succeeds;
    }

    QList<QUrl> opened;
    bool succeeds = true;
};

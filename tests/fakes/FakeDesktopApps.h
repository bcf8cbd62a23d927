#pragma once

#include <QStringList>

#include "Platform/DesktopApps.h"

// Records what was asked to open and answers with a chosen result; installs itself as the
// shared instance for its lifetime.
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

    QStringList opened;
    Result result = Result::Opened;
};

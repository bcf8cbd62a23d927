#pragma once

#include <QString>

#include "Platform/ColorSampler.h"

// Hands out the colour the test sets (or nothing) when picked; installs itself as the shared
// sampler for its lifetime.
class FakeColorSampler : public ColorSampler
{
public:
    FakeColorSampler() { ColorSampler::setShared(this); }
    ~FakeColorSampler() override { ColorSampler::setShared(nullptr); }

    bool isAvailable() const override { return available; }
    bool isPicking() const override { return static_cast<bool>(pending); }
    void pick(const QString &parentWindow, QObject *, Done done) override
    {
        ++picks;
        parents.append(parentWindow);
        pending = std::move(done);
    }
    // Plays the user's click (a colour) or cancel (nothing).
    void answer(std::optional<Rgb> rgb)
    {
        Done done = std::exchange(pending, {});
        if (done)
            done(rgb);
    }

    bool available = true;
    int picks = 0;
    QStringList parents;
    Done pending;
};

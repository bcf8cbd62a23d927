#pragma once

#include <QTimer>

#include "Platform/FocusHook.h"

// Records every hook run; lists the names it is given.
class FakeFocusHook : public FocusHook
{
public:
    void run(const QString &name) override { runs.append(name); }
    void list(QObject *context, std::function<void(QStringList)> done) override
    {
        QTimer::singleShot(0, context, [this, done] { done(available); });
    }

    QStringList runs;
    QStringList available;
};

#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QDBusMessage;

// One running copy of the program per session: the first start owns a name on the session bus
// and answers a small interface there; a later start finds the name taken and asks the owner
// instead. Only the listed methods are answered, and only for callers of this same user.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    struct Address
    {
        QString service;
        QString path;
        QString interface;
    };

    enum class Claim {
        Owned,   // this process is the instance now
        Running, // another process is: ask it with call()
        Alone,   // no bus, or the name cannot be had: run without one
    };

    enum class Outcome {
        Done,        // the instance did it (and, when asked to wait, let go of its name)
        NoneRunning, // nobody owns the name (any more)
        Failed,      // refused, or no answer in time
        Declined,    // the instance would do nothing, and said why: reason()
    };

    SingleInstance(const QDBusConnection &bus, Address address, QStringList methods,
                   QObject *parent = nullptr);
    ~SingleInstance() override;

    // Asks the bus for the name, with the interface in place first so that no call finds the
    // name without it. Blocks: meant for start-up, before any window exists.
    Claim claim();
    bool owns() const { return m_owned; }
    // Gives the name up, as the instance does once it is quitting: a later start then takes
    // the name instead of handing its action to a program on its way out. Calls that came in
    // before are refused.
    void release();

    // As a later start: asks the instance to run `method`. With `waitForRelease`, done only
    // once the instance has also given up its name (it quit). An instance that ends instead of
    // answering (it was quitting) counts as none running once its name is free, so that the
    // caller can take the name itself.
    Outcome call(const QString &method, bool waitForRelease = false, int timeoutMs = 5000);
    // What the instance gave as its reason, after a call that was Declined.
    QString reason() const { return m_reason; }

    // Checked before a call is answered: a reason why the method would do nothing, which the
    // caller is given as an error instead; empty to run it.
    std::function<QString(const QString &method)> refusal;

    // Runs, from the event loop, each accepted call's method (after its caller got the answer).
    std::function<void(const QString &method)> onCall;

private:
    class Object;
    void accept(const QDBusMessage &message);
    QString declinedError() const;

    QDBusConnection m_bus;
    Address m_address;
    QStringList m_methods;
    std::unique_ptr<Object> m_object;
    bool m_registered = false;
    bool m_owned = false;
    QString m_reason;
};

#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// A folder that stands for "/" to the readers: each test writes the /proc and /sys files it
// needs and rewrites them between samples.
class FakeRoot
{
public:
    QString path() const { return m_dir.path(); }

    void write(const QString &relativePath, const QByteArray &text)
    {
        const QString file = m_dir.filePath(relativePath);
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(text);
    }
    void remove(const QString &relativePath) { QFile::remove(m_dir.filePath(relativePath)); }

    // /proc/stat with one total line and one line per core, from (busy, idle) pairs.
    void stat(quint64 busy, quint64 idle, const QList<std::pair<quint64, quint64>> &cores = {})
    {
        QByteArray text = "cpu  " + QByteArray::number(busy) + " 0 0 " + QByteArray::number(idle) + " 0 0 0 0 0 0\n";
        for (qsizetype i = 0; i < cores.size(); ++i)
            text += "cpu" + QByteArray::number(i) + " " + QByteArray::number(cores[i].first) + " 0 0 "
                    + QByteArray::number(cores[i].second) + " 0 0 0 0 0 0\n";
        write(QStringLiteral("proc/stat"), text);
    }
    void meminfo(quint64 totalKb, quint64 availableKb)
    {
        write(QStringLiteral("proc/meminfo"), "MemTotal: " + QByteArray::number(totalKb) + " kB\nMemAvailable: "
                                                   + QByteArray::number(availableKb) + " kB\n");
    }
    void netdev(quint64 received, quint64 sent)
    {
        write(QStringLiteral("proc/net/dev"),
              "Inter-|   Receive |  Transmit\n face |bytes packets|bytes\n"
              "    lo: 999999 1 0 0 0 0 0 0 999999 1 0 0 0 0 0 0\n"
              "  eth0: " + QByteArray::number(received) + " 1 0 0 0 0 0 0 " + QByteArray::number(sent)
                  + " 1 0 0 0 0 0 0\n");
    }
    void battery(const QByteArray &uevent, const QString &name = QStringLiteral("BAT0"))
    {
        write(QStringLiteral("sys/class/power_supply/%1/uevent").arg(name), uevent);
    }
    // /proc/<pid>/stat with the name, the processor ticks, the start time and resident pages.
    void process(int pid, const QByteArray &name, quint64 ticks, quint64 start, quint64 pages = 100)
    {
        write(QStringLiteral("proc/%1/stat").arg(pid),
              QByteArray::number(pid) + " (" + name + ") S 1 1 1 0 -1 0 0 0 0 0 " + QByteArray::number(ticks)
                  + " 0 0 0 20 0 1 0 " + QByteArray::number(start) + " 1000 " + QByteArray::number(pages) + "\n");
    }
    void removeProcess(int pid) { QDir(m_dir.filePath(QStringLiteral("proc/%1").arg(pid))).removeRecursively(); }

private:
    QTemporaryDir m_dir;
};

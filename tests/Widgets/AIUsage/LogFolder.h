/*
 * Builds small log trees on disk for tests inside a temporary directory that is deleted together
 * with the object. Names are relative to its root, missing parent folders are created on the way,
 * and failures to open a file, set its time or make a link are reported as test failures without
 * stopping the test.
 */
#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

// A throwaway folder of log files, each written whole with the modification time it is given.
class LogFolder
{
public:
    QString path(const QString &relative = {}) const
    {
        return relative.isEmpty() ? m_dir.path() : m_dir.path() + QLatin1Char('/') + relative;
    }

    QString write(const QString &relative, const QByteArray &content,
                  const QDateTime &modified = QDateTime::currentDateTimeUtc())
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(file);
        out.write(content);
        out.close();
        // The time is set only after the close, because flushing the content later would move it
        // again.
        touch(relative, modified);
        return file;
    }

    void touch(const QString &relative, const QDateTime &modified)
    {
        QFile file(path(relative));
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }

    // The target is used as given, while relative names the link inside the folder. QFile::link
    // does not overwrite, so that name must still be free.
    void link(const QString &target, const QString &relative)
    {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        EXPECT_TRUE(QFile::link(target, path(relative)));
    }

private:
    QTemporaryDir m_dir;
};

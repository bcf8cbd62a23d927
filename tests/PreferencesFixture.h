#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "RecordCoding.h"
#include "harness/TempConfig.h"

// A fresh settings folder per test; settings files are seeded and read back as raw JSON, so
// the tests see exactly what a user's file holds.
class PreferencesTest : public ::testing::Test
{
protected:
    TempConfig config;

    static QString filePath() { return UserDefaults::standard().filePath(); }

    // Replaces the application's settings file (and the earlier product's, when given).
    void seed(const QJsonObject &values, const QJsonObject &earlier = {})
    {
        UserDefaults::flushAll(); // a pending write would land over the seed
        QDir().mkpath(config.tamselDir());
        writeFile(filePath(), values);
        if (!earlier.isEmpty())
            writeFile(config.tamselDir() + QStringLiteral("/") + QLatin1String(Preferences::earlierProductDomain)
                          + QStringLiteral(".json"),
                      earlier);
        UserDefaults::resetAll();
    }

    std::unique_ptr<Preferences> open() { return std::make_unique<Preferences>(UserDefaults::standard()); }

    // The settings file as it is on disk now.
    QJsonObject stored() const
    {
        UserDefaults::flushAll();
        QFile file(filePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // The JSON a data value holds in the file.
    QJsonValue storedJson(const QString &key) const
    {
        const QString text = stored().value(key).toObject().value(QStringLiteral("$text")).toString();
        return RecordCoding::parse(text.toUtf8()).value_or(QJsonValue(QJsonValue::Undefined));
    }

    static QJsonObject text(const QString &json) { return {{QStringLiteral("$text"), json}}; }
    static QJsonObject real(double v) { return {{QStringLiteral("$real"), v}}; }

private:
    static void writeFile(const QString &path, const QJsonObject &values)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(values).toJson());
    }
};

#pragma once

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "Support/Setting.h"

class UserDefaults;

// One opening of the developer tools' popover: the chosen tool (kept in the user defaults
// under "devTool"), the shared input and the result of the current tool. Everything but the
// tool starts afresh with each opening.
class DevToolsPanelModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tool READ tool WRITE setTool NOTIFY toolChanged)
    Q_PROPERTY(QStringList toolTitles READ toolTitles CONSTANT)
    Q_PROPERTY(QString input READ input WRITE setInput NOTIFY inputChanged)
    Q_PROPERTY(bool decode READ decode WRITE setDecode NOTIFY decodeChanged)
    Q_PROPERTY(QString uuid READ uuid NOTIFY uuidChanged)
    Q_PROPERTY(int length READ length WRITE setLength NOTIFY lengthChanged)
    Q_PROPERTY(int minimumLength READ minimumLength CONSTANT)
    Q_PROPERTY(int maximumLength READ maximumLength CONSTANT)
    Q_PROPERTY(bool symbols READ symbols WRITE setSymbols NOTIFY symbolsChanged)
    Q_PROPERTY(QString password READ password NOTIFY passwordChanged)
    Q_PROPERTY(QString output READ output NOTIFY outputChanged)

public:
    // In the picker's order; stored by name.
    enum Tool { Uuid, Password, Base64, Hash, Json, Timestamp };
    Q_ENUM(Tool)

    static constexpr int minLength = 8;
    static constexpr int maxLength = 64;

    struct Options
    {
        UserDefaults *defaults = nullptr; // none: the standard user defaults
        std::function<QDateTime()> now;
        QLocale locale;
        QTimeZone zone = QTimeZone::systemTimeZone();
    };

    explicit DevToolsPanelModel(QObject *parent = nullptr);
    explicit DevToolsPanelModel(Options options, QObject *parent = nullptr);

    static QString toolName(Tool tool);

    int tool() const { return m_tool.get(); }
    void setTool(int tool);
    QStringList toolTitles() const;
    QString input() const { return m_input; }
    void setInput(const QString &input);
    bool decode() const { return m_decode; }
    void setDecode(bool decode);
    QString uuid() const { return m_uuid; }
    // The slider's range; QML cannot read the constants through the type.
    int minimumLength() const { return minLength; }
    int maximumLength() const { return maxLength; }
    int length() const { return m_length; }
    void setLength(int length);
    bool symbols() const { return m_symbols; }
    void setSymbols(bool symbols);
    QString password() const { return m_password; }

    // The current tool's result, computed afresh at each read.
    QString output() const;

    Q_INVOKABLE void newUuid();
    Q_INVOKABLE void newPassword();
    // The panel came on screen: the password tool never shows an empty result.
    Q_INVOKABLE void appeared();
    // Puts the result, as it reads at this moment, on the clipboard as plain text.
    Q_INVOKABLE void copy();

signals:
    void toolChanged();
    void inputChanged();
    void decodeChanged();
    void uuidChanged();
    void lengthChanged();
    void symbolsChanged();
    void passwordChanged();
    void outputChanged();

private:

    Options m_options;
    // Stored by name; an unknown name reads as nothing.
    struct ToolCodec
    {
        static std::optional<int> read(UserDefaults &d, const QString &key);
        static QVariant write(int tool);
    };
    Setting<int, ToolCodec> m_tool;
    QString m_input;
    bool m_decode = false;
    QString m_uuid;
    int m_length = 20;
    bool m_symbols = true;
    QString m_password;
};

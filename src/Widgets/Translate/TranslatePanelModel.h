#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Translator;

// The translation panel's state, made afresh each time the panel opens: the copied text, the
// chosen target language, the last translation and the last failure. Nothing is stored.
class TranslatePanelModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString result READ result NOTIFY resultChanged)
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)
    Q_PROPERTY(int targetIndex READ targetIndex WRITE setTargetIndex NOTIFY targetIndexChanged)
    // {id, name} of the ten target languages, named in the user's language.
    Q_PROPERTY(QVariantList targets READ targets CONSTANT)
    Q_PROPERTY(Availability availability READ availability NOTIFY availabilityChanged)
    Q_PROPERTY(bool canTranslate READ canTranslate NOTIFY canTranslateChanged)

public:
    enum Availability { Checking, Available, Unavailable };
    Q_ENUM(Availability)

    // nullptr: the shared translator. The clipboard's text is read at once.
    explicit TranslatePanelModel(QObject *parent = nullptr);
    TranslatePanelModel(Translator *translator, QObject *parent = nullptr);

    // Tests: where the copied text comes from (nothing restores the system clipboard).
    static void setClipboardReader(std::function<QString()> reader);

    QString source() const { return m_source; }
    void setSource(const QString &source);
    QString result() const { return m_result; }
    QString failure() const { return m_failure; }
    int targetIndex() const { return m_targetIndex; }
    void setTargetIndex(int index);
    QString target() const;
    QVariantList targets() const;
    Availability availability() const { return m_availability; }
    bool canTranslate() const;

    // Translates the current text into the current target. Pressed again before an answer,
    // only the newest press counts.
    Q_INVOKABLE void translate();
    // Puts the translation on the clipboard as plain text.
    Q_INVOKABLE void copyTranslation();

signals:
    void sourceChanged();
    void resultChanged();
    void failureChanged();
    void targetIndexChanged();
    void availabilityChanged();
    void canTranslateChanged();

private:
    Translator &translator() const;
    void setFailure(const QString &failure);

    Translator *m_translator = nullptr;
    QString m_source;
    QString m_result;
    QString m_failure;
    int m_targetIndex = 0;
    Availability m_availability = Checking;
    quint64 m_request = 0;
    bool m_couldTranslate = false;
};

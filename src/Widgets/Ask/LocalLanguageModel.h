#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>
#include <QUrl>

#include <functional>
#include <memory>

#include "Widgets/Ask/LanguageModel.h"

// A model run by a chat server on this computer (the common chat-completions interface over
// plain http on loopback), at the address the user set or at one of the usual servers' default
// addresses. Whether it can be used is known from the last look (refresh()): none answering
// means no model; a server without a model, or still loading one, means not ready.
class LocalLanguageModel : public QObject, public LanguageModel
{
public:
    explicit LocalLanguageModel(QObject *parent = nullptr);
    ~LocalLanguageModel() override;

    static LocalLanguageModel &shared();

    // The address the user set, read at every look; empty: the usual addresses.
    void setAddressSource(std::function<QString()> source) { m_address = std::move(source); }
    // The key to send, read for every question; empty: none.
    void setKeySource(std::function<QString()> source) { m_key = std::move(source); }
    // The addresses looked at when the user set none, in order of preference.
    void setUsualBases(QList<QUrl> bases) { m_usualBases = std::move(bases); }
    static QList<QUrl> defaultBases();

    Availability availability() const override { return m_availability; }
    void refresh(QObject *context, std::function<void()> checked) override;
    std::shared_ptr<Conversation> makeConversation(const QString &instructions) override;

    // The server and model the last look found; empty while none.
    QUrl base() const { return m_base; }
    QString modelId() const { return m_modelId; }
    QString key() const { return m_key ? m_key() : QString(); }
    // Where replies are read: an object of the worker thread, started on first use.
    QObject *streamWorker();

private:
    struct Look;
    void finish(const std::shared_ptr<Look> &look);

    std::function<QString()> m_address;
    std::function<QString()> m_key;
    QList<QUrl> m_usualBases;
    Availability m_availability = Availability::noModel;
    QUrl m_base;
    QString m_modelId;
    std::shared_ptr<Look> m_look; // the look in progress
    QThread m_streams;
    QObject *m_streamWorker = nullptr;
};

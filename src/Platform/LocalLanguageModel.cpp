/*
 * Finds a language model served over HTTP on this computer and remembers its address and model id.
 * refresh() starts a look that asks the typed address, or else the usual ports, in parallel;
 * finish() turns the answers into an availability and then runs the waiting callbacks. Until a
 * look finishes the previous result stands, and makeConversation() goes by it. The members have no
 * lock, so calls belong on the object's own thread.
 */
#include "Platform/LocalLanguageModel.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "Platform/ChatServerAnswers.h"
#include "Platform/LocalConversation.h"
#include "Platform/LocalEndpoint.h"

namespace {

// A server on this computer answers a listing at once; one that takes longer is busy loading.
// The whole look ends by then, however slowly a server trickles its answer.
constexpr int kLookTimeoutMs = 3000;
constexpr qint64 kMaxListing = 1024 * 1024;

enum class Found { nothing, notReady, ready };

} // namespace

// The state of one round of questions. Both m_look and the replies' handlers hold it, so it stays
// alive after a newer look has taken its place in m_look.
struct LocalLanguageModel::Look
{
    struct Result
    {
        Found found = Found::nothing;
        QString modelId;
    };
    QList<QUrl> bases;
    // One for each base, at the same index.
    QList<Result> results;
    QList<QPointer<QNetworkReply>> replies;
    QTimer deadline;
    // Replies that have not finished yet; at zero there is nothing left to wait for.
    int open = 0;
    bool ended = false;
    QList<std::pair<QPointer<QObject>, std::function<void()>>> waiting;

    // Stops the servers still being asked; their answers no longer count.
    void end()
    {
        // Set before the aborts: abort() emits finished() at once, and the handler only returns
        // early when it sees this.
        ended = true;
        deadline.stop();
        for (const QPointer<QNetworkReply> &reply : std::as_const(replies)) {
            if (reply)
                reply->abort();
        }
    }
};

LocalLanguageModel::LocalLanguageModel(QObject *parent)
    : QObject(parent)
    , m_usualBases(defaultBases())
{
}

LocalLanguageModel::~LocalLanguageModel() = default;

LocalLanguageModel &LocalLanguageModel::shared()
{
    // The application owns the instance, so call this only after the application is created and
    // before it is destroyed.
    static auto *instance = new LocalLanguageModel(QCoreApplication::instance());
    return *instance;
}

QList<QUrl> LocalLanguageModel::defaultBases()
{
    // llama.cpp's server and LocalAI, Ollama, LM Studio, vLLM.
    QList<QUrl> bases;
    for (const int port : {8080, 11434, 1234, 8000})
        bases.append(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
    return bases;
}

QNetworkAccessManager *LocalLanguageModel::network()
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    return m_network;
}

void LocalLanguageModel::refresh(QObject *context, std::function<void()> checked)
{
    // Stays empty when a typed address does not parse; the look then ends with no model.
    QList<QUrl> bases;
    const QString typed = m_address ? m_address().trimmed() : QString();
    if (typed.isEmpty()) {
        bases = m_usualBases;
    } else if (const auto base = LocalEndpoint::parse(typed)) {
        bases = {*base};
    }
    // The same servers are already being asked, so the caller joins that look instead of sending
    // the requests again.
    if (m_look && m_look->bases == bases) {
        m_look->waiting.append({context, std::move(checked)});
        return;
    }
    auto look = std::make_shared<Look>();
    if (m_look) {
        // The address changed while a look was on its way: its answer would be about another
        // server, so a new look answers those who waited for it.
        look->waiting = std::move(m_look->waiting);
        m_look->end();
    }
    m_look = look;
    look->bases = std::move(bases);
    look->waiting.append({context, std::move(checked)});
    look->results.resize(look->bases.size());
    look->open = int(look->bases.size());
    if (look->open == 0) {
        // An address off this computer is never asked.
        QTimer::singleShot(0, this, [this, look] { finish(look); });
        return;
    }
    look->deadline.setSingleShot(true);
    // The timer is a member of the look, so a shared pointer held here would make the look own
    // itself and never be freed.
    connect(&look->deadline, &QTimer::timeout, this, [this, look = std::weak_ptr<Look>(look)] {
        if (const auto current = look.lock())
            finish(current);
    });
    look->deadline.start(kLookTimeoutMs);
    for (int i = 0; i < look->bases.size(); ++i) {
        QNetworkRequest request(LocalEndpoint::modelsUrl(look->bases[i]));
        // A redirect is not followed, so the key is not passed on to another address; a 3xx status
        // counts as no model.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setTransferTimeout(kLookTimeoutMs);
        if (const QString secret = key(); !secret.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + secret.toUtf8());
        QNetworkReply *reply = network()->get(request);
        look->replies.append(reply);
        // Aborting finishes the reply with an error, and the handler below then leaves the body
        // empty: an oversized listing is not parsed in part.
        connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
            if (received > kMaxListing)
                reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [this, look, reply, i] {
            reply->deleteLater();
            if (look->ended)
                return;
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            Look::Result &result = look->results[i];
            // Without a status there was no HTTP answer, as when the connection is refused, and
            // the result stays at nothing.
            if (status.isValid()) {
                const int code = status.toInt();
                const QByteArray body = reply->error() == QNetworkReply::NoError || code >= 400 ? reply->readAll() : QByteArray();
                if (code == 503) {
                    result.found = Found::notReady; // loading its model
                } else if (code == 200) {
                    if (const auto ids = ChatServerAnswers::modelIds(body)) {
                        // A server that lists no models counts as not ready; of several ids the
                        // first is taken.
                        result.found = ids->isEmpty() ? Found::notReady : Found::ready;
                        result.modelId = ids->value(0);
                    }
                }
            }
            // The first server with a model answers the look; slower ones are not waited for.
            if (--look->open == 0 || result.found == Found::ready)
                finish(look);
        });
    }
}

void LocalLanguageModel::finish(const std::shared_ptr<Look> &look)
{
    // A finished or replaced look can still arrive here, for example through the queued zero
    // timer, and must not overwrite newer state.
    if (look->ended && m_look != look)
        return;
    look->end();
    // Cleared before the callbacks run, so that one calling refresh() starts a new look instead of
    // adding to the list walked below.
    if (m_look == look)
        m_look.reset();
    m_availability = Availability::noModel;
    m_base.clear();
    m_modelId.clear();
    // A ready server outweighs one that is not: if port 8080 answers 503 and 11434 lists a model,
    // the loop passes notReady and ends at available with the second base.
    for (int i = 0; i < look->bases.size(); ++i) {
        const Look::Result &result = look->results[i];
        if (result.found == Found::ready) {
            m_availability = Availability::available;
            m_base = look->bases[i];
            m_modelId = result.modelId;
            break;
        }
        if (result.found == Found::notReady)
            m_availability = Availability::notReady;
    }
    for (const auto &[context, checked] : look->waiting) {
        if (context && checked)
            checked();
    }
}

std::shared_ptr<LanguageModel::Conversation> LocalLanguageModel::makeConversation(const QString &instructions)
{
    if (m_availability != Availability::available)
        return nullptr;
    return std::make_shared<LocalConversation>(this, instructions);
}

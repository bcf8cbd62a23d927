#include "Widgets/Ask/LocalLanguageModel.h"

#include <QCoreApplication>
#include <QTimer>

#include "Support/HttpClient.h"
#include "Widgets/Ask/ChatServerAnswers.h"
#include "Widgets/Ask/LocalConversation.h"
#include "Widgets/Ask/LocalEndpoint.h"

namespace {

// A server on this computer answers a listing at once; one that takes longer is busy loading.
constexpr std::chrono::milliseconds kLookDeadline{3000};
constexpr qint64 kMaxListing = 1024 * 1024;

enum class Found { nothing, notReady, ready };

} // namespace

struct LocalLanguageModel::Look
{
    struct Result
    {
        Found found = Found::nothing;
        QString modelId;
    };
    QList<QUrl> bases;
    QList<Result> results;
    QList<HttpCall> calls;
    int open = 0;
    bool ended = false;
    QList<std::pair<QPointer<QObject>, std::function<void()>>> waiting;

    // Stops the servers still being asked; their answers no longer count.
    void end()
    {
        ended = true;
        for (HttpCall &call : calls)
            call.cancel();
    }
};

LocalLanguageModel::LocalLanguageModel(QObject *parent)
    : QObject(parent)
    , m_usualBases(defaultBases())
{
    m_streams.setObjectName(QStringLiteral("Local model replies"));
}

LocalLanguageModel::~LocalLanguageModel()
{
    if (m_look)
        m_look->end();
    if (m_streams.isRunning()) {
        // Replies still being read go with their thread; a reply is never more than one read
        // of a small buffer away from noticing.
        m_streams.quit();
        m_streams.wait();
    }
}

LocalLanguageModel &LocalLanguageModel::shared()
{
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

QObject *LocalLanguageModel::streamWorker()
{
    if (!m_streamWorker) {
        m_streamWorker = new QObject;
        m_streamWorker->moveToThread(&m_streams);
        // Deleted on its own thread as the thread ends, with every reply it still holds.
        connect(&m_streams, &QThread::finished, m_streamWorker, [worker = m_streamWorker] { delete worker; },
                Qt::DirectConnection);
        m_streams.start();
    }
    return m_streamWorker;
}

void LocalLanguageModel::refresh(QObject *context, std::function<void()> checked)
{
    QList<QUrl> bases;
    const QString typed = m_address ? m_address().trimmed() : QString();
    if (typed.isEmpty()) {
        bases = m_usualBases;
    } else if (const auto base = LocalEndpoint::parse(typed)) {
        bases = {*base};
    }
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
    for (int i = 0; i < look->bases.size(); ++i) {
        HttpRequest request;
        request.url = LocalEndpoint::modelsUrl(look->bases[i]);
        request.deadline = kLookDeadline;
        request.maxBodySize = kMaxListing;
        request.redirects = HttpRequest::Redirects::None; // a redirect could lead off this computer
        if (const QString secret = key(); !secret.isEmpty())
            request.headers.append({"Authorization", "Bearer " + secret.toUtf8()});
        look->calls.append(HttpClient::shared().send(request, this, [this, look, i](const HttpResponse &response) {
            if (look->ended)
                return;
            Look::Result &result = look->results[i];
            if (response.answered() && *response.status == 503) {
                result.found = Found::notReady; // loading its model
            } else if (response.answered() && *response.status == 200) {
                if (const auto ids = ChatServerAnswers::modelIds(response.body)) {
                    result.found = ids->isEmpty() ? Found::notReady : Found::ready;
                    result.modelId = ids->value(0);
                }
            }
            // The first server with a model answers the look; slower ones are not waited for.
            if (--look->open == 0 || result.found == Found::ready)
                finish(look);
        }));
    }
}

void LocalLanguageModel::finish(const std::shared_ptr<Look> &look)
{
    if (look->ended && m_look != look)
        return;
    look->end();
    if (m_look == look)
        m_look.reset();
    m_availability = Availability::noModel;
    m_base.clear();
    m_modelId.clear();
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

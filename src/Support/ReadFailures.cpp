/*
 * Puts the outcome of a web request into words and reports it as a success or failure of its
 * source.
 */
#include "Support/ReadFailures.h"

#include "Support/HttpClient.h"

namespace ReadFailures {

QString httpFailure(const HttpResponse &response)
{
    switch (response.failure) {
    case HttpResponse::Failure::Transport:
        return QStringLiteral("no answer");
    case HttpResponse::Failure::Timeout:
        return QStringLiteral("timed out");
    case HttpResponse::Failure::TooLarge:
        return QStringLiteral("answer too large");
    case HttpResponse::Failure::None:
        break;
    }
    // Must come before the status is dereferenced below, since an exchange may carry neither a
    // failure nor a status.
    if (!response.status)
        return QStringLiteral("no answer");
    if (!response.ok())
        return QStringLiteral("HTTP %1").arg(*response.status);
    return {};
}

bool answer(const QLoggingCategory &category, const QString &source, const HttpResponse &response, bool read)
{
    if (read) {
        succeeded(category, source);
        return true;
    }
    const QString why = httpFailure(response);
    // An empty reason means the exchange itself went well, so the line describes the body instead.
    failed(category, source, why.isEmpty() ? unreadable(response.body) : why);
    return false;
}

} // namespace ReadFailures

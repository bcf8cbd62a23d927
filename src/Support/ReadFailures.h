#pragma once

#include "Platform/ReadFailures.h"

struct HttpResponse;

// The failure lines of web sources: what an exchange's failure was, in the same lines.
namespace ReadFailures {

// Why an exchange brought no usable answer: "no answer", "timed out", "answer too large",
// "HTTP 503"; empty for a 2xx answer.
QString httpFailure(const HttpResponse &response);

// succeeded() when the caller could `read` the answer; otherwise failed() with httpFailure(), or
// unreadable() when a 2xx answer came that did not read. Returns `read`.
bool answer(const QLoggingCategory &category, const QString &source, const HttpResponse &response, bool read);

} // namespace ReadFailures

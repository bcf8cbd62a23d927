#pragma once

#include <QStringList>

#include "Platform/ClipboardWriter.h"

// Records every text copied; installs itself as the shared writer for its lifetime.
class FakeClipboardWriter : public ClipboardWriter
{
public:
    FakeClipboardWriter() { ClipboardWriter::setShared(this); }
    ~FakeClipboardWriter() override { ClipboardWriter::setShared(nullptr); }

    void setText(const QString &text) override { copied.append(text); }

    QStringList copied;
};

#pragma once

#include <QString>
#include <QUuid>

// One line of the assistant chat.
struct ChatMessage
{
    QUuid id = QUuid::createUuid();
    bool fromUser = false; // false: the assistant's answer or an explanation
    QString text;
};

#pragma once

#include "fakenode.h"

#include <QStringList>

// A node that notes each service-tool command sent to it as "<command in
// hex>/<sub-command>" and answers with `accepts`.
class CommandNode : public FakeNode
{
public:
    explicit CommandNode(uint8_t lineId = 0, uint8_t nodeId = 2, const QString &displayName = QStringLiteral("Boiler"))
        : FakeNode(lineId, nodeId, displayName)
    {}
    bool sendCommand(uint8_t command, uint8_t subCommand, ReplyCallback) override
    {
        sent << QStringLiteral("%1/%2").arg(command, 0, 16).arg(subCommand);
        return accepts;
    }

    QStringList sent;
    bool accepts = true;
};

#pragma once

#include "system/systemdiscoverystructure.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdint>

// Reading a discovery structure from the JSON document a discovery plug-in
// publishes. The readers never fail: a key counts only when it is present
// with its JSON type, and anything unusable leaves the field's default.
// Numbers are truncated toward zero; one outside its field's range (or not
// finite) counts as unusable.
//
// A document cannot grow the model without bound: node records stop at what
// the bus's two lines can hold, and a node's function groups, zones and
// producers at 255 each. Callers that want to know pass `dropped`, which
// grows by the number of elements left unread.

constexpr int MaxDiscoveredNodes = 2 * 256;
constexpr int MaxRecordsPerNode = 255;

SystemDiscoveryStructure readSystemDiscoveryStructure(const QJsonDocument &document, int *dropped = nullptr);
SystemDiscoveryNode readSystemDiscoveryNode(const QJsonObject &object, int *dropped = nullptr);
SystemDiscoveryFunctionGroup readSystemDiscoveryFunctionGroup(const QJsonObject &object);
SystemDiscoveryZone readSystemDiscoveryZone(const QJsonObject &object);
SystemDiscoveryProducer readSystemDiscoveryProducer(const QJsonObject &object);
SystemDiscoverer readSystemDiscoverer(const QJsonObject &object);

// "X" 0, "A" 1, "B" 2; any other text 0.
uint8_t connectionSideFromText(const QString &text);

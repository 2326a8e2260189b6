#pragma once

#include "bus/canipgetlistheader.h"
#include "bus/canipresult.h"

#include <QByteArray>
#include <QHash>

// The answers of a get-list: one entry per answered datapoint, keyed by the
// answering item's header (function 1, with its length). Look an answer up
// with a key of function 1; the length takes no part in the lookup. The
// inherited fields keep their defaults: a get-list reports no failure.
struct CANIPGetListResult : CANIPResult
{
    QHash<CANIPGetListHeader, QByteArray> items;

    static CANIPGetListResult fromItems(const QHash<CANIPGetListHeader, QByteArray> &items);
};

#pragma once

#include "app/datamodel.h"

#include <QStringList>

// The model of a screen that others are opened over: notes how it is
// returned to ("back" for goBack, "confirm" for confirmAndExit).
class ReEntryRecorder : public DataModel
{
public:
    explicit ReEntryRecorder(const QString &title = QString())
        : DataModel(title, QString())
    {}
    void onBackReEntry() override { reEntries << QStringLiteral("back"); }
    void onConfirmReEntry() override { reEntries << QStringLiteral("confirm"); }

    QStringList reEntries;
};

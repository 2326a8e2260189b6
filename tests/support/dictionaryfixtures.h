#pragma once

#include "dictionary/obdtext.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QVector>

// A dictionary file of the test data.
inline QString fixture(const char *name)
{
    return QStringLiteral(TAVRINO_TEST_DATA_DIR "/dictionary/") + QLatin1String(name);
}

// The texts as plain strings, in order.
inline QStringList namesOf(const QVector<ObdText> &texts)
{
    QStringList names;
    for (const ObdText &text : texts)
        names << text;
    return names;
}

#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// State of a running auto-filling.
class AutoFillingModeActiveType : public QObject
{
    Q_OBJECT

public:
    enum AutoFillingModeActiveEnum {
        Standby = 0,
        FillingNeeded = 1,
        FillingActive = 2,
    };
    Q_ENUM(AutoFillingModeActiveEnum)

    explicit AutoFillingModeActiveType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};

// Display names of the states. Each file that includes this header has its own
// copy.
static const QHash<int, QString> autoFillingModeActiveNames = {
    {AutoFillingModeActiveType::Standby, QStringLiteral("Standby")},
    {AutoFillingModeActiveType::FillingNeeded, QStringLiteral("FillingNeeded")},
    {AutoFillingModeActiveType::FillingActive, QStringLiteral("FillingActive")},
};

#pragma once

#include <QObject>

// Base of every object built from the discovered installation (nodes, function
// units, datapoints), so that one signal and one event can announce a change
// of any of them.
class DomainObject : public QObject
{
    Q_OBJECT
public:
    explicit DomainObject(QObject *parent = nullptr);
    ~DomainObject() override;
};

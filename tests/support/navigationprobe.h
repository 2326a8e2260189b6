#pragma once

#include "recordingqmlroot.h"

#include <QList>
#include <QString>

#include <memory>

class DataModel;
class INode;

// Watches what menu rows open. It stands in for the QML root and puts a model
// of its own at the bottom of the navigation stack, which notes every request
// to cover it. Each page loaded is noted with its model's class at the time
// of loading, so that a model that leaves again at once is still told apart.
// The stack is cleared when the probe goes.
class NavigationProbe
{
public:
    struct Opened
    {
        QString page;       // e.g. "ListViewMenu"
        QString modelClass; // the model's class name
        const DataModel *model;
    };

    NavigationProbe();
    ~NavigationProbe();
    NavigationProbe(const NavigationProbe &) = delete;
    NavigationProbe &operator=(const NavigationProbe &) = delete;

    // Pages loaded above the probe's own, in order.
    QList<Opened> opened;
    // The requests to cover the probe's model: "<priority> <node or null>".
    QStringList requests;

    // The model of the screen on top, while it is not the probe's own.
    std::shared_ptr<DataModel> topModel() const;
    // The stand-in root, with every call the program made on it.
    const RecordingQmlRoot &root() const { return m_root; }
    // The notifications the screens showed: "<type> <text> <ms>", in order.
    QStringList notifications() const;

private:
    RecordingQmlRoot m_root;
    std::shared_ptr<DataModel> m_base;
};

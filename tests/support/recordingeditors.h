#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Stand-ins of the editors layer's makers, for the tests of screens that
// open editors: each named editor notes what it was asked for and hands out
// a plain screen ("EditorPage") that confirms every navigation. The makers
// are forgotten when this goes (EditorFactory::resetForTesting).
class RecordingEditors
{
public:
    struct Call
    {
        QString editor;
        int index; // the datapoint's object index; -1 without datapoint
        QString title;
        QString description;
    };

    explicit RecordingEditors(const QStringList &editors);
    ~RecordingEditors();
    RecordingEditors(const RecordingEditors &) = delete;
    RecordingEditors &operator=(const RecordingEditors &) = delete;

    QList<Call> calls;
};

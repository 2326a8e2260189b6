#pragma once

#include "app/legacymenurepresentation.h"

class QuickSelectSequence;

// The quick-select entry of one mode: it runs the mode's sequence step by
// step, keeping the step index.
class SequenceRepresentation : public LegacyMenuRepresentation
{
    Q_OBJECT
public:
    // The sequence is not owned. The description is the translated
    // "set into mode" text followed directly by the name.
    SequenceRepresentation(const QString &name, const QString &iconName, QuickSelectSequence *sequence);

    QuickSelectSequence *sequence() const { return m_sequence; }

    // Shows the sequence's screen at the step index.
    void onSelected() override;

    // No bounds are checked here; the sequence clamps when it shows a step.
    virtual void nextScreen();
    virtual void previousScreen();
    virtual int currentScreenIndex();
    virtual void setCurrentScreenIndex(int index);
    virtual int numberOfScreens();
    virtual bool commit();

private:
    QuickSelectSequence *m_sequence;
    int m_screenIndex = 0;
};

#pragma once

#include "app/legacymenurepresentation.h"
#include "home/quickselectsequence.h"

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
    // The sequence's closing writes and the notice that tells what they did
    // (QuickSelectSequence::commitWithNotice); without a sequence, the
    // warning that nothing changed.
    virtual QuickSelectSequence::CommitNotice commitWithNotice(const QString &modeChangedText);

private:
    QuickSelectSequence *m_sequence;
    int m_screenIndex = 0;
};

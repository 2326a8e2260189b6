/*
 * Forwards a menu entry to a QuickSelectSequence that it does not own. Selecting the entry shows
 * the step at m_screenIndex, and the navigation methods only move that index. The commit is passed
 * through to the sequence. A null sequence shows nothing, counts zero screens and commits as the
 * failure warning.
 */
#include "home/sequencerepresentation.h"

#include "home/quickselectsequence.h"

SequenceRepresentation::SequenceRepresentation(const QString &name, const QString &iconName,
                                               QuickSelectSequence *sequence)
    : m_sequence(sequence)
{
    setName(name);
    setIcons(iconName, false);
    setDescription(qtTrId("SET_INTO_MODE") + name);
}

void SequenceRepresentation::onSelected()
{
    if (m_sequence)
        m_sequence->showScreen(m_screenIndex);
}

void SequenceRepresentation::nextScreen()
{
    ++m_screenIndex;
}

void SequenceRepresentation::previousScreen()
{
    --m_screenIndex;
}

int SequenceRepresentation::currentScreenIndex()
{
    return m_screenIndex;
}

void SequenceRepresentation::setCurrentScreenIndex(int index)
{
    m_screenIndex = index;
}

int SequenceRepresentation::numberOfScreens()
{
    return m_sequence ? m_sequence->numberOfScreens() : 0;
}

QuickSelectSequence::CommitNotice SequenceRepresentation::commitWithNotice(const QString &modeChangedText)
{
    if (!m_sequence)
        return {1, qtTrId("ZONE_QUICK_OPERATION_MODE_CHANGED_FAILED_NOTIFICATION")};
    return m_sequence->commitWithNotice(modeChangedText);
}
